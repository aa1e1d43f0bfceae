#pragma once
// The records and codes every part of the game shares.
//
// A square is (column, row), each 0..7; column 0 is the left edge, row 0 the top.
// Its index in Board is column * 8 + row. Dark squares (column + row even) are the
// only ones a piece ever stands on. The numeric values of the codes below are fixed:
// the rules compute with them (a side's pieces are s and s + 2, the other side 3 - s).

#include <array>
#include <cstdint>
#include <type_traits>

// Piece codes, one per square.
inline constexpr int32_t Empty = 0;
inline constexpr int32_t WhiteMan = 1;
inline constexpr int32_t BlackMan = 2;
inline constexpr int32_t WhiteKing = 3;
inline constexpr int32_t BlackKing = 4;

// Sides. White men move towards row 0, black men towards row 7; Black moves first.
inline constexpr int32_t White = 1;
inline constexpr int32_t Black = 2;

// Game result codes.
inline constexpr int32_t PlayOn = 0;
inline constexpr int32_t WhiteWins = 1;
inline constexpr int32_t BlackWins = 2;

inline constexpr int32_t BoardSize = 8;

constexpr int32_t SquareIndex(int32_t col, int32_t row) { return col * BoardSize + row; }
constexpr bool OnBoard(int32_t col, int32_t row) {
    return col >= 0 && col < BoardSize && row >= 0 && row < BoardSize;
}

// One game position: a plain value, always copied whole.
// Invariants of every position the rules produce: light squares are Empty; at most
// 12 pieces a side; MustCapture == HasAnyCapture(position); Score is the material
// score of Board (until EvaluateForSideToMove turns it to the mover's view);
// JumpCol/JumpRow are both -1, or both name a piece of the side to move that is in
// the middle of a multi-jump.
struct TGamePosition {
    std::array<int32_t, 64> Board;
    bool MustCapture;
    int32_t SideToMove;
    int32_t Score;
    int32_t JumpCol;
    int32_t JumpRow;

    friend bool operator==(const TGamePosition&, const TGamePosition&) = default;
};
static_assert(std::is_trivially_copyable_v<TGamePosition>);
static_assert(std::is_standard_layout_v<TGamePosition>);

// One step, or one hop of a capture. FromCol and FromRow -1 mark "no move";
// ToCol and ToRow carry no value then.
struct TMove {
    int32_t FromCol;
    int32_t FromRow;
    int32_t ToCol;
    int32_t ToRow;

    friend bool operator==(const TMove&, const TMove&) = default;
};
static_assert(std::is_trivially_copyable_v<TMove>);

inline constexpr TMove NoMove{-1, -1, -1, -1};
constexpr bool IsNoMove(const TMove& m) { return m.FromCol == -1 && m.FromRow == -1; }
