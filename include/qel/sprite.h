/// \file
/// qel sprites and bitmap text.
///
/// ~~~
///   QEL_SpriteFrame .............. one decoded frame: info, hot spot, surface
///   QEL_MAX_STREAM_BYTES ......... the most LoadRW reads from a stream of unknown size
///   QEL_Sprite ................... a frame table loaded from a sprite file
///     Load, LoadRW, LoadMem ...... decode a file, an SDL stream or bytes in memory
///     FreeFrames ................. release every frame
///     GetW, GetFrameSurface,
///     GetNbFrames ................ inline accessors (no range check)
///     Display, DisplayClipped,
///     DisplayAlpha ............... blit a frame at its hot spot
///   QEL_DisplayText,
///   QEL_DisplayTextCenter,
///   QEL_GetTextWidth ............. text with a sprite font (frame k = code 32 + k)
///   QEL_GetTextWidthN ............ the width of the first n bytes of a text
///   QEL_TextLine, QEL_WrapText ... a text broken into lines that fit a width
///   QEL_GetBuiltinFile ........... the bytes of a shipped look file built into the library
///   QEL_LoadDefaultFont,
///   QEL_LoadSmallFont ............ the built-in fonts, decoded without any file
/// ~~~
///
/// The shipped looks (the two fonts, the themes and the background tile) are
/// built into the library from the same files that are installed in
/// share/qel, so a program can draw with them without finding any file; the
/// installed files stay for programs that load them by path.
#ifndef QEL_SPRITE_H
#define QEL_SPRITE_H

#include <qel/gfx.h>

/// The most bytes QEL_Sprite::LoadRW reads from a stream that cannot tell its
/// size (64 MiB); a longer one is refused.
const size_t QEL_MAX_STREAM_BYTES = 64u * 1024u * 1024u;

/// One frame of a sprite.
struct QEL_SpriteFrame {
    unsigned short info;   ///< caller's value from the file, not interpreted
    unsigned short hotX;   ///< hot spot column: drawing at x puts the left edge at x - hotX
    unsigned short hotY;   ///< hot spot row: drawing at y puts the top edge at y - hotY
    SDL_Surface* surface;  ///< the decoded frame, colour-keyed on magenta, owned
};

/// A numbered set of frames. Also the bitmap font of all text drawing.
class QEL_Sprite {
public:
    /// A new sprite is empty. No constructor of its own: from C++14 on it is
    /// still an aggregate, so `QEL_Sprite s = {0, 0};` compiles too.
    QEL_SpriteFrame* frames = 0;  ///< frame table (malloc), null when empty
    Uint32 count = 0;             ///< number of frames

    /// Decodes the sprite file into frames of the given pixel format (colour
    /// key magenta; 8-bit frames get the format's palette). Returns false when
    /// the file cannot be opened, is not a regular file (a directory, FIFO,
    /// socket or device, refused at once without waiting on it) or is
    /// malformed (cut short, sizes the file cannot hold, rows whose runs need
    /// more words than they have); the sprite is then left exactly as it was.
    /// Frames already held are not freed.
    bool Load(const char* filename, SDL_PixelFormat* format);
    /// Decodes a sprite file read from an SDL stream, from its position to
    /// its end, with the results of Load on the same bytes. A stream that
    /// cannot tell its size (seeking fails) is read in chunks and refused once
    /// it holds more than QEL_MAX_STREAM_BYTES. False for a null stream or
    /// format, a failed read or malformed bytes; the sprite is then left as
    /// it was. A non-zero freesrc closes the stream (SDL_RWclose) before
    /// returning, whatever the result, as SDL's own _RW loaders do.
    bool LoadRW(SDL_RWops* src, int freesrc, SDL_PixelFormat* format);
    /// Decodes the size bytes at data as the content of a sprite file, with
    /// the results of Load on a file holding them. The bytes are only read
    /// during the call. False for null data with a non-zero size, a null
    /// format or malformed bytes; the sprite is then left as it was.
    bool LoadMem(const void* data, size_t size, SDL_PixelFormat* format);
    /// Frees every frame surface and the frame table; the sprite is empty again.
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

/// The bytes of a shipped look file built into the library, by its name in
/// share/qel: "font.spr", "font-small.spr", "default.theme", "light.theme",
/// "dark.theme" or "background.bmp". They are the installed file's bytes,
/// read-only and alive as long as the library is loaded; *size (when size is
/// not null) gets their number. Null for any other name, with *size 0.
const void* QEL_GetBuiltinFile(const char* name, size_t* size);
/// Decodes the built-in default font (font.spr: glyphs for codes 32 to 126)
/// into font, as QEL_Sprite::Load would decode the installed file. False for
/// a null font or format, or when SDL cannot make a frame surface; the font
/// is then left as it was.
bool QEL_LoadDefaultFont(QEL_Sprite* font, SDL_PixelFormat* format);
/// The same for the small font of 320 x 240 screens (font-small.spr).
bool QEL_LoadSmallFont(QEL_Sprite* font, SDL_PixelFormat* format);

#endif
