// Text drawn, measured and wrapped with a sprite font: bytes with a font
// without a code point table (frame k is the glyph of code 32 + k), UTF-8
// characters with one. Each walk is written once, for both kinds of font.
#include <qel/sprite.h>

#include "../gfx/internal.h"
#include "glyphs.h"

#include <string.h>

using qel_sprite::ByteGlyphs;
using qel_sprite::CodeGlyphs;

namespace {

template <class Glyphs>
void Display(SDL_Surface* s, QEL_Sprite* font, const Glyphs& g, int x, int y, const char* text,
             int n)
{
    // One character at a time, without a call per character; a glyph wholly
    // outside the clipping rectangle, whose blit would draw nothing, is not
    // blitted at all.
    const SDL_Rect& clip = s->clip_rect;
    const long long cx0 = clip.x, cy0 = clip.y, cx1 = cx0 + clip.w, cy1 = cy0 + clip.h;
    int pen = x;
    qel_sprite::ForEachGlyph(g, text, n, [&](const QEL_SpriteFrame* glyph, int, int) {
        if (pen >= s->w)
            return false;
        if (!glyph)
            return true;
        const QEL_SpriteFrame& f = *glyph;
        // Positions are 16-bit. A glyph whose pen or y lies outside that range
        // cannot be seen, and narrowing would wrap it onto the surface.
        if (pen >= -32768 && pen <= 32767 && y >= -32768 && y <= 32767) {
            // Where the glyph lands, in 16 bits as the sprite blit puts it.
            const long long gx = (Sint16)(Uint16)(pen - f.hotX);
            const long long gy = (Sint16)(Uint16)(y - f.hotY);
            if (gx < cx1 && gx + f.surface->w > cx0 && gy < cy1 && gy + f.surface->h > cy0) {
                // A glyph without alpha, which Display's SDL_SetAlpha would
                // leave as it is, goes straight to the copy Display makes.
                if (!f.surface->format->Amask &&
                    !(f.surface->flags & (SDL_SRCALPHA | SDL_RLEACCELOK))) {
                    SDL_Rect to;
                    to.x = (Sint16)gx;
                    to.y = (Sint16)gy;
                    to.w = (Uint16)f.surface->w;
                    to.h = (Uint16)f.surface->h;
                    qel_blit::Blit(f.surface, 0, s, &to);
                } else {
                    font->Display(s, (short)pen, (short)y, (unsigned int)(glyph - font->frames));
                }
            }
        }
        pen += f.surface->w;
        return true;
    });
}

template <class Glyphs>
int Width(QEL_Sprite*, const Glyphs& g, const char* text, int n)
{
    int width = 0;
    qel_sprite::ForEachGlyph(g, text, n, [&](const QEL_SpriteFrame* f, int, int) {
        if (f)
            width += f->surface->w;
        return true;
    });
    return width;
}

// Eight bytes x (the first in the low bits) checked for continuations
// that do not follow a lead and leads not followed by one (carry: a lead in
// the byte before x), which give bad a bit. Returns the carry to the next
// eight. Leads of other lengths and C0, C1 are the flat table's to refuse.
inline Uint64 CheckPairs(Uint64 x, Uint64 carry, Uint64* bad)
{
    const Uint64 kHigh = 0x8080808080808080ull;
    const Uint64 high = x & kHigh, bit6 = (x << 1) & kHigh;
    const Uint64 cont = high & ~bit6, lead = high & bit6;
    *bad |= cont ^ ((lead << 8) | carry);
    return lead >> 56;
}

// Width of s[0 .. len - 1] (no NUL among them, len > 0) by the flat table,
// or -1 when it holds anything but ASCII and well-formed two-byte sequences
// or needs a frame not decoded yet. Each byte adds what the table gives it
// and the next byte's low bits, so that no character's place waits on the
// length of the one before it; eight bytes at a time also say, by their top
// bits, whether leads and continuations pair. The last one to eight bytes
// are taken into a register with NULs after them, which add nothing:
// nothing past len is read.
int FlatWidth(const Uint16* flat, const unsigned char* s, int len)
{
    Uint64 bad = 0, carry = 0;
    unsigned sum = 0, unknown = 0;
    int i = 0;
    // Eight widths of at most kMaxFlatWidth stay below kUnknownWidth.
    for (; len - i > 8; i += 8) {
        const unsigned char* p = s + i;
        Uint64 x;
        memcpy(&x, p, 8);
        carry = CheckPairs(SDL_SwapLE64(x), carry, &bad);
        unsigned word = 0;
        for (int b = 0; b < 8; ++b) {  // p[8] is there
            Uint16 v;
            memcpy(&v, p + b, 2);
            word += flat[SDL_SwapLE16(v) & 0x3FFF];
        }
        sum += word;
        unknown |= word;
    }
    const int rest = len - i;
    Uint64 x = 0;
    if (len >= 8) {
        memcpy(&x, s + len - 8, 8);
        x = SDL_SwapLE64(x) >> (8 * (8 - rest));
    } else {
        for (int b = 0; b < rest; ++b)
            x |= (Uint64)s[b] << (8 * b);
    }
    carry = CheckPairs(x, carry, &bad);
    unsigned word = 0;
    for (int b = 0; b < 8; ++b)
        word += flat[(x >> (8 * b)) & 0x3FFF];
    sum += word;
    unknown |= word;
    return bad | carry || (unknown & ~(qel_sprite::kUnknownWidth - 1u)) ? -1 : (int)sum;
}

int Width(QEL_Sprite* font, const CodeGlyphs& g, const char* text, int n)
{
    const unsigned char* s = (const unsigned char*)text;
    const int end = n < 0 ? 0x7FFFFFFF : n;
    const QEL_SpriteFrame* frames = font->frames;
    int width = 0, i = 0;
    // ASCII as the walk takes it, up to the first other byte.
    if (g.ix->asciiFrom32) {
        for (unsigned c; i < end && (c = s[i]) - 1u < 0x7Fu; ++i)
            if (c - 32 < 95)
                width += frames[c - 32].surface->w;
    } else {
        for (unsigned c; i < end && (c = s[i]) - 1u < 0x7Fu; ++i)
            if (g.ix->low[c] >= 0)
                width += frames[g.ix->low[c]].surface->w;
    }
    if (i == end || !s[i])
        return width;
    int len;
    if (n < 0) {
        len = (int)strlen(text + i);
    } else {
        const void* nul = memchr(s + i, 0, (size_t)(end - i));
        len = nul ? (int)((const unsigned char*)nul - (s + i)) : end - i;
    }
    const Uint16* flat = qel_sprite::FlatWidths(font);
    const int rest = flat ? FlatWidth(flat, s + i, len) : -1;
    if (rest >= 0)
        return width + rest;
    // Longer sequences, bad bytes, frames to decode: character by character.
    return width + Width<CodeGlyphs>(font, g, text + i, len);
}

// Width and length of the character at s, not NUL, in a text that ends at
// a NUL, as Next gives them. With a table, ASCII and two-byte characters
// take their width from the flat table without Next's branches, once a
// byte past ASCII has asked for it (flat null before: a font that only
// wraps ASCII never makes one). The table may predate frames decoded since,
// whose entries then only send them to Next.
inline int Advance(QEL_Sprite* font, const ByteGlyphs& g, const Uint16*&, const char* s, int* len)
{
    const int k = g.Next(s, 1, len);
    return k < 0 ? 0 : font->GetW(k);
}

inline int Advance(QEL_Sprite* font, const CodeGlyphs& g, const Uint16*& flat, const char* s,
                   int* len)
{
    const unsigned c = (unsigned char)s[0], c1 = (unsigned char)s[1];
    if (!flat && c >= 0x80)
        flat = qel_sprite::FlatWidths(font);
    if (flat) {
        // A continuation may not start a character; a lead wants one after
        // it (the table refuses C0, C1 and longer leads).
        const bool ok = c < 0x80 || (c >= 0xC0 && (c1 & 0xC0) == 0x80);
        const unsigned w = flat[(c | c1 << 8) & 0x3FFF];
        if (ok && w < qel_sprite::kUnknownWidth) {
            *len = 1 + (c >= 0x80);
            return (int)w;
        }
    }
    const int k = g.Next(s, 0x7FFFFFFF, len);
    return k < 0 ? 0 : font->GetW(k);
}

// The flat table where the font has made one already.
inline const Uint16* FlatFor(QEL_Sprite*, const ByteGlyphs&) { return 0; }
inline const Uint16* FlatFor(QEL_Sprite* font, const CodeGlyphs&)
{
    return font->glyphIndex->flat ? qel_sprite::FlatWidths(font) : 0;
}

template <class Glyphs>
int Wrap(QEL_Sprite* font, const Glyphs& g, const char* text, int width, QEL_TextLine* lines,
         int maxLines)
{
    const Uint16* flat = FlatFor(font, g);  // made on the first byte past ASCII
    int count = 0;
    // Records a line, counting it even where the caller's table is full.
    auto emit = [&](int start, int length) {
        if (lines && count < maxLines) {
            lines[count].start = start;
            lines[count].length = length;
        }
        ++count;
    };
    int i = 0;
    for (;;) {
        // One line from start: it ends at '\n', at the end, or where the
        // width runs out, always between characters.
        int start = i;
        int pen = 0;
        int wordEnd = -1;  // where the last word that fits ends, its spaces after it
        bool inWord = false;
        while (text[i] && text[i] != '\n') {
            int len;
            const int adv = Advance(font, g, flat, text + i, &len);
            if (text[i] == ' ') {
                if (inWord)
                    wordEnd = i;
                inWord = false;
            } else {
                inWord = true;
                // Spaces may hang past the width: they vanish at the break.
                if (width > 0 && i > start && pen + adv > width)
                    break;
            }
            pen += adv;
            i += len;
        }
        if (!text[i] || text[i] == '\n') {
            emit(start, i - start);
            if (!text[i])
                return count;
            ++i;
            continue;
        }
        if (wordEnd > start) {
            // After the last word that fits; the next line starts at the
            // next word, which lies at or before i.
            emit(start, wordEnd - start);
            for (i = wordEnd; text[i] == ' '; ++i) {
            }
        } else {
            // One word wider than the line: cut it before the character at i.
            emit(start, i - start);
        }
    }
}

} // namespace

void qel_sprite::DrawText(SDL_Surface* dst, QEL_Sprite* font, int x, int y, const char* text, int n)
{
    if (font->glyphIndex)
        Display(dst, font, CodeGlyphs(font), x, y, text, n);
    else
        Display(dst, font, ByteGlyphs(font), x, y, text, n);
}

void QEL_DisplayText(SDL_Surface* dst, QEL_Sprite* font, int x, int y, const char* text)
{
    if (!dst || !font || !text)
        return;
    qel_sprite::DrawText(dst, font, x, y, text, -1);
}

void QEL_DisplayTextCenter(SDL_Surface* dst, QEL_Sprite* font, int x, int y, int w,
                           const char* text)
{
    QEL_DisplayText(dst, font, x + ((w - QEL_GetTextWidth(font, text)) >> 1), y, text);
}

int QEL_GetTextWidth(QEL_Sprite* font, const char* text)
{
    if (!font || !text)
        return 0;
    return font->glyphIndex ? Width(font, CodeGlyphs(font), text, -1)
                            : Width(font, ByteGlyphs(font), text, -1);
}

int QEL_GetTextWidthN(QEL_Sprite* font, const char* text, int n)
{
    if (!font || !text || n <= 0)
        return 0;
    return font->glyphIndex ? Width(font, CodeGlyphs(font), text, n)
                            : Width(font, ByteGlyphs(font), text, n);
}

int QEL_WrapText(QEL_Sprite* font, const char* text, int width, QEL_TextLine* lines, int maxLines)
{
    if (!font || !text)
        return 0;
    return font->glyphIndex ? Wrap(font, CodeGlyphs(font), text, width, lines, maxLines)
                            : Wrap(font, ByteGlyphs(font), text, width, lines, maxLines);
}
