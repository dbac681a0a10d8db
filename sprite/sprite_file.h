// Reading and checking sprite files: shared by QEL_Sprite::Load and the qel
// tool. Private to the project; not installed.
//
// File layout (all integers 32-bit little-endian): a frame count N, then N
// frame blocks. A block is a 24-byte header (buffer size S, width W, height H,
// info, hot-spot column, hot-spot row) followed by H rows; a row is a word
// count C and C words holding runs. A run is a word n: n < 0 is -n transparent
// pixels, n >= 0 is n literal pixels, one word each (byte 0 blue, 1 green,
// 2 red).
//
// What the reader accepts and what it rejects as malformed:
//   - The file must be a regular file (a symbolic link to one counts): a
//     directory, FIFO, socket or device is refused before anything is read,
//     and never waited on.
//   - N must be possible for the file's size: every block takes at least its
//     24-byte header, so N <= (size - 4) / 24. The frame table is allocated
//     only after this check.
//   - 0 <= W <= kMaxSide and 0 <= H <= kMaxSide, and the H word counts must fit
//     in the bytes after the header.
//   - S only bounds the frame from below: 2 * S must hold the header, 8 bytes
//     per row and the rows' words (24 + 8 H + 4 sum(C)), which the block's
//     own size always satisfies. Any larger S is accepted, even one that
//     reaches past the end of the file, and 2 S bytes are never allocated:
//     the working buffer grows with the rows to what they need, never past
//     the words the rest of the file can hold, so no allocation exceeds
//     twice the file's size.
//   - Each row's C words must be in the file, and the row's runs, taken from
//     its C words only, must cover W pixels: a row whose words end before W
//     pixels are covered (no word left for the next run, or a literal run with
//     fewer pixel words left than it counts) is malformed.
//   - Overshoot that is accepted: the run that brings a row to W pixels or
//     past them may end anywhere beyond W (a transparent run of any length, a
//     literal run whose words are all inside the row); the pixels past W are
//     dropped. Words after that run are ignored, as are bytes after the last
//     frame block.
#ifndef QEL_SPRITE_FILE_H
#define QEL_SPRITE_FILE_H

#include <SDL/SDL.h>
#include <stdio.h>

namespace qel_sprite {

// Largest accepted frame width and height: a row of 4-byte pixels still fits
// SDL's 16-bit pitch, and every pixel has a 16-bit coordinate.
const Sint32 kMaxSide = 16383;
const Uint32 kHeaderBytes = 24;
const Uint32 kRowEntryBytes = 8;  // one row table entry: word count, first word

// Why a file was rejected.
enum Error {
    kOk,
    kCannotOpen,       // the file cannot be opened or its size is unknown
    kNotRegular,       // a directory, FIFO, socket or device
    kNoCount,          // shorter than the 4-byte frame count
    kTooManyFrames,    // N blocks cannot fit in the file
    kNoMemory,         // an allocation the file justified failed anyway
    kTruncatedHeader,  // fewer than 24 bytes left for a frame header
    kBadSize,          // negative W or H, or larger than kMaxSide
    kTooManyRows,      // H word counts cannot fit in the rest of the file
    kBufferTooSmall,   // 2 * S cannot hold the header, row table and words
    kTruncatedRow,     // a row's word count or words run past the end of the file
    kShortRow,         // a row's runs need more words than the row holds
    kNoSurface         // SDL could not create the frame surface
};

// One line saying what an error means.
const char* ErrorText(Error e);

// A frame block read whole and checked. Its rows can be decoded without any
// further test.
struct FrameData {
    Uint32 bufferSize;  // S
    Sint32 w, h;
    Uint32 info, hotX, hotY;  // whole header fields; frames keep the low 16 bits
    Uint8* buffer;            // header copy, row table, words: 24 + 8 h + 4 sum(C) bytes or more

    // Word count and words (little-endian bytes) of row y, 0 <= y < h.
    Uint32 RowCount(int y) const;
    const Uint8* RowWords(int y) const;
};

// Reads a sprite file frame by frame, checking everything before it is used.
class Reader {
public:
    Reader();
    ~Reader();  // closes the file and frees the current frame's buffer

    // Opens the file (a regular file only), measures it and reads and checks
    // the frame count.
    Error Open(const char* filename);
    // Reads and checks the next frame block. The buffer of the previous frame
    // is freed; this one lives until the next call or the reader's end.
    Error Next(FrameData* frame);

    Uint32 Count() const { return count_; }
    long FileSize() const { return size_; }
    // Bytes not read yet (after the last frame: bytes the loader ignores).
    long Remaining() const { return size_ - pos_; }
    // Where the last error was found: frame number and row (-1 for the header).
    Uint32 ErrorFrame() const { return frame_; }
    int ErrorRow() const { return row_; }

private:
    bool ReadBytes(void* out, size_t n);
    bool ReadWord(Uint32* v);
    bool Grow(Uint64 bytes);  // resizes the frame's buffer, keeping its bytes

    FILE* file_;
    long size_, pos_;
    Uint32 count_, frame_;
    int row_;
    Uint8* buffer_;

    Reader(const Reader&);
    Reader& operator=(const Reader&);
};

// Word k of a row as a 32-bit value.
inline Uint32 Word(const Uint8* words, Uint32 k)
{
    const Uint8* p = words + 4 * k;
    return (Uint32)p[0] | ((Uint32)p[1] << 8) | ((Uint32)p[2] << 16) | ((Uint32)p[3] << 24);
}

// Walks the runs of one row of width w. For each pixel x < w it calls
// paint(x, r, g, b) for a literal pixel, or paint(x, 255, 0, 255) for a
// transparent one; pixels at or past w are not reported. Returns false when
// the row's words end before w pixels are covered.
template <class Paint>
bool WalkRow(const Uint8* words, Uint32 c, Sint32 w, Paint paint)
{
    Sint64 x = 0;
    Uint32 k = 0;
    while (x < w) {
        if (k >= c)
            return false;
        Sint32 n = (Sint32)Word(words, k++);
        if (n < 0) {
            Sint64 end = x - (Sint64)n;
            for (Sint64 i = x; i < end && i < w; ++i)
                paint((int)i, 255, 0, 255);
            x = end;
        } else {
            if ((Uint32)n > c - k)
                return false;
            for (Sint32 i = 0; i < n; ++i, ++k, ++x) {
                if (x < w) {
                    const Uint8* p = words + 4 * k;
                    paint((int)x, p[2], p[1], p[0]);
                }
            }
        }
    }
    return true;
}

} // namespace qel_sprite

#endif
