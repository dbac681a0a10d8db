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
    Sint32 ascii[128];   // frame of each ASCII byte as text draws it: -1 for controls
    Uint32 nbPages;
    Sint32* pages;       // nbPages x 256 frames, -1 for none
    qel_sprite::PendingFrames* pending;  // null once every frame is decoded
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
            return ix->ascii[c];
        }
        Uint32 cp;
        if (c >= 0xC2 && c <= 0xDF && n >= 2 && qel_utf8::IsContinuation((unsigned char)s[1])) {
            *len = 2;
            cp = ((Uint32)(c & 0x1F) << 6) | ((unsigned char)s[1] & 0x3F);
        } else {
            *len = qel_utf8::Decode(s, n, &cp);
            if (cp == qel_utf8::kInvalid)
                return ix->replacement;
        }
        if (cp < 0xA0)
            return -1;  // C1 controls
        const int k = IndexedFrame(ix, cp);
        if (k < 0)
            return ix->replacement;
        return (Uint32)k < font->count ? k : Decoded(font, k);
    }
};

// Calls fn(frame, offset, length) for each character of text (a NUL or n
// bytes end it; n < 0: only the NUL), frame -1 for one without a glyph;
// fn returns false to stop. Returns the offset where it stopped.
template <class Glyphs, class Fn>
inline int ForEachGlyph(const Glyphs& g, const char* text, int n, Fn fn)
{
    const int end = n < 0 ? 0x7FFFFFFF : n;
    int i = 0;
    while (i < end && text[i]) {
        int len;
        const int k = g.Next(text + i, end - i, &len);
        if (!fn(k, i, len))
            return i;
        i += len;
    }
    return i;
}

} // namespace qel_sprite

#endif
