/*
 * Applies a move to a position in place and, for played moves, records the result in the bound
 * history. The legality of the move is not checked here. The board is updated first, then the turn
 * is settled, and last come the fields derived from both.
 */
#include "Makemoveu.h"

#include "Boardu.h"
#include "Legalu.h"

void MakeMove(TGamePosition& position, TMove move) {
    const int32_t from = SquareIndex(move.FromCol, move.FromRow);
    const int32_t to = SquareIndex(move.ToCol, move.ToRow);
    position.Board[to] = position.Board[from];
    position.Board[from] = Empty;

    // Crowning looks at the side and the row, not the piece: a king stays a king.
    if (position.SideToMove == White && move.ToRow == 0) position.Board[to] = WhiteKing;
    if (position.SideToMove == Black && move.ToRow == 7) position.Board[to] = BlackKing;

    if (IsSingleStep(position, move.FromCol, move.FromRow, move.ToCol, move.ToRow)) {
        position.JumpCol = -1;
        position.JumpRow = -1;
        position.SideToMove = 3 - position.SideToMove;
    } else {
        // The jumped square is the midpoint: a hop from (2, 2) to (4, 4) clears (3, 3). Crowning
        // has already happened, so a man that captures its way onto the last row is tested for
        // further hops as a king.
        position.Board[SquareIndex((move.FromCol + move.ToCol) / 2, (move.FromRow + move.ToRow) / 2)] = Empty;
        position.JumpCol = move.ToCol;
        position.JumpRow = move.ToRow;
        // With the multi-jump square set, only the piece that has just captured counts.
        if (!HasAnyCapture(position)) {
            position.SideToMove = 3 - position.SideToMove;
            position.JumpCol = -1;
            position.JumpRow = -1;
        }
    }
    ComputeMaterialScore(position);
    // Computed again because the turn may have passed to the other side since the test above.
    position.MustCapture = HasAnyCapture(position);
}

namespace {
TPositionHistory* gameHistory = nullptr;
}

void BindGameHistory(TPositionHistory* history) { gameHistory = history; }


void PlayMoveAndRecord(TGamePosition& position, TMove move) {
    MakeMove(position, move);
    if (gameHistory != nullptr) AppendToHistory(*gameHistory, position);
}
