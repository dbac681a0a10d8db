/// \file
/// qel sprites and bitmap text.
///
/// ~~~
///   [SECTION] Limits
///     QEL_MAX_STREAM_BYTES ......... the most LoadRW reads from a stream of unknown size
///     QEL_SPRITE_MAX_FRAME_PIXELS,
///     QEL_SPRITE_MAX_TOTAL_PIXELS,
///     QEL_SPRITE_MAX_FRAMES ........ default bounds on what one load may decode to
///   [SECTION] Load limits
///     QEL_SpriteLimits ............. those bounds for one load, raised or lowered
///     QEL_SpriteMaxBytes ........... the longest file or stream a load takes
///   [SECTION] Sprite
///     QEL_SpriteFrame .............. one decoded frame: info, hot spot, surface
///     QEL_Sprite ................... a frame table loaded from a sprite file
///       Load, LoadRW, LoadMem ...... decode a file, an SDL stream or bytes in memory
///       FreeFrames ................. release every frame
///       GetW, GetFrameSurface,
///       GetNbFrames ................ inline accessors (no range check)
///       Display, DisplayClipped,
///       DisplayAlpha ............... blit a frame at its hot spot
///   [SECTION] Text
///     QEL_GlyphRange,
///     QEL_SetGlyphRanges,
///     QEL_GlyphFrame ............... a font's code point table, a code point's frame
///     QEL_DecodeAllFrames .......... the frames a font with a table keeps for first use
///     QEL_DisplayText,
///     QEL_DisplayTextCenter,
///     QEL_GetTextWidth ............. text with a sprite font (frame k = code 32 + k)
///     QEL_GetTextWidthN ............ the width of the first n bytes of a text
///     QEL_TextLine, QEL_WrapText ... a text broken into lines that fit a width
///   [SECTION] Built-in fonts
///     QEL_LoadDefaultFont,
///     QEL_LoadSmallFont ............ the built-in fonts, decoded without any file
/// ~~~
///
/// The shipped looks (the two fonts, the themes and the background tile) are
/// built into the library from the same files that are installed in
/// share/qel, so a program can draw with them without finding any file; the
/// installed files stay for programs that load them by path.
#ifndef QEL_SPRITE_H
#define QEL_SPRITE_H

#include <qel/gfx.h>
#include <qel/util.h>  // QEL_GetBuiltinFile, the built-in files the fonts come from

// ---------------------------------------------------------------------------
// [SECTION] Limits
// ---------------------------------------------------------------------------

/// The most bytes QEL_Sprite::LoadRW reads from a stream that cannot tell its
/// size (64 MiB); a longer one is refused.
const size_t QEL_MAX_STREAM_BYTES = 64u * 1024u * 1024u;

/// Default bound on the pixels (width x height) of one decoded frame:
/// 16 777 216, a 4096 x 4096 frame (64 MiB at 32 bits per pixel). The
/// largest glyph of a shipped font has a few hundred.
const Uint32 QEL_SPRITE_MAX_FRAME_PIXELS = 4096u * 4096u;
/// Default bound on the pixels of all frames of one sprite together:
/// 67 108 864, four such frames (256 MiB at 32 bits per pixel).
const Uint32 QEL_SPRITE_MAX_TOTAL_PIXELS = 4u * 4096u * 4096u;
/// Default bound on the number of frames of one sprite: 65 536. Every frame
/// costs a surface even when it has no pixels.
const Uint32 QEL_SPRITE_MAX_FRAMES = 65536u;

// ---------------------------------------------------------------------------
// [SECTION] Load limits
// ---------------------------------------------------------------------------

/// What one load may decode to. A sprite file is small for what it shows (a
/// transparent run of a whole row is one word), so a file of a few hundred
/// kilobytes can declare gigabytes of frames; these bounds are checked
/// against the sizes the file declares, for every frame, before any frame
/// surface is allocated, and a sprite over any of them is refused. The
/// defaults hold every real sprite and font with room to spare; a program
/// that loads larger pictures raises them for that load only. There is no
/// global setting.
struct QEL_SpriteLimits {
    Uint32 maxFramePixels;  ///< most pixels of one frame (width x height)
    Uint32 maxTotalPixels;  ///< most pixels of all the frames together
    Uint32 maxFrames;       ///< most frames

    /// The defaults: QEL_SPRITE_MAX_FRAME_PIXELS, QEL_SPRITE_MAX_TOTAL_PIXELS
    /// and QEL_SPRITE_MAX_FRAMES.
    QEL_SpriteLimits()
        : maxFramePixels(QEL_SPRITE_MAX_FRAME_PIXELS), maxTotalPixels(QEL_SPRITE_MAX_TOTAL_PIXELS),
          maxFrames(QEL_SPRITE_MAX_FRAMES)
    {
    }
};

/// The longest sprite file, or stream, that a load under these limits (null:
/// the defaults) takes, in bytes, worked out in 64 bits:
///
///     4 + 8 * maxTotalPixels + 24 * maxFrames + 1 048 576
///
/// 4 for the frame count; 8 for every pixel allowed (a run word and a pixel
/// word each), where "every pixel allowed" means maxTotalPixels, all the
/// frames together (maxFramePixels does not enter); 24 for the header of
/// every frame allowed; 1 MiB for the row word counts and bytes the loader
/// ignores. The result is never more than the largest block a process can
/// allocate (SIZE_MAX / 2). Limits 1, 1, 1 give 1 048 612; the defaults
/// 539 492 356 (about 514 MiB). Longer files are refused before anything is
/// read.
size_t QEL_SpriteMaxBytes(const QEL_SpriteLimits* limits);

// ---------------------------------------------------------------------------
// [SECTION] Sprite
// ---------------------------------------------------------------------------

/// One frame of a sprite.
struct QEL_SpriteFrame {
    unsigned short info;   ///< caller's value from the file, not interpreted
    unsigned short hotX;   ///< hot spot column: drawing at x puts the left edge at x - hotX
    unsigned short hotY;   ///< hot spot row: drawing at y puts the top edge at y - hotY
    SDL_Surface* surface;  ///< the decoded frame, colour-keyed on magenta, owned
};

/// Consecutive code points whose glyphs are consecutive frames of a font:
/// code point first + i is drawn with frame frame + i, for first + i <= last.
struct QEL_GlyphRange {
    Uint32 first;  ///< first code point
    Uint32 last;   ///< last code point, at least first
    Uint32 frame;  ///< frame of the first code point
};

struct QEL_GlyphIndex;

/// A numbered set of frames. Also the bitmap font of all text drawing.
///
/// A font without a code point table (ranges null, as every sprite file
/// made before tables existed) draws frame k for the byte 32 + k, bytes 128
/// to 255 included, and knows no UTF-8. A font with one reads text as UTF-8
/// and draws each code point with the frame its table gives; a printable
/// code point it lacks, and each byte that starts no well-formed sequence,
/// draw its '?' (with its width); control characters draw nothing.
///
/// A font loaded with a table (from a file that carries one, as the
/// built-in fonts do) decodes at once only the frames of its ASCII code
/// points (frames 0 to 94 in fonts made by qel font) and keeps the rest of
/// the file to decode the other frames when text, QEL_GlyphFrame or Display
/// first needs them: count grows then (frames may move, as by realloc), and
/// frames[0 .. count - 1] always hold decoded frames. The table may name
/// frames at or past count until then; QEL_DecodeAllFrames decodes them
/// all. The built-in fonts keep a pointer to the library's own bytes; a
/// font loaded by path or from a stream keeps the bytes read, one loaded
/// from memory a copy of the frames it has not decoded.
class QEL_Sprite {
public:
    /// A new sprite is empty. No constructor of its own: from C++14 on it is
    /// still an aggregate, so `QEL_Sprite s = {0, 0};` compiles too.
    QEL_SpriteFrame* frames = 0;  ///< frame table (malloc), null when empty
    Uint32 count = 0;             ///< number of frames
    /// The font's code point table (malloc), sorted, ranges not overlapping;
    /// null: frame k is the glyph of byte 32 + k. Set with QEL_SetGlyphRanges.
    QEL_GlyphRange* ranges = 0;
    Uint32 nbRanges = 0;          ///< entries of ranges
    QEL_GlyphIndex* glyphIndex = 0;  ///< lookup built from ranges, private

    /// Decodes the sprite file into frames of the given pixel format (colour
    /// key magenta; 8-bit frames get the format's palette). Returns false when
    /// the file cannot be opened, is not a regular file (a directory, FIFO,
    /// socket or device, refused at once without waiting on it) or is
    /// malformed (cut short, sizes the file cannot hold, rows whose runs need
    /// more words than they have, a malformed code point table); the sprite
    /// is then left exactly as it was. Frames already held are not freed;
    /// a code point table already held is (it belongs to those frames): a
    /// load replaces it with the file's, or leaves none when the file has
    /// none. The limits are the defaults of
    /// QEL_SpriteLimits: a file declaring more, or longer than
    /// QEL_SpriteMaxBytes allows, is refused too, the longer file before it
    /// is read.
    bool Load(const char* filename, SDL_PixelFormat* format);
    /// The same under the given limits (null: the defaults).
    bool Load(const char* filename, SDL_PixelFormat* format, const QEL_SpriteLimits* limits);
    /// Decodes a sprite file read from an SDL stream, from its position to
    /// its end, with the results of Load on the same bytes. A stream that
    /// cannot tell its size (seeking fails) is read in chunks and refused once
    /// it holds more than QEL_MAX_STREAM_BYTES. The size a stream tells
    /// only bounds the reading: a stream claiming more than QEL_SpriteMaxBytes
    /// is refused at once, and the buffer grows with what is actually read,
    /// so a stream that claims more than it holds costs only what it holds.
    /// False for a null stream or format, a failed read, malformed bytes or
    /// a sprite over the default limits; the sprite is then left as it was.
    /// A non-zero freesrc closes the stream (SDL_RWclose) before returning,
    /// whatever the result, as SDL's own _RW loaders do.
    bool LoadRW(SDL_RWops* src, int freesrc, SDL_PixelFormat* format);
    /// The same under the given limits (null: the defaults).
    bool LoadRW(SDL_RWops* src, int freesrc, SDL_PixelFormat* format,
                const QEL_SpriteLimits* limits);
    /// Decodes the size bytes at data as the content of a sprite file, with
    /// the results of Load on a file holding them. The bytes are only read
    /// during the call. False for null data with a non-zero size, a null
    /// format, malformed bytes or a sprite over the default limits; the
    /// sprite is then left as it was.
    bool LoadMem(const void* data, size_t size, SDL_PixelFormat* format);
    /// The same under the given limits (null: the defaults).
    bool LoadMem(const void* data, size_t size, SDL_PixelFormat* format,
                 const QEL_SpriteLimits* limits);
    /// Frees every frame surface, the frame table and the code point table
    /// (with the frames kept for first use); the sprite is empty again.
    void FreeFrames();

    /// Width of a frame's surface; frame must be below count.
    int GetW(int frame) { return frames[frame].surface->w; }
    /// A frame's surface, still owned by the sprite; frame must be below count.
    SDL_Surface* GetFrameSurface(int frame) { return frames[frame].surface; }
    /// Number of frames.
    int GetNbFrames() { return (int)count; }

    /// Blits the whole frame with its hot spot at (x, y); false for a frame
    /// number at or past count or a failed blit.
    bool Display(SDL_Surface* dst, short x, short y, unsigned int frame);
    /// Blits only the top-left w x h part of the frame, hot spot at (x, y);
    /// false as for Display.
    bool DisplayClipped(SDL_Surface* dst, short x, short y, unsigned short w, unsigned short h,
                        unsigned int frame);
    /// Blits the whole frame translucent: alpha 255 is opaque, 0 invisible (SDL's
    /// sense). False where SDL has no translucent blit (8-bit surfaces).
    bool DisplayAlpha(SDL_Surface* dst, short x, short y, unsigned int frame, unsigned char alpha);
};

// ---------------------------------------------------------------------------
// [SECTION] Text
// ---------------------------------------------------------------------------

/// Gives font the code point table of n ranges (copied; sorted here; null
/// or n 0 removes the table). False, with the font as it was, for a null
/// font, ranges that overlap, have last < first or name a frame at or past
/// count, or when memory runs out.
bool QEL_SetGlyphRanges(QEL_Sprite* font, const QEL_GlyphRange* ranges, int n);
/// The frame drawn for code point cp: with a table, the frame it gives (-1
/// where it gives none), decoded first if it was not yet (-1 when it
/// cannot be); without, frame cp - 32 when it exists, else -1.
int QEL_GlyphFrame(QEL_Sprite* font, Uint32 cp);
/// Decodes every frame a font loaded with a code point table still keeps for
/// its first use (see QEL_Sprite), so that count is the file's frame count;
/// for a program that walks or changes all the frames itself. True when
/// every frame is decoded (at once for any other sprite); false, with the
/// frames decoded so far, when SDL cannot make a surface.
bool QEL_DecodeAllFrames(QEL_Sprite* font);

/// Draws the NUL-terminated text with the pen starting at x; stops at the
/// first glyph that would start at or past the surface's right edge.
void QEL_DisplayText(SDL_Surface* dst, QEL_Sprite* font, int x, int y, const char* text);
/// Draws the text centred in the columns x .. x + w - 1.
void QEL_DisplayTextCenter(SDL_Surface* dst, QEL_Sprite* font, int x, int y, int w,
                           const char* text);
/// Sum of the widths of the text's glyphs; characters without a glyph count 0.
int QEL_GetTextWidth(QEL_Sprite* font, const char* text);
/// Width of the first n bytes of the text (fewer when it ends sooner); 0 for
/// n <= 0 or a null font or text.
int QEL_GetTextWidthN(QEL_Sprite* font, const char* text, int n);

/// One line of a wrapped text: the bytes text[start] .. text[start + length - 1].
struct QEL_TextLine {
    int start;   ///< offset of the line's first byte in the text
    int length;  ///< number of bytes on the line, without the '\n' or the breaking spaces
};
/// Breaks the text into lines no wider than width pixels, for labels, text
/// boxes and message boxes alike: at every '\n', else after the last word
/// that fits (the spaces where a line breaks belong to no line), and inside
/// a word that alone is wider than width (a line holds one character at
/// least). Leading spaces of a paragraph are kept; spaces that end the text
/// or a paragraph stay on its last line, even past the width. A width of 0 or less
/// breaks only at '\n'. Every text has one line at least ("" is one empty
/// line, "a\n" two). Fills lines[0 .. maxLines - 1] (lines may be null) and
/// returns the number of lines the whole text takes; 0 for a null font or text.
int QEL_WrapText(QEL_Sprite* font, const char* text, int width, QEL_TextLine* lines, int maxLines);

// ---------------------------------------------------------------------------
// [SECTION] Built-in fonts
// ---------------------------------------------------------------------------

/// Decodes the built-in default font (font.spr: glyphs for codes 32 to 126,
/// U+00A0 to U+017F, Greek and Cyrillic, with its code point table) into
/// font, as QEL_Sprite::Load would decode the installed file: the 95 ASCII
/// frames at once, the others from the library's bytes when first drawn.
/// False for a null font or format, or when SDL cannot make a frame
/// surface; the font is then left as it was.
bool QEL_LoadDefaultFont(QEL_Sprite* font, SDL_PixelFormat* format);
/// The same for the small font of 320 x 240 screens (font-small.spr).
bool QEL_LoadSmallFont(QEL_Sprite* font, SDL_PixelFormat* format);

#endif
