// A font with a code point table for the editing suites: ASCII and a few
// characters of every UTF-8 length, every glyph of one width, each frame a
// colour of its own; and UTF-8 written the plain way, for their models.
#ifndef QELTEST_TEXT_H
#define QELTEST_TEXT_H

#include <qel/sprite.h>

#include "qeltest_ui.h"

#include <string>
#include <vector>

namespace qeltest {

// Code points past ASCII the font has glyphs for: two, three and four bytes.
const Uint32 kFontExtras[] = {0xE9, 0xF3, 0x141, 0x142, 0x144, 0x17A, 0x3A9,
                              0x3B1, 0x416, 0x20AC, 0x3042, 0x1F600};

// Frames for 32 to 126, then kFontExtras; with table, a code point table
// naming them (else a font as before tables: bytes only).
struct TableFont : SpriteFixture {
    TableFont(SDL_Surface* like, int glyphW, int glyphH, bool table = true) : SpriteFixture(like)
    {
        const int extras = (int)(sizeof kFontExtras / sizeof kFontExtras[0]);
        for (int k = 0; k < 95 + extras; ++k)
            Add(glyphW, glyphH, k == 0 ? RGB{255, 0, 255} : RGB{(Uint8)(2 * k), 7, 99});
        if (!table)
            return;
        std::vector<QEL_GlyphRange> ranges{{32, 126, 0}};
        for (int i = 0; i < extras; ++i)
            ranges.push_back(QEL_GlyphRange{kFontExtras[i], kFontExtras[i], (Uint32)(95 + i)});
        EXPECT_TRUE(QEL_SetGlyphRanges(&sprite, ranges.data(), (int)ranges.size()));
    }
};

// UTF-8 of one code point (a scalar value).
inline std::string Utf8(Uint32 cp)
{
    std::string s;
    if (cp < 0x80) {
        s += (char)cp;
    } else if (cp < 0x800) {
        s += (char)(0xC0 | (cp >> 6));
        s += (char)(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += (char)(0xE0 | (cp >> 12));
        s += (char)(0x80 | ((cp >> 6) & 0x3F));
        s += (char)(0x80 | (cp & 0x3F));
    } else {
        s += (char)(0xF0 | (cp >> 18));
        s += (char)(0x80 | ((cp >> 12) & 0x3F));
        s += (char)(0x80 | ((cp >> 6) & 0x3F));
        s += (char)(0x80 | (cp & 0x3F));
    }
    return s;
}

// UTF-8 of the code points [from, to) of a text.
inline std::string Utf8(const std::vector<Uint32>& text, size_t from = 0, size_t to = ~(size_t)0)
{
    std::string s;
    for (size_t i = from; i < text.size() && i < to; ++i)
        s += Utf8(text[i]);
    return s;
}

// What typing may put in a text of a font with a table: printable code
// points (no C0 or C1 control, DEL, surrogate or noncharacter).
inline bool Typable(Uint32 cp)
{
    return cp >= 32 && cp != 127 && !(cp >= 0x80 && cp < 0xA0) && !(cp >= 0xD800 && cp < 0xE000) &&
           !(cp >= 0xFDD0 && cp <= 0xFDEF) && (cp & 0xFFFE) != 0xFFFE && cp <= 0x10FFFF;
}

// A key press as SDL reports it: symbol, modifiers, Unicode.
inline SDL_Event ModKey(SDLKey sym, int mods, Uint16 unicode = 0)
{
    SDL_Event e = KeyEvent(sym, unicode);
    e.key.keysym.mod = (SDLMod)mods;
    return e;
}

} // namespace qeltest

#endif
