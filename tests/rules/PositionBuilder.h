#pragma once
// Builds positions for tests from a list of pieces.

#include <initializer_list>
#include <vector>

#include "Boardu.h"
#include "Legalu.h"

struct Piece {
    int32_t Col;
    int32_t Row;
    int32_t Code;
};

// A position with the given pieces and side to move; Score and MustCapture are derived
// the way the rules derive them, the multi-jump square is given or none.
inline TGamePosition MakePosition(std::initializer_list<Piece> pieces, int32_t side, int32_t jumpCol = -1,
                                  int32_t jumpRow = -1) {
    TGamePosition p{};
    for (const Piece& piece : pieces) p.Board[SquareIndex(piece.Col, piece.Row)] = piece.Code;
    p.SideToMove = side;
    p.JumpCol = jumpCol;
    p.JumpRow = jumpRow;
    ComputeMaterialScore(p);
    p.MustCapture = HasAnyCapture(p);
    return p;
}

inline int32_t PieceAt(const TGamePosition& p, int32_t col, int32_t row) { return p.Board[SquareIndex(col, row)]; }

// Every move IsLegalMove accepts, over all 64 x 64 pairs in scan order.
inline std::vector<TMove> AllLegalMoves(const TGamePosition& p) {
    std::vector<TMove> moves;
    for (int32_t fc = 0; fc < 8; ++fc)
        for (int32_t fr = 0; fr < 8; ++fr)
            for (int32_t tc = 0; tc < 8; ++tc)
                for (int32_t tr = 0; tr < 8; ++tr)
                    if (IsLegalMove(p, TMove{fc, fr, tc, tr})) moves.push_back({fc, fr, tc, tr});
    return moves;
}
