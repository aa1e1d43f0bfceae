// The computer plays whole games against itself, without a window.
#include <gtest/gtest.h>

#include <tuple>

#include "Boardu.h"
#include "Invariants.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "Opponentu.h"
#include "Positions.h"
#include "SearchTest.h"

namespace {

class SelfPlayTest : public SearchTest, public ::testing::WithParamInterface<std::tuple<int32_t, int32_t>> {};

// There is no draw rule: a game ends at a result or at the cap of hops.
TEST_P(SelfPlayTest, PlaysLegalMovesToTheEnd) {
    const auto [difficulty, opening] = GetParam();
    const int32_t cap = 150;
    Difficulty = difficulty;
    TGamePosition position = SamplePosition(opening);
    ASSERT_NO_FATAL_FAILURE(ExpectPositionInvariants(position));
    TSearchContext context;
    int32_t hops = 0;
    for (; hops < cap && GetGameResult(position) == PlayOn; ++hops) {
        Seconds = hops;  // a new second for every choice
        TRecordedProgress progress;
        const TMove move = FindBestMove(context, position, progress);
        ASSERT_TRUE(IsLegalMove(position, move)) << "hop " << hops;
        ASSERT_EQ(progress.Values.back(), 0);
        const int32_t mover = position.SideToMove;
        MakeMove(position, move);
        ASSERT_NO_FATAL_FAILURE(ExpectPositionInvariants(position)) << "hop " << hops;
        if (position.SideToMove == mover) {
            ASSERT_EQ(position.JumpCol, move.ToCol);  // the same piece goes on capturing
            ASSERT_EQ(position.JumpRow, move.ToRow);
        }
    }
    if (GetGameResult(position) != PlayOn) {
        TRecordedProgress progress;
        EXPECT_TRUE(IsNoMove(FindBestMove(context, position, progress)));
        EXPECT_FALSE(HasAnyLegalMove(position));
    } else {
        EXPECT_EQ(hops, cap);
    }
}

INSTANTIATE_TEST_SUITE_P(DifficultiesAndOpenings, SelfPlayTest,
                         ::testing::Combine(::testing::Values(1, 2, 3), ::testing::Values(0, 1, 2, 3)));

}  // namespace
