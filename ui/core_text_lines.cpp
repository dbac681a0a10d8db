#include "core_text_lines.h"

#include "../gfx/internal.h"
#include "../sprite/internal.h"

#include <stdlib.h>
#include <string.h>

namespace qel_ui {

namespace {

// The tallest glyph below its hot spot row (at least 1) and the most rows a
// glyph reaches above it, over the decoded frames; a font with a table keeps
// them until its frames change.
void Metrics(QEL_Sprite* font, int* height, int* rise)
{
    QEL_GlyphIndex* ix = font->glyphIndex;
    if (ix && ix->metricsFrames == font->frames && ix->metricsCount == font->count) {
        *height = ix->lineHeight;
        *rise = ix->rise;
        return;
    }
    int h = 1, r = 0;
    for (Uint32 i = 0; i < font->count; ++i) {
        const QEL_SpriteFrame& f = font->frames[i];
        if (!f.surface)
            continue;
        if (f.surface->h - f.hotY > h)
            h = f.surface->h - f.hotY;
        if (f.hotY > r)
            r = f.hotY;
    }
    if (ix) {
        ix->metricsFrames = font->frames;
        ix->metricsCount = font->count;
        ix->lineHeight = h;
        ix->rise = r;
    }
    *height = h;
    *rise = r;
}

} // namespace

int LineHeight(QEL_Sprite* font)
{
    if (!font || !font->frames)
        return 1;
    int h, r;
    Metrics(font, &h, &r);
    return h;
}

void DrawTextN(SDL_Surface* s, QEL_Sprite* font, int x, int y, const char* text, int n)
{
    if (!s || !font || !text || n <= 0)
        return;
    qel_sprite::DrawText(s, font, x, y, text, n);
}

WrappedLines::~WrappedLines()
{
    free(lines);
}

int WrappedLines::Wrap(QEL_Sprite* font, const char* text, int width)
{
    count = 0;
    if (!text)
        return 0;
    int n = QEL_WrapText(font, text, width, lines, capacity_);
    if (n > capacity_) {
        QEL_TextLine* grown = (QEL_TextLine*)realloc(lines, (size_t)n * sizeof(QEL_TextLine));
        if (grown) {
            lines = grown;
            capacity_ = n;
            n = QEL_WrapText(font, text, width, lines, capacity_);
        } else {
            n = capacity_;
        }
    }
    count = n;
    return n;
}

bool WrappedLines::Reserve(int n)
{
    if (n <= capacity_)
        return true;
    QEL_TextLine* grown = (QEL_TextLine*)realloc(lines, (size_t)n * sizeof(QEL_TextLine));
    if (!grown)
        return false;
    lines = grown;
    capacity_ = n;
    return true;
}

namespace {

// The lines QEL_WrapText finds in text[from, to) as if the text ended at
// `to`, into out (max of them at most, max >= 2), starts as offsets into
// text. Returns how many of them are lines of the whole text, and in *next
// where the line after those starts (-1: the text ends with them). Unless
// the text is cut at `to` (cut, or `to` short of its end), every line is;
// otherwise the last one ran into the cut and is not, while those before it
// are: a line ends at '\n', or where a character does not fit, before it
// reads anything past that character.
int WrapPiece(QEL_Sprite* font, char* text, int length, int from, int to, bool cut, int width,
              QEL_TextLine* out, int max, int* next)
{
    cut = cut || to < length;
    const char kept = text[to];
    text[to] = 0;
    const int all = QEL_WrapText(font, text + from, width, out, max);
    text[to] = kept;
    int n = cut ? all - 1 : all;
    if (n > max - 1 && (cut || all > max))
        n = max - 1;  // the line after them is recorded too
    const int recorded = all < max ? all : max;
    for (int i = 0; i < recorded; ++i)
        out[i].start += from;
    *next = n < all ? out[n].start : -1;
    return n;
}

// Lines wrapped at a time, and the least text they are wrapped from (the
// edited line twice over, doubled while a line does not fit it): an edit
// usually changes a line or two, and wrapping costs what it reads.
const int kPieceLines = 32;
const int kPieceBytes = 64;

} // namespace

int WrappedLines::LineAt(int offset) const
{
    int lo = 0, hi = count - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (lines[mid].start <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo > 0 ? lo : 0;
}

bool WrappedLines::Rewrap(QEL_Sprite* font, char* text, int length, int width, int at, int delta,
                          int* first, int* oldEnd, int* newEnd)
{
    if (delta != 1 && delta != -1)
        return false;
    return Rewrap(font, text, length, width, at, delta < 0 ? 1 : 0, delta > 0 ? 1 : 0, first,
                  oldEnd, newEnd);
}

bool WrappedLines::Rewrap(QEL_Sprite* font, char* text, int length, int width, int at,
                          int removed, int inserted, int* first, int* oldEnd, int* newEnd)
{
    const int delta = inserted - removed;
    if (!text || !font || count <= 0 || removed < 0 || inserted < 0 || at < 0 ||
        at + inserted > length)
        return false;
    const int lo = LineAt(at);  // the old line holding the change
    // Back while the line before may have read what lies at `at`: it ran into
    // the change before it ended (a word that now fits it, a space that now
    // lets it break).
    QEL_TextLine piece[kPieceLines];
    int next;
    int m = lo;
    // A line ended by '\n' reads nothing past it.
    while (m > 0 && text[lines[m].start - 1] != '\n' &&
           WrapPiece(font, text, length, lines[m - 1].start, at, true, width, piece, 2, &next) < 1)
        --m;
    // Line m starts where it did; wrap on from there until a line starts
    // where an old one did, on the text past the change.
    const int agreeFrom = at + inserted;
    QEL_TextLine* fresh = 0;
    int nFresh = 0, capFresh = 0;
    int old = m;  // the first old line that may still start where a new one does
    // Enough text for the line and the next, as long as it was.
    int pos = lines[m].start, bytes = 2 * (lines[m].length + 1) + inserted + 16;
    bytes = bytes > kPieceBytes ? bytes : kPieceBytes;
    bool agreed = false;
    while (!agreed) {
        const int to = length - pos <= bytes ? length : pos + bytes;
        const int n = WrapPiece(font, text, length, pos, to, false, width, piece, kPieceLines, &next);
        if (n <= 0) {
            bytes *= 2;
            continue;
        }
        for (int i = 0; i < n && !agreed; ++i) {
            const int start = piece[i].start;
            while (old < count && lines[old].start + delta < start)
                ++old;
            if (start >= agreeFrom && old < count && lines[old].start + delta == start) {
                agreed = true;
                break;
            }
            if (nFresh == capFresh) {
                capFresh = capFresh ? 2 * capFresh : 16;
                QEL_TextLine* grown =
                    (QEL_TextLine*)realloc(fresh, (size_t)capFresh * sizeof(QEL_TextLine));
                if (!grown) {
                    free(fresh);
                    return false;
                }
                fresh = grown;
            }
            fresh[nFresh++] = piece[i];
        }
        if (agreed)
            break;
        if (next < 0) {
            old = count;  // the text ended: every old line from m on is replaced
            break;
        }
        pos = next;
    }
    const int total = m + nFresh + (count - old);
    if (!Reserve(total)) {
        free(fresh);
        return false;
    }
    memmove(lines + m + nFresh, lines + old, (size_t)(count - old) * sizeof(QEL_TextLine));
    for (int i = m + nFresh; i < total; ++i)
        lines[i].start += delta;
    if (nFresh)
        memcpy(lines + m, fresh, (size_t)nFresh * sizeof(QEL_TextLine));
    free(fresh);
    *first = m;
    *oldEnd = old;
    *newEnd = m + nFresh;
    count = total;
    return true;
}

int GlyphRise(QEL_Sprite* font)
{
    if (!font || !font->frames)
        return 0;
    int h, r;
    Metrics(font, &h, &r);
    return r;
}

int AlignOffset(int align, int boxW, int lineW)
{
    switch (align) {
    case 1: return (boxW - lineW) >> 1;
    case 2: return boxW - lineW;
    default: return 0;
    }
}

} // namespace qel_ui
