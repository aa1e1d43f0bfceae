/*
 * Holds one generator state and one clock source for the whole program, so a draw made anywhere
 * shifts the sequence that later callers get.
 */
#include "Random.h"

#include <ctime>

namespace {
uint32_t state = 1;
TClockSource clockSource = nullptr;
}  // namespace

void SeedRandomGenerator(uint32_t seed) {
    state = seed;
    DrawRandom();
}

int32_t DrawRandom() {
    // Unsigned overflow wraps, which supplies the modulus.
    state = state * 22695477u + 1u;
    return static_cast<int32_t>((state >> 16) & 0x7FFFu);
}

void BindClock(TClockSource clock) { clockSource = clock; }

int64_t CurrentSeconds() {
    if (clockSource != nullptr) return clockSource();
    return static_cast<int64_t>(std::time(nullptr));
}
