// Loading, freeing and drawing sprite frames.
#include <qel/sprite.h>

#include <stdlib.h>
#include <string.h>

#include <new>

#include "../gfx/internal.h"
#include "palette_map.h"
#include "sprite_file.h"
#include "glyphs.h"

namespace {

// Paints decoded pixels into a frame surface with QEL_SetPixel: the plain form.
struct SurfacePaint {
    SDL_Surface* s;
    int y;
    void operator()(int x, Uint8 r, Uint8 g, Uint8 b) const { QEL_SetPixel(s, x, y, r, g, b); }
};

// SDL_MapRGB of a format without palette (MapDirect of the layout plans),
// one table per component: the value is r_[r] | g_[g] | b_[b].
struct MapTables {
    Uint32 r[256], g[256], b[256];
    Uint32 rmask, gmask, bmask, amask;  // the format they were built for

    static bool Fits(const SDL_PixelFormat* f)
    {
        return !f->palette && f->BytesPerPixel >= 2 && f->BytesPerPixel <= 4 &&
               f->Rloss <= 8 && f->Gloss <= 8 && f->Bloss <= 8 && f->Rshift < 32 &&
               f->Gshift < 32 && f->Bshift < 32;
    }
    bool BuiltFor(const SDL_PixelFormat* f) const
    {
        return rmask == f->Rmask && gmask == f->Gmask && bmask == f->Bmask && amask == f->Amask;
    }
    void Build(const SDL_PixelFormat* f)
    {
        for (Uint32 i = 0; i < 256; ++i) {
            r[i] = ((i >> f->Rloss) << f->Rshift) | f->Amask;
            g[i] = (i >> f->Gloss) << f->Gshift;
            b[i] = (i >> f->Bloss) << f->Bshift;
        }
        rmask = f->Rmask;
        gmask = f->Gmask;
        bmask = f->Bmask;
        amask = f->Amask;
    }
};

// The stores of QEL_SetPixel on a row that lies on the surface, without its
// tests and its call to SDL.
template <int kBpp>
struct TablePaint {
    Uint8* row;
    const MapTables* map;
    qel_pixel::SizedStore<kBpp> store;
    void operator()(int x, Uint8 r, Uint8 g, Uint8 b) const
    {
        store(row + x * kBpp, map->r[r] | map->g[g] | map->b[b]);
    }
};

// SDL_MapRGB on a palette searches it for the nearest colour, once per call.
// A sprite repeats few colours, so each answer is kept here; past a few
// dozen colours the map finds the same entries among a few.
class PaletteCache {
public:
    PaletteCache() : searches_(0), exact_(false) { memset(keys_, 0, sizeof keys_); }
    Uint8 Map(SDL_PixelFormat* f, Uint8 r, Uint8 g, Uint8 b)
    {
        const Uint32 key = kFilled | (Uint32)r << 16 | (Uint32)g << 8 | b;
        const unsigned slot = (key * 2654435761u) >> (32 - kSlotBits);
        if (keys_[slot] != key) {
            keys_[slot] = key;
            index_[slot] = Search(f, r, g, b);
        }
        return index_[slot];
    }

private:
    static const int kSlotBits = 12;
    static const Uint32 kFilled = 1u << 24;
    static const int kSearchesBeforeMap = 64;  // the map costs a few searches to set up

    Uint8 Search(SDL_PixelFormat* f, Uint8 r, Uint8 g, Uint8 b)
    {
        if (searches_ < kSearchesBeforeMap) {
            ++searches_;
            return (Uint8)SDL_MapRGB(f, r, g, b);
        }
        if (searches_ == kSearchesBeforeMap) {
            ++searches_;
            exact_ = map_.Take(f);
        }
        return exact_ ? map_.Map(r, g, b) : (Uint8)SDL_MapRGB(f, r, g, b);
    }

    Uint32 keys_[1 << kSlotBits];
    Uint8 index_[1 << kSlotBits];
    int searches_;
    bool exact_;
    qel_sprite::PaletteMap map_;
};

struct PalettePaint {
    Uint8* row;
    SDL_PixelFormat* f;
    PaletteCache* cache;
    void operator()(int x, Uint8 r, Uint8 g, Uint8 b) const { row[x] = cache->Map(f, r, g, b); }
};

// Decodes every row of the frame into s, makePaint(row, y) giving each
// row's painter. False at the first row whose runs do not cover the width:
// the reader leaves that check to this walk.
template <typename MakePaint>
bool PaintRows(const qel_sprite::FrameData& f, SDL_Surface* s, MakePaint makePaint)
{
    return f.ForEachRow([&](int y, const Uint8* words, Uint32 c) {
        return qel_sprite::WalkRow(words, c, f.w,
                                   makePaint((Uint8*)s->pixels + y * (int)s->pitch, y));
    });
}

// Paints the decoded frames of one load into their surfaces, each pixel
// exactly as QEL_SetPixel would paint it. Every frame of a load has the same
// format, and an 8-bit one the same copy of the format's palette, so the
// tables and the palette cache serve them all.
class FramePainter {
public:
    FramePainter() : built_(false), cache_(0) {}
    ~FramePainter() { delete cache_; }

    bool Paint(const qel_sprite::FrameData& f, SDL_Surface* s)
    {
        SDL_PixelFormat* fmt = s->format;
        const bool direct = qel_blit::kFastPaths && s->pixels && !SDL_MUSTLOCK(s);
        if (direct && MapTables::Fits(fmt)) {
            if (!built_ || !map_.BuiltFor(fmt)) {
                map_.Build(fmt);
                built_ = true;
            }
            const MapTables* m = &map_;
            switch (fmt->BytesPerPixel) {
            case 2: {
                const qel_pixel::SizedStore<2> store(fmt);
                return PaintRows(f, s,
                                 [&](Uint8* row, int) { return TablePaint<2>{row, m, store}; });
            }
            case 3: {
                const qel_pixel::SizedStore<3> store(fmt);
                return PaintRows(f, s,
                                 [&](Uint8* row, int) { return TablePaint<3>{row, m, store}; });
            }
            default: {
                const qel_pixel::SizedStore<4> store(fmt);
                return PaintRows(f, s,
                                 [&](Uint8* row, int) { return TablePaint<4>{row, m, store}; });
            }
            }
        }
        if (direct && fmt->palette && fmt->BytesPerPixel == 1) {
            if (!cache_)
                cache_ = new (std::nothrow) PaletteCache;
            if (cache_) {
                PaletteCache* c = cache_;
                return PaintRows(f, s, [&](Uint8* row, int) { return PalettePaint{row, fmt, c}; });
            }
        }
        return PaintRows(f, s, [&](Uint8*, int y) { return SurfacePaint{s, y}; });
    }

private:
    bool built_;
    MapTables map_;
    PaletteCache* cache_;

    FramePainter(const FramePainter&);
    FramePainter& operator=(const FramePainter&);
};

// Builds the colour-keyed surface of one checked frame in the given format;
// null when SDL cannot make it or a row's runs do not cover the width.
SDL_Surface* MakeFrameSurface(const qel_sprite::FrameData& f, SDL_PixelFormat* format,
                              FramePainter* painter)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SRCCOLORKEY | SDL_SRCALPHA, f.w, f.h,
                                          format->BitsPerPixel, format->Rmask, format->Gmask,
                                          format->Bmask, format->Amask);
    if (!s)
        return 0;
    SDL_SetColorKey(s, SDL_SRCCOLORKEY, SDL_MapRGB(format, 255, 0, 255));
    // An 8-bit frame takes the format's colours before any pixel is mapped.
    if (format->BitsPerPixel == 8 && format->palette && s->format->palette) {
        int n = format->palette->ncolors;
        if (n > s->format->palette->ncolors)
            n = s->format->palette->ncolors;
        SDL_SetColors(s, format->palette->colors, 0, n);
    }
    if (!painter->Paint(f, s)) {
        SDL_FreeSurface(s);
        return 0;
    }
    return s;
}

void FreeTable(QEL_SpriteFrame* table, Uint32 n)
{
    for (Uint32 i = 0; i < n; ++i)
        SDL_FreeSurface(table[i].surface);
    free(table);
}

// Sets the alpha bits of every pixel of a frame with an alpha channel: a for
// its colours, keyA for its key pixels.
void SetAlphaBits(SDL_Surface* s, Uint8 a, Uint8 keyA)
{
    SDL_PixelFormat* f = s->format;
    const Uint32 key = f->colorkey & ~f->Amask;
    const Uint32 on = ((Uint32)(a >> f->Aloss) << f->Ashift) & f->Amask;
    const Uint32 keyOn = ((Uint32)(keyA >> f->Aloss) << f->Ashift) & f->Amask;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8* p = qel_pixel::Address(s, x, y);
            Uint32 v = qel_pixel::Load(p, f) & ~f->Amask;
            qel_pixel::Store(p, f, v | (v == key ? keyOn : on));
        }
}

// Per-surface alpha setting and blit shared by the three display operations.
// SDL ignores both the per-surface alpha and the colour key of a surface with
// an alpha channel, so for such frames the translucency goes into the pixels'
// alpha (0 on key pixels), and the next opaque draw makes them opaque again.
bool Blit(QEL_Sprite* sprite, SDL_Surface* dst, short x, short y, unsigned int frame,
          SDL_Rect* src, Uint32 alphaFlag, Uint8 alpha)
{
    if (frame >= sprite->count && !qel_sprite::DecodePending(sprite, frame))
        return false;
    QEL_SpriteFrame& f = sprite->frames[frame];
    SDL_Rect to;
    // Computed in 16 bits, as signed 16-bit positions.
    to.x = (Sint16)(Uint16)(x - f.hotX);
    to.y = (Sint16)(Uint16)(y - f.hotY);
    to.w = src ? src->w : (Uint16)f.surface->w;
    to.h = src ? src->h : (Uint16)f.surface->h;
    if (f.surface->format->Amask) {
        if (alphaFlag) {
            SetAlphaBits(f.surface, alpha, 0);
            alpha = SDL_ALPHA_OPAQUE;
        } else if (f.surface->flags & SDL_SRCALPHA) {
            SetAlphaBits(f.surface, SDL_ALPHA_OPAQUE, SDL_ALPHA_OPAQUE);
        }
    }
    SDL_SetAlpha(f.surface, alphaFlag, alpha);
    return qel_blit::Blit(f.surface, src, dst, &to) == 0;
}

// Decodes the next frame of a reader into *f; false when the reader or SDL fails.
bool DecodeFrame(qel_sprite::Reader* reader, SDL_PixelFormat* format, FramePainter* painter,
                 QEL_SpriteFrame* f)
{
    qel_sprite::FrameData data;
    SDL_Surface* s = 0;
    if (reader->Next(&data, qel_sprite::kRunsCheckedByWalk) != qel_sprite::kOk ||
        !(s = MakeFrameSurface(data, format, painter)))
        return false;
    f->info = (unsigned short)data.info;
    f->hotX = (unsigned short)data.hotX;
    f->hotY = (unsigned short)data.hotY;
    f->surface = s;
    return true;
}

// Frames a font with this table decodes at once: those of its ASCII code
// points (the first frame at least); the others wait for their first use.
Uint32 FramesAtLoad(const QEL_GlyphRange* ranges, Uint32 n, Uint32 frames)
{
    Uint32 need = frames ? 1 : 0;
    for (Uint32 r = 0; r < n && ranges[r].first < 128; ++r) {
        const Uint32 last = ranges[r].last < 127 ? ranges[r].last : 127;
        if (ranges[r].frame + (last - ranges[r].first) + 1 > need)
            need = ranges[r].frame + (last - ranges[r].first) + 1;
    }
    return need;
}

// What a font keeps of its file to decode the rest later: the blocks from
// the reader's position on, in bytes that stay (the built-in fonts'), in the
// bytes the reader read (taken from it), or else copied.
qel_sprite::PendingFrames* KeepPending(qel_sprite::Reader* reader, size_t at, const Uint8* bytes,
                                       bool bytesStay, Uint32 total, SDL_PixelFormat* format)
{
    qel_sprite::PendingFrames* p =
        (qel_sprite::PendingFrames*)calloc(1, sizeof(qel_sprite::PendingFrames));
    if (!p)
        return 0;
    p->size = reader->FileSize() - at;
    p->total = total;
    p->format = *format;
    p->format.palette = 0;
    bool ok = true;
    if (format->palette) {
        const int nc = format->palette->ncolors;
        p->palette.ncolors = nc;
        p->palette.colors = (SDL_Color*)malloc((size_t)(nc > 0 ? nc : 1) * sizeof(SDL_Color));
        ok = p->palette.colors != 0;
        if (ok) {
            memcpy(p->palette.colors, format->palette->colors, (size_t)nc * sizeof(SDL_Color));
            p->format.palette = &p->palette;
        }
    }
    if (ok && bytesStay) {
        p->data = bytes + at;
    } else if (ok && (p->owned = reader->TakeBytes()) != 0) {
        p->data = p->owned + at;
    } else if (ok && (p->owned = (Uint8*)malloc(p->size ? p->size : 1)) != 0) {
        memcpy(p->owned, bytes + at, p->size);
        p->data = p->owned;
    } else {
        ok = false;
    }
    if (!ok) {
        qel_sprite::FreePending(p);
        return 0;
    }
    return p;
}

// Decodes every frame of an opened reader into sprite (with a code point
// table: the frames of its ASCII code points, the others kept for later); the
// sprite changes only when the whole file is read and checked. bytes are the
// file's when the reader works on the caller's, bytesStay when they outlive
// the sprite.
bool LoadFrames(QEL_Sprite* sprite, qel_sprite::Reader* reader, qel_sprite::Error opened,
                SDL_PixelFormat* format, const void* bytes = 0, bool bytesStay = false)
{
    // Every frame (and the table) is checked against the limits and for
    // damage before any memory is spent on the first one.
    if (opened != qel_sprite::kOk || !format || reader->CheckAll() != qel_sprite::kOk)
        return false;
    const Uint32 n = reader->Count();
    // The plain build's file reading meets the table only after the frames,
    // and decodes them all.
    const Uint32 now =
        reader->Ranges() ? FramesAtLoad(reader->Ranges(), reader->NbRanges(), n) : n;
    QEL_SpriteFrame* table = 0;
    if (n) {
        table = (QEL_SpriteFrame*)calloc(now, sizeof *table);
        if (!table)
            return false;
    }
    FramePainter painter;
    for (Uint32 i = 0; i < now; ++i)
        if (!DecodeFrame(reader, format, &painter, &table[i])) {
            FreeTable(table, i);
            return false;
        }
    QEL_Sprite next;
    next.frames = table;
    next.count = now;
    bool ok = reader->ReadTable() == qel_sprite::kOk;
    if (ok && reader->Ranges()) {
        next.nbRanges = reader->NbRanges();
        next.ranges = reader->TakeRanges();
        ok = qel_sprite::BuildGlyphIndex(&next);
        if (ok && now < n) {
            // The frames kept have their runs checked now, as decoding
            // would: a file is taken or refused whole at its load.
            const size_t at = reader->Position();
            for (Uint32 i = now; ok && i < n; ++i) {
                qel_sprite::FrameData data;
                ok = reader->Next(&data, qel_sprite::kCheckRuns) == qel_sprite::kOk;
            }
            next.glyphIndex->pending =
                ok ? KeepPending(reader, at, (const Uint8*)bytes, bytesStay, n, format) : 0;
            ok = next.glyphIndex->pending != 0;
        }
    }
    if (!ok) {
        qel_sprite::FreeGlyphRanges(&next);
        FreeTable(table, now);
        return false;
    }
    // The old table belongs to the frames it came with.
    qel_sprite::FreeGlyphRanges(sprite);
    sprite->frames = next.frames;
    sprite->count = next.count;
    sprite->ranges = next.ranges;
    sprite->nbRanges = next.nbRanges;
    sprite->glyphIndex = next.glyphIndex;
    return true;
}

} // namespace

namespace qel_sprite {

bool DecodePending(QEL_Sprite* font, Uint32 frame)
{
    PendingFrames* p = font->glyphIndex ? font->glyphIndex->pending : 0;
    if (frame < font->count)
        return true;
    if (!p || frame >= p->total)
        return false;
    // Decoded in runs of frames: a text's next letters are often near.
    const Uint32 kRun = 64;
    const Uint32 upTo = p->total - frame > kRun ? frame + kRun : p->total;
    QEL_SpriteFrame* grown = (QEL_SpriteFrame*)realloc(font->frames, upTo * sizeof *grown);
    if (!grown)
        return false;
    font->frames = grown;
    Reader reader;
    reader.Resume(p->data, p->size, p->total - font->count);
    FramePainter painter;
    size_t used = 0;
    while (font->count < upTo && DecodeFrame(&reader, &p->format, &painter, &font->frames[font->count])) {
        ++font->count;
        used = reader.Position();
    }
    p->data += used;
    p->size -= used;
    if (font->count == p->total) {
        FreePending(p);
        font->glyphIndex->pending = 0;
    }
    return frame < font->count;
}

} // namespace qel_sprite

bool QEL_Sprite::Load(const char* filename, SDL_PixelFormat* format)
{
    return Load(filename, format, 0);
}

bool QEL_Sprite::Load(const char* filename, SDL_PixelFormat* format,
                      const QEL_SpriteLimits* limits)
{
    if (!filename || !format)
        return false;
    qel_sprite::Reader reader(limits);
    return LoadFrames(this, &reader, reader.Open(filename), format);
}

bool QEL_Sprite::LoadRW(SDL_RWops* src, int freesrc, SDL_PixelFormat* format)
{
    return LoadRW(src, freesrc, format, 0);
}

bool QEL_Sprite::LoadRW(SDL_RWops* src, int freesrc, SDL_PixelFormat* format,
                        const QEL_SpriteLimits* limits)
{
    if (!src)
        return false;
    bool loaded = false;
    if (format) {
        qel_sprite::Reader reader(limits);
        loaded = LoadFrames(this, &reader, reader.Open(src, QEL_MAX_STREAM_BYTES), format);
    }
    if (freesrc)
        SDL_RWclose(src);
    return loaded;
}

bool QEL_Sprite::LoadMem(const void* data, size_t size, SDL_PixelFormat* format)
{
    return LoadMem(data, size, format, 0);
}

bool QEL_Sprite::LoadMem(const void* data, size_t size, SDL_PixelFormat* format,
                         const QEL_SpriteLimits* limits)
{
    if (!data && size)
        return false;
    qel_sprite::Reader reader(limits);
    return LoadFrames(this, &reader, reader.Open(data, size), format, data);
}

namespace {

bool LoadBuiltinFont(const char* name, QEL_Sprite* font, SDL_PixelFormat* format)
{
    size_t size;
    const void* bytes = QEL_GetBuiltinFile(name, &size);
    if (!font || !bytes)
        return false;
    // The built-in bytes are static: the font decodes its other frames from
    // them when they are first drawn.
    qel_sprite::Reader reader;
    return LoadFrames(font, &reader, reader.Open(bytes, size), format, bytes, true);
}

} // namespace

bool QEL_LoadDefaultFont(QEL_Sprite* font, SDL_PixelFormat* format)
{
    return LoadBuiltinFont("font.spr", font, format);
}

bool QEL_LoadSmallFont(QEL_Sprite* font, SDL_PixelFormat* format)
{
    return LoadBuiltinFont("font-small.spr", font, format);
}

void QEL_Sprite::FreeFrames()
{
    // A sprite with no frames frees nothing: its table, if a caller set
    // one, is not ours.
    if (count)
        FreeTable(frames, count);
    frames = 0;
    count = 0;
    qel_sprite::FreeGlyphRanges(this);
}

bool QEL_Sprite::Display(SDL_Surface* dst, short x, short y, unsigned int frame)
{
    return Blit(this, dst, x, y, frame, 0, 0, 0);
}

bool QEL_Sprite::DisplayClipped(SDL_Surface* dst, short x, short y, unsigned short w,
                                unsigned short h, unsigned int frame)
{
    SDL_Rect src = {0, 0, w, h};
    return Blit(this, dst, x, y, frame, &src, 0, 0);
}

bool QEL_Sprite::DisplayAlpha(SDL_Surface* dst, short x, short y, unsigned int frame,
                              unsigned char alpha)
{
    return Blit(this, dst, x, y, frame, 0, SDL_SRCALPHA, alpha);
}
