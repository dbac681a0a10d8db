// Shared pieces of the libFuzzer targets: SDL set up once, the input written
// to a file for the loaders, surfaces of every pixel size, and a reader that
// takes parameters from the input bytes.
//
// A new target is one fuzz/fuzz_<name>.cpp defining LLVMFuzzerTestOneInput
// (and calling qel_fuzz::Init from it or from LLVMFuzzerInitialize) plus a
// seed corpus in fuzz/corpus/<name>/; the build and scripts/fuzz.sh find both.
#ifndef QEL_FUZZ_SUPPORT_H
#define QEL_FUZZ_SUPPORT_H

#include <qel/qel.h>

#include <stddef.h>
#include <stdint.h>

namespace qel_fuzz {

// Pixel sizes every target covers.
enum Fmt { kP8, kRGB565, kRGB24, kARGB32, kFmtCount };

// Starts SDL with the dummy video driver (once per process). Safe to call
// from every input.
void Init();

// Writes the input to this process's scratch file and returns its path. The
// file is rewritten by every call and removed when the process ends.
const char* InputFile(const uint8_t* data, size_t size);

// A new w x h software surface of the pixel size (8-bit: a fixed 3-3-2
// palette), cleared to 0. The caller frees it.
SDL_Surface* MakeSurface(Fmt fmt, int w, int h);

// The default font of assets/, loaded once in the given pixel size; null if
// it cannot be loaded (the target then runs without text).
QEL_Sprite* DefaultFont(Fmt fmt);

// Stops the run with a crash report when an invariant of the library fails.
#define QEL_FUZZ_CHECK(cond)                                                        \
    do {                                                                            \
        if (!(cond))                                                                \
            ::qel_fuzz::CheckFailed(#cond, __FILE__, __LINE__);                     \
    } while (0)
[[noreturn]] void CheckFailed(const char* what, const char* file, int line);

// Takes values from the input bytes in order; once they run out every value is 0.
class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : p_(data), end_(data + size) {}
    uint8_t U8() { return p_ < end_ ? *p_++ : 0; }
    uint16_t U16() { return (uint16_t)(U8() | (U8() << 8)); }
    // A value in lo .. hi (inclusive), spread over the bytes' range.
    int Range(int lo, int hi)
    {
        unsigned span = (unsigned)(hi - lo) + 1;
        return lo + (int)(U16() % span);
    }
    bool Bool() { return U8() & 1; }
    size_t Left() const { return (size_t)(end_ - p_); }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

} // namespace qel_fuzz

#endif
