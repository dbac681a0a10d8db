// qel sprites and bitmap text.
//
//   QEL_SpriteFrame .............. one decoded frame: info, hot spot, surface
//   QEL_Sprite ................... a frame table loaded from a sprite file
//     Load, FreeFrames ........... decode a file / release every frame
//     GetW, GetFrameSurface,
//     GetNbFrames ................ inline accessors (no range check)
//     Display, DisplayClipped,
//     DisplayAlpha ............... blit a frame at its hot spot
//   QEL_DisplayText,
//   QEL_DisplayTextCenter,
//   QEL_GetTextWidth ............. text with a sprite font (frame k = code 32 + k)
#ifndef QEL_SPRITE_H
#define QEL_SPRITE_H

#include <qel/gfx.h>

// One frame of a sprite.
struct QEL_SpriteFrame {
    unsigned short info;   // caller's value from the file, not interpreted
    unsigned short hotX;   // hot spot column: drawing at x puts the left edge at x - hotX
    unsigned short hotY;   // hot spot row: drawing at y puts the top edge at y - hotY
    SDL_Surface* surface;  // the decoded frame, colour-keyed on magenta, owned
};

// A numbered set of frames. Also the bitmap font of all text drawing.
class QEL_Sprite {
public:
    // A new sprite is empty. No constructor of its own: from C++14 on it is
    // still an aggregate, so `QEL_Sprite s = {0, 0};` compiles too.
    QEL_SpriteFrame* frames = 0;  // frame table (malloc), null when empty
    Uint32 count = 0;             // number of frames

    // Decodes the sprite file into frames of the given pixel format (colour
    // key magenta; 8-bit frames get the format's palette). Returns false when
    // the file cannot be opened, is not a regular file (a directory, FIFO,
    // socket or device, refused at once without waiting on it) or is
    // malformed (cut short, sizes the file cannot hold, rows whose runs need
    // more words than they have); the sprite is then left exactly as it was.
    // Frames already held are not freed.
    bool Load(const char* filename, SDL_PixelFormat* format);
    // Frees every frame surface and the frame table; the sprite is empty again.
    void FreeFrames();

    // Width of a frame's surface; frame must be below count.
    int GetW(int frame) { return frames[frame].surface->w; }
    // A frame's surface, still owned by the sprite; frame must be below count.
    SDL_Surface* GetFrameSurface(int frame) { return frames[frame].surface; }
    // Number of frames.
    int GetNbFrames() { return (int)count; }

    // Blits the whole frame with its hot spot at (x, y); false for a frame
    // number at or past count or a failed blit.
    bool Display(SDL_Surface* dst, short x, short y, unsigned int frame);
    // Blits only the top-left w x h part of the frame, hot spot at (x, y);
    // false as for Display.
    bool DisplayClipped(SDL_Surface* dst, short x, short y, unsigned short w, unsigned short h,
                        unsigned int frame);
    // Blits the whole frame translucent: alpha 255 is opaque, 0 invisible (SDL's
    // sense). False where SDL has no translucent blit (8-bit surfaces).
    bool DisplayAlpha(SDL_Surface* dst, short x, short y, unsigned int frame, unsigned char alpha);
};

// Draws the NUL-terminated text with the pen starting at x; stops at the
// first glyph that would start at or past the surface's right edge.
void QEL_DisplayText(SDL_Surface* dst, QEL_Sprite* font, int x, int y, const char* text);
// Draws the text centred in the columns x .. x + w - 1.
void QEL_DisplayTextCenter(SDL_Surface* dst, QEL_Sprite* font, int x, int y, int w,
                           const char* text);
// Sum of the widths of the text's glyphs; characters without a glyph count 0.
int QEL_GetTextWidth(QEL_Sprite* font, const char* text);

#endif
