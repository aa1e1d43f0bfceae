/*
 * Checks what MakeMove leaves behind: the moved or crowned piece, the removed one, the side to
 * move, the jump square, MustCapture and Score. After works on a copy, so the start position stays
 * available for comparison. The last tests cover PlayMoveAndRecord, which makes the move and then
 * appends the resulting position to the history bound with BindGameHistory; that binding lasts
 * beyond a single call, so the fixture removes it again.
 */
#include <gtest/gtest.h>

#include "Boardu.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "PositionBuilder.h"

namespace {

// Makes a move after checking that it is legal, as every caller must.
TGamePosition After(TGamePosition p, TMove m) {
    // An illegal move is reported but still made, as this check does not stop the test.
    EXPECT_TRUE(IsLegalMove(p, m)) << m.FromCol << m.FromRow << m.ToCol << m.ToRow;
    MakeMove(p, m);
    return p;
}

struct CrownCase {
    const char* name;
    TGamePosition position;
    TMove move;
    int32_t expectedCode;
};

TEST(MakeMove, CrownsOnTheFarRowOnly) {
    const CrownCase cases[] = {
        {"white man onto row 0", MakePosition({{2, 1, WhiteMan}}, White), {2, 1, 1, 0}, WhiteKing},
        {"black man onto row 7", MakePosition({{2, 6, BlackMan}}, Black), {2, 6, 3, 7}, BlackKing},
        {"black king onto row 0 stays", MakePosition({{2, 1, BlackKing}}, Black), {2, 1, 1, 0}, BlackKing},
        {"white king onto row 7 stays", MakePosition({{2, 6, WhiteKing}}, White), {2, 6, 3, 7}, WhiteKing},
        {"white king onto row 0 stays", MakePosition({{2, 1, WhiteKing}}, White), {2, 1, 1, 0}, WhiteKing},
        {"white man onto row 4 stays a man", MakePosition({{2, 5, WhiteMan}}, White), {2, 5, 1, 4}, WhiteMan},
    };
    for (const CrownCase& c : cases) {
        const TGamePosition p = After(c.position, c.move);
        EXPECT_EQ(PieceAt(p, c.move.ToCol, c.move.ToRow), c.expectedCode) << c.name;
        EXPECT_EQ(PieceAt(p, c.move.FromCol, c.move.FromRow), Empty) << c.name;
        // White and Black add up to 3, so 3 minus a side is its opponent.
        EXPECT_EQ(p.SideToMove, 3 - c.position.SideToMove) << c.name;
        EXPECT_EQ(p.JumpCol, -1) << c.name;
        EXPECT_EQ(p.JumpRow, -1) << c.name;
    }
}

TEST(MakeMove, ManCrownedByACaptureGoesOnCapturingAsAKing) {
    // The man takes (4, 1) and is crowned on (3, 0); as a king it must go on over (2, 1).
    const TGamePosition start = MakePosition({{5, 2, WhiteMan}, {4, 1, BlackMan}, {2, 1, BlackMan}}, White);
    // The next hop, from (3, 0) over (2, 1) to (1, 2), runs towards higher rows, which a white man
    // may not do. White keeps the turn only if crowning comes before the search for a further
    // capture.
    const TGamePosition p = After(start, {5, 2, 3, 0});
    EXPECT_EQ(PieceAt(p, 3, 0), WhiteKing);
    EXPECT_EQ(PieceAt(p, 4, 1), Empty);
    EXPECT_EQ(p.SideToMove, White);
    EXPECT_EQ(p.JumpCol, 3);
    EXPECT_EQ(p.JumpRow, 0);
    EXPECT_TRUE(p.MustCapture);
    EXPECT_TRUE(IsLegalMove(p, {3, 0, 1, 2}));
}

TEST(MakeMove, OnlyTheCapturingPieceKeepsTheTurn) {
    // After (1, 5) takes (2, 4), the man on (5, 7) could take (6, 6), but the turn passes.
    const TGamePosition start =
        MakePosition({{1, 5, WhiteMan}, {2, 4, BlackMan}, {5, 7, WhiteMan}, {6, 6, BlackMan}}, White);
    const TGamePosition p = After(start, {1, 5, 3, 3});
    EXPECT_EQ(p.SideToMove, Black);
    EXPECT_EQ(p.JumpCol, -1);
    EXPECT_EQ(p.JumpRow, -1);
    EXPECT_FALSE(p.MustCapture) << "black man on (6, 6) has nothing to take";
}

TEST(MakeMove, SamePieceMustCaptureAgain) {
    const TGamePosition start =
        MakePosition({{1, 7, WhiteMan}, {2, 6, BlackMan}, {4, 4, BlackMan}, {7, 7, WhiteMan}, {6, 6, BlackMan}},
                     White);
    const TGamePosition p = After(start, {1, 7, 3, 5});
    EXPECT_EQ(p.SideToMove, White);
    EXPECT_EQ(p.JumpCol, 3);
    EXPECT_EQ(p.JumpRow, 5);
    EXPECT_TRUE(p.MustCapture);
    // The man on (7, 7) could take (6, 6) and land on (5, 5), but the jump square limits the
    // choice to the piece on (3, 5).
    EXPECT_EQ(AllLegalMoves(p), (std::vector<TMove>{{3, 5, 5, 3}}));
    const TGamePosition q = After(p, {3, 5, 5, 3});
    EXPECT_EQ(q.SideToMove, Black);
    EXPECT_EQ(q.JumpCol, -1);
}

TEST(MakeMove, CaptureThatEndsTheTurnSetsMustCaptureForTheOpponent) {
    // White takes (2, 4) landing on (3, 3); the black man on (2, 2) can then take it.
    const TGamePosition start =
        MakePosition({{1, 5, WhiteMan}, {2, 4, BlackMan}, {2, 2, BlackMan}, {1, 1, BlackMan}}, White);
    // The black man on (1, 1) fills the square behind (2, 2), so the white man on (3, 3) cannot go
    // on capturing and the turn ends.
    const TGamePosition p = After(start, {1, 5, 3, 3});
    EXPECT_EQ(p.SideToMove, Black);
    EXPECT_TRUE(p.MustCapture);
    EXPECT_TRUE(IsLegalMove(p, {2, 2, 4, 4}));
}

TEST(MakeMove, ScoreIsRecounted) {
    struct Case {
        const char* name;
        TGamePosition position;
        TMove move;
        int32_t delta;
    };
    // A positive delta favours White. Taking the man on row 4 gives 3 and moving from row 5 to row
    // 3 adds 1, so 4. Losing a king costs White 6 and the black man gains 1 by going from row 3 to
    // row 5, so -7.
    const Case cases[] = {
        {"white man row 5 to 4", MakePosition({{3, 5, WhiteMan}, {0, 0, BlackMan}}, White), {3, 5, 2, 4}, +1},
        {"black man row 2 to 3", MakePosition({{3, 5, WhiteMan}, {2, 2, BlackMan}}, Black), {2, 2, 1, 3}, 0},
        {"capture of a black man on row 4",
         MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}, {0, 0, BlackMan}}, White), {3, 5, 5, 3}, +3 + 1},
        {"capture of a white king", MakePosition({{3, 3, BlackMan}, {4, 4, WhiteKing}, {7, 7, WhiteMan}}, Black),
         {3, 3, 5, 5}, -6 - 1},
    };
    for (const Case& c : cases) {
        const TGamePosition p = After(c.position, c.move);
        EXPECT_EQ(p.Score - c.position.Score, c.delta) << c.name;
        TGamePosition recount = p;
        EXPECT_EQ(ComputeMaterialScore(recount), p.Score) << c.name;
    }
}

class PlayMoveAndRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        history = {};
        BindGameHistory(&history);
    }
    // The bound pointer refers to a member of this fixture, which is destroyed after each test, so
    // it must be cleared before later tests play moves.
    void TearDown() override { BindGameHistory(nullptr); }
    TPositionHistory history;
};

TEST_F(PlayMoveAndRecordTest, EachHopOfAMultiJumpIsAnEntry) {
    // A white king takes three black men in a row.
    TGamePosition p = MakePosition(
        {{0, 6, WhiteKing}, {1, 5, BlackMan}, {3, 3, BlackMan}, {5, 3, BlackMan}, {0, 0, BlackMan}}, White);
    ClearHistory(history);
    // PlayMoveAndRecord stores the position after a move, so the start has to be appended by hand:
    // one start plus three hops makes 4 entries.
    AppendToHistory(history, p);
    const TMove hops[] = {{0, 6, 2, 4}, {2, 4, 4, 2}, {4, 2, 6, 4}};
    for (const TMove& hop : hops) {
        ASSERT_TRUE(IsLegalMove(p, hop));
        PlayMoveAndRecord(p, hop);
        EXPECT_EQ(history.Positions[history.Current - 1], p);
    }
    EXPECT_EQ(history.Current, 4);
    EXPECT_EQ(history.Count, 4);
    EXPECT_EQ(history.Positions[1].SideToMove, White);
    EXPECT_EQ(history.Positions[2].SideToMove, White);
    EXPECT_EQ(history.Positions[2].JumpCol, 4);
    EXPECT_EQ(history.Positions[3].SideToMove, Black);
}

TEST(PlayMoveAndRecord, WithoutABoundHistoryStillMakesTheMove) {
    // A null binding turns recording off, while the move itself must still be made.
    BindGameHistory(nullptr);
    TGamePosition p{};
    SetUpNewGame(p);
    PlayMoveAndRecord(p, {0, 2, 1, 3});
    EXPECT_EQ(PieceAt(p, 1, 3), BlackMan);
    EXPECT_EQ(p.SideToMove, White);
}

}  // namespace
