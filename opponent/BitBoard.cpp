/*
 * Turns a position of the rules into the search's bit board, entering a king both in its colour's
 * set and in Kings.
 */
#include "BitBoard.h"

TBitBoard ToBitBoard(const TGamePosition& position) {
    TBitBoard b{};
    for (int32_t square = 0; square < 64; ++square) {
        const uint64_t bit = uint64_t{1} << square;
        const int32_t code = position.Board[square];
        if (code == WhiteMan || code == WhiteKing) b.White |= bit;
        if (code == BlackMan || code == BlackKing) b.Black |= bit;
        if (code == WhiteKing || code == BlackKing) b.Kings |= bit;
    }
    // Column 2, row 3 gives bit 19; with no jumping piece Jumper stays 0.
    if (position.JumpCol != -1 && position.JumpRow != -1 && OnBoard(position.JumpCol, position.JumpRow))
        b.Jumper = uint64_t{1} << SquareIndex(position.JumpCol, position.JumpRow);
    TGamePosition counted = position;
    b.Score = ComputeMaterialScore(counted);
    return b;
}
