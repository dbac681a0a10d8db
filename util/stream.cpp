// Reading and writing SDL_RWops streams.
#include "stream.h"

#include <limits.h>
#include <stdlib.h>

namespace qel_stream {

namespace {

// SDL 1.2 counts bytes in ints: no single read or write asks for more.
const size_t kMaxPiece = INT_MAX;
// First chunk for a stream of unknown size; it doubles from there.
const size_t kFirstChunk = 64 * 1024;

} // namespace

long ReadUpTo(SDL_RWops* src, void* out, size_t n)
{
    unsigned char* to = (unsigned char*)out;
    size_t got = 0;
    while (got < n) {
        const size_t ask = n - got < kMaxPiece ? n - got : kMaxPiece;
        const int r = SDL_RWread(src, to + got, 1, (int)ask);
        if (r < 0 || (size_t)r > ask)
            return -1;
        if (r == 0)
            break;
        got += (size_t)r;
    }
    return (long)got;
}

bool WriteAll(SDL_RWops* dst, const void* bytes, size_t n)
{
    const unsigned char* from = (const unsigned char*)bytes;
    size_t put = 0;
    while (put < n) {
        const size_t ask = n - put < kMaxPiece ? n - put : kMaxPiece;
        const int w = SDL_RWwrite(dst, from + put, 1, (int)ask);
        if (w <= 0 || (size_t)w > ask)
            return false;
        put += (size_t)w;
    }
    return true;
}

bool ReadAll(SDL_RWops* src, size_t limit, size_t maxBytes, unsigned char** data, size_t* size,
             ReadError* why)
{
    *data = 0;
    *size = 0;
    // The size from here to the end, when the stream can tell it.
    const int pos = SDL_RWtell(src);
    const int end = pos >= 0 ? SDL_RWseek(src, 0, RW_SEEK_END) : -1;
    if (end >= 0 && SDL_RWseek(src, pos, RW_SEEK_SET) != pos) {
        *why = kReadFailed;
        return false;
    }
    const bool known = pos >= 0 && end >= pos;
    if (known && (size_t)(end - pos) > maxBytes) {
        *why = kTooLarge;
        return false;
    }
    // The most bytes taken: the told size, or the smaller bound.
    const size_t most = known ? (size_t)(end - pos) : limit < maxBytes ? limit : maxBytes;
    size_t capacity = kFirstChunk < most ? kFirstChunk : most;
    unsigned char* bytes = (unsigned char*)malloc(capacity ? capacity : 1);
    if (!bytes) {
        *why = kNoMemory;
        return false;
    }
    size_t got = 0;
    for (;;) {
        const long r = ReadUpTo(src, bytes + got, capacity - got);
        if (r < 0) {
            free(bytes);
            *why = kReadFailed;
            return false;
        }
        got += (size_t)r;
        if (got < capacity || (known && got == most))
            break;  // the end of the stream, or of what it told
        if (capacity == most) {
            // Full: one more byte means the stream is too long.
            unsigned char probe;
            const long more = ReadUpTo(src, &probe, 1);
            if (more != 0) {
                free(bytes);
                *why = more < 0 ? kReadFailed : most == limit ? kTooLong : kTooLarge;
                return false;
            }
            break;
        }
        capacity = capacity <= most / 2 ? 2 * capacity : most;
        unsigned char* bigger = (unsigned char*)realloc(bytes, capacity);
        if (!bigger) {
            free(bytes);
            *why = kNoMemory;
            return false;
        }
        bytes = bigger;
    }
    *data = bytes;
    *size = got;
    return true;
}

} // namespace qel_stream
