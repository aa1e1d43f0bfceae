// The computer plays whole games against itself, without a window.
#include <gtest/gtest.h>

#include <tuple>

#include "Boardu.h"
#include "Legalu.h"
#include "Makemoveu.h"
#include "Opponentu.h"
#include "Positions.h"
#include "SearchTest.h"

namespace {

void ExpectInvariants(const TGamePosition& p) {
    int32_t white = 0;
    int32_t black = 0;
    for (int32_t col = 0; col < 8; ++col) {
        for (int32_t row = 0; row < 8; ++row) {
            const int32_t code = p.Board[SquareIndex(col, row)];
            ASSERT_TRUE(code >= Empty && code <= BlackKing) << col << "," << row;
            if ((col + row) % 2 != 0) {
                ASSERT_EQ(code, Empty) << "light square " << col << "," << row;
            }
            if (code == WhiteMan) {
                ASSERT_NE(row, 0) << "uncrowned white man";
            }
            if (code == BlackMan) {
                ASSERT_NE(row, 7) << "uncrowned black man";
            }
            white += code == WhiteMan || code == WhiteKing;
            black += code == BlackMan || code == BlackKing;
        }
    }
    ASSERT_LE(white, 12);
    ASSERT_LE(black, 12);
    ASSERT_TRUE(p.SideToMove == White || p.SideToMove == Black);
    ASSERT_EQ(p.MustCapture, HasAnyCapture(p));
    TGamePosition recount = p;
    ASSERT_EQ(p.Score, ComputeMaterialScore(recount));
    ASSERT_EQ(p.JumpCol == -1, p.JumpRow == -1);
    if (p.JumpCol != -1) {
        const int32_t code = p.Board[SquareIndex(p.JumpCol, p.JumpRow)];
        ASSERT_TRUE(code == p.SideToMove || code == p.SideToMove + 2);
        ASSERT_TRUE(p.MustCapture);
    }
}

TGamePosition Opening(int32_t which) {
    switch (which) {
        case 1: return MenMiddlegame();
        case 2: return KingsMiddlegame();
        case 3: return DoubleJumpMiddlegame();
        default: return StartPosition();
    }
}

class SelfPlayTest : public SearchTest, public ::testing::WithParamInterface<std::tuple<int32_t, int32_t>> {};

// There is no draw rule: a game ends at a result or at the cap of hops.
TEST_P(SelfPlayTest, PlaysLegalMovesToTheEnd) {
    const auto [difficulty, opening] = GetParam();
    const int32_t cap = 150;
    Difficulty = difficulty;
    TGamePosition position = Opening(opening);
    ASSERT_NO_FATAL_FAILURE(ExpectInvariants(position));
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
        ASSERT_NO_FATAL_FAILURE(ExpectInvariants(position)) << "hop " << hops;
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
