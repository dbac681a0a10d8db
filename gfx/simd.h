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

#endif
