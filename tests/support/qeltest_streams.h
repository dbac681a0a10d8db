// SDL streams for the suites of the stream loaders: an SDL_RWops over bytes
// in memory whose script says where reading, writing or closing fails,
// whether it can seek (and so tell its size), and that counts its closes.
#ifndef QELTEST_STREAMS_H
#define QELTEST_STREAMS_H

#include <SDL/SDL.h>

#include <string>

namespace qeltest {

struct StreamScript {
    static const size_t kNever = (size_t)-1;

    std::string bytes;            // what the stream holds from position 0
    size_t length = kNever;       // its length: bytes, then zeros up to it (kNever: bytes' size)
    size_t failReadAt = kNever;   // reads give the bytes before this position, then fail (-1)
    size_t failWriteAt = kNever;  // writes take the bytes before this position, then fail (-1)
    bool seekable = true;         // false: every seek fails, so the stream cannot tell its size
    size_t claimed = kNever;      // the end a seek tells, whatever it holds (kNever: Length())
    bool failClose = false;       // close returns -1 (the stream is freed all the same)
    int closes = 0;               // calls to close
    size_t pos = 0;               // the stream's position
    std::string written;          // what writes put, from position 0

    size_t Length() const { return length == kNever ? bytes.size() : length; }
};

// A new stream playing the script, which stays the caller's and must outlive
// it. Closing the stream (SDL_RWclose) frees it and counts in the script.
SDL_RWops* OpenStream(StreamScript* script);

} // namespace qeltest

#endif
