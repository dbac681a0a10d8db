// Float arithmetic rounded to float at every step, on every machine.
//
// Where the compiler keeps float intermediates wider than float (x87, the
// i386 baseline: FLT_EVAL_METHOD 2; GCC's C++ front end then rounds neither
// at assignments nor at casts), a product kept at 80 bits and then added
// gives another float than two IEEE single steps. So on such targets each
// step goes through a volatile float, which the compiler must store in 32
// bits. One +, -, * or / of two floats done in x87's 64-bit mantissa and then
// rounded to float gives the IEEE single result (64 >= 2 * 24 + 2: double
// rounding cannot change it), so this needs no SSE2. Elsewhere the steps are
// the plain operations; the sources using them are compiled with
// -ffp-contract=off, so that no a * b + c is fused into one rounding either.
#ifndef QEL_UTIL_FLOAT_STEPS_H
#define QEL_UTIL_FLOAT_STEPS_H

#include <float.h>

namespace qel_util {

#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD != 0
inline float Fl(float v)
{
    volatile float r = v;
    return r;
}
#else
inline float Fl(float v) { return v; }
#endif

inline float FAdd(float a, float b) { return Fl(a + b); }
inline float FSub(float a, float b) { return Fl(a - b); }
inline float FMul(float a, float b) { return Fl(a * b); }
inline float FDiv(float a, float b) { return Fl(a / b); }

} // namespace qel_util

#endif
