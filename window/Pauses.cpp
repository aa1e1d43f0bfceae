#include "Pauses.h"

// A floating-point register constraint for the empty asm statements below.
#if defined(__x86_64__) || defined(__i386__)
#define PAUSE_FP_REG "x"
#elif defined(__aarch64__) || defined(__arm__)
#define PAUSE_FP_REG "w"
#else
#define PAUSE_FP_REG "m"
#endif

// The empty asm statements tell the compiler that each product is used and that
// the factor may have changed, so every iteration keeps its multiplication; they
// emit no instructions.
void PacingPause(int32_t iterations) {
    double factor = 3.5;
    const double other = 2.76;
    for (int32_t i = 0; i < iterations; ++i) {
        asm volatile("" : "+" PAUSE_FP_REG(factor));
        const double product = factor * other;
        asm volatile("" : : PAUSE_FP_REG(product));
    }
}

void CountingPause(uint32_t limit) {
    for (uint32_t i = 0; i < limit; ++i) asm volatile("" : "+r"(i));
}
