/*
 * Builds start positions, scores material and answers questions about the moves available to the
 * side to move. The scans hand candidate pairs to the legality tests through ScanCandidates, and
 * stop at the first hit unless they are counting. Full legality reads the stored MustCapture, so
 * that field has to be current before HasAnyLegalMove, CountLegalMoves or GetGameResult is called;
 * HasAnyCapture ignores it and can therefore be used to compute it.
 */
#include "Boardu.h"

#include "Legalu.h"
#include "Targets.h"

void ClearBoard(std::array<int32_t, 64>& board) { board.fill(Empty); }

void SetUpNewGame(TGamePosition& position) {
    ClearBoard(position.Board);
    static constexpr int32_t blackSquares[12][2] = {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {1, 1}, {3, 1},
                                                    {5, 1}, {7, 1}, {0, 2}, {2, 2}, {4, 2}, {6, 2}};
    static constexpr int32_t whiteSquares[12][2] = {{1, 5}, {3, 5}, {5, 5}, {7, 5}, {0, 6}, {2, 6},
                                                    {4, 6}, {6, 6}, {1, 7}, {3, 7}, {5, 7}, {7, 7}};
    for (const auto& sq : blackSquares) position.Board[SquareIndex(sq[0], sq[1])] = BlackMan;
    for (const auto& sq : whiteSquares) position.Board[SquareIndex(sq[0], sq[1])] = WhiteMan;
    position.SideToMove = Black;
    position.JumpCol = -1;  // before HasAnyCapture, which honours the multi-jump square
    position.JumpRow = -1;
    // The opening score is 4: White's men on rows 5, 6 and 7 give 4 * (2 + 2 + 1) = 20, Black's on
    // rows 0, 1 and 2 give 4 * (1 + 1 + 2) = 16.
    position.Score = ComputeMaterialScore(position);
    position.MustCapture = HasAnyCapture(position);
}

int32_t ComputeMaterialScore(TGamePosition& position) {
    // Branch-free: cheaper than a switch on every square.
    int32_t score = 0;
    for (int32_t col = 0; col < BoardSize; ++col) {
        for (int32_t row = 0; row < BoardSize; ++row) {
            const int32_t code = position.Board[SquareIndex(col, row)];
            // Each comparison yields 0 or 1, so at most one term survives per square and an empty
            // square adds nothing.
            score += (code == WhiteMan) * WhiteManValue[row] - (code == BlackMan) * BlackManValue[row] +
                     ((code == WhiteKing) - (code == BlackKing)) * KingValue;
        }
    }
    position.Score = score;
    return score;
}

int32_t EvaluateForSideToMove(TGamePosition& position) {
    int32_t s = ComputeMaterialScore(position);
    if (position.SideToMove == Black) s = -s;
    position.Score = s;
    return s;
}

namespace {

bool PieceHasCapture(const TGamePosition& position, int32_t fc, int32_t fr) {
    // This table holds only targets at distance two, so no single step can be mistaken for a
    // capture.
    const TTargets& t = CaptureTargets[SquareIndex(fc, fr)];
    for (int32_t k = 0; k < t.Count; ++k)
        if (IsLegalIgnoringMustCapture(position, TMove{fc, fr, t.Col[k], t.Row[k]})) return true;
    return false;
}

}  // namespace

bool HasAnyLegalMove(const TGamePosition& position) {
    return ScanCandidates(position, MoveTargets, [&](TMove move) { return IsLegalMove(position, move); });
}

bool HasAnyCapture(const TGamePosition& position) {
    // During a multi-jump only the jumping piece can pass the legality tests.
    if (position.JumpCol != -1 && position.JumpRow != -1)
        return OnBoard(position.JumpCol, position.JumpRow) &&
               PieceHasCapture(position, position.JumpCol, position.JumpRow);
    return ScanCandidates(position, CaptureTargets,
                          [&](TMove move) { return IsLegalIgnoringMustCapture(position, move); });
}

int32_t CountLegalMoves(const TGamePosition& position) {
    int32_t count = 0;
    ScanCandidates(position, MoveTargets, [&](TMove move) {
        count += IsLegalMove(position, move);
        // Returning false keeps the scan going, so that every candidate is counted.
        return false;
    });
    return count + 1;
}

int32_t GetGameResult(const TGamePosition& position) {
    // This also covers a mover with no pieces, so the counts below can only find the opponent
    // wiped out. 3 - side turns White (1) into BlackWins (2) and Black into WhiteWins.
    if (!HasAnyLegalMove(position)) return 3 - position.SideToMove;
    int32_t white = 0;
    int32_t black = 0;
    for (int32_t code : position.Board) {
        white += code == WhiteMan || code == WhiteKing;
        black += code == BlackMan || code == BlackKing;
    }
    if (white == 0) return BlackWins;
    if (black == 0) return WhiteWins;
    return PlayOn;
}
