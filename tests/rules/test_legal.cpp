/*
 * Pins down which moves the rules accept, often by asking IsLegalMove about every pair of squares
 * through AllLegalMoves and comparing the result with a full list, so that an extra move fails as
 * surely as a missing one. The scans for captures, moves and the game result are checked on the
 * same kind of small positions. MakePosition sets MustCapture from the board, so a test that needs
 * another value changes the flag afterwards.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include "Boardu.h"
#include "Legalu.h"
#include "PositionBuilder.h"

namespace {

using Target = std::pair<int32_t, int32_t>;

// All targets that IsLegalMove accepts from one square, over the whole board.
std::set<Target> LegalTargets(const TGamePosition& p, int32_t col, int32_t row) {
    std::set<Target> targets;
    for (const TMove& m : AllLegalMoves(p))
        if (m.FromCol == col && m.FromRow == row) targets.insert({m.ToCol, m.ToRow});
    return targets;
}

TEST(Legality, StartPositionHasSevenBlackMoves) {
    TGamePosition p{};
    SetUpNewGame(p);
    // The order matters because vectors are compared: AllLegalMoves runs through from-column,
    // from-row, to-column and to-row, the last one fastest.
    const std::vector<TMove> expected = {{0, 2, 1, 3}, {2, 2, 1, 3}, {2, 2, 3, 3}, {4, 2, 3, 3},
                                         {4, 2, 5, 3}, {6, 2, 5, 3}, {6, 2, 7, 3}};
    EXPECT_EQ(AllLegalMoves(p), expected);
    // CountLegalMoves returns one more than the number of moves, so seven moves give 8.
    EXPECT_EQ(CountLegalMoves(p), 8);
    EXPECT_TRUE(HasAnyLegalMove(p));
    EXPECT_FALSE(HasAnyCapture(p));
    EXPECT_EQ(GetGameResult(p), PlayOn);
}

struct TargetsCase {
    const char* name;
    TGamePosition position;
    Target from;
    std::set<Target> expected;
};

TEST(Legality, TargetsOfOnePiece) {
    // White men move to lower rows, black men to higher ones. In the compulsory case the man on
    // (3, 5) hops over (4, 4) to (5, 3) and loses its free step to (2, 4); once (5, 3) is occupied
    // there is no capture, and the step is legal again.
    const TargetsCase cases[] = {
        {"white man steps forward only", MakePosition({{3, 5, WhiteMan}}, White), {3, 5}, {{2, 4}, {4, 4}}},
        {"white king steps all four ways", MakePosition({{3, 5, WhiteKing}}, White), {3, 5},
         {{2, 4}, {4, 4}, {2, 6}, {4, 6}}},
        {"black man steps towards row 7", MakePosition({{3, 3, BlackMan}}, Black), {3, 3}, {{2, 4}, {4, 4}}},
        {"compulsory capture leaves only the hop", MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}}, White),
         {3, 5}, {{5, 3}}},
        {"men do not capture backwards", MakePosition({{3, 3, WhiteMan}, {4, 4, BlackMan}}, White), {3, 3},
         {{2, 2}, {4, 2}}},
        {"kings capture backwards", MakePosition({{3, 3, WhiteKing}, {4, 4, BlackMan}}, White), {3, 3}, {{5, 5}}},
        {"no hop over an own piece", MakePosition({{3, 5, WhiteMan}, {4, 4, WhiteMan}}, White), {3, 5},
         {{2, 4}}},
        {"no hop onto an occupied square",
         MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}, {5, 3, BlackMan}}, White), {3, 5}, {{2, 4}}},
        {"a piece of the side not to move has no moves", MakePosition({{3, 5, WhiteMan}}, Black), {3, 5}, {}},
        {"king captures a king", MakePosition({{3, 3, BlackKing}, {2, 2, WhiteKing}}, Black), {3, 3}, {{1, 1}}},
    };
    for (const TargetsCase& c : cases) EXPECT_EQ(LegalTargets(c.position, c.from.first, c.from.second), c.expected) << c.name;
}

TEST(Legality, MustCaptureForbidsStepsButNotForIgnoringVariant) {
    const TGamePosition p = MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}}, White);
    ASSERT_TRUE(p.MustCapture);
    EXPECT_TRUE(IsLegalMove(p, {3, 5, 5, 3}));
    EXPECT_FALSE(IsLegalMove(p, {3, 5, 2, 4}));
    // This variant skips the must-capture flag, but not the multi-jump limit or the move shapes
    // tested below.
    EXPECT_TRUE(IsLegalIgnoringMustCapture(p, {3, 5, 2, 4}));
}

TEST(Legality, MultiJumpAllowsOnlyTheJumpingPiece) {
    // White king at (5, 3) in the middle of a jump can take (4, 2); the man at (1, 5)
    // could take (2, 4), but it is not the jumping piece.
    const TGamePosition p = MakePosition(
        {{5, 3, WhiteKing}, {4, 2, BlackMan}, {1, 5, WhiteMan}, {2, 4, BlackMan}}, White, 5, 3);
    ASSERT_TRUE(p.MustCapture);
    EXPECT_EQ(AllLegalMoves(p), (std::vector<TMove>{{5, 3, 3, 1}}));
    // The jump square binds even the variant that ignores must-capture, so the man's hop over (2,
    // 4) to (3, 3) is refused, as is its step to (0, 4).
    EXPECT_FALSE(IsLegalIgnoringMustCapture(p, {1, 5, 3, 3}));
    EXPECT_FALSE(IsLegalIgnoringMustCapture(p, {5, 3, 6, 4})) << "no step during a multi-jump";
    EXPECT_FALSE(IsLegalIgnoringMustCapture(p, {1, 5, 0, 4}));
}

TEST(Legality, ShapesThatAreNeverMoves) {
    // The king can take (4, 4), so MustCapture is set and could hide a wrong answer about the
    // shape. Asking the ignoring variant as well rules that out.
    const TGamePosition p = MakePosition({{3, 3, WhiteKing}, {4, 4, BlackMan}}, White);
    const TMove illegal[] = {
        {3, 3, 3, 3},  // onto itself
        {3, 3, 3, 5},  // along a column
        {3, 3, 5, 3},  // along a row
        {3, 3, 6, 0},  // three squares diagonally
        {3, 3, 1, 5},  // hop over an empty square
        {4, 4, 5, 5},  // a piece of the side not to move
        {2, 2, 1, 1},  // an empty from-square
    };
    for (const TMove& m : illegal) {
        EXPECT_FALSE(IsLegalMove(p, m)) << m.FromCol << m.FromRow << m.ToCol << m.ToRow;
        EXPECT_FALSE(IsLegalIgnoringMustCapture(p, m)) << m.FromCol << m.FromRow << m.ToCol << m.ToRow;
    }
}

TEST(Legality, OffBoardMovesAreIllegalWithoutReadingTheBoard) {
    // Pieces next to every edge, so an out-of-range index would land on a real square.
    TGamePosition p = MakePosition({{0, 0, BlackKing}, {7, 7, BlackKing}, {0, 6, BlackMan}}, Black);
    const TMove offBoard[] = {NoMove, {-1, -1, 0, 0}, {0, 0, -1, -1}, {7, 7, 8, 8}, {0, 6, -1, 7},
                              {8, 0, 7, 1}, {0, 0, 1, -1}, {-1, 1, 0, 0}, {1000000, 0, 0, 0}};
    for (const TMove& m : offBoard) {
        EXPECT_FALSE(IsLegalMove(p, m));
        EXPECT_FALSE(IsLegalIgnoringMustCapture(p, m));
    }
    // No black piece here can capture, so MakePosition left the flag false. The list is run again
    // with it set, since off-board squares must be refused in that state too.
    p.MustCapture = true;
    for (const TMove& m : offBoard) EXPECT_FALSE(IsLegalMove(p, m));
}

TEST(Legality, AnAllZeroRecordHasNoMoves) {
    // The record before the first game: empty board, no side to move.
    const TGamePosition zero{};
    EXPECT_FALSE(HasAnyLegalMove(zero));
    EXPECT_EQ(CountLegalMoves(zero), 1);
    EXPECT_NE(GetGameResult(zero), PlayOn);
}

TEST(IsSingleStep, OneSquareDiagonallyOnly) {
    // The board has no piece on (3, 3), so the answer rests on distance alone: column and row must
    // both differ by exactly one.
    const TGamePosition p{};
    const std::tuple<int32_t, int32_t, bool> cases[] = {{4, 4, true}, {2, 2, true}, {2, 4, true}, {4, 2, true},
                                                        {3, 4, false}, {5, 5, false}, {3, 3, false}};
    for (const auto& [tc, tr, expected] : cases) EXPECT_EQ(IsSingleStep(p, 3, 3, tc, tr), expected) << tc << tr;
    EXPECT_EQ(AbsValue(-7), 7);
    EXPECT_EQ(AbsValue(7), 7);
}

struct ResultCase {
    const char* name;
    TGamePosition position;
    int32_t expected;
};

TEST(GetGameResult, DecidesWinsAndPlayOn) {
    // A side loses when it is to move and has no legal move, or when it has no piece left although
    // the mover could still play. The man on (1, 1) is blocked because both row 0 squares are
    // taken and a hop would leave the board.
    const ResultCase cases[] = {
        {"white to move with no pieces", MakePosition({{2, 2, BlackMan}}, White), BlackWins},
        {"black to move with no pieces", MakePosition({{5, 5, WhiteMan}}, Black), WhiteWins},
        {"white man blocked by two black kings",
         MakePosition({{1, 1, WhiteMan}, {0, 0, BlackKing}, {2, 0, BlackKing}}, White), BlackWins},
        {"white can move, no black piece", MakePosition({{5, 5, WhiteMan}}, White), WhiteWins},
        {"black can move, no white piece", MakePosition({{2, 2, BlackMan}}, Black), BlackWins},
        {"both sides have moves", MakePosition({{5, 5, WhiteMan}, {2, 2, BlackMan}}, White), PlayOn},
    };
    for (const ResultCase& c : cases) EXPECT_EQ(GetGameResult(c.position), c.expected) << c.name;
}

TEST(Scans, CaptureScanIgnoresMustCaptureFlagAndHonoursJumpSquare) {
    TGamePosition p = MakePosition({{3, 5, WhiteMan}, {4, 4, BlackMan}}, White);
    p.MustCapture = false;  // the scan works the answer out, it does not read the flag
    EXPECT_TRUE(HasAnyCapture(p));
    // With a jump square set, the scan considers just the piece there. Square (1, 1) is empty, so
    // the capture from (3, 5) no longer counts.
    p.JumpCol = 1;  // a multi-jump by another (here: absent) piece
    p.JumpRow = 1;
    EXPECT_FALSE(HasAnyCapture(p));
}

TEST(Scans, CountIsLegalMovesPlusOne) {
    const TGamePosition p = MakePosition({{3, 5, WhiteKing}, {0, 6, WhiteMan}}, White);
    // The king has four steps, the man on the edge at (0, 6) has one, to (1, 5), and one is added.
    EXPECT_EQ(CountLegalMoves(p), 4 + 1 + 1);
    EXPECT_EQ(CountLegalMoves(MakePosition({{1, 1, WhiteMan}, {0, 0, BlackKing}, {2, 0, BlackKing}}, White)), 1);
}

}  // namespace
