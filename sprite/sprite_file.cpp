// Reading and checking sprite files; see sprite_file.h for what is accepted.
#include "sprite_file.h"

#include <stdlib.h>
#include <string.h>

#include "../util/regular_file.h"

namespace qel_sprite {

namespace {

// Pixel walker used only to check a row.
struct NoPaint {
    void operator()(int, Uint8, Uint8, Uint8) const {}
};

} // namespace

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
    }
    return "unknown error";
}

Uint32 FrameData::RowCount(int y) const
{
    Uint32 v;
    memcpy(&v, buffer + kHeaderBytes + kRowEntryBytes * y, 4);
    return v;
}

const Uint8* FrameData::RowWords(int y) const
{
    Uint32 first;
    memcpy(&first, buffer + kHeaderBytes + kRowEntryBytes * y + 4, 4);
    return buffer + kHeaderBytes + kRowEntryBytes * (Uint32)h + 4 * first;
}

Reader::Reader() : file_(0), size_(0), pos_(0), count_(0), frame_(0), row_(-1), buffer_(0) {}

Reader::~Reader()
{
    free(buffer_);
    if (file_)
        fclose(file_);
}

bool Reader::ReadBytes(void* out, size_t n)
{
    if ((long)n > size_ - pos_ || fread(out, 1, n, file_) != n)
        return false;
    pos_ += (long)n;
    return true;
}

bool Reader::ReadWord(Uint32* v)
{
    Uint8 b[4];
    if (!ReadBytes(b, 4))
        return false;
    *v = Word(b, 0);
    return true;
}

bool Reader::Grow(Uint64 bytes)
{
    Uint8* bigger = (Uint8*)realloc(buffer_, (size_t)bytes);
    if (!bigger)
        return false;
    buffer_ = bigger;
    return true;
}

Error Reader::Open(const char* filename)
{
    qel_file::OpenError why;
    file_ = qel_file::OpenRegularFile(filename, &why);
    if (!file_)
        return why == qel_file::kNotRegularFile ? kNotRegular : kCannotOpen;
    if (fseek(file_, 0, SEEK_END) != 0 || (size_ = ftell(file_)) < 0 ||
        fseek(file_, 0, SEEK_SET) != 0)
        return kCannotOpen;
    if (!ReadWord(&count_))
        return kNoCount;
    if (count_ > (Uint32)((size_ - pos_) / kHeaderBytes))
        return kTooManyFrames;
    return kOk;
}

Error Reader::Next(FrameData* f)
{
    free(buffer_);
    buffer_ = 0;
    row_ = -1;

    Uint8 header[kHeaderBytes];
    if (!ReadBytes(header, kHeaderBytes))
        return kTruncatedHeader;
    f->bufferSize = Word(header, 0);
    f->w = (Sint32)Word(header, 1);
    f->h = (Sint32)Word(header, 2);
    f->info = Word(header, 3);
    f->hotX = Word(header, 4);
    f->hotY = Word(header, 5);
    f->buffer = 0;

    if (f->w < 0 || f->h < 0 || f->w > kMaxSide || f->h > kMaxSide)
        return kBadSize;
    if ((long)f->h > (size_ - pos_) / 4)
        return kTooManyRows;
    // S only has to be large enough: its double must hold the working
    // buffer. It may be far larger, even past the end of the file.
    const Uint64 room = 2 * (Uint64)f->bufferSize;
    const Uint64 tableEnd = kHeaderBytes + kRowEntryBytes * (Uint64)f->h;
    if (tableEnd > room)
        return kBufferTooSmall;
    const Uint64 wordRoom = (room - tableEnd) / 4;

    // The buffer is sized by the rows (24 + 8 H + 4 sum(C) bytes), not by
    // 2 S: it starts with room for the words of a block whose S is its own
    // size, as writers store it, when the file can hold that many, and
    // doubles when a row needs more, never holding more words than the rest
    // of the file can. So it is exact for such blocks and, whatever S says,
    // never larger than twice the file.
    const Uint64 fileWords = (Uint64)(size_ - pos_ - 4 * (long)f->h) / 4;
    const Uint64 ownSize = kHeaderBytes + 4 * (Uint64)f->h;
    Uint64 capacity = 0;
    if (f->bufferSize >= ownSize && (f->bufferSize - ownSize) / 4 <= fileWords)
        capacity = (f->bufferSize - ownSize) / 4;
    if (!Grow(tableEnd + 4 * capacity))
        return kNoMemory;
    memcpy(buffer_, header, kHeaderBytes);

    // The whole frame is read before any of it is decoded. used < 2^31
    // (4 used <= 2 S), so word indexes fit 32 bits.
    Uint32 used = 0;
    for (int y = 0; y < f->h; ++y) {
        row_ = y;
        Uint32 c;
        if (!ReadWord(&c) || (Uint64)c > (Uint64)(size_ - pos_) / 4)
            return kTruncatedRow;
        if ((Uint64)used + c > wordRoom)
            return kBufferTooSmall;
        if ((Uint64)used + c > capacity) {
            Uint64 more = 2 * capacity;
            if (more < (Uint64)used + c)
                more = (Uint64)used + c;
            const Uint64 inFile = used + (Uint64)(size_ - pos_) / 4;
            capacity = more < inFile ? more : inFile;
            if (!Grow(tableEnd + 4 * capacity))
                return kNoMemory;
        }
        Uint8* words = buffer_ + tableEnd + 4 * (Uint64)used;
        if (!ReadBytes(words, 4 * (size_t)c))
            return kTruncatedRow;
        if (!WalkRow(words, c, f->w, NoPaint()))
            return kShortRow;
        Uint8* entry = buffer_ + kHeaderBytes + kRowEntryBytes * y;
        memcpy(entry, &c, 4);
        memcpy(entry + 4, &used, 4);
        used += c;
    }
    row_ = -1;
    f->buffer = buffer_;
    ++frame_;
    return kOk;
}

} // namespace qel_sprite
