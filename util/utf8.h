// Private to the library: UTF-8 read and written one character at a time, as
// the text drawing, wrapping and editing share it.
//
// A character is a well-formed sequence of one to four bytes (RFC 3629): no
// overlong forms, no surrogates (U+D800..U+DFFF), nothing above U+10FFFF. A
// byte that does not start a well-formed sequence (a stray continuation byte,
// a lead byte whose sequence is cut short, overlong or out of range) is a
// character of its own, one byte long, that decodes as kInvalid: text keeps
// advancing byte by byte through damage and the rest still reads.
#ifndef QEL_UTIL_UTF8_H
#define QEL_UTIL_UTF8_H

#include <SDL/SDL.h>

namespace qel_utf8 {

// What a byte that starts no well-formed sequence decodes as.
const Uint32 kInvalid = 0xFFFFFFFFu;
// Longest sequence.
const int kMaxBytes = 4;

inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes the character at s, of at most n bytes (n >= 1; a NUL byte ends a
// sequence like the end of n does). Stores its code point (kInvalid for a bad
// byte) and returns its length: 1 to 4, 1 for a bad byte.
inline int Decode(const char* s, int n, Uint32* cp)
{
    const unsigned char c0 = (unsigned char)s[0];
    if (c0 < 0x80) {
        *cp = c0;
        return 1;
    }
    int len;
    Uint32 v, min;
    if (c0 >= 0xC2 && c0 <= 0xDF) {
        len = 2, v = c0 & 0x1F, min = 0x80;
    } else if (c0 >= 0xE0 && c0 <= 0xEF) {
        len = 3, v = c0 & 0x0F, min = 0x800;
    } else if (c0 >= 0xF0 && c0 <= 0xF4) {
        len = 4, v = c0 & 0x07, min = 0x10000;
    } else {
        *cp = kInvalid;  // continuation byte, C0/C1 (always overlong), F5..FF
        return 1;
    }
    if (len > n) {
        *cp = kInvalid;
        return 1;
    }
    for (int i = 1; i < len; ++i) {
        const unsigned char c = (unsigned char)s[i];
        if (!IsContinuation(c)) {
            *cp = kInvalid;
            return 1;
        }
        v = (v << 6) | (c & 0x3F);
    }
    if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
        *cp = kInvalid;
        return 1;
    }
    *cp = v;
    return len;
}

// Bytes of the character at s (1 for a bad byte), reading at most n.
inline int Length(const char* s, int n)
{
    Uint32 cp;
    return Decode(s, n, &cp);
}

// Writes code point cp (a Unicode scalar value) as UTF-8 at out (room for
// kMaxBytes) and returns its length; 0 for a surrogate or a value above
// U+10FFFF, which have no encoding.
inline int Encode(Uint32 cp, char* out)
{
    if (cp < 0x80) {
        out[0] = (char)cp;
        return 1;
    }
    if (cp < 0x800) {
        out[0] = (char)(0xC0 | (cp >> 6));
        out[1] = (char)(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp >= 0xD800 && cp <= 0xDFFF)
        return 0;
    if (cp < 0x10000) {
        out[0] = (char)(0xE0 | (cp >> 12));
        out[1] = (char)(0x80 | ((cp >> 6) & 0x3F));
        out[2] = (char)(0x80 | (cp & 0x3F));
        return 3;
    }
    if (cp > 0x10FFFF)
        return 0;
    out[0] = (char)(0xF0 | (cp >> 18));
    out[1] = (char)(0x80 | ((cp >> 12) & 0x3F));
    out[2] = (char)(0x80 | ((cp >> 6) & 0x3F));
    out[3] = (char)(0x80 | (cp & 0x3F));
    return 4;
}

// Offset of the character after the one at `at` in text[0 .. n - 1] (n when
// at is the last); at < n.
inline int Next(const char* text, int n, int at)
{
    return at + Length(text + at, n - at);
}

// Offset of the character before `at` (0 < at <= n), the way Next walks from
// the start: the longest well-formed sequence ending at at, else one byte.
inline int Prev(const char* text, int n, int at)
{
    int back = at - 1;
    // A well-formed sequence ending at `at` starts at most three bytes back,
    // after only continuation bytes.
    for (int k = 1; k < kMaxBytes && back > 0 && IsContinuation((unsigned char)text[back]); ++k)
        --back;
    if (back < at - 1 && Next(text, n, back) == at)
        return back;
    return at - 1;
}

} // namespace qel_utf8

#endif
