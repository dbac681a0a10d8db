// A font's code point table and its constant-time index.
#include "glyphs.h"

#include <stdlib.h>
#include <string.h>

namespace qel_sprite {

// A null p is accepted. data is left alone because it may point into static bytes; only owned and
// the palette's colours belong to p.
void FreePending(PendingFrames* p)
{
    if (p) {
        free(p->owned);
        free(p->palette.colors);
    }
    free(p);
}

// Afterwards the font reads bytes again, since a null glyphIndex selects that path. Frames not yet
// decoded are lost with the index.
void FreeGlyphRanges(QEL_Sprite* font)
{
    if (font->glyphIndex) {
        free(font->glyphIndex->pages);
        free(font->glyphIndex->flat);
        FreePending(font->glyphIndex->pending);
    }
    free(font->glyphIndex);
    free(font->ranges);
    font->glyphIndex = 0;
    font->ranges = 0;
    font->nbRanges = 0;
}

bool BuildGlyphIndex(QEL_Sprite* font)
{
    QEL_GlyphIndex* ix = (QEL_GlyphIndex*)calloc(1, sizeof(QEL_GlyphIndex));
    if (!ix)
        return false;
    // Pages first: each page any range touches.
    for (Uint32 r = 0; r < font->nbRanges; ++r) {
        const QEL_GlyphRange& g = font->ranges[r];
        // Pages count from 1 because calloc's 0 means no page. A range 0xF0 to 0x110 touches pages
        // 0 and 1.
        for (Uint32 p = g.first >> 8; p <= g.last >> 8; ++p)
            if (!ix->top[p])
                ix->top[p] = (Uint16)++ix->nbPages;
    }
    // Asking for at least one page keeps a null result meaning failure, even with no ranges.
    ix->pages = (Sint32*)malloc((size_t)(ix->nbPages ? ix->nbPages : 1) * 256 * sizeof(Sint32));
    if (!ix->pages) {
        free(ix);
        return false;
    }
    // Bytes of 0xFF make every entry -1, no frame.
    memset(ix->pages, 0xFF, (size_t)ix->nbPages * 256 * sizeof(Sint32));
    for (Uint32 r = 0; r < font->nbRanges; ++r) {
        const QEL_GlyphRange& g = font->ranges[r];
        for (Uint32 cp = g.first;; ++cp) {
            // With first 0x400 and frame 95, code point 0x410 lands in slot 0x10 of its page and
            // gets frame 111.
            ix->pages[(size_t)(ix->top[cp >> 8] - 1) * 256 + (cp & 255)] = (Sint32)(g.frame + (cp - g.first));
            if (cp == g.last)
                break;
        }
    }
    // Must precede the loop below, which copies it into low.
    ix->replacement = IndexedFrame(ix, '?');
    for (Uint32 cp = 0; cp < 0x800; ++cp) {
        const int k = IndexedFrame(ix, cp);
        const bool control = cp < 32 || (cp >= 127 && cp < 0xA0);
        ix->low[cp] = control ? -1 : k >= 0 ? k : ix->replacement;
    }
    ix->asciiFrom32 = true;
    for (int c = 32; c < 127; ++c)
        ix->asciiFrom32 = ix->asciiFrom32 && ix->low[c] == c - 32;
    font->glyphIndex = ix;
    return true;
}

const Uint16* FlatWidths(QEL_Sprite* font)
{
    QEL_GlyphIndex* ix = font->glyphIndex;
    // Decoding more frames changes the count, which makes the widths stale; the buffer is then
    // refilled in place.
    if (ix->flat && ix->flatFrames == font->frames && ix->flatCount == font->count)
        return ix->flat;
    if (!ix->flat && !(ix->flat = (Uint16*)malloc(kFlatEntries * sizeof(Uint16))))
        return 0;
    const auto width = [&](int k) {
        if (k < 0)
            return (Uint16)0;
        const int w = (Uint32)k < font->count ? font->frames[k].surface->w : kUnknownWidth;
        return w <= kMaxFlatWidth ? (Uint16)w : kUnknownWidth;
    };
    Uint16 row[256];
    for (int c = 0; c < 0x80; ++c)
        row[c] = width(ix->low[c]);
    // A continuation adds 0 because its lead byte already carries the whole character's width.
    for (int c = 0x80; c < 0x100; ++c)
        row[c] = c < 0xC0 ? 0 : kUnknownWidth;
    for (int b = 0; b < 64; ++b) {
        // Only the lead bytes differ between rows. Bytes C3 A9 give c = 0xC3 and b = 0x29, so
        // low[0xE9] is measured and stored at 0xC3 + 0x29 * 256.
        for (int c = 0xC2; c <= 0xDF; ++c)
            row[c] = width(ix->low[((c & 0x1F) << 6) | b]);
        memcpy(ix->flat + b * 256, row, sizeof row);
    }
    ix->flatFrames = font->frames;
    ix->flatCount = font->count;
    return ix->flat;
}

} // namespace qel_sprite

namespace {

int ByFirst(const void* a, const void* b)
{
    const Uint32 x = ((const QEL_GlyphRange*)a)->first, y = ((const QEL_GlyphRange*)b)->first;
    return x < y ? -1 : x > y;
}

} // namespace

// Everything is checked and built on a copy, so a refused table leaves the font's current one in
// place.
bool QEL_SetGlyphRanges(QEL_Sprite* font, const QEL_GlyphRange* ranges, int n)
{
    if (!font || n < 0 || (n > 0 && !ranges))
        return false;
    // A new table may name any frame: every one is decoded first.
    if (font->glyphIndex && font->glyphIndex->pending &&
        !qel_sprite::DecodePending(font, font->glyphIndex->pending->total - 1))
        return false;
    if (n == 0) {
        qel_sprite::FreeGlyphRanges(font);
        return true;
    }
    QEL_GlyphRange* copy = (QEL_GlyphRange*)malloc((size_t)n * sizeof(QEL_GlyphRange));
    if (!copy)
        return false;
    memcpy(copy, ranges, (size_t)n * sizeof(QEL_GlyphRange));
    qsort(copy, (size_t)n, sizeof(QEL_GlyphRange), ByFirst);
    for (int r = 0; r < n; ++r) {
        const QEL_GlyphRange& g = copy[r];
        // The order matters: once g.frame is below count, count - g.frame cannot wrap. With count
        // 100 and frame 90, ten code points fit (9 < 10) and eleven are refused. Sorting lets one
        // look at the previous range find any overlap.
        const bool bad = g.last < g.first || g.last > 0x10FFFF || g.frame >= font->count ||
                         g.last - g.first >= font->count - g.frame ||
                         (r > 0 && g.first <= copy[r - 1].last);
        if (bad) {
            free(copy);
            return false;
        }
    }
    // A shallow copy lets the index be built while font keeps its old table; only the three table
    // fields are taken back.
    QEL_Sprite next = *font;
    next.ranges = copy;
    next.nbRanges = (Uint32)n;
    next.glyphIndex = 0;
    if (!qel_sprite::BuildGlyphIndex(&next)) {
        free(copy);
        return false;
    }
    qel_sprite::FreeGlyphRanges(font);
    font->ranges = next.ranges;
    font->nbRanges = next.nbRanges;
    font->glyphIndex = next.glyphIndex;
    return true;
}

int QEL_GlyphFrame(QEL_Sprite* font, Uint32 cp)
{
    if (!font)
        return -1;
    if (font->glyphIndex) {
        const int k = qel_sprite::IndexedFrame(font->glyphIndex, cp);
        // A frame that cannot be decoded gives -1 here, not the replacement that drawing uses.
        return k < 0 || (Uint32)k < font->count || qel_sprite::DecodePending(font, (Uint32)k) ? k
                                                                                             : -1;
    }
    // Code 127 is accepted when the font has a frame 95.
    if (cp < 32 || cp > 127 || cp - 32 >= font->count)
        return -1;
    return (int)(cp - 32);
}

bool QEL_DecodeAllFrames(QEL_Sprite* font)
{
    if (!font)
        return false;
    const qel_sprite::PendingFrames* p = font->glyphIndex ? font->glyphIndex->pending : 0;
    // Asking for the last frame decodes all those before it; with nothing pending the answer is
    // true at once.
    return !p || qel_sprite::DecodePending(font, p->total - 1);
}
