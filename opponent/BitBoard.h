#pragma once
// The search's own position, made for speed, and its one move generator.
//
// A set of squares is a 64-bit word whose bit number is column * 8 + row, the index of
// TGamePosition::Board. Ascending bit numbers are therefore the rules' scan order, both
// for from-squares and for the targets of one from-square, and a diagonal neighbour is
// a fixed shift: -9, -7, +7, +9 for (column, row) offsets (-1,-1), (-1,+1), (+1,-1),
// (+1,+1). Shifts past column 0 or 7 fall off the word; those past row 0 or 7 are cut
// by row masks on the from-squares.
//
// The side to move is not stored: it is the Side template argument of everything that
// moves pieces, and it stays the mover's exactly while Jumper is set.
//
// Invariants of a TBitBoard: White & Black == 0; Kings lies within White | Black; Score
// is the material score of the board (White's total minus Black's, as
// ComputeMaterialScore counts it), kept up to date move by move; Jumper is 0, or the
// single bit of the piece of the side to move that has just captured and must capture
// again.

#include <array>
#include <bit>
#include <cstdint>

#include "Boardu.h"
#include "GameTypes.h"

struct TBitBoard {
    uint64_t White;
    uint64_t Black;
    uint64_t Kings;
    uint64_t Jumper;
    int32_t Score;
};

// A position of the rules as a bit board. The record must be one the rules produce: its
// MustCapture is not read, since the bit board finds its captures itself.
TBitBoard ToBitBoard(const TGamePosition& position);

namespace bitboard {

constexpr int32_t Other(int32_t side) { return 3 - side; }

constexpr uint64_t Row(int32_t row) { return 0x0101010101010101ull << row; }

// The four directions in ascending order of their targets: shift, and the from-squares
// whose neighbour (Step) or square beyond it (Jump) in that direction lies on the board
// as far as rows go.
inline constexpr std::array<int32_t, 4> Shift = {-9, -7, 7, 9};
inline constexpr std::array<uint64_t, 4> StepFrom = {~Row(0), ~Row(7), ~Row(0), ~Row(7)};
inline constexpr std::array<uint64_t, 4> JumpFrom = {~(Row(0) | Row(1)), ~(Row(6) | Row(7)), ~(Row(0) | Row(1)),
                                                     ~(Row(6) | Row(7))};

// A man of White moves towards row 0 (directions 0 and 2), one of Black towards row 7.
constexpr bool Forward(int32_t side, int32_t direction) { return (direction % 2 == 0) == (side == White); }
constexpr uint64_t CrownRow(int32_t side) { return side == White ? Row(0) : Row(7); }

template <int32_t S>
constexpr uint64_t Shifted(uint64_t set) {
    if constexpr (S > 0) return set << S;
    else return set >> -S;
}

template <int32_t Side>
constexpr uint64_t Own(const TBitBoard& b) {
    return Side == White ? b.White : b.Black;
}
template <int32_t Side>
constexpr uint64_t& Own(TBitBoard& b) {
    return Side == White ? b.White : b.Black;
}

// What a man of Side adds to its side's total on each row, and what the piece that
// steps or hops onto a row is worth there: a man that reaches the far row is crowned.
template <int32_t Side>
constexpr int32_t ManValue(int32_t row) {
    return Side == White ? WhiteManValue[row] : BlackManValue[row];
}
template <int32_t Side>
constexpr int32_t ArrivalValue(int32_t row) {
    return row == (Side == White ? 0 : BoardSize - 1) ? KingValue : ManValue<Side>(row);
}

// The score from Side's point of view.
template <int32_t Side>
constexpr int32_t ScoreFor(const TBitBoard& b) {
    return Side == White ? b.Score : -b.Score;
}

// The legal moves of a position, as the from-squares that move in each direction. While
// Captures is set they are capture hops of two squares, otherwise single steps.
struct TMoveSets {
    std::array<uint64_t, 4> From;
    bool Captures;

    constexpr uint64_t Movers() const { return From[0] | From[1] | From[2] | From[3]; }
};

// The pieces among `pieces` (all of Side's) that can capture, by direction.
template <int32_t Side>
constexpr std::array<uint64_t, 4> CaptureSets(const TBitBoard& b, uint64_t pieces) {
    const uint64_t empty = ~(b.White | b.Black);
    const uint64_t enemy = Own<Other(Side)>(b);
    const uint64_t kings = pieces & b.Kings;
    return {
        (Forward(Side, 0) ? pieces : kings) & JumpFrom[0] & Shifted<9>(enemy & Shifted<9>(empty)),
        (Forward(Side, 1) ? pieces : kings) & JumpFrom[1] & Shifted<7>(enemy & Shifted<7>(empty)),
        (Forward(Side, 2) ? pieces : kings) & JumpFrom[2] & Shifted<-7>(enemy & Shifted<-7>(empty)),
        (Forward(Side, 3) ? pieces : kings) & JumpFrom[3] & Shifted<-9>(enemy & Shifted<-9>(empty)),
    };
}

// Captures when Side has one, which is always so during a multi-jump (only the jumping
// piece then moves); otherwise steps.
template <int32_t Side>
constexpr TMoveSets LegalMoves(const TBitBoard& b) {
    const uint64_t pieces = b.Jumper != 0 ? b.Jumper : Own<Side>(b);
    TMoveSets moves{CaptureSets<Side>(b, pieces), true};
    if (moves.Movers() != 0 || b.Jumper != 0) return moves;
    const uint64_t empty = ~(b.White | b.Black);
    const uint64_t kings = pieces & b.Kings;
    moves.From[0] = (Forward(Side, 0) ? pieces : kings) & StepFrom[0] & Shifted<9>(empty);
    moves.From[1] = (Forward(Side, 1) ? pieces : kings) & StepFrom[1] & Shifted<7>(empty);
    moves.From[2] = (Forward(Side, 2) ? pieces : kings) & StepFrom[2] & Shifted<-7>(empty);
    moves.From[3] = (Forward(Side, 3) ? pieces : kings) & StepFrom[3] & Shifted<-9>(empty);
    moves.Captures = false;
    return moves;
}

// One move of the bit board: squares by bit number; Jumped means nothing for a step.
struct TBitMove {
    int32_t From;
    int32_t To;
    int32_t Jumped;
};

// Calls visit(move) for every move in the sets, in the rules' scan order (from-square,
// then target, ascending), until visit returns false. Captures must be moves.Captures.
template <bool Captures, typename Visit>
constexpr void ForEachMove(const TMoveSets& moves, Visit&& visit) {
    constexpr int32_t reach = Captures ? 2 : 1;
    for (uint64_t movers = moves.Movers(); movers != 0; movers &= movers - 1) {
        const int32_t from = std::countr_zero(movers);
        const uint64_t bit = movers & (0 - movers);
        uint64_t targets =
            Shifted<reach * Shift[0]>(moves.From[0] & bit) | Shifted<reach * Shift[1]>(moves.From[1] & bit) |
            Shifted<reach * Shift[2]>(moves.From[2] & bit) | Shifted<reach * Shift[3]>(moves.From[3] & bit);
        for (; targets != 0; targets &= targets - 1) {
            const int32_t to = std::countr_zero(targets);
            if (!visit(TBitMove{from, to, (from + to) / 2})) return;
        }
    }
}

// What a move of Side adds to Side's score: the moved piece's new value less its old
// one, and the value of the piece it jumps. Capture says whether it is a capture hop.
template <int32_t Side, bool Capture>
constexpr int32_t Gain(const TBitBoard& b, const TBitMove& move) {
    const bool king = (b.Kings >> move.From & 1) != 0;
    int32_t gain = king ? 0 : ArrivalValue<Side>(move.To % BoardSize) - ManValue<Side>(move.From % BoardSize);
    if constexpr (Capture) {
        const bool jumpedKing = (b.Kings >> move.Jumped & 1) != 0;
        gain += jumpedKing ? KingValue : ManValue<Other(Side)>(move.Jumped % BoardSize);
    }
    return gain;
}

// The number of squares in a set. std::popcount is a library call without a popcount
// instruction in the target; this is the same count in a few inline operations.
constexpr int32_t CountSquares(uint64_t set) {
    set -= (set >> 1) & 0x5555555555555555ull;
    set = (set & 0x3333333333333333ull) + ((set >> 2) & 0x3333333333333333ull);
    set = (set + (set >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int32_t>((set * 0x0101010101010101ull) >> 56);
}

// The number of moves in the sets.
constexpr int32_t MoveCount(const TMoveSets& moves) {
    return CountSquares(moves.From[0]) + CountSquares(moves.From[1]) + CountSquares(moves.From[2]) +
           CountSquares(moves.From[3]);
}

// What a step of a man of Side from each row adds to Side's score (0 where it cannot step).
template <int32_t Side>
constexpr std::array<int32_t, BoardSize> MakeStepGains() {
    std::array<int32_t, BoardSize> gains{};
    for (int32_t row = 0; row < BoardSize; ++row) {
        const int32_t to = Side == White ? row - 1 : row + 1;
        if (to >= 0 && to < BoardSize) gains[row] = ArrivalValue<Side>(to) - ManValue<Side>(row);
    }
    return gains;
}
template <int32_t Side>
inline constexpr std::array<int32_t, BoardSize> StepGains = MakeStepGains<Side>();

// The greatest Gain among the steps in the sets, which must hold at least one. It only
// depends on the rows the moving men stand on: a king's step gains nothing.
template <int32_t Side>
constexpr int32_t BestStepGain(const TBitBoard& b, const TMoveSets& steps) {
    const uint64_t movers = steps.Movers();
    const uint64_t men = movers & ~b.Kings;
    int32_t best = (movers & b.Kings) != 0 ? 0 : -KingValue;
    for (int32_t row = 0; row < BoardSize; ++row)
        if ((men & Row(row)) != 0 && StepGains<Side>[row] > best) best = StepGains<Side>[row];
    return best;
}

// The position after a move of Side, as MakeMove leaves it: the piece moved and crowned
// on the far row, a jumped piece removed, the score brought up to date, and Jumper set
// when the piece that has just captured (as a king, if this hop crowned it) can capture
// again.
template <int32_t Side, bool Capture>
constexpr TBitBoard Play(const TBitBoard& b, const TBitMove& move) {
    const uint64_t from = uint64_t{1} << move.From;
    const uint64_t to = uint64_t{1} << move.To;
    TBitBoard c = b;
    Own<Side>(c) ^= from | to;
    if ((b.Kings & from) != 0) c.Kings ^= from | to;
    c.Kings |= to & CrownRow(Side);
    c.Score += (Side == White ? 1 : -1) * Gain<Side, Capture>(b, move);
    c.Jumper = 0;
    if constexpr (Capture) {
        const uint64_t jumped = uint64_t{1} << move.Jumped;
        Own<Other(Side)>(c) &= ~jumped;
        c.Kings &= ~jumped;
        const std::array<uint64_t, 4> again = CaptureSets<Side>(c, to);
        if ((again[0] | again[1] | again[2] | again[3]) != 0) c.Jumper = to;
    }
    return c;
}

}  // namespace bitboard
