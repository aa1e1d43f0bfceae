#pragma once
// Busy pauses on the GUI thread. They handle no messages; how long they take
// depends on the processor. The compiler may neither drop nor shorten them.

#include <cstdint>

// Paces the computer's moves: `iterations` double-precision multiplications of
// 3.5 by 2.76, each product discarded.
void PacingPause(int32_t iterations);

// Follows a web link: a 32-bit counter counted from 0 up to `limit` in an empty loop.
void CountingPause(uint32_t limit);
