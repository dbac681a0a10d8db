// Private to the library: a font's code points looked up in constant time,
// and the walk over a text's glyphs that drawing, measuring and wrapping share.
//
// A font without a code point table reads bytes: byte c has frame c - 32
// (bytes 128 to 255 and codes past the last frame have none). A font with
// one reads UTF-8: each character's frame comes from the table through a
// two-level index (pages of 256 code points), so a look-up costs the same
// for 100 glyphs or 20 000. Printable code points the table lacks, and every
// byte that starts no well-formed sequence, take the font's replacement
// (its '?'), so that what is missing shows; control characters (below 32,
// DEL and 128 to 159) draw nothing, as they always did.
#ifndef QEL_SPRITE_GLYPHS_H
#define QEL_SPRITE_GLYPHS_H

#include <qel/sprite.h>

#include "../util/internal.h"

namespace qel_sprite {

// The frames of a font with a table that are not decoded yet: a font loaded
// from a file decodes the frames its ASCII code points need and keeps the
// blocks of the others, frames count .. total - 1, to decode on first use.
// The blocks lie from data on: in static bytes (the built-in fonts) or in
// owned, the font's copy; format is a copy of the load's pixel format.
struct PendingFrames {
    const Uint8* data;
    size_t size;
    Uint8* owned;
    Uint32 total;
    SDL_PixelFormat format;
    SDL_Palette palette;  // format.palette points here when the load's had one
};

} // namespace qel_sprite

struct QEL_GlyphIndex {
    Uint16 top[0x1100];  // page of each 256 code points, 1-based; 0: none
    Sint32 replacement;  // frame of '?', -1 without
    // Frames of U+0000..U+07FF (one- and two-byte characters) as text draws
    // them: -1 for controls, the replacement where the table has none.
    Sint32 low[0x800];
    bool asciiFrom32;    // the table maps 32 to 126 to frames 0 to 94
    // Measuring's table, made on first use (null before): for a byte c and
    // the low six bits b of the next, the width c adds to a text of ASCII
    // and two-byte sequences: an ASCII byte its glyph's, a lead (C2..DF) its
    // character's, a continuation 0; kUnknownWidth for the other bytes (C0,
    // C1, E0..FF) and where the frame is not decoded yet or wider than
    // kMaxFlatWidth. Entry c | b << 8, as it was for the frames flatFrames
    // and flatCount.
    Uint16* flat;
    const QEL_SpriteFrame* flatFrames;
    Uint32 flatCount;
    Uint32 nbPages;
    Sint32* pages;       // nbPages x 256 frames, -1 for none
    qel_sprite::PendingFrames* pending;  // null once every frame is decoded
    // The widgets' line metrics of the decoded frames (LineHeight, GlyphRise),
    // kept for the frame table and count they were taken from: a text box
    // asks for them at every draw.
    const QEL_SpriteFrame* metricsFrames;
    Uint32 metricsCount;
    int lineHeight, rise;
};

namespace qel_sprite {

// Frame of code point cp in a font with a table, -1 without one.
inline int IndexedFrame(const QEL_GlyphIndex* ix, Uint32 cp)
{
    if (cp > 0x10FFFF)
        return -1;
    const Uint16 page = ix->top[cp >> 8];
    return page ? ix->pages[(size_t)(page - 1) * 256 + (cp & 255)] : -1;
}

// Builds font->glyphIndex from font->ranges (which are checked); false when
// memory runs out.
bool BuildGlyphIndex(QEL_Sprite* font);

const Uint16 kUnknownWidth = 0x4000;
const int kMaxFlatWidth = 0x7FF;  // eight of them stay below kUnknownWidth
const int kFlatEntries = 256 * 64;
// font->glyphIndex->flat for the font's frames as they are now; null when
// memory runs out.
const Uint16* FlatWidths(QEL_Sprite* font);
// Frees the table, the index and the frames not decoded yet.
void FreeGlyphRanges(QEL_Sprite* font);
void FreePending(PendingFrames* p);

// Decodes pending frames until frame `frame` is one (and a few after it, so
// that a text does not stop at every new letter); false when it is not one
// still (a frame the file lacks, SDL out of memory).
bool DecodePending(QEL_Sprite* font, Uint32 frame);

// Frame k of a font with a table, decoded when it was not yet; its
// replacement when it cannot be.
inline int Decoded(QEL_Sprite* font, int k)
{
    if ((Uint32)k < font->count || DecodePending(font, (Uint32)k))
        return k;
    return font->glyphIndex->replacement;
}

// Draws text (at most n bytes; n < 0: up to its NUL) as QEL_DisplayText
// does, font and text not null: the walk the widgets draw their text with.
void DrawText(SDL_Surface* dst, QEL_Sprite* font, int x, int y, const char* text, int n);

// Glyphs of a font without a table: one byte each.
struct ByteGlyphs {
    QEL_Sprite* font;
    explicit ByteGlyphs(QEL_Sprite* f) : font(f) {}
    // Frame of the character at s (at most n bytes, n >= 1) and its length.
    int Next(const char* s, int n, int* len) const
    {
        (void)n;
        *len = 1;
        const int k = (signed char)*s - 32;
        return k < 0 || (Uint32)k >= font->count ? -1 : k;
    }
};

// Glyphs of a font with a table: UTF-8 characters. ASCII takes one look-up
// (its frames are always decoded); two-byte sequences, the Latin, Greek and
// Cyrillic letters, are decoded here without the general decoder.
struct CodeGlyphs {
    QEL_Sprite* font;
    const QEL_GlyphIndex* ix;
    explicit CodeGlyphs(QEL_Sprite* f) : font(f), ix(f->glyphIndex) {}
    int Next(const char* s, int n, int* len) const
    {
        const unsigned char c = (unsigned char)*s;
        if (c < 0x80) {
            *len = 1;
            return ix->low[c];
        }
        int k;
        if (c >= 0xC2 && c <= 0xDF && n >= 2 && qel_utf8::IsContinuation((unsigned char)s[1])) {
            // The low table has the frame already: -1 for C1 controls, the
            // replacement where the font lacks it.
            *len = 2;
            k = ix->low[((c & 0x1F) << 6) | ((unsigned char)s[1] & 0x3F)];
            if (k < 0)
                return -1;
        } else {
            Uint32 cp;
            *len = qel_utf8::Decode(s, n, &cp);
            if (cp == qel_utf8::kInvalid)
                return ix->replacement;
            if (cp < 0xA0)
                return -1;  // C1 controls
            k = IndexedFrame(ix, cp);
            if (k < 0)
                return ix->replacement;
        }
        return (Uint32)k < font->count ? k : Decoded(font, k);
    }
};

// Calls fn(f, offset, length) for each character of text (a NUL or n bytes
// end it; n < 0: only the NUL), f the frame it draws with, null for none; fn
// returns false to stop. Returns the offset where it stopped. The frame
// table is read once, and again only after frames were decoded.
template <class Fn>
inline int ForEachGlyph(const ByteGlyphs& g, const char* text, int n, Fn fn)
{
    const QEL_SpriteFrame* frames = g.font->frames;
    const Uint32 count = g.font->count;
    const int end = n < 0 ? 0x7FFFFFFF : n;
    int i = 0;
    for (; i < end && text[i]; ++i) {
        const int k = (signed char)text[i] - 32;
        if (!fn(k < 0 || (Uint32)k >= count ? 0 : &frames[k], i, 1))
            return i;
    }
    return i;
}

// With a table. ASCII runs go in a loop of their own, as tight as the byte
// loop (in a font whose ASCII frames are 0 to 94, the frame is the byte less
// 32 without a look-up). From the first other byte on, one- and two-byte
// characters (ASCII, Latin, Greek, Cyrillic) share one look-up of the low
// table without a branch between them, so that a line of spaces and
// two-byte letters costs no misprediction per word. Other lengths and bad
// bytes go through Next. Bounded: n ends the text (else only its NUL).
template <bool Bounded, class Fn>
inline int WalkCodes(const CodeGlyphs& g, const unsigned char* s, int end, Fn fn)
{
    QEL_Sprite* font = g.font;
    const Sint32* low = g.ix->low;
    const QEL_SpriteFrame* frames = font->frames;
    int i = 0;
    // ASCII frames are always decoded.
    if (g.ix->asciiFrom32) {
        for (unsigned c; (!Bounded || i < end) && (c = s[i]) - 1u < 0x7Fu; ++i) {
            const unsigned k = c - 32;
            if (!fn(k < 95 ? &frames[k] : 0, i, 1))
                return i;
        }
    } else {
        for (unsigned c; (!Bounded || i < end) && (c = s[i]) - 1u < 0x7Fu; ++i) {
            const int k = low[c];
            if (!fn(k < 0 ? 0 : &frames[k], i, 1))
                return i;
        }
    }
    Uint32 count = font->count;
    while (!Bounded || i < end) {
        const unsigned c = s[i];
        if (!c)
            break;
        // The byte after a non-NUL one is there (the NUL at least) unless
        // n ends the text first.
        const unsigned c1 = !Bounded || end - i > 1 ? s[i + 1] : 0;
        const bool two = c - 0xC2 <= 0xDF - 0xC2 && (c1 & 0xC0) == 0x80;
        int k, len;
        if (c < 0x80 || two) {
            k = low[two ? ((c & 0x1F) << 6) | (c1 & 0x3F) : c];
            len = 1 + two;
        } else {
            k = g.Next((const char*)s + i, end - i, &len);
        }
        if (k >= 0 && (Uint32)k >= count) {
            k = Decoded(font, k);
            frames = font->frames;
            count = font->count;
        }
        if (!fn(k < 0 ? 0 : &frames[k], i, len))
            return i;
        i += len;
    }
    return i;
}

template <class Fn>
inline int ForEachGlyph(const CodeGlyphs& g, const char* text, int n, Fn fn)
{
    const unsigned char* s = (const unsigned char*)text;
    return n < 0 ? WalkCodes<false>(g, s, 0x7FFFFFFF, fn) : WalkCodes<true>(g, s, n, fn);
}

} // namespace qel_sprite

#endif
