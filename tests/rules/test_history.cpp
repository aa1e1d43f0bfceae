/*
 * Checks the list of positions that AppendToHistory fills. Current is the index where the next
 * entry goes, and Count is the number of entries held. Appending writes at Current, raises it and
 * cuts Count back to it; when Current is at the end of a full list, the oldest entry is shifted
 * out first. Each position carries its number in Score, which shows where an entry ended up.
 */
#include <gtest/gtest.h>

#include "Historyu.h"
#include "PositionBuilder.h"

namespace {

// Positions told apart by their Score field alone.
TGamePosition Numbered(int32_t n) {
    TGamePosition p{};
    p.Score = n;
    return p;
}

class HistoryTest : public ::testing::Test {
protected:
    void Record(int32_t from, int32_t to) {
        for (int32_t n = from; n <= to; ++n) AppendToHistory(history, Numbered(n));
    }
    TPositionHistory history{};
};

TEST_F(HistoryTest, StartsAndClearsEmpty) {
    EXPECT_EQ(history.Current, 0);
    EXPECT_EQ(history.Count, 0);
    Record(0, 5);
    ClearHistory(history);
    EXPECT_EQ(history.Current, 0);
    EXPECT_EQ(history.Count, 0);
    AppendToHistory(history, Numbered(42));
    EXPECT_EQ(history.Current, 1);
    EXPECT_EQ(history.Count, 1);
    EXPECT_EQ(history.Positions[0].Score, 42);
}

TEST_F(HistoryTest, RecordsUpToTheLastEntry) {
    Record(0, MaxHistory - 1);
    EXPECT_EQ(history.Current, MaxHistory);
    EXPECT_EQ(history.Count, MaxHistory);
    for (int32_t i = 0; i < MaxHistory; ++i) EXPECT_EQ(history.Positions[i].Score, i);
}

TEST_F(HistoryTest, RecordingAfterSteppingBackDropsWhatLayAhead) {
    Record(0, 10);  // Current = Count = 11
    // Current falls from 11 to 9, so the append below lands on index 9: number 9 is replaced,
    // number 10 is cut off, and Count becomes 10.
    history.Current -= 2;  // Back twice
    AppendToHistory(history, Numbered(100));
    EXPECT_EQ(history.Current, 10);
    EXPECT_EQ(history.Count, 10);
    EXPECT_EQ(history.Positions[9].Score, 100);
    EXPECT_EQ(history.Positions[8].Score, 8);
}

TEST_F(HistoryTest, AFullHistoryDropsItsOldestEntry) {
    // Numbers 0 to 9 fall out, which leaves number i + 10 at index i.
    Record(0, MaxHistory + 9);  // ten more than fit
    EXPECT_EQ(history.Current, MaxHistory);
    EXPECT_EQ(history.Count, MaxHistory);
    for (int32_t i = 0; i < MaxHistory; ++i) EXPECT_EQ(history.Positions[i].Score, i + 10) << i;
}

TEST_F(HistoryTest, AFullHistorySteppedBackOverwritesAtTheCursor) {
    Record(0, MaxHistory - 1);
    // Count is still MaxHistory here, yet nothing is shifted, because Current is not at the end:
    // entry 2 stays in place.
    history.Current = 3;
    AppendToHistory(history, Numbered(-1));
    EXPECT_EQ(history.Current, 4);
    EXPECT_EQ(history.Count, 4);
    EXPECT_EQ(history.Positions[3].Score, -1);
    EXPECT_EQ(history.Positions[2].Score, 2);
}

// Nothing outside the record's 64 entries is written, however long the game.
TEST(History, NeverWritesOutsideItsEntries) {
    struct Guarded {
        TGamePosition before;
        TPositionHistory history;
        TGamePosition after;
    } g{};
    // These values change if an append writes just before or just after the history.
    g.before.Score = 7777;
    g.after.Score = 8888;
    for (int32_t n = 0; n < 3 * MaxHistory; ++n) AppendToHistory(g.history, Numbered(n));
    EXPECT_EQ(g.before.Score, 7777);
    EXPECT_EQ(g.after.Score, 8888);
    EXPECT_EQ(g.history.Positions[MaxHistory - 1].Score, 3 * MaxHistory - 1);
}

}  // namespace
