#pragma once
// The positions of the game, behind the Back and Forward buttons.
//
// Invariants once a game has started: 1 <= Current <= Count <= MaxHistory; the
// position shown is Positions[Current - 1]; entries from Count on hold nothing valid.
// Every step and every hop of a multi-jump is one entry.

#include "GameTypes.h"

inline constexpr int32_t MaxHistory = 64;

struct TPositionHistory {
    std::array<TGamePosition, MaxHistory> Positions;
    int32_t Current;  // positions from the start up to and including the one shown
    int32_t Count;    // positions recorded
};
static_assert(std::is_trivially_copyable_v<TPositionHistory>);

// Current := 0, Count := 0; the entries are left as they are.
void ClearHistory(TPositionHistory& history);

// Stores the position after the one shown and drops whatever lay ahead of it. When the
// history is full (Current == MaxHistory) the oldest entry is dropped instead: the
// entries shift down by one and the new position goes into the last entry.
void AppendToHistory(TPositionHistory& history, TGamePosition position);
