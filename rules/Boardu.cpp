#include "Boardu.h"

#include "Legalu.h"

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
    position.Score = ComputeMaterialScore(position);
    position.MustCapture = HasAnyCapture(position);
}

int32_t ComputeMaterialScore(TGamePosition& position) {
    int32_t white = 0;
    int32_t black = 0;
    for (int32_t col = 0; col < BoardSize; ++col) {
        for (int32_t row = 0; row < BoardSize; ++row) {
            switch (position.Board[SquareIndex(col, row)]) {
                case WhiteMan: white += (8 - row) / 2 + 1; break;
                case BlackMan: black += row / 2 + 1; break;
                case WhiteKing: white += 6; break;
                case BlackKing: black += 6; break;
                default: break;
            }
        }
    }
    position.Score = white - black;
    return position.Score;
}

int32_t EvaluateForSideToMove(TGamePosition& position) {
    int32_t s = ComputeMaterialScore(position);
    if (position.SideToMove == Black) s = -s;
    position.Score = s;
    return s;
}

namespace {

// Visits every on-board target within two columns and two rows of every square, in
// scan order, until visit returns true.
template <typename Visit>
bool ScanNearbyPairs(Visit visit) {
    for (int32_t fc = 0; fc < BoardSize; ++fc)
        for (int32_t fr = 0; fr < BoardSize; ++fr)
            for (int32_t tc = fc - 2; tc <= fc + 2; ++tc)
                for (int32_t tr = fr - 2; tr <= fr + 2; ++tr)
                    if (OnBoard(tc, tr) && visit(TMove{fc, fr, tc, tr})) return true;
    return false;
}

}  // namespace

bool HasAnyLegalMove(const TGamePosition& position) {
    return ScanNearbyPairs([&](TMove m) { return IsLegalMove(position, m); });
}

bool HasAnyCapture(const TGamePosition& position) {
    return ScanNearbyPairs([&](TMove m) {
        return !IsSingleStep(position, m.FromCol, m.FromRow, m.ToCol, m.ToRow) &&
               IsLegalIgnoringMustCapture(position, m);
    });
}

int32_t CountLegalMoves(const TGamePosition& position) {
    int32_t count = 0;
    for (int32_t fc = 0; fc < BoardSize; ++fc)
        for (int32_t fr = 0; fr < BoardSize; ++fr)
            for (int32_t tc = 0; tc < BoardSize; ++tc)
                for (int32_t tr = 0; tr < BoardSize; ++tr)
                    if (IsLegalMove(position, TMove{fc, fr, tc, tr})) ++count;
    return count + 1;
}

int32_t GetGameResult(const TGamePosition& position) {
    if (!HasAnyLegalMove(position)) return 3 - position.SideToMove;
    int32_t white = 0;
    int32_t black = 0;
    for (int32_t code : position.Board) {
        if (code == WhiteMan || code == WhiteKing) ++white;
        if (code == BlackMan || code == BlackKing) ++black;
    }
    if (white == 0) return BlackWins;
    if (black == 0) return WhiteWins;
    return PlayOn;
}
