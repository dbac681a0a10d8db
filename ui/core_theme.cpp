// CUITheme: the theme file and the tiled background.
#include <qel/ui_core.h>

#include "../gfx/internal.h"

#include <stdio.h>
#include <string.h>

#include "../util/internal.h"

namespace {

// The stored colours in file order; the middles are derived, not stored.
const int kStoredColours = 5;
const int kColourBytes = 4;
const int kFileBytes = kStoredColours * kColourBytes;

void StoredFields(CUITheme* t, QEL_RGBA* fields[kStoredColours])
{
    fields[0] = &t->hiliteFirst;
    fields[1] = &t->hiliteLast;
    fields[2] = &t->normalFirst;
    fields[3] = &t->normalLast;
    fields[4] = &t->faceColor;
}

// Takes the colours from the first got bytes of a theme file, then derives
// the middles: what every loader does with the bytes it read. A short file
// still loads; a colour it does not hold in full keeps its value.
void TakeColours(CUITheme* t, const unsigned char* bytes, size_t got, SDL_Surface* surface)
{
    QEL_RGBA* fields[kStoredColours];
    StoredFields(t, fields);
    for (int i = 0; i < kStoredColours; ++i) {
        if (got < (size_t)((i + 1) * kColourBytes))
            break;
        const unsigned char* b = bytes + i * kColourBytes;
        *fields[i] = QEL_RGB(b[0], b[1], b[2], b[3]);
    }
    t->RepackColor(surface);
}

// The theme file's bytes for the stored colours.
void PutColours(CUITheme* t, unsigned char bytes[kFileBytes])
{
    QEL_RGBA* fields[kStoredColours];
    StoredFields(t, fields);
    for (int i = 0; i < kStoredColours; ++i) {
        unsigned char* b = bytes + i * kColourBytes;
        b[0] = fields[i]->r;
        b[1] = fields[i]->g;
        b[2] = fields[i]->b;
        b[3] = fields[i]->a;
    }
}

} // namespace

CUITheme::CUITheme() : background(0)
{
    QEL_RGBA none = QEL_RGB(0, 0, 0, 0);
    hiliteFirst = hiliteMiddle = hiliteLast = none;
    normalFirst = normalMiddle = normalLast = none;
    faceColor = none;
}

bool CUITheme::Load(const char* path, SDL_Surface* surface)
{
    // A directory, FIFO, socket or device is refused without waiting on it.
    FILE* f = qel_file::OpenRegularFile(path);
    if (!f)
        return false;
    unsigned char bytes[kFileBytes];
    size_t got = fread(bytes, 1, sizeof bytes, f);
    fclose(f);
    TakeColours(this, bytes, got, surface);
    return true;
}

bool CUITheme::LoadRW(SDL_RWops* src, int freesrc, SDL_Surface* surface)
{
    if (!src)
        return false;
    unsigned char bytes[kFileBytes];
    const long got = qel_stream::ReadUpTo(src, bytes, sizeof bytes);
    if (freesrc)
        SDL_RWclose(src);
    if (got < 0)
        return false;
    TakeColours(this, bytes, (size_t)got, surface);
    return true;
}

bool CUITheme::LoadMem(const void* data, size_t size, SDL_Surface* surface)
{
    if (!data && size)
        return false;
    TakeColours(this, (const unsigned char*)data, data ? size : 0, surface);
    return true;
}

bool CUITheme::Save(const char* path, SDL_Surface* surface)
{
    FILE* f = fopen(path, "wb");
    if (!f)
        return false;
    unsigned char bytes[kFileBytes];
    PutColours(this, bytes);
    // The bytes may only reach the file when it is closed, so a full disk
    // can show there rather than at the write.
    const bool written = fwrite(bytes, 1, sizeof bytes, f) == sizeof bytes;
    const bool closed = fclose(f) == 0;
    RepackColor(surface);
    return written && closed;
}

bool CUITheme::SaveRW(SDL_RWops* dst, int freedst, SDL_Surface* surface)
{
    if (!dst)
        return false;
    unsigned char bytes[kFileBytes];
    PutColours(this, bytes);
    const bool written = qel_stream::WriteAll(dst, bytes, sizeof bytes);
    const bool closed = !freedst || SDL_RWclose(dst) == 0;
    RepackColor(surface);
    return written && closed;
}

bool QEL_LoadDefaultTheme(CUITheme* theme)
{
    size_t size;
    const void* bytes = QEL_GetBuiltinFile("default.theme", &size);
    return theme && bytes && theme->LoadMem(bytes, size);
}

SDL_Surface* QEL_LoadDefaultBackground(SDL_PixelFormat* format)
{
    size_t size;
    const void* bytes = QEL_GetBuiltinFile("background.bmp", &size);
    SDL_RWops* src = bytes ? SDL_RWFromConstMem(bytes, (int)size) : 0;
    SDL_Surface* tile = src ? SDL_LoadBMP_RW(src, 1) : 0;
    if (!tile || !format)
        return tile;
    SDL_Surface* converted = SDL_ConvertSurface(tile, format, SDL_SWSURFACE);
    SDL_FreeSurface(tile);
    return converted;
}

namespace {

// r, g and b of the middle become the means of first and last; a is kept.
void Mean(QEL_RGBA* middle, QEL_RGBA first, QEL_RGBA last)
{
    middle->r = (unsigned char)(((int)first.r + (int)last.r) >> 1);
    middle->g = (unsigned char)(((int)first.g + (int)last.g) >> 1);
    middle->b = (unsigned char)(((int)first.b + (int)last.b) >> 1);
}

// Start of the tile column or row holding coordinate v: the division
// truncates toward zero, so a negative v starts at or below 0 (what lies
// further left or up is off the target anyway).
int TileStart(int v, int size)
{
    return (v / size) * size;
}

} // namespace

void CUITheme::RepackColor(SDL_Surface*)
{
    Mean(&hiliteMiddle, hiliteFirst, hiliteLast);
    Mean(&normalMiddle, normalFirst, normalLast);
}

void CUITheme::DrawBackground(SDL_Surface* target, SDL_Rect* area)
{
    if (!target || !background || background->w <= 0 || background->h <= 0)
        return;
    SDL_Rect whole;
    if (!area) {
        whole.x = 0;
        whole.y = 0;
        whole.w = (Uint16)target->w;
        whole.h = (Uint16)target->h;
        area = &whole;
    }
    const int bw = background->w, bh = background->h;
    // Only the part of the area inside the clipping rectangle is tiled: the
    // blits' 16-bit destinations could not hold a tile further out (they
    // would wrap onto the surface left of the area), and nothing lands
    // there anyway. The grid stays anchored at the origin.
    const SDL_Rect& clip = target->clip_rect;
    const int ax1 = area->x + area->w, ay1 = area->y + area->h;
    const int cx1 = clip.x + clip.w, cy1 = clip.y + clip.h;
    const int x0 = area->x > clip.x ? area->x : clip.x, y0 = area->y > clip.y ? area->y : clip.y;
    const int x1 = ax1 < cx1 ? ax1 : cx1, y1 = ay1 < cy1 ? ay1 : cy1;
    if (x1 <= x0 || y1 <= y0)
        return;
    if (qel_blit::Tile(background, target, x0, y0, x1, y1))
        return;

    for (int tx = TileStart(x0, bw); tx < x1; tx += bw) {
        for (int ty = TileStart(y0, bh); ty < y1; ty += bh) {
            int sx = x0 - tx > 0 ? x0 - tx : 0;
            int sy = y0 - ty > 0 ? y0 - ty : 0;
            int sw = (x1 - tx < bw ? x1 - tx : bw) - sx;
            int sh = (y1 - ty < bh ? y1 - ty : bh) - sy;
            if (sw <= 0 || sh <= 0)
                continue;
            SDL_Rect src, dst;
            src.x = (Sint16)sx;
            src.y = (Sint16)sy;
            src.w = (Uint16)sw;
            src.h = (Uint16)sh;
            dst.x = (Sint16)(tx + sx);
            dst.y = (Sint16)(ty + sy);
            dst.w = (Uint16)sw;
            dst.h = (Uint16)sh;
            qel_blit::Blit(background, &src, target, &dst);
        }
    }
}
