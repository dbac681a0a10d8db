// Whether the pixel loops of this directory use their SSE2 forms.
//
// They do wherever the compiler targets SSE2 (every x86-64 build), unless the
// build defines QEL_NO_SSE2 (CMake option QEL_SSE2=OFF). That switch builds
// the portable forms alone, as on machines without SSE2, so that they can be
// tested on this one. Test QEL_HAVE_SSE2, never __SSE2__, in the sources.
#ifndef QEL_GFX_SIMD_H
#define QEL_GFX_SIMD_H

#if defined(__SSE2__) && !defined(QEL_NO_SSE2)
#define QEL_HAVE_SSE2 1
#include <emmintrin.h>
#endif

namespace qel_simd {

// The forms of a pixel loop, narrowest first. The library takes the widest
// the build and the machine run (FORM_WIDEST); the loops that take a
// `widest` argument go no wider than it, so that tests compare every form
// with the others on one machine. A form the machine lacks falls back to the
// next narrower one.
enum Form { FORM_PLAIN, FORM_SSE2, FORM_AVX2, FORM_AVX512, FORM_WIDEST = FORM_AVX512 };

} // namespace qel_simd

// Wider forms of a few loops, chosen at run time on machines with AVX2
// (x86-64 builds by GCC or clang; the library itself still targets SSE2, so
// it runs, with the same pixels, where AVX2 is missing). A function of such a
// form carries QEL_AVX2_TARGET and is called only when HasAvx2() is true.
#if defined(QEL_HAVE_SSE2) && defined(__x86_64__) && defined(__GNUC__)
#define QEL_HAVE_AVX2_FORMS 1
#define QEL_AVX2_TARGET __attribute__((target("avx2")))
// Everything defined between these two is compiled for AVX2, templates too.
#if defined(__clang__)
#define QEL_AVX2_BEGIN _Pragma("clang attribute push(__attribute__((target(\"avx2\"))), apply_to = function)")
#define QEL_AVX2_END _Pragma("clang attribute pop")
#else
#define QEL_AVX2_BEGIN _Pragma("GCC push_options") _Pragma("GCC target(\"avx2\")")
#define QEL_AVX2_END _Pragma("GCC pop_options")
#endif
#include <immintrin.h>

namespace qel_simd {

// True when the machine runs AVX2 instructions (the compiler's CPU test).
inline bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

} // namespace qel_simd

// The same for AVX-512 with its 16-bit operations (AVX512BW): a function
// carrying QEL_AVX512_TARGET is called only when HasAvx512bw() is true.
#define QEL_HAVE_AVX512_FORMS 1
#define QEL_AVX512_TARGET __attribute__((target("avx512f,avx512bw")))

namespace qel_simd {

inline bool HasAvx512bw()
{
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
}

} // namespace qel_simd
#endif

#endif
