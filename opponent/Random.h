#pragma once
// The run-time library's random generator: a 32-bit linear congruential state,
// state := state * 22695477 + 1 (mod 2^32); a draw yields bits 16..30 of the new state.

#include <cstdint>

inline constexpr int32_t RandomMax = 32767;

// Sets the state to the seed and makes one draw, which is dropped.
void SeedRandomGenerator(uint32_t seed);

// The next value, 0..RandomMax.
int32_t DrawRandom();

// Where the calendar time in whole seconds comes from; std::time unless bound.
// Tests bind a fixed clock; nullptr restores std::time.
using TClockSource = int64_t (*)();
void BindClock(TClockSource clock);
int64_t CurrentSeconds();
