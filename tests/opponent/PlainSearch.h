/*
 * Chooses a move by searching to a fixed number of turns without pruning. FindBestMove scores each
 * root move through NegamaxSearch, which plays every legal move on a copy of the position with
 * MakeMove and recurses until the depth runs out or the game is decided. Legality tests come from
 * the rules, while scans, scoring, move making and game results are worked out here. PumpMessages
 * can run handlers in mid-search, and StopRequested in the shared context is how a search is cut
 * short.
 */
#pragma once
// A plain, line-by-line search over brute-force scans: every pair of squares put to the
// legality test, every total counted afresh. The fast engine in opponent/ must search
// exactly this tree; the tests compare the two node for node and the benchmark times both.
// It shares the engine's seams (message pump, difficulty, random generator).

#include <cstdint>

#include "Boardu.h"
#include "GameTypes.h"
#include "Legalu.h"
#include "Opponentu.h"
#include "Random.h"

namespace plain {

// Counts every call of NegamaxSearch, including those that return at once because of a stop.
// Nothing here resets it, so a caller comparing runs has to do that.
inline uint64_t Nodes = 0;

// Tries up to 25 targets around each square, including the square itself and targets off the
// diagonals, and leaves it to the visitor to reject them. The loop order matches the engine's scan
// order, so legal moves turn up in the same sequence.
template <typename Visit>
bool ScanNearbyPairs(Visit visit) {
    for (int32_t fc = 0; fc < 8; ++fc)
        for (int32_t fr = 0; fr < 8; ++fr)
            for (int32_t tc = fc - 2; tc <= fc + 2; ++tc)
                for (int32_t tr = fr - 2; tr <= fr + 2; ++tr)
                    if (OnBoard(tc, tr) && visit(TMove{fc, fr, tc, tr})) return true;
    return false;
}

inline int32_t ComputeMaterialScore(TGamePosition& p) {
    int32_t white = 0;
    int32_t black = 0;
    for (int32_t col = 0; col < 8; ++col) {
        for (int32_t row = 0; row < 8; ++row) {
            switch (p.Board[SquareIndex(col, row)]) {
                // Integer division sets the steps: a white man on row 5 is worth 3 / 2 + 1 = 2,
                // and one on row 0 is worth 5. These sums must agree with WhiteManValue and
                // BlackManValue, or the two searches score leaves differently.
                case WhiteMan: white += (8 - row) / 2 + 1; break;
                case BlackMan: black += row / 2 + 1; break;
                case WhiteKing: white += 6; break;
                case BlackKing: black += 6; break;
                default: break;
            }
        }
    }
    p.Score = white - black;
    return p.Score;
}

inline int32_t EvaluateForSideToMove(TGamePosition& p) {
    // The plain:: prefix is needed here and in the calls below. TGamePosition lives in the global
    // namespace, so argument-dependent lookup would also find the rules' function of the same name
    // and signature, and the call would be ambiguous.
    int32_t s = plain::ComputeMaterialScore(p);
    if (p.SideToMove == Black) s = -s;
    p.Score = s;
    return s;
}

inline bool HasAnyLegalMove(const TGamePosition& p) {
    return ScanNearbyPairs([&](TMove m) { return IsLegalMove(p, m); });
}

inline bool HasAnyCapture(const TGamePosition& p) {
    return ScanNearbyPairs([&](TMove m) {
        // Steps must be excluded explicitly, since IsLegalIgnoringMustCapture accepts them
        // whenever no multi-jump is under way.
        return !IsSingleStep(p, m.FromCol, m.FromRow, m.ToCol, m.ToRow) && IsLegalIgnoringMustCapture(p, m);
    });
}

inline int32_t CountLegalMoves(const TGamePosition& p) {
    int32_t count = 0;
    // Targets cover the whole board here, 64 * 64 pairs, rather than the nearby squares only. The
    // count is the same because the legality tests reject anything further than two squares away.
    for (int32_t fc = 0; fc < 8; ++fc)
        for (int32_t fr = 0; fr < 8; ++fr)
            for (int32_t tc = 0; tc < 8; ++tc)
                for (int32_t tr = 0; tr < 8; ++tr)
                    if (IsLegalMove(p, TMove{fc, fr, tc, tr})) ++count;
    return count + 1;
}

inline int32_t GetGameResult(const TGamePosition& p) {
    // Being unable to move loses even with pieces left, so this comes before the piece counts.
    if (!plain::HasAnyLegalMove(p)) return 3 - p.SideToMove;
    int32_t white = 0;
    int32_t black = 0;
    for (int32_t code : p.Board) {
        if (code == WhiteMan || code == WhiteKing) ++white;
        if (code == BlackMan || code == BlackKing) ++black;
    }
    if (white == 0) return BlackWins;
    if (black == 0) return WhiteWins;
    return PlayOn;
}

inline void MakeMove(TGamePosition& p, TMove m) {
    const int32_t from = SquareIndex(m.FromCol, m.FromRow);
    const int32_t to = SquareIndex(m.ToCol, m.ToRow);
    p.Board[to] = p.Board[from];
    p.Board[from] = Empty;
    // Crowning comes before the search for another hop, because a new king may continue backwards
    // where a man could not.
    if (p.SideToMove == White && m.ToRow == 0) p.Board[to] = WhiteKing;
    if (p.SideToMove == Black && m.ToRow == 7) p.Board[to] = BlackKing;
    if (IsSingleStep(p, m.FromCol, m.FromRow, m.ToCol, m.ToRow)) {
        p.JumpCol = -1;
        p.JumpRow = -1;
        p.SideToMove = 3 - p.SideToMove;
    } else {
        p.Board[SquareIndex((m.FromCol + m.ToCol) / 2, (m.FromRow + m.ToRow) / 2)] = Empty;
        // The jump square must be set before the capture test, which then considers this piece
        // alone. If it cannot hop again, the turn passes and the square is cleared.
        p.JumpCol = m.ToCol;
        p.JumpRow = m.ToRow;
        if (!plain::HasAnyCapture(p)) {
            p.SideToMove = 3 - p.SideToMove;
            p.JumpCol = -1;
            p.JumpRow = -1;
        }
    }
    plain::ComputeMaterialScore(p);
    // Depends on the final side to move and jump square, so it has to come after the turn is
    // settled.
    p.MustCapture = plain::HasAnyCapture(p);
}

inline int32_t NegamaxSearch(TSearchContext& context, int32_t depth, int32_t alpha, int32_t /*beta*/,
                             TGamePosition position) {
    ++Nodes;
    if (context.StopRequested) return -ScoreBound;
    // Handlers run here at depths 1 and 0 and may set StopRequested. A leaf is still scored after
    // that; a deeper node notices after its next MakeMove.
    if (depth < 2) PumpMessages();
    if (depth == 0) return plain::EvaluateForSideToMove(position);
    const int32_t result = plain::GetGameResult(position);
    // Result codes share the numbers of the sides, so a result can be compared with the mover
    // directly. PlayOn is 0 and matches neither test.
    if (result == position.SideToMove) return WinScore;
    if (result == 3 - position.SideToMove) return -WinScore;
    // Alpha serves only as the starting value for the maximum, and no move is cut off by it.
    int32_t best = alpha;
    bool searched = false;
    for (int32_t fc = 0; fc < 8; ++fc)
        for (int32_t fr = 0; fr < 8; ++fr)
            for (int32_t tc = fc - 2; tc <= fc + 2; ++tc)
                for (int32_t tr = fr - 2; tr <= fr + 2; ++tr) {
                    if (!OnBoard(tc, tr)) continue;
                    const TMove move{fc, fr, tc, tr};
                    if (!IsLegalMove(position, move)) continue;
                    TGamePosition child = position;
                    plain::MakeMove(child, move);
                    // The remaining moves are still generated and made after a stop, but none is
                    // searched.
                    if (context.StopRequested) continue;
                    searched = true;
                    int32_t v;
                    // Another hop by the same side keeps both the depth and the sign. The
                    // recursion still ends, because each hop removes an enemy piece.
                    if (child.SideToMove == position.SideToMove)
                        v = plain::NegamaxSearch(context, depth, -ScoreBound, ScoreBound, child);
                    else
                        v = -plain::NegamaxSearch(context, depth - 1, -ScoreBound, ScoreBound, child);
                    if (v > best) best = v;
                }
    if (searched) return best;
    // Reached only when a stop arrived before the first child was searched, since the result test
    // above has already established that a legal move exists.
    return plain::EvaluateForSideToMove(position);
}

inline TMove FindBestMove(TSearchContext& context, TGamePosition position, TProgressReport& progress) {
    int32_t bestScore = -ScoreBound;
    TMove tied[MaxTiedMoves];
    int32_t tiedCount = 0;
    context.Root = position;
    int32_t handled = 0;
    // Includes one extra, so the bar stays below 100 while moves are handled: with two legal moves
    // the divisor is 3 and the bar shows 33, then 66, before returning to 0.
    const int32_t divisor = plain::CountLegalMoves(context.Root);
    progress.SetPosition(0);
    for (int32_t fc = 0; fc < 8; ++fc)
        for (int32_t fr = 0; fr < 8; ++fr)
            for (int32_t tc = 0; tc < 8; ++tc)
                for (int32_t tr = 0; tr < 8; ++tr) {
                    const TMove move{fc, fr, tc, tr};
                    if (!IsLegalMove(context.Root, move)) continue;
                    TGamePosition child = context.Root;
                    plain::MakeMove(child, move);
                    const int32_t side = context.Root.SideToMove;
                    const int32_t result = plain::GetGameResult(child);
                    int32_t score;
                    if (result != PlayOn) {
                        // The result is compared with the side moving at the root, not with the
                        // child's side to move, which may already have changed.
                        score = result == side ? WinScore : -WinScore;
                    } else {
                        const int32_t depth = CurrentDifficulty();
                        if (child.SideToMove != side)
                            score = -plain::NegamaxSearch(context, depth, -ScoreBound, ScoreBound, child);
                        else
                            score = plain::NegamaxSearch(context, depth, -ScoreBound, ScoreBound, child);
                    }
                    // Scores of 2, 5, 5 and 3 leave the second and third moves in the list: the
                    // first 5 restarts it, the second joins it, and the 3 is ignored.
                    if (score == bestScore) {
                        tied[tiedCount++] = move;
                    } else if (score > bestScore) {
                        bestScore = score;
                        tied[0] = move;
                        tiedCount = 1;
                    }
                    ++handled;
                    progress.SetPosition(handled * 100 / divisor);
                }
    progress.SetPosition(0);
    if (tiedCount == 0) return NoMove;
    SeedRandom();
    // A draw is never negative, so the remainder is a valid index. Because the seed is the time in
    // whole seconds, two choices from the same tied list within one second pick the same move.
    return tied[DrawRandom() % tiedCount];
}

}  // namespace plain
