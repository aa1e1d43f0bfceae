#pragma once
// The squares a move can reach. A legal step or capture lands on a diagonal square at
// distance one or two, and starts on a piece of the side to move; every other pair of
// squares fails the legality tests whatever the position holds. Scans that visit only
// these pairs, in this order, meet the legal moves in the order of the full scans.

#include <array>

#include "GameTypes.h"
#include "Legalu.h"

// For one from-square, its on-board diagonal targets at distance one or two, in
// ascending (to-column, to-row) order.
struct TTargets {
    int32_t Count;
    std::array<int32_t, 8> Col;
    std::array<int32_t, 8> Row;
};

constexpr std::array<TTargets, 64> MakeTargets(bool capturesOnly) {
    std::array<TTargets, 64> all{};
    for (int32_t fc = 0; fc < BoardSize; ++fc) {
        for (int32_t fr = 0; fr < BoardSize; ++fr) {
            TTargets& t = all[SquareIndex(fc, fr)];
            t.Count = 0;
            for (int32_t tc = fc - 2; tc <= fc + 2; ++tc) {
                for (int32_t tr = fr - 2; tr <= fr + 2; ++tr) {
                    const int32_t dc = AbsValue(tc - fc);
                    if (dc == 0 || dc != AbsValue(tr - fr) || !OnBoard(tc, tr)) continue;
                    if (capturesOnly && dc != 2) continue;
                    t.Col[t.Count] = tc;
                    t.Row[t.Count] = tr;
                    ++t.Count;
                }
            }
        }
    }
    return all;
}

inline constexpr auto MoveTargets = MakeTargets(false);
inline constexpr auto CaptureTargets = MakeTargets(true);

// The first legality test: only a piece of the side to move starts a move.
constexpr bool HoldsPieceOf(int32_t code, int32_t side) {
    return code != Empty && (code == side || code == side + 2);
}

// The candidate moves of the side to move: every from-square that holds one of its
// pieces, in ascending (column, row) order, with each of its targets in the table.
// visit(move) returns true to end the scan; the result says whether it did.
template <typename Visit>
constexpr bool ScanCandidates(const TGamePosition& position, const std::array<TTargets, 64>& targets,
                              Visit&& visit) {
    for (int32_t from = 0; from < 64; ++from) {
        if (!HoldsPieceOf(position.Board[from], position.SideToMove)) continue;
        const TTargets& t = targets[from];
        for (int32_t k = 0; k < t.Count; ++k)
            if (visit(TMove{from / BoardSize, from % BoardSize, t.Col[k], t.Row[k]})) return true;
    }
    return false;
}
