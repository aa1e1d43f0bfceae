/*
 * Walks the board once to check codes, square colours, crowning rows and piece counts, then
 * compares the stored MustCapture and Score with values worked out afresh. The first mismatch ends
 * the check, because each assertion is fatal.
 */
#pragma once
// The invariants every position the rules produce must keep. Use inside
// ASSERT_NO_FATAL_FAILURE.

#include <gtest/gtest.h>

#include "Boardu.h"

inline void ExpectPositionInvariants(const TGamePosition& p) {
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
    // ComputeMaterialScore writes its result into the position it is given, so it runs on a copy
    // and p keeps the stored Score being checked.
    TGamePosition recount = p;
    ASSERT_EQ(p.Score, ComputeMaterialScore(recount));
    ASSERT_EQ(p.JumpCol == -1, p.JumpRow == -1);
    if (p.JumpCol != -1) {
        const int32_t code = p.Board[SquareIndex(p.JumpCol, p.JumpRow)];
        // A man's code equals its side's value and a king's is two higher, so this accepts a piece
        // of the mover and nothing else.
        ASSERT_TRUE(code == p.SideToMove || code == p.SideToMove + 2);
        ASSERT_TRUE(p.MustCapture) << "a multi-jump always has a capture";
    }
}
