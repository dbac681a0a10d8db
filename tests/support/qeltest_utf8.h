// A model of UTF-8 for the tests, written from the table of well-formed byte
// sequences (RFC 3629), apart from the library's reader: how long the
// sequence at a place is, its value, a code point's bytes, and where the
// characters of a text begin.
#ifndef QELTEST_UTF8_H
#define QELTEST_UTF8_H

#include <SDL.h>

#include <string>
#include <vector>

namespace qeltest {

// Length of the well-formed sequence at s[0 .. n - 1] by the table of its
// bytes' allowed ranges, 0 when there is none (a byte of its own).
inline int ModelLength(const unsigned char* s, int n)
{
    struct Row {
        unsigned char lo0, hi0, lo1, hi1;
        int len;
    };
    // First byte, second byte; the later bytes are 80..BF.
    static const Row rows[] = {
        {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
        {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
        {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
    };
    for (const Row& r : rows) {
        if (s[0] < r.lo0 || s[0] > r.hi0)
            continue;
        if (r.len > n)
            return 0;
        if (r.len > 1 && (s[1] < r.lo1 || s[1] > r.hi1))
            return 0;
        for (int i = 2; i < r.len; ++i)
            if (s[i] < 0x80 || s[i] > 0xBF)
                return 0;
        return r.len;
    }
    return 0;
}

// The code point of a well-formed sequence of len bytes.
inline Uint32 ModelValue(const unsigned char* s, int len)
{
    static const unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    Uint32 v = s[0] & leadBits[len];
    for (int i = 1; i < len; ++i)
        v = v * 64 + (s[i] - 0x80);
    return v;
}

// The model's encoding of a scalar value: the shortest form whose payload
// holds it.
inline std::string ModelEncode(Uint32 cp)
{
    std::string out;
    if (cp < 0x80) {
        out += (char)cp;
        return out;
    }
    const int len = cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4;
    static const unsigned char lead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    out.resize((size_t)len);
    for (int i = len - 1; i > 0; --i, cp /= 64)
        out[(size_t)i] = (char)(0x80 + cp % 64);
    out[0] = (char)(lead[len] + cp);
    return out;
}

// Where the characters of text begin, as the model reads it from the start.
inline std::vector<int> ModelStarts(const std::string& text)
{
    std::vector<int> starts;
    const unsigned char* s = (const unsigned char*)text.data();
    const int n = (int)text.size();
    for (int i = 0; i < n;) {
        starts.push_back(i);
        const int len = ModelLength(s + i, n - i);
        i += len ? len : 1;
    }
    return starts;
}

} // namespace qeltest

#endif
