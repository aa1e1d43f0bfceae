// The random generator and its seeding from the clock.
#include <gtest/gtest.h>

#include "Random.h"
#include "SearchTest.h"

namespace {

struct TSeedCase {
    uint32_t Seed;
    int32_t Draws[3];  // the draws after seeding, the dropped one not among them
};

TEST(RandomGenerator, SeedingDropsOneDrawOfTheSequence) {
    const TSeedCase cases[] = {
        {0, {346, 130, 10982}},
        {1, {130, 10982, 1090}},
        {1'700'000'000, {27381, 8621, 85}},
        {4'294'967'295u, {561, 22046, 20874}},  // the multiplication wraps modulo 2^32
    };
    for (const TSeedCase& c : cases) {
        SeedRandomGenerator(c.Seed);
        for (int32_t expected : c.Draws) EXPECT_EQ(DrawRandom(), expected) << "seed " << c.Seed;
    }
}

TEST(RandomGenerator, DrawsStayWithinFifteenBits) {
    SeedRandomGenerator(12345);
    for (int i = 0; i < 10000; ++i) {
        const int32_t v = DrawRandom();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, RandomMax);
    }
}

using SeedRandomTest = SearchTest;

TEST_F(SeedRandomTest, SeedsFromTheClockInWholeSeconds) {
    Seconds = 1'000'000;
    SeedRandom();
    EXPECT_EQ(DrawRandom(), 19059);
    Seconds = 1'700'000'000;
    SeedRandom();
    EXPECT_EQ(DrawRandom(), 27381);
}

}  // namespace
