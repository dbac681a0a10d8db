// UTF-8 read and written one character at a time (util/utf8.h), against the
// model of qeltest_utf8.h: every code point encoded and decoded, every
// malformed form, random byte strings walked forwards and backwards.
#include "../util/internal.h"

#include <gtest/gtest.h>

#include "qeltest_utf8.h"

#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

TEST(Utf8, EveryCodePointEncodesAndDecodesAsTheModel)
{
    for (Uint32 cp = 0; cp <= 0x110000; ++cp) {
        char out[qel_utf8::kMaxBytes] = {0, 0, 0, 0};
        const int len = qel_utf8::Encode(cp, out);
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
            ASSERT_EQ(0, len) << std::hex << cp;  // no encoding
            continue;
        }
        const std::string want = ModelEncode(cp);
        ASSERT_EQ(want, std::string(out, (size_t)len)) << std::hex << cp;
        // Read back from exactly its bytes, and with more text after it.
        Uint32 back = 0;
        ASSERT_EQ(len, qel_utf8::Decode(out, len, &back)) << std::hex << cp;
        ASSERT_EQ(cp, back);
        const std::string longer = want + "\x80z";
        ASSERT_EQ(len, qel_utf8::Decode(longer.data(), (int)longer.size(), &back));
        ASSERT_EQ(cp, back);
        // Cut short by n, by a NUL or by an ASCII byte: each byte is its own.
        for (int cut = 1; cut < len; ++cut) {
            ASSERT_EQ(1, qel_utf8::Decode(out, cut, &back));
            ASSERT_EQ(qel_utf8::kInvalid, back);
            std::string broken = want;
            broken[(size_t)cut] = cut % 2 ? '\0' : 'A';
            ASSERT_EQ(1, qel_utf8::Decode(broken.data(), len, &back));
            ASSERT_EQ(qel_utf8::kInvalid, back);
        }
    }
}

// Every form that is not well-formed, each a byte of its own.
TEST(Utf8, MalformedFormsAreOneByteEach)
{
    const struct {
        const char* name;
        const char* bytes;
    } cases[] = {
        {"stray continuation", "\x80"},
        {"last continuation", "\xBF"},
        {"overlong two bytes", "\xC0\xAF"},
        {"overlong two bytes C1", "\xC1\xBF"},
        {"overlong three bytes", "\xE0\x80\xAF"},
        {"overlong three bytes, top", "\xE0\x9F\xBF"},
        {"overlong four bytes", "\xF0\x80\x80\xAF"},
        {"overlong four bytes, top", "\xF0\x8F\xBF\xBF"},
        {"first surrogate", "\xED\xA0\x80"},
        {"last surrogate", "\xED\xBF\xBF"},
        {"above U+10FFFF", "\xF4\x90\x80\x80"},
        {"lead F5", "\xF5\x80\x80\x80"},
        {"lead FF", "\xFF"},
        {"lead FE", "\xFE\x80"},
        {"two-byte lead alone", "\xC3"},
        {"three-byte lead, one continuation", "\xE2\x82"},
        {"four-byte lead, two continuations", "\xF0\x9D\x84"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.bytes;
        Uint32 cp = 0;
        EXPECT_EQ(1, qel_utf8::Decode(text.data(), (int)text.size(), &cp));
        EXPECT_EQ(qel_utf8::kInvalid, cp);
        EXPECT_EQ(0, ModelLength((const unsigned char*)text.data(), (int)text.size()));
        // The walk goes byte by byte through it both ways.
        for (int i = 0; i < (int)text.size(); ++i) {
            const int next = qel_utf8::Next(text.data(), (int)text.size(), i);
            EXPECT_EQ(i + 1, next) << i;
            EXPECT_EQ(i, qel_utf8::Prev(text.data(), (int)text.size(), i + 1)) << i;
        }
    }
}

// Random byte strings, from bytes that make every form likely: Next visits
// the model's characters, Prev steps back over exactly the same ones, and
// Decode gives each one's code point.
TEST(Utf8, RandomBytesWalkAsTheModel)
{
    static const unsigned char pool[] = {'a',  ' ',  0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0,
                                         0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xDF, 0xE0, 0xE1, 0xEC,
                                         0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
    std::mt19937 rng(31);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        const int n = 1 + (int)(rng() % 12);
        for (int i = 0; i < n; ++i)
            text += (char)(rng() % 4 ? pool[rng() % sizeof pool] : rng() % 256);
        const std::vector<int> starts = ModelStarts(text);
        const unsigned char* s = (const unsigned char*)text.data();
        int at = 0;
        for (size_t k = 0; k < starts.size(); ++k) {
            ASSERT_EQ(starts[k], at) << ::testing::PrintToString(text);
            const int next = qel_utf8::Next(text.data(), n, at);
            const int len = ModelLength(s + at, n - at);
            ASSERT_EQ(at + (len ? len : 1), next);
            Uint32 cp = 0;
            ASSERT_EQ(next - at, qel_utf8::Decode(text.data() + at, n - at, &cp));
            ASSERT_EQ(len ? ModelValue(s + at, len) : qel_utf8::kInvalid, cp);
            ASSERT_EQ(at, qel_utf8::Prev(text.data(), n, next));
            at = next;
        }
        ASSERT_EQ(n, at);
    }
}

} // namespace
