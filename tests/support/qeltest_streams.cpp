/*
 * Plays a StreamScript as an SDL_RWops. OpenStream stores the script's address in the stream, and
 * the callbacks fetch it back through ScriptOf, so they all share one position, and the script can
 * be inspected after the close. Reads and writes both use Fitting to cut a request at the point
 * where it must stop.
 */
#include "qeltest_streams.h"

#include <string.h>

namespace qeltest {

namespace {

StreamScript* ScriptOf(SDL_RWops* rw)
{
    return static_cast<StreamScript*>(rw->hidden.unknown.data1);
}

int SDLCALL Seek(SDL_RWops* rw, int offset, int whence)
{
    StreamScript* s = ScriptOf(rw);
    if (!s->seekable)
        return -1;
    // A claimed end affects seeking only: with 10 bytes held and 100 claimed, seeking to the end
    // gives 100, yet a read there returns 0.
    const long base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? (long)s->pos
                      : s->claimed != StreamScript::kNever ? (long)s->claimed
                                                           : (long)s->Length();
    const long to = base + offset;
    if (to < 0)
        return -1;
    s->pos = (size_t)to;
    return (int)to;
}

// The bytes of whole objects of size bytes, num at the most, that fit
// between pos and end.
size_t Fitting(size_t pos, size_t end, int size, int num)
{
    if (size <= 0 || num <= 0 || pos >= end)
        return 0;
    size_t n = (size_t)size * (size_t)num;
    if (n > end - pos)
        n = end - pos;
    // Drops a partial object: 10 bytes left and a size of 4 give 8.
    return n - n % (size_t)size;
}

int SDLCALL Read(SDL_RWops* rw, void* ptr, int size, int maxnum)
{
    StreamScript* s = ScriptOf(rw);
    // A read that crosses failReadAt comes back short first: at 10, a request for 16 single bytes
    // returns 10, and the next one -1.
    if (s->pos >= s->failReadAt && size > 0 && maxnum > 0)
        return -1;
    const size_t end = s->Length() < s->failReadAt ? s->Length() : s->failReadAt;
    const size_t n = Fitting(s->pos, end, size, maxnum);
    char* out = static_cast<char*>(ptr);
    const size_t held = s->pos < s->bytes.size() ? s->bytes.size() - s->pos : 0;
    const size_t copied = n < held ? n : held;
    memcpy(out, s->bytes.data() + s->pos, copied);
    // Positions past the held bytes but within the length read as zeros.
    memset(out + copied, 0, n - copied);
    s->pos += n;
    return size > 0 ? (int)(n / (size_t)size) : 0;
}

int SDLCALL Write(SDL_RWops* rw, const void* ptr, int size, int num)
{
    StreamScript* s = ScriptOf(rw);
    if (s->pos >= s->failWriteAt && size > 0 && num > 0)
        return -1;
    const size_t n = Fitting(s->pos, s->failWriteAt, size, num);
    // Only ever grows; a gap left by seeking forward is filled with zeros.
    if (s->written.size() < s->pos + n)
        s->written.resize(s->pos + n);
    memcpy(&s->written[0] + s->pos, ptr, n);
    s->pos += n;
    return size > 0 ? (int)(n / (size_t)size) : 0;
}

int SDLCALL Close(SDL_RWops* rw)
{
    StreamScript* s = ScriptOf(rw);
    // The script belongs to the caller, so it stays readable after the stream is freed.
    ++s->closes;
    SDL_FreeRW(rw);
    return s->failClose ? -1 : 0;
}

} // namespace

SDL_RWops* OpenStream(StreamScript* script)
{
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw)
        return 0;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    rw->hidden.unknown.data1 = script;
    return rw;
}

} // namespace qeltest
