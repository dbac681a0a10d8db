// Private to the library: reading and writing SDL_RWops streams for the
// sprite and theme loaders, with read errors told apart from the end.
#ifndef QEL_UTIL_STREAM_H
#define QEL_UTIL_STREAM_H

#include <SDL/SDL.h>
#include <stddef.h>

namespace qel_stream {

// Reads up to n bytes into out, stopping early only at the end of the
// stream. Returns the number of bytes read, or -1 when a read fails.
long ReadUpTo(SDL_RWops* src, void* out, size_t n);

// Writes the n bytes; false when a write fails or takes fewer bytes.
bool WriteAll(SDL_RWops* dst, const void* bytes, size_t n);

// Why ReadAll failed.
enum ReadError {
    kReadFailed,  // a read or a seek failed
    kTooLong,     // a stream of unknown size holds more than the limit
    kTooLarge,    // a stream holds, or claims, more than maxBytes
    kNoMemory
};

// Reads the stream from its position to its end into a new malloc'ed
// buffer (at least one byte long), which the caller frees. Any stream is
// read in growing chunks, the buffer never much larger than what was read:
// a size the stream tells (seeking to its end and back) only bounds the
// reading, so one that claims more than it holds costs what it holds. A
// stream claiming more than maxBytes is refused before anything is read;
// one that cannot tell its size is refused once it holds more than limit
// bytes (kTooLong) or maxBytes (kTooLarge), whichever is smaller. Returns
// false on failure with *data null and the reason in *why.
bool ReadAll(SDL_RWops* src, size_t limit, size_t maxBytes, unsigned char** data, size_t* size,
             ReadError* why);

} // namespace qel_stream

#endif
