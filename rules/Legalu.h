#pragma once
// Move legality: the one judge of moves. There is no move generator; every
// enumeration tries pairs of squares with IsLegalMove. Kept inline: the search asks
// these questions millions of times a second.

#include "GameTypes.h"

constexpr int32_t AbsValue(int32_t v) { return v < 0 ? -v : v; }

// True when the move goes one square diagonally. The position plays no part.
constexpr bool IsSingleStep(const TGamePosition& /*position*/, int32_t fromCol, int32_t fromRow,
                            int32_t toCol, int32_t toRow) {
    return AbsValue(toCol - fromCol) == 1 && AbsValue(toRow - fromRow) == 1;
}

namespace rules_detail {

constexpr bool MoveOnBoard(const TMove& m) {
    return OnBoard(m.FromCol, m.FromRow) && OnBoard(m.ToCol, m.ToRow);
}

// The from-square holds a piece of the side to move, the target is empty, and
// a man goes only forward.
constexpr bool PieceMayGo(const TGamePosition& p, const TMove& m) {
    const int32_t s = p.SideToMove;
    const int32_t piece = p.Board[SquareIndex(m.FromCol, m.FromRow)];
    // Empty never counts as a piece, even in a record with no side to move (all zero).
    if (piece == Empty || (piece != s && piece != s + 2)) return false;
    if (p.Board[SquareIndex(m.ToCol, m.ToRow)] != Empty) return false;
    if (piece == WhiteMan && m.ToRow > m.FromRow) return false;
    if (piece == BlackMan && m.ToRow < m.FromRow) return false;
    return true;
}

constexpr bool MultiJumpUnderWay(const TGamePosition& p) {
    return p.JumpCol != -1 && p.JumpRow != -1;
}

// A hop along a diagonal over an enemy piece on the square between (the callers
// have ruled out single steps); during a multi-jump only the jumping piece hops.
constexpr bool IsCaptureHop(const TGamePosition& p, const TMove& m) {
    if (MultiJumpUnderWay(p) && (m.FromCol != p.JumpCol || m.FromRow != p.JumpRow)) return false;
    const int32_t dc = AbsValue(m.ToCol - m.FromCol);
    if (dc != AbsValue(m.ToRow - m.FromRow)) return false;
    if (dc > 2) return false;
    const int32_t s = p.SideToMove;
    const int32_t jumped = p.Board[SquareIndex((m.FromCol + m.ToCol) / 2, (m.FromRow + m.ToRow) / 2)];
    return jumped == 3 - s || jumped == 5 - s;
}

}  // namespace rules_detail

// Legal if capturing were not compulsory; the multi-jump is still honoured.
constexpr bool IsLegalIgnoringMustCapture(const TGamePosition& position, TMove move) {
    using namespace rules_detail;
    if (!MoveOnBoard(move)) return false;
    if (!PieceMayGo(position, move)) return false;
    if (IsSingleStep(position, move.FromCol, move.FromRow, move.ToCol, move.ToRow))
        return !MultiJumpUnderWay(position);
    return IsCaptureHop(position, move);
}

// Legal for the side to move, honouring compulsory capture (as MustCapture holds it)
// and a multi-jump under way. Moves with a square off the board are never legal.
constexpr bool IsLegalMove(const TGamePosition& position, TMove move) {
    using namespace rules_detail;
    if (!position.MustCapture) return IsLegalIgnoringMustCapture(position, move);
    if (!MoveOnBoard(move)) return false;
    if (!PieceMayGo(position, move)) return false;
    if (IsSingleStep(position, move.FromCol, move.FromRow, move.ToCol, move.ToRow)) return false;
    return IsCaptureHop(position, move);
}
