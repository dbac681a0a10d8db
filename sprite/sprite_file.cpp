// Reading and checking sprite files; see sprite_file.h for what is accepted.
#include "sprite_file.h"

#include <stdlib.h>
#include <string.h>

#include "../gfx/internal.h"
#include "../util/internal.h"

namespace qel_sprite {

namespace {

// Pixel walker used only to check a row.
struct NoPaint {
    void operator()(int, Uint8, Uint8, Uint8) const {}
};

} // namespace

// The texts are string literals, so a caller may keep the pointer and must not free it. A value
// without a case falls through to the last return.
const char* ErrorText(Error e)
{
    switch (e) {
    case kOk:
        return "no error";
    case kCannotOpen:
        return "cannot open the file or measure its size";
    case kNotRegular:
        return "not a regular file";
    case kNoCount:
        return "file shorter than its 4-byte frame count";
    case kTooManyFrames:
        return "frame count larger than the file can hold";
    case kNoMemory:
        return "out of memory";
    case kTruncatedHeader:
        return "frame header cut short by the end of the file";
    case kBadSize:
        return "frame width or height negative or too large";
    case kTooManyRows:
        return "more rows than the rest of the file can hold";
    case kBufferTooSmall:
        return "buffer size too small for the frame's rows";
    case kTruncatedRow:
        return "row cut short by the end of the file";
    case kShortRow:
        return "row's runs need more words than the row holds";
    case kNoSurface:
        return "cannot create the frame surface";
    case kReadFailed:
        return "read error";
    case kTooLong:
        return "stream longer than the loader takes";
    case kFileTooLarge:
        return "file longer than the size limits allow";
    case kTooManyForLimit:
        return "more frames than the limit allows";
    case kFrameTooLarge:
        return "frame has more pixels than the limit allows";
    case kSpriteTooLarge:
        return "frames together have more pixels than the limit allows";
    case kTruncatedTable:
        return "code point table cut short by the end of the file";
    case kBadRanges:
        return "code point ranges empty, out of order, overlapping or past U+10FFFF";
    case kRangeFrame:
        return "code point range names a frame the file does not have";
    }
    return "unknown error";
}

// The limits are copied, so the caller's need not outlive the reader; null gives the defaults.
// row_ is -1 whenever no row is being read.
Reader::Reader(const QEL_SpriteLimits* limits)
    : limits_(limits ? *limits : QEL_SpriteLimits()), pixels_(0), data_(0), owned_(0), size_(0),
      pos_(0), count_(0), frame_(0), row_(-1), file_(0),
      frameBytes_(0), frameUsed_(0), frameRoom_(0), noMemory_(false), tableRead_(false),
      tableError_(kOk), ranges_(0), nbRanges_(0)
{
}

// data_ is not freed here: it points into owned_ or at bytes that belong to the caller.
Reader::~Reader()
{
    free(ranges_);
    free(owned_);
    free(frameBytes_);
    if (file_)
        fclose(file_);
}

// Appends the next n bytes of the open file to the current frame's buffer. The buffer may move as
// it grows, so a pointer from an earlier call does not survive the next one.
const Uint8* Reader::TakeFromFile(size_t n)
{
    // Subtracting from the size avoids a sum that could wrap for a huge n.
    if (!file_ || n > size_ - pos_)
        return 0;
    // Doubling keeps the copying low over many small rows. With room 100, 90 used and n 20 the
    // room becomes 200; with n 300 doubling is not enough and it becomes 390.
    if (n > frameRoom_ - frameUsed_) {
        size_t room = 2 * frameRoom_;
        if (room < frameUsed_ + n)
            room = frameUsed_ + n;
        Uint8* bigger = (Uint8*)realloc(frameBytes_, room);
        // The old block is still valid and still held by frameBytes_, which frees it later. The
        // flag tells this null from one caused by a short file.
        if (!bigger) {
            noMemory_ = true;
            return 0;
        }
        frameBytes_ = bigger;
        frameRoom_ = room;
    }
    Uint8* p = frameBytes_ + frameUsed_;
    if (n && fread(p, 1, n, file_) != n)
        return 0;
    // Both counts move only after a full read, so a failed one leaves them as they were.
    frameUsed_ += n;
    pos_ += n;
    return p;
}

Error Reader::Start()
{
    const Uint8* n = Take(4);
    if (!n)
        return Short(kNoCount);
    count_ = Word(n, 0);
    // Each frame takes at least a header, so a false count is refused here, before callers size a
    // table by it. Dividing avoids a product that could overflow.
    if (count_ > (Uint32)((size_ - pos_) / kHeaderBytes))
        return kTooManyFrames;
    if (count_ > limits_.maxFrames)
        return kTooManyForLimit;
    return kOk;
}

Error Reader::Open(const char* path)
{
    qel_file::OpenError why;
    if (!qel_blit::kFastPaths) {
        // The plain form: the file stays open and is read as the frames are.
        file_ = qel_file::OpenRegularFile(path, &why);
        if (!file_)
            return why == qel_file::kNotRegularFile ? kNotRegular : kCannotOpen;
        long size;
        // The seek back to the start must come last, since Start reads the frame count from there.
        if (fseek(file_, 0, SEEK_END) != 0 || (size = ftell(file_)) < 0 ||
            fseek(file_, 0, SEEK_SET) != 0)
            return kCannotOpen;
        if ((unsigned long)size > QEL_SpriteMaxBytes(&limits_))
            return kFileTooLarge;
        size_ = (size_t)size;
        return Start();
    }
    if (!qel_file::ReadRegularFile(path, QEL_SpriteMaxBytes(&limits_), &owned_, &size_, &why)) {
        switch (why) {
        case qel_file::kNotRegularFile:
            return kNotRegular;
        case qel_file::kTooLarge:
            return kFileTooLarge;
        case qel_file::kNoMemory:
            return kNoMemory;
        case qel_file::kReadFailed:
            return kReadFailed;
        default:
            return kCannotOpen;
        }
    }
    // data_ is what gets read and owned_ is what gets freed; they part ways when the caller
    // supplies the bytes.
    data_ = owned_;
    return Start();
}

// The stream stays open whatever the result; closing it is left to the caller.
Error Reader::Open(SDL_RWops* src, size_t limit)
{
    qel_stream::ReadError why;
    if (!src)
        return kCannotOpen;
    if (!qel_stream::ReadAll(src, limit, QEL_SpriteMaxBytes(&limits_), &owned_, &size_, &why)) {
        switch (why) {
        case qel_stream::kTooLong:
            return kTooLong;
        case qel_stream::kTooLarge:
            return kFileTooLarge;
        case qel_stream::kNoMemory:
            return kNoMemory;
        default:
            return kReadFailed;
        }
    }
    data_ = owned_;
    return Start();
}

Error Reader::Open(const void* data, size_t size)
{
    data_ = (const Uint8*)data;
    // Null data counts as empty whatever size says, so nothing is read through it.
    size_ = data ? size : 0;
    if (size_ > QEL_SpriteMaxBytes(&limits_))
        return kFileTooLarge;
    return Start();
}

Error Reader::Next(FrameData* f, RunCheck runs)
{
    row_ = -1;
    // The rows handed out for the previous frame become invalid here.
    if (file_) {
        // The plain form reads every frame into a buffer of its own.
        free(frameBytes_);
        frameBytes_ = 0;
        frameUsed_ = frameRoom_ = 0;
    }
    f->rows = 0;
    const Uint8* header = Take(kHeaderBytes);
    if (!header)
        return Short(kTruncatedHeader);
    f->bufferSize = Word(header, 0);
    // The cast makes a stored 0xFFFFFFFF into -1, which the size check below refuses.
    f->w = (Sint32)Word(header, 1);
    f->h = (Sint32)Word(header, 2);
    f->info = Word(header, 3);
    f->hotX = Word(header, 4);
    f->hotY = Word(header, 5);

    if (f->w < 0 || f->h < 0 || f->w > kMaxSide || f->h > kMaxSide)
        return kBadSize;
    // Checked on the declared size, before anything is made of the frame.
    const Uint64 pixels = (Uint64)f->w * (Uint64)f->h;
    if (pixels > limits_.maxFramePixels)
        return kFrameTooLarge;
    if (pixels_ + pixels > limits_.maxTotalPixels)
        return kSpriteTooLarge;
    pixels_ += pixels;
    // Each row starts with a 4-byte word count, so 10 rows need at least 40 bytes even if they are
    // all empty.
    if ((size_t)f->h > Remaining() / 4)
        return kTooManyRows;
    // S only has to be large enough: its double must hold the working
    // buffer of the file's layout (header, a row table entry per row, the
    // words). It may be far larger, even past the end of the file.
    const Uint64 room = 2 * (Uint64)f->bufferSize;
    const Uint64 tableEnd = kHeaderBytes + kRowEntryBytes * (Uint64)f->h;
    // The sums are in 64 bits: a bufferSize of 0x80000000 doubles to 0x100000000 instead of
    // wrapping to 0. This test also keeps the subtraction below from going under zero.
    if (tableEnd > room)
        return kBufferTooSmall;
    const Uint64 wordRoom = (room - tableEnd) / 4;

    // Every row is checked before any of the frame is decoded (its runs
    // while it is, with kRunsCheckedByWalk).
    const size_t rowsAt = file_ ? frameUsed_ : pos_;
    Uint64 used = 0;
    for (int y = 0; y < f->h; ++y) {
        row_ = y;
        const Uint8* count = Take(4);
        if (!count)
            return Short(kTruncatedRow);
        const Uint32 c = Word(count, 0);
        // This also bounds the 4 * c below, which then cannot overflow size_t.
        if ((Uint64)c > Remaining() / 4)
            return kTruncatedRow;
        if (used + c > wordRoom)
            return kBufferTooSmall;
        const Uint8* words = Take(4 * (size_t)c);
        if (!words)
            return Short(kTruncatedRow);
        if (runs == kCheckRuns && !WalkRow(words, c, f->w, NoPaint()))
            return kShortRow;
        used += c;
    }
    row_ = -1;
    // The start was kept as an offset because reading rows from a file may have moved the buffer.
    // On failure rows stays null, and frame_ and row_ still tell where reading stopped.
    f->rows = (file_ ? frameBytes_ : data_) + rowsAt;
    ++frame_;
    return kOk;
}

Error Reader::CheckAll()
{
    // With an open file nothing is checked ahead; Next reports damage as it reaches each frame.
    if (file_)
        return kOk;
    const size_t pos = pos_;
    const Uint32 frame = frame_;
    const Uint64 pixels = pixels_;
    for (Uint32 i = frame_; i < count_; ++i) {
        FrameData f;
        const Error e = Next(&f, kRunsCheckedByWalk);
        if (e != kOk)
            return e;
    }
    // The table lies after the last frame, so this is the moment to read it. Its ranges stay in
    // the reader after the rewind, and loading uses them to choose which frames to decode first.
    const Error table = ReadTable();
    if (table != kOk)
        return table;
    // Without restoring pixels_ the second pass would count the frames twice: 60 pixels under a
    // limit of 100 would reach 120 and be refused. An error returns before this, leaving the
    // position at the damage.
    pos_ = pos;
    frame_ = frame;
    pixels_ = pixels;
    return kOk;
}

Error Reader::ReadTable()
{
    if (tableRead_)
        return tableError_;
    // Set before any reading, so a failure is remembered too and later calls give the same answer
    // without moving on.
    tableRead_ = true;
    // No tag, no table: whatever follows is ignored, as it always was.
    if (Remaining() < 4 || (!file_ && memcmp(data_ + pos_, kTableTag, 4) != 0))
        return tableError_ = kOk;
    const Uint8* tag = Take(4);
    if (!tag)
        return tableError_ = Short(kOk);
    if (memcmp(tag, kTableTag, 4) != 0)
        return tableError_ = kOk;  // the plain build's file, read to see
    const Uint8* count = Take(4);
    if (!count)
        return tableError_ = Short(kTruncatedTable);
    const Uint32 n = Word(count, 0);
    if (n == 0)
        return tableError_ = kBadRanges;
    // Bounds n before it is multiplied and before memory is asked for.
    if (n > Remaining() / kRangeBytes)
        return tableError_ = kTruncatedTable;
    const Uint8* p = Take((size_t)n * kRangeBytes);
    if (!p)
        return tableError_ = Short(kTruncatedTable);
    QEL_GlyphRange* r = (QEL_GlyphRange*)malloc((size_t)n * sizeof(QEL_GlyphRange));
    if (!r)
        return tableError_ = kNoMemory;
    for (Uint32 i = 0; i < n; ++i) {
        r[i].first = Word(p, 3 * i);
        r[i].last = Word(p, 3 * i + 1);
        r[i].frame = Word(p, 3 * i + 2);
    }
    // The ranges reach ranges_ only once they pass, so a refused table is freed here and leaves
    // none behind.
    const Error e = CheckRanges(r, n, count_);
    if (e != kOk) {
        free(r);
        return tableError_ = e;
    }
    ranges_ = r;
    nbRanges_ = n;
    return tableError_ = kOk;
}

// Reads on from bytes that begin at a frame header, with no frame count before them; they stay the
// caller's.
void Reader::Resume(const Uint8* data, size_t size, Uint32 frames)
{
    data_ = data;
    size_ = size;
    pos_ = 0;
    count_ = frames;
    frame_ = 0;
    pixels_ = 0;
    // The limits were applied to the whole file at its load, so they are set as high as they go.
    // Marking the table as read keeps ReadTable from looking for one after these frames.
    limits_.maxFramePixels = limits_.maxTotalPixels = limits_.maxFrames = 0xFFFFFFFFu;
    tableRead_ = true;
}

Error CheckRanges(const QEL_GlyphRange* r, Uint32 n, Uint32 frameCount)
{
    if (n == 0)
        return kBadRanges;
    for (Uint32 i = 0; i < n; ++i) {
        const QEL_GlyphRange& g = r[i];
        // Ranges include both ends and must ascend without touching the one before: after 65-90
        // the next may start at 91, not at 90.
        if (g.last < g.first || g.last > 0x10FFFF || (i > 0 && g.first <= r[i - 1].last))
            return kBadRanges;
        // The first test keeps the subtraction from wrapping. With 100 frames and a range starting
        // at frame 90, code points 65-74 fit (9 < 10) while 65-75 do not.
        if (g.frame >= frameCount || g.last - g.first >= frameCount - g.frame)
            return kRangeFrame;
    }
    return kOk;
}

// Does no checks: out must have room for 8 bytes plus 12 a range, 32 for two ranges.
void WriteTable(const QEL_GlyphRange* r, Uint32 n, Uint8* out)
{
    const auto put = [&out](Uint32 v) {
        // Lowest byte first whatever the machine's own order: 0x0141 is written as 41 01 00 00.
        for (int i = 0; i < 4; ++i)
            *out++ = (Uint8)(v >> (8 * i));
    };
    memcpy(out, kTableTag, 4);
    out += 4;
    put(n);
    for (Uint32 i = 0; i < n; ++i) {
        put(r[i].first);
        put(r[i].last);
        put(r[i].frame);
    }
}

} // namespace qel_sprite

// Gives a generous ceiling, not an exact size. With 1000 pixels and 10 frames it is 4 + 8000 + 10
// headers + 1048576 bytes.
size_t QEL_SpriteMaxBytes(const QEL_SpriteLimits* limits)
{
    const QEL_SpriteLimits defaults;
    const QEL_SpriteLimits& l = limits ? *limits : defaults;
    // 64 bits: the products of 32-bit limits cannot overflow.
    const Uint64 bytes = 4 + 8 * (Uint64)l.maxTotalPixels +
                         qel_sprite::kHeaderBytes * (Uint64)l.maxFrames + (1u << 20);
    // No single allocation may pass PTRDIFF_MAX (2 GiB in a 32-bit process).
    const Uint64 most = (Uint64)((size_t)-1 >> 1);
    // In a 32-bit process the cap is 2147483647, so the cast cannot cut off high bits.
    return (size_t)(bytes < most ? bytes : most);
}
