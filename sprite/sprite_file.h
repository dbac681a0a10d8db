// Reading and checking sprite files: shared by the sprite loaders (path,
// stream and memory) and the qel tool. Private to the project; not installed.
//
// File layout (all integers 32-bit little-endian): a frame count N, then N
// frame blocks. A block is a 24-byte header (buffer size S, width W, height H,
// info, hot-spot column, hot-spot row) followed by H rows; a row is a word
// count C and C words holding runs. A run is a word n: n < 0 is -n transparent
// pixels, n >= 0 is n literal pixels, one word each (byte 0 blue, 1 green,
// 2 red).
//
// The reader checks a file held in memory and hands out its frames where
// they lie, without copying them. Its three doors give it the same bytes:
// a byte range as it stands, a path (the regular file read whole, with one
// read, into a buffer as long as the file) and an SDL stream (read to its
// end into one buffer first, see qel_stream::ReadAll). The library's plain
// build (QEL_PLAIN_FORMS, the benchmarks' reference) reads a path frame by
// frame through stdio instead, row by row into a buffer per frame, the form
// the whole-file read replaces; the checks are the same code.
//
// What the reader accepts and what it rejects as malformed ("the file" is
// the bytes, however they came):
//   - A path must name a regular file (a symbolic link to one counts): a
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
//     reaches past the end of the file; S sizes no allocation.
//   - Each row's C words must be in the file, and the row's runs, taken from
//     its C words only, must cover W pixels: a row whose words end before W
//     pixels are covered (no word left for the next run, or a literal run with
//     fewer pixel words left than it counts) is malformed.
//   - The sizes stay within the reader's QEL_SpriteLimits: at most maxFrames
//     frames, each of at most maxFramePixels pixels (W x H), all of them
//     together at most maxTotalPixels; and the file is at most
//     QEL_SpriteMaxBytes long, which a path or a stream that tells its size
//     is checked against before anything is read. CheckAll checks every
//     frame ahead, so a loader refuses a sprite over the limits before it
//     allocates a single frame.
//   - Overshoot that is accepted: the run that brings a row to W pixels or
//     past them may end anywhere beyond W (a transparent run of any length, a
//     literal run whose words are all inside the row); the pixels past W are
//     dropped. Words after that run are ignored, as are bytes after the last
//     frame block that do not begin with the table's tag (below).
//
// A font's code point table (optional) follows the last frame block: the 4
// bytes "QGLY" (0x51 0x47 0x4C 0x59), a range count R, then R ranges of three
// words each: first code point, last code point, frame of the first. Code
// point first + i is drawn with frame frame + i. A reader that knows no
// table ignores these bytes as any after the last frame, and reads frame k
// as the glyph of byte 32 + k (the tool always puts ASCII 32 to 126 in
// frames 0 to 94, so that such a reader still draws ASCII text). Bytes after
// the table are ignored. Without the tag there is no table and the file
// reads exactly as one made before tables existed. A table is malformed, and
// the whole file refused, when:
//   - R is 0, or the R ranges do not fit in the bytes after the count (a
//     table cut short, a count larger than the file can hold);
//   - a range has last < first or last > U+10FFFF, or begins at or before
//     the last code point of the range before it (ranges are in increasing
//     order and never overlap);
//   - a range names a frame at or past N (frame + last - first >= N).
#ifndef QEL_SPRITE_FILE_H
#define QEL_SPRITE_FILE_H

#include <qel/sprite.h>
#include <stddef.h>
#include <stdio.h>

namespace qel_sprite {

// Largest accepted frame width and height: a row of 4-byte pixels still fits
// SDL's 16-bit pitch, and every pixel has a 16-bit coordinate.
const Sint32 kMaxSide = 16383;
const Uint32 kHeaderBytes = 24;
const Uint32 kRowEntryBytes = 8;  // what a row adds to the working buffer S bounds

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
    kNoSurface,        // SDL could not create the frame surface
    kReadFailed,       // the file or stream opened, then a read failed
    kTooLong,          // a stream of unknown size is longer than the loader takes
    kFileTooLarge,     // the file or stream is longer than the limits allow
    kTooManyForLimit,  // more frames than the limits allow
    kFrameTooLarge,    // a frame has more pixels than the limits allow
    kSpriteTooLarge,   // the frames together have more pixels than the limits allow
    kTruncatedTable,   // the code point table's ranges run past the end of the file
    kBadRanges,        // no range, or ranges out of order, overlapping or past U+10FFFF
    kRangeFrame        // a range names a frame past the last one
};

// The tag that begins a code point table, and the bytes of a range.
const char kTableTag[4] = {'Q', 'G', 'L', 'Y'};
const Uint32 kRangeBytes = 12;

// Checks a table of n ranges for a font of frameCount frames, as the file
// reader checks one: kOk, kBadRanges or kRangeFrame.
Error CheckRanges(const QEL_GlyphRange* ranges, Uint32 n, Uint32 frameCount);
// Bytes of a table of n ranges, and the table written there as a file holds
// it after its last frame block.
inline size_t TableBytes(Uint32 n) { return 8 + (size_t)kRangeBytes * n; }
void WriteTable(const QEL_GlyphRange* ranges, Uint32 n, Uint8* out);

// One line saying what an error means.
const char* ErrorText(Error e);

// Word k of a row as a 32-bit value.
inline Uint32 Word(const Uint8* words, Uint32 k)
{
    const Uint8* p = words + 4 * k;
    return (Uint32)p[0] | ((Uint32)p[1] << 8) | ((Uint32)p[2] << 16) | ((Uint32)p[3] << 24);
}

// Whether Reader::Next walks the runs of every row (kCheckRuns), or leaves
// that to a caller that walks them anyway, with WalkRow, and gives up at the
// first row whose runs fall short (kRunsCheckedByWalk): the loader, which
// so walks each row once. Every other check is made either way, so the
// rows' words are in the bytes.
enum RunCheck { kCheckRuns, kRunsCheckedByWalk };

// A frame block checked whole. Its rows can be decoded without any further
// test (but the runs' with kRunsCheckedByWalk).
struct FrameData {
    Uint32 bufferSize;  // S
    Sint32 w, h;
    Uint32 info, hotX, hotY;  // whole header fields; frames keep the low 16 bits
    const Uint8* rows;        // the h rows as in the file: C, then C words, row after row

    // Calls row(y, words, c) for the rows, top first: its C words (as
    // little-endian bytes) and C. A call that returns false stops the walk;
    // true when every row was taken.
    template <class RowFn>
    bool ForEachRow(RowFn row) const
    {
        const Uint8* p = rows;
        for (int y = 0; y < h; ++y) {
            const Uint32 c = Word(p, 0);
            if (!row(y, p + 4, c))
                return false;
            p += 4 + 4 * (size_t)c;
        }
        return true;
    }
};

// Reads a sprite file frame by frame, checking everything before it is used.
class Reader {
public:
    // Checks sizes against limits (null: the defaults).
    explicit Reader(const QEL_SpriteLimits* limits = 0);
    ~Reader();  // frees the bytes it read (and closes the plain build's file)

    // Reads the file at path (a regular file only) whole, then reads and
    // checks the frame count.
    Error Open(const char* path);
    // Reads the stream from its position to its end, taking at most limit
    // bytes when the stream cannot tell its size, then reads and checks the
    // frame count. The stream is not closed.
    Error Open(SDL_RWops* src, size_t limit);
    // Works on the caller's bytes, which must outlive the frames read;
    // reads and checks the frame count.
    Error Open(const void* data, size_t size);
    // Checks the next frame block. Its rows stay valid while the bytes do
    // (in the plain build: until the next call).
    Error Next(FrameData* frame, RunCheck runs = kCheckRuns);
    // Checks every frame not read yet (runs aside, as kRunsCheckedByWalk),
    // then goes back to where it was, so that a sprite over the limits or
    // malformed further on is refused before anything is made of its first
    // frames. The plain build's file reading checks each frame as it comes
    // instead, and gives kOk here.
    Error CheckAll();
    // Reads the code point table after the last frame, once every frame was
    // read (CheckAll reads it too, ahead): kOk with or without a table. The
    // ranges stay the reader's until taken.
    Error ReadTable();
    const QEL_GlyphRange* Ranges() const { return ranges_; }
    Uint32 NbRanges() const { return nbRanges_; }
    // Bytes the table takes in the file (0 without one).
    size_t TableSize() const { return ranges_ || nbRanges_ ? TableBytes(nbRanges_) : 0; }
    // Hands the ranges (malloc) over to the caller.
    QEL_GlyphRange* TakeRanges()
    {
        QEL_GlyphRange* r = ranges_;
        ranges_ = 0;
        return r;
    }
    // Where the next frame block begins in the bytes.
    size_t Position() const { return pos_; }
    // The bytes it read itself (null for the caller's), handed over.
    Uint8* TakeBytes()
    {
        Uint8* b = owned_;
        owned_ = 0;
        return b;
    }
    // Reads the remaining frames of a file checked before: frames frames
    // whose blocks begin at data, held by the caller; no limits apply.
    void Resume(const Uint8* data, size_t size, Uint32 frames);

    Uint32 Count() const { return count_; }
    size_t FileSize() const { return size_; }
    // Bytes not read yet (after the last frame: bytes the loader ignores).
    size_t Remaining() const { return size_ - pos_; }
    // Where the last error was found: frame number and row (-1 for the header).
    Uint32 ErrorFrame() const { return frame_; }
    int ErrorRow() const { return row_; }

private:
    Error Start();  // reads and checks the frame count
    // The next n bytes, valid until the next Take; null when fewer are
    // left, or when the plain build's file gives fewer (noMemory_ says if
    // for want of memory).
    const Uint8* Take(size_t n)
    {
        if (file_ || n > size_ - pos_)
            return TakeFromFile(n);
        const Uint8* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    const Uint8* TakeFromFile(size_t n);
    Error Short(Error e) const { return noMemory_ ? kNoMemory : e; }

    QEL_SpriteLimits limits_;
    Uint64 pixels_;      // pixels of the frames read so far
    const Uint8* data_;  // the whole file (null in the plain build's file reading)
    Uint8* owned_;       // data_ when the reader read it, freed at the end
    size_t size_, pos_;
    Uint32 count_, frame_;
    int row_;
    // The plain build's path reading: the file and the current frame's bytes.
    FILE* file_;
    Uint8* frameBytes_;
    size_t frameUsed_, frameRoom_;
    bool noMemory_;
    // The code point table, once read.
    bool tableRead_;
    Error tableError_;
    QEL_GlyphRange* ranges_;
    Uint32 nbRanges_;

    Reader(const Reader&);
    Reader& operator=(const Reader&);
};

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
        const Sint32 n = (Sint32)Word(words, k++);
        if (n < 0) {
            const Sint64 end = x - (Sint64)n;
            const int stop = (int)(end < w ? end : w);
            for (int i = (int)x; i < stop; ++i)
                paint(i, 255, 0, 255);
            x = end;
        } else {
            if ((Uint32)n > c - k)
                return false;
            // x < w here, so the pixels shown fit an int.
            const int shown = (int)(n < w - x ? n : w - x);
            const Uint8* p = words + 4 * k;
            for (int i = 0; i < shown; ++i, p += 4)
                paint((int)x + i, p[2], p[1], p[0]);
            k += (Uint32)n;
            x += n;
        }
    }
    return true;
}

} // namespace qel_sprite

#endif
