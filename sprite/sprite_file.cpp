// Reading and checking sprite files; see sprite_file.h for what is accepted.
#include "sprite_file.h"

#include <stdlib.h>
#include <string.h>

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
    case kBufferTooLarge:
        return "buffer size larger than the rest of the file";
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

Error Reader::Open(const char* filename)
{
    file_ = fopen(filename, "rb");
    if (!file_)
        return kCannotOpen;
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
    const long blockStart = pos_;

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
    if ((Sint64)f->bufferSize > (Sint64)(size_ - blockStart))
        return kBufferTooLarge;
    const Uint64 bufBytes = 2 * (Uint64)f->bufferSize;
    const Uint64 tableEnd = kHeaderBytes + kRowEntryBytes * (Uint64)f->h;
    if (tableEnd > bufBytes)
        return kBufferTooSmall;

    buffer_ = (Uint8*)malloc(bufBytes ? (size_t)bufBytes : 1);
    if (!buffer_)
        return kNoMemory;
    memcpy(buffer_, header, kHeaderBytes);
    const Uint64 wordRoom = (bufBytes - tableEnd) / 4;

    // The whole frame is read before any of it is decoded.
    Uint32 used = 0;
    for (int y = 0; y < f->h; ++y) {
        row_ = y;
        Uint32 c;
        if (!ReadWord(&c) || (Uint64)c > (Uint64)(size_ - pos_) / 4)
            return kTruncatedRow;
        if ((Uint64)used + c > wordRoom)
            return kBufferTooSmall;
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
