// Measuring and wrapping UTF-8 text with a font's code point table, through
// the quick forms (ASCII runs, two-byte characters from the flat table) and
// the general decoder, against a plain model over random and adversarial bytes,
// every length n cutting them, and fonts whose frames are decoded, still to
// decode, mapped oddly or lacking the replacement.
#include <qel/sprite.h>

#include "qeltest.h"
#include "qeltest_utf8.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// The model's width of text[0 .. n - 1] (up to its first NUL): each
// well-formed sequence is one character, each other byte one replacement;
// controls draw nothing. Frames come from the font's table one code point at
// a time (QEL_GlyphFrame), the widths from the frames.
int ModelWidth(QEL_Sprite* font, const std::string& text, int n)
{
    const unsigned char* s = (const unsigned char*)text.data();
    const int replacement = QEL_GlyphFrame(font, '?');
    int w = 0;
    for (int i = 0; i < n && s[i];) {
        int len = ModelLength(s + i, n - i);
        int k = replacement;
        if (len) {
            const Uint32 cp = ModelValue(s + i, len);
            const bool control = cp < 32 || (cp >= 0x7F && cp < 0xA0);
            k = QEL_GlyphFrame(font, cp);
            k = control ? -1 : k >= 0 ? k : replacement;
        } else {
            len = 1;
        }
        if (k >= 0)
            w += font->GetW(k);
        i += len;
    }
    return w;
}

// The model's lines of text (NUL-terminated): each ends at '\n', at the end,
// or before the first character past width that is not a space: after the
// last word that fits (the spaces after it dropped), or, for a word wider
// than the line, before that character.
std::vector<QEL_TextLine> ModelWrap(QEL_Sprite* font, const std::string& text, int width)
{
    const int size = (int)text.size();
    std::vector<QEL_TextLine> out;
    int i = 0;
    for (;;) {
        const int start = i;
        int pen = 0, wordEnd = -1;
        bool inWord = false;
        while (i < size && text[(size_t)i] != '\n') {
            const int len = std::max(1, ModelLength((const unsigned char*)text.data() + i, size - i));
            const int adv = ModelWidth(font, text.substr((size_t)i, (size_t)len), len);
            if (text[(size_t)i] == ' ') {
                if (inWord)
                    wordEnd = i;
                inWord = false;
            } else {
                inWord = true;
                if (width > 0 && i > start && pen + adv > width)
                    break;
            }
            pen += adv;
            i += len;
        }
        if (i == size || text[(size_t)i] == '\n') {
            out.push_back({start, i - start});
            if (i == size)
                return out;
            ++i;
        } else if (wordEnd > start) {
            out.push_back({start, wordEnd - start});
            for (i = wordEnd; text[(size_t)i] == ' '; ++i) {
            }
        } else {
            out.push_back({start, i - start});
        }
    }
}

// The fonts: the built-in ones with every frame decoded and as loaded (their
// frames past ASCII decoded as text needs them), and the default font given
// a table of its own: ASCII not at frames 0 to 94, no '?', holes among the
// two-byte characters, a three-byte range.
struct Fonts {
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    QEL_Sprite decoded, small, lazy, remapped;
    Fonts()
    {
        EXPECT_TRUE(QEL_LoadDefaultFont(&decoded, probe->format));
        EXPECT_TRUE(QEL_DecodeAllFrames(&decoded));
        EXPECT_TRUE(QEL_LoadSmallFont(&small, probe->format));
        EXPECT_TRUE(QEL_DecodeAllFrames(&small));
        EXPECT_TRUE(QEL_LoadDefaultFont(&remapped, probe->format));
        const QEL_GlyphRange ranges[] = {
            {0x20, 0x3E, 100}, {0x40, 0x7E, 5},    {0xA0, 0xFF, 300},
            {0x391, 0x3A1, 3}, {0x410, 0x44F, 400}, {0x20AC, 0x20AC, 7},
        };
        EXPECT_TRUE(QEL_SetGlyphRanges(&remapped, ranges, (int)(sizeof ranges / sizeof ranges[0])));
        Reload();
    }
    // The default font afresh, nothing past ASCII decoded.
    void Reload()
    {
        lazy.FreeFrames();  // a load keeps the frames a sprite holds
        EXPECT_TRUE(QEL_LoadDefaultFont(&lazy, probe->format));
    }
    ~Fonts()
    {
        decoded.FreeFrames();
        small.FreeFrames();
        lazy.FreeFrames();
        remapped.FreeFrames();
    }
    std::vector<QEL_Sprite*> All() { return {&decoded, &small, &remapped, &lazy}; }
};

// Every measure of text against the model: the whole of it, and each n from
// 0 to past its end (cutting sequences at every place).
void ExpectAsTheModel(QEL_Sprite* font, const std::string& text)
{
    const std::string printable = [&] {
        std::string out;
        static const char hex[] = "0123456789ABCDEF";
        for (unsigned char c : text) {
            out += hex[c >> 4];
            out += hex[c & 15];
            out += ' ';
        }
        return out;
    }();
    ASSERT_EQ(ModelWidth(font, text, (int)text.size()), QEL_GetTextWidth(font, text.c_str()))
        << printable;
    for (int n = 0; n <= (int)text.size() + 1; ++n)
        ASSERT_EQ(ModelWidth(font, text, n), QEL_GetTextWidthN(font, text.data(), n))
            << printable << " n=" << n;
}

TEST(TextFastMeasure, RandomBytesMeasureAsTheModel)
{
    Fonts fonts;
    // Bytes weighted towards the edges of the two-byte form: leads C2..DF and
    // the bad ones about them, continuations at both ends, three- and
    // four-byte leads, ASCII, controls and the NUL.
    static const unsigned char kBytes[] = {
        'a', 'Z', ' ', '?', '~', '\n', 0x01, 0x1F, 0x7F, 0x00, 0xC0, 0xC1, 0xC2, 0xC3, 0xC5, 0xCE,
        0xCF, 0xD0, 0xD1, 0xD3, 0xDF, 0xE0, 0xE2, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF, 0x80, 0x81,
        0x8F, 0x90, 0x9F, 0xA0, 0xA9, 0xB0, 0xBF,
    };
    const int nb = (int)sizeof kBytes;
    std::mt19937 rng(31);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int len = (int)(rng() % 41);
        // Some texts mostly well formed: a lead before a continuation.
        const bool pairs = rng() % 2;
        while ((int)text.size() < len) {
            const unsigned char c = kBytes[rng() % nb];
            text += (char)c;
            if (pairs && c >= 0xC2 && c <= 0xDF && rng() % 8)
                text += (char)(0x80 + rng() % 64);
        }
        for (QEL_Sprite* font : fonts.All())
            ExpectAsTheModel(font, text);
        if (round % 100 == 0)
            fonts.Reload();
    }
}

// Every two-byte character (U+0080..U+07FF) beside ASCII, in lines longer
// than a word of the flat measure, and each one spoilt at every place by a
// bad byte: a stray continuation, a lead without one, C0, C1, a three-byte
// character, a lead cut by the end.
TEST(TextFastMeasure, TwoByteLinesAndEachFaultInThemMeasureAsTheModel)
{
    Fonts fonts;
    std::string all;
    for (Uint32 cp = 0x80; cp < 0x800; ++cp) {
        all += ModelEncode(cp);
        if (cp % 5 == 0)
            all += ' ';
    }
    for (QEL_Sprite* font : fonts.All())
        ExpectAsTheModel(font, all);
    const std::string line = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xCE\xB1\xCE\xB2 "
                             "\xC3\xA9t\xC3\xA9 \xD0\xB6";
    static const char* const kFaults[] = {"\x80", "\xBF", "\xD0", "\xC0\xAF", "\xC1\xBF",
                                          "\xE2\x82\xAC", "\xE2\x82", "\xF0\x9D\x84\x9E", "\xFF"};
    for (const char* fault : kFaults)
        for (size_t at = 0; at <= line.size(); ++at) {
            const std::string text = line.substr(0, at) + fault + line.substr(at);
            for (QEL_Sprite* font : fonts.All())
                ExpectAsTheModel(font, text);
            fonts.Reload();
        }
}

// Lines of words of every kind (ASCII, two-byte, longer, bad bytes), at
// widths from none to wide, wrap as the model says, in every font.
TEST(TextFastWrap, RandomWordsWrapAsTheModel)
{
    Fonts fonts;
    static const char* const kPieces[] = {
        "a", "Zq", "\xD0\xB6", "\xD1\x8F\xD0\xB1", "\xCE\xB1\xCE\xA9", "\xC3\xA9", "\xC2\x85",
        "\xDF\xBF", "\xE2\x82\xAC", "\xF0\x9D\x84\x9E", "\x80", "\xD0", "\xC0\xAF", "\xFF", " ", "  ",
        "\n", "\x01",
    };
    const int nb = (int)(sizeof kPieces / sizeof kPieces[0]);
    std::mt19937 rng(7);
    for (int round = 0; round < 1500; ++round) {
        std::string text;
        const int pieces = (int)(rng() % 30);
        for (int p = 0; p < pieces; ++p)
            text += kPieces[rng() % nb];
        const int width = (int)(rng() % 5 == 0 ? 0 : rng() % 90);
        for (QEL_Sprite* font : fonts.All()) {
            const std::vector<QEL_TextLine> want = ModelWrap(font, text, width);
            std::vector<QEL_TextLine> got(want.size() + 1);
            ASSERT_EQ((int)want.size(), QEL_WrapText(font, text.c_str(), width, got.data(), (int)got.size()))
                << text << " width " << width;
            for (size_t k = 0; k < want.size(); ++k) {
                ASSERT_EQ(want[k].start, got[k].start) << text << " line " << k;
                ASSERT_EQ(want[k].length, got[k].length) << text << " line " << k;
            }
        }
        if (round % 50 == 0)
            fonts.Reload();
    }
}

// A font measured before its frames are decoded gives what it gives after,
// whichever text decodes them first.
TEST(TextFastMeasure, FramesDecodedOnTheWayMeasureTheSame)
{
    Fonts fonts;
    const char* const texts[] = {
        "\xD0\x96\xD0\xB8\xD0\xB7\xD0\xBD\xD1\x8C",        // Cyrillic
        "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9",  // Greek
        "Fran\xC3\xA7" "ais \xC5\x81\xC3\xB3" "d\xC5\xBA",   // Latin-1, Extended-A
        "\xD3\xA8\xD2\x92 \xCD\xB0",                         // the ends of the blocks
    };
    for (const char* first : texts) {
        fonts.Reload();
        EXPECT_EQ(QEL_GetTextWidth(&fonts.decoded, first), QEL_GetTextWidth(&fonts.lazy, first));
        for (const char* t : texts) {
            EXPECT_EQ(QEL_GetTextWidth(&fonts.decoded, t), QEL_GetTextWidth(&fonts.lazy, t)) << t;
            EXPECT_EQ(ModelWidth(&fonts.decoded, t, (int)strlen(t)), QEL_GetTextWidth(&fonts.lazy, t));
        }
    }
}

} // namespace
