/*
 * Checks the start position, the material count and its sign for the side to move. Positions come
 * either from SetUpNewGame or from MakePosition, which derives Score and MustCapture itself. Both
 * counting functions store their result in the position as well as returning it, so the tests look
 * at the return value and at p.Score.
 */
#include <gtest/gtest.h>

#include "Boardu.h"
#include "PositionBuilder.h"

namespace {

TEST(SetUpNewGame, GivesTheStartPosition) {
    TGamePosition p{};
    SetUpNewGame(p);
    int whiteMen = 0, blackMen = 0, empty = 0;
    for (int32_t col = 0; col < 8; ++col) {
        for (int32_t row = 0; row < 8; ++row) {
            const int32_t code = PieceAt(p, col, row);
            if (code == BlackMan) {
                ++blackMen;
                EXPECT_LE(row, 2);
            } else if (code == WhiteMan) {
                ++whiteMen;
                EXPECT_GE(row, 5);
            } else {
                EXPECT_EQ(code, Empty);
                ++empty;
            }
            if (code != Empty) {
                EXPECT_EQ((col + row) % 2, 0) << col << "," << row;
            }
        }
    }
    EXPECT_EQ(blackMen, 12);
    EXPECT_EQ(whiteMen, 12);
    EXPECT_EQ(empty, 40);
    EXPECT_EQ(p.SideToMove, Black);
    // The score is White's total minus Black's. It is not zero at the start, since mirrored rows
    // differ in weight: with four men in each row, one point between the sums of the row weights
    // gives 4.
    EXPECT_EQ(p.Score, 4);
    EXPECT_FALSE(p.MustCapture);
    EXPECT_EQ(p.JumpCol, -1);
    EXPECT_EQ(p.JumpRow, -1);
}

TEST(SetUpNewGame, OverwritesWhateverTheRecordHeld) {
    TGamePosition fresh{};
    SetUpNewGame(fresh);

    // A multi-jump under way, must-capture set, light squares dirty.
    TGamePosition used = MakePosition({{5, 3, WhiteKing}, {4, 2, BlackMan}, {1, 0, BlackKing}}, White, 5, 3);
    used.MustCapture = true;
    used.Score = 999;
    SetUpNewGame(used);
    EXPECT_EQ(used, fresh);

    // A finished game: Black to move with no pieces.
    TGamePosition finished = MakePosition({{3, 3, WhiteKing}}, Black);
    SetUpNewGame(finished);
    EXPECT_EQ(finished, fresh);
}

struct ScoreCase {
    const char* name;
    std::initializer_list<Piece> pieces;
    int32_t expected;
};

TEST(ComputeMaterialScore, CountsMaterialAndAdvancement) {
    const ScoreCase cases[] = {
        {"empty board", {}, 0},
        {"white king", {{0, 0, WhiteKing}}, 6},
        {"white king elsewhere", {{7, 7, WhiteKing}}, 6},
        {"black king", {{3, 3, BlackKing}}, -6},
        {"white man row 1", {{1, 1, WhiteMan}}, 4},
        {"white man row 7", {{1, 7, WhiteMan}}, 1},
        {"black man row 6", {{2, 6, BlackMan}}, -4},
        {"black man row 0", {{2, 0, BlackMan}}, -1},
        {"mirrored rows are not equal", {{2, 2, WhiteMan}, {3, 5, BlackMan}}, 1},
        {"white man row 5 and row 4", {{1, 5, WhiteMan}, {2, 4, WhiteMan}}, 2 + 3},
    };
    for (const ScoreCase& c : cases) {
        TGamePosition p = MakePosition(c.pieces, White);
        // Overwrites the score MakePosition has just computed, so a stale value that was left in
        // place or added to would show.
        p.Score = 12345;
        EXPECT_EQ(ComputeMaterialScore(p), c.expected) << c.name;
        EXPECT_EQ(p.Score, c.expected) << c.name;
    }
}

TEST(EvaluateForSideToMove, IsTheScoreFromTheMoversSide) {
    TGamePosition p{};
    SetUpNewGame(p);
    EXPECT_EQ(EvaluateForSideToMove(p), -4);
    EXPECT_EQ(p.Score, -4);
    // Starts from the -4 stored by the call above; negating that stored value instead of a new
    // count would give 4.
    EXPECT_EQ(EvaluateForSideToMove(p), -4) << "the board is counted afresh each time";
    EXPECT_EQ(ComputeMaterialScore(p), 4);
    EXPECT_EQ(p.Score, 4);

    p.SideToMove = White;
    EXPECT_EQ(EvaluateForSideToMove(p), 4);
}

}  // namespace
