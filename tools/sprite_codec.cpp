// Encoding frames into sprite files, reading them back, and image file I/O.
#include "sprite_codec.h"

#include <qel/gfx.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#ifdef QEL_HAVE_SDL_IMAGE
#include <SDL/SDL_image.h>
#endif

#include "../sprite/internal.h"

namespace qel_tool {

namespace {

// Frames turn into a sprite file as 32-bit words, lowest byte first: EncodeSprite writes the frame
// count, then for each frame a header and the rows that EncodeRow splits into runs. ReadSprite
// goes the other way through a qel_sprite::Reader, which checks the whole file before PixelSink
// receives any pixel. LoadImage and FrameToBMP convert between the same Frame and SDL surfaces,
// with kTransparent marking see-through pixels in both directions. The file and image functions
// report failure as false plus a message in *error, while the number parsers return false alone.
void PutWord(std::string& out, Uint32 v)
{
    // Shifting instead of copying memory gives the same bytes on any host: 0x0102 goes out as 02
    // 01 00 00.
    for (int k = 0; k < 4; ++k)
        out.push_back((char)((v >> (8 * k)) & 0xFF));
}

// The runs of one row: transparent spans as one negative word, other spans
// as a count followed by one word per pixel (blue, green, red, 0).
std::vector<Uint32> EncodeRow(const Frame& f, int y)
{
    std::vector<Uint32> words;
    int x = 0;
    // Two magenta pixels followed by three others give five words: -2, 3 and the three pixels. A
    // row of width 0 gives none.
    while (x < f.w) {
        int end = x;
        bool clear = f.At(x, y) == kTransparent;
        // The first test compares the pixel at x with itself, so a run covers at least one pixel
        // and the outer loop advances.
        while (end < f.w && (f.At(end, y) == kTransparent) == clear)
            ++end;
        if (clear) {
            words.push_back((Uint32)(-(Sint32)(end - x)));
        } else {
            words.push_back((Uint32)(end - x));
            for (int i = x; i < end; ++i)
                words.push_back(f.At(i, y) & 0xFFFFFF);
        }
        x = end;
    }
    return words;
}

// Stores decoded pixels in row y of f, whose pixels must already be sized. Positions it is not
// called for keep their earlier value.
struct PixelSink {
    Frame* f;
    int y;
    void operator()(int x, Uint8 r, Uint8 g, Uint8 b) const
    {
        f->pixels[(size_t)y * f->w + x] = ((Uint32)r << 16) | ((Uint32)g << 8) | b;
    }
};

// What the commands that read sprites tell the user to raise a limit with.
std::string LimitHint(qel_sprite::Error e)
{
    // Errors that no option can lift give an empty string, so callers append the result without
    // testing it.
    switch (e) {
    case qel_sprite::kFileTooLarge:
    case qel_sprite::kSpriteTooLarge:
        return " (see --max-total-pixels)";
    case qel_sprite::kFrameTooLarge:
        return " (see --max-frame-pixels)";
    case qel_sprite::kTooManyForLimit:
        return " (see --max-frames)";
    default:
        return "";
    }
}

// Says what is wrong with a frame of the file, and where.
bool Refused(const char* path, const qel_sprite::Reader& reader, Uint32 frame,
             qel_sprite::Error e, std::string* error)
{
    char where[64];
    // A negative row means that the error belongs to the frame as a whole.
    if (reader.ErrorRow() >= 0)
        snprintf(where, sizeof where, "frame %u, row %d", (unsigned)frame, reader.ErrorRow());
    else
        snprintf(where, sizeof where, "frame %u", (unsigned)frame);
    *error = std::string(path) + ": " + where + ": " + qel_sprite::ErrorText(e) + LimitHint(e);
    // The constant result lets callers report and fail in one return statement.
    return false;
}

std::string SdlError(const char* what, const char* path)
{
    return std::string(what) + " '" + path + "': " + SDL_GetError();
}

} // namespace

std::string EncodeSprite(const std::vector<Frame>& frames)
{
    std::string out;
    PutWord(out, (Uint32)frames.size());
    for (const Frame& f : frames) {
        // The rows are built apart because the header before them starts with the block's size,
        // known only once they are encoded.
        std::string rows;
        for (int y = 0; y < f.h; ++y) {
            std::vector<Uint32> words = EncodeRow(f, y);
            // The count leaves itself out: a row of five words takes 24 bytes with it.
            PutWord(rows, (Uint32)words.size());
            for (Uint32 w : words)
                PutWord(rows, w);
        }
        PutWord(out, (Uint32)(qel_sprite::kHeaderBytes + rows.size()));
        PutWord(out, (Uint32)f.w);
        PutWord(out, (Uint32)f.h);
        PutWord(out, f.info);
        // A negative hot spot keeps its bit pattern as an unsigned word, and ReadSprite casts it
        // back.
        PutWord(out, (Uint32)f.hotX);
        PutWord(out, (Uint32)f.hotY);
        out += rows;
    }
    return out;
}

bool ReadSprite(const char* path, std::vector<Frame>* frames, std::string* error, long* trailing,
                const QEL_SpriteLimits* limits, std::vector<QEL_GlyphRange>* ranges)
{
    // Frames decoded before a later failure stay in the vector, so only the return value tells
    // whether it is complete.
    frames->clear();
    if (ranges)
        ranges->clear();
    struct stat st;
    // Opening a directory for reading can succeed on some systems, hence the separate test. When
    // stat itself fails, Open below reports the cause.
    if (stat(path, &st) == 0 && S_ISDIR(st.st_mode)) {
        *error = std::string("'") + path + "' is a directory";
        return false;
    }
    qel_sprite::Reader reader(limits);
    qel_sprite::Error e = reader.Open(path);
    // Every frame is checked, the limits first, before any is decoded.
    if (e == qel_sprite::kOk && (e = reader.CheckAll()) != qel_sprite::kOk) {
        // These errors concern the table after the frames, so no frame number is named.
        if (e == qel_sprite::kTruncatedTable || e == qel_sprite::kBadRanges ||
            e == qel_sprite::kRangeFrame) {
            *error = std::string(path) + ": code point table: " + qel_sprite::ErrorText(e);
            return false;
        }
        return Refused(path, reader, reader.ErrorFrame(), e, error);
    }
    // Only a failure of Open gets here, as those of CheckAll have returned above.
    if (e != qel_sprite::kOk) {
        if (e == qel_sprite::kCannotOpen)
            *error = std::string("cannot open '") + path + "': " + strerror(errno);
        else if (e == qel_sprite::kReadFailed)
            *error = std::string("cannot read '") + path + "': " + strerror(errno);
        else
            *error = std::string(path) + ": " + qel_sprite::ErrorText(e) + LimitHint(e);
        return false;
    }
    for (Uint32 i = 0; i < reader.Count(); ++i) {
        qel_sprite::FrameData d;
        e = reader.Next(&d);
        if (e != qel_sprite::kOk)
            return Refused(path, reader, i, e, error);
        Frame f;
        f.w = d.w;
        f.h = d.h;
        f.info = d.info;
        f.hotX = (Sint32)d.hotX;
        f.hotY = (Sint32)d.hotY;
        // Starting fully transparent means that the sink has to write only the pixels it is given.
        f.pixels.assign((size_t)f.w * f.h, kTransparent);
        d.ForEachRow([&](int y, const Uint8* words, Uint32 c) {
            PixelSink sink = {&f, y};
            return qel_sprite::WalkRow(words, c, d.w, sink);
        });
        frames->push_back(f);
    }
    if (ranges && reader.Ranges())
        ranges->assign(reader.Ranges(), reader.Ranges() + reader.NbRanges());
    // Remaining still includes the table here, so its size is taken off: 12 bytes left with a
    // table of 8 give 4.
    if (trailing)
        *trailing = (long)(reader.Remaining() - reader.TableSize());
    return true;
}

bool LoadImage(const char* path, Frame* frame, std::string* error)
{
    FILE* probe = fopen(path, "rb");
    if (!probe) {
        *error = std::string("cannot open '") + path + "': " + strerror(errno);
        return false;
    }
    char magic[2] = {0, 0};
    size_t got = fread(magic, 1, 2, probe);
    fclose(probe);
    // The content decides, not the file name, and a file shorter than two bytes is not taken for a
    // BMP.
    bool bmp = got == 2 && magic[0] == 'B' && magic[1] == 'M';

    SDL_Surface* s = 0;
    if (bmp) {
        s = SDL_LoadBMP(path);
    } else {
#ifdef QEL_HAVE_SDL_IMAGE
        s = IMG_Load(path);
#else
        *error = std::string("cannot read '") + path +
                 "': not a BMP file (this qel reads PNG only when built with SDL_image)";
        return false;
#endif
    }
    if (!s) {
        *error = SdlError("cannot read image", path);
        return false;
    }
    // SDL 1.2 gives a BMP that declares a height of INT_MIN (top-down rows,
    // whose count -INT_MIN does not exist) that height.
    if (s->w <= 0 || s->h <= 0) {
        char size[64];
        snprintf(size, sizeof size, "%d x %d", s->w, s->h);
        *error = std::string("cannot use '") + path + "': size " + size +
                 " (width and height must be 1 or more)";
        SDL_FreeSurface(s);
        return false;
    }
    if (s->format->BytesPerPixel < 1 || s->format->BytesPerPixel > 4 ||
        s->w > qel_sprite::kMaxSide || s->h > qel_sprite::kMaxSide) {
        *error = std::string("cannot use '") + path + "': unsupported pixel size or too large";
        SDL_FreeSurface(s);
        return false;
    }
    bool keyed = (s->flags & SDL_SRCCOLORKEY) != 0;
    bool alpha = s->format->Amask != 0;
    frame->w = s->w;
    frame->h = s->h;
    frame->pixels.assign((size_t)s->w * s->h, kTransparent);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 v = qel_pixel::Load(qel_pixel::Address(s, x, y), s->format);
            Uint8 r, g, b, a;
            SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
            // The key is compared with the raw pixel value, so in a paletted picture only the
            // keyed index matches, not another entry of equal colour. Alpha 127 is skipped and 128
            // is kept.
            if ((keyed && v == s->format->colorkey) || (alpha && a < 128))
                continue;
            // A magenta pixel needs no test, since its stored value equals kTransparent.
            frame->pixels[(size_t)y * s->w + x] = ((Uint32)r << 16) | ((Uint32)g << 8) | b;
        }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool EncodeBMP(SDL_Surface* s, const char* path, std::string* bytes, std::string* error)
{
    // SDL writes into a buffer that holds any header and palette and rows of
    // up to 4 bytes per pixel; the file ends where its writing stopped.
    const size_t headerRoom = 2048;
    // A 3 x 2 surface gets 2048 + 12 * 2 = 2072 bytes.
    size_t capacity = headerRoom + (((size_t)s->w * 4 + 3) & ~(size_t)3) * (size_t)s->h;
    std::vector<char> buffer(capacity);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), (int)capacity);
    if (!rw) {
        *error = SdlError("cannot make a picture for", path);
        return false;
    }
    // The 0 keeps the stream open after saving, so that its position can still be asked for before
    // it is closed.
    bool ok = SDL_SaveBMP_RW(s, rw, 0) == 0;
    int end = SDL_RWtell(rw);
    SDL_RWclose(rw);
    // A completely full buffer counts as failure too, because it cannot be told from output that
    // was cut short.
    if (!ok || end <= 0 || (size_t)end >= capacity) {
        *error = SdlError("cannot make a picture for", path);
        return false;
    }
    bytes->assign(buffer.data(), (size_t)end);
    return true;
}

bool FrameToBMP(const Frame& f, const char* path, std::string* bytes, std::string* error)
{
    // Without an alpha mask magenta stays an ordinary colour in the file, which LoadImage turns
    // back into transparent.
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, f.w, f.h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    if (!s) {
        *error = SdlError("cannot make a picture for", path);
        return false;
    }
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            Uint32 c = f.At(x, y);
            QEL_SetPixel(s, x, y, (Uint8)(c >> 16), (Uint8)(c >> 8), (Uint8)c);
        }
    bool ok = EncodeBMP(s, path, bytes, error);
    SDL_FreeSurface(s);
    return ok;
}

bool ParseInt(const char* text, long lo, long hi, long* out)
{
    // strtol would give 0 for empty text without reporting an error.
    if (!text || !*text)
        return false;
    char* end = 0;
    // strtol sets errno on overflow but does not clear it, so an old value would reject a good
    // number.
    errno = 0;
    long v = strtol(text, &end, 10);
    // Text left after the digits fails, as in "12x".
    if (errno || *end || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

bool ParsePair(const char* text, long lo, long hi, long* a, long* b)
{
    if (!text)
        return false;
    const char* comma = strchr(text, ',');
    if (!comma)
        return false;
    std::string first(text, comma);
    // With "3,4,5" the second part is "4,5", which ParseInt refuses at the comma. By then *a has
    // already been set.
    return ParseInt(first.c_str(), lo, hi, a) && ParseInt(comma + 1, lo, hi, b);
}

} // namespace qel_tool
