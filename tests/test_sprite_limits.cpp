// The size limits of sprite loading: what one load may decode to
// (QEL_SpriteLimits), the longest file a load reads, and decompression bombs
// refused with the memory of the load bounded.
#include <gtest/gtest.h>

#include <qel/sprite.h>

#include "qeltest.h"
#include "qeltest_files.h"
#include "qeltest_streams.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

using namespace qeltest;

namespace {

// AddressSanitizer reserves terabytes of shadow memory, so its builds can
// neither run under a lowered address-space limit nor measure what a load
// adds to it.
#if defined(__SANITIZE_ADDRESS__)
const bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
const bool kSanitized = true;
#else
const bool kSanitized = false;
#endif
#else
const bool kSanitized = false;
#endif

// A frame block of w x h fully transparent pixels: one word per row.
SpriteBlock ClearBlock(Sint32 w, Sint32 h)
{
    return SpriteBlock(w, h, std::vector<Words>((size_t)h, Words{Clear(w)}));
}

// What the three loaders give on the same bytes, under the same limits;
// they must agree, and a refused sprite is left empty.
bool LoadEverywhere(const std::string& bytes, const QEL_SpriteLimits* limits, Uint32* frames = 0)
{
    TempDir dir;
    dir.File("s.spr", bytes);
    SurfacePtr probe = MakeSurface(Fmt::P8, 1, 1);
    QEL_Sprite byPath, fromMemory, fromStream;
    const bool loaded = byPath.Load("s.spr", probe->format, limits);
    EXPECT_EQ(loaded, fromMemory.LoadMem(bytes.data(), bytes.size(), probe->format, limits));
    StreamScript script;
    script.bytes = bytes;
    EXPECT_EQ(loaded, fromStream.LoadRW(OpenStream(&script), 1, probe->format, limits));
    for (QEL_Sprite* s : {&byPath, &fromMemory, &fromStream}) {
        if (!loaded)
            EXPECT_TRUE(s->count == 0 && s->frames == 0);
        else
            EXPECT_EQ(byPath.count, s->count);
    }
    if (frames)
        *frames = byPath.count;
    byPath.FreeFrames();
    fromMemory.FreeFrames();
    fromStream.FreeFrames();
    return loaded;
}

QEL_SpriteLimits Limits(Uint32 framePixels, Uint32 totalPixels, Uint32 frames)
{
    QEL_SpriteLimits l;
    l.maxFramePixels = framePixels;
    l.maxTotalPixels = totalPixels;
    l.maxFrames = frames;
    return l;
}

// ---------------------------------------------------------------------------
// The limits at their edges, small enough to cost nothing
// ---------------------------------------------------------------------------

TEST(SpriteLimits, EachLimitTakesItsValueAndRefusesOneMore)
{
    struct Case {
        const char* name;
        std::vector<SpriteBlock> blocks;
        QEL_SpriteLimits limits;
        bool loads;
    } cases[] = {
        {"frame at the pixel limit", {ClearBlock(10, 10)}, Limits(100, 1000, 10), true},
        {"frame one row over it", {ClearBlock(10, 11)}, Limits(100, 1000, 10), false},
        {"frame one column over it", {ClearBlock(11, 10)}, Limits(100, 1000, 10), false},
        {"frames at the total limit", {ClearBlock(10, 10), ClearBlock(10, 10)},
         Limits(100, 200, 10), true},
        {"frames one pixel over it", {ClearBlock(10, 10), ClearBlock(10, 10)},
         Limits(100, 199, 10), false},
        // The frame over the total comes last: nothing is made of the first.
        {"last frame over the total", {ClearBlock(2, 2), ClearBlock(2, 2), ClearBlock(2, 2)},
         Limits(4, 11, 10), false},
        {"frames at the frame limit", {ClearBlock(1, 1), ClearBlock(1, 1)}, Limits(1, 2, 2), true},
        {"one frame over it", {ClearBlock(1, 1), ClearBlock(1, 1), ClearBlock(1, 1)},
         Limits(1, 3, 2), false},
        {"frames without pixels pass pixel limits of 0", {ClearBlock(0, 5), ClearBlock(7, 0)},
         Limits(0, 0, 2), true},
        {"no frame at all under limits of 0", {}, Limits(0, 0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.loads, LoadEverywhere(SpriteFile(c.blocks), &c.limits));
    }
}

// The limits belong to the load they are given to: nothing carries over to
// the next one, and no limits at all means the defaults.
TEST(SpriteLimits, LimitsHoldForOneLoadOnly)
{
    const std::string file = SpriteFile({ClearBlock(3, 3)});
    const QEL_SpriteLimits tight = Limits(8, 8, 1);
    EXPECT_FALSE(LoadEverywhere(file, &tight));
    EXPECT_TRUE(LoadEverywhere(file, 0));
    const QEL_SpriteLimits defaults;
    EXPECT_EQ(QEL_SPRITE_MAX_FRAME_PIXELS, defaults.maxFramePixels);
    EXPECT_EQ(QEL_SPRITE_MAX_TOTAL_PIXELS, defaults.maxTotalPixels);
    EXPECT_EQ(QEL_SPRITE_MAX_FRAMES, defaults.maxFrames);
    EXPECT_EQ(QEL_SpriteMaxBytes(&defaults), QEL_SpriteMaxBytes(0));
    // The calls without limits are the same doors.
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    QEL_Sprite a;
    EXPECT_FALSE(a.LoadMem(file.data(), file.size(), probe->format, &tight));
    EXPECT_TRUE(a.LoadMem(file.data(), file.size(), probe->format));
    EXPECT_EQ(1u, a.count);
    a.FreeFrames();
}

// The default limits take a frame of exactly QEL_SPRITE_MAX_FRAME_PIXELS.
TEST(SpriteLimits, DefaultsTakeAFrameOfTheirPixelLimit)
{
    SurfacePtr probe = MakeSurface(Fmt::P8, 1, 1);
    const std::string file = SpriteFile({ClearBlock(4096, 4096)});
    QEL_Sprite s;
    ASSERT_TRUE(s.LoadMem(file.data(), file.size(), probe->format));
    EXPECT_EQ(4096, s.GetW(0));
    s.FreeFrames();
    const std::string over = SpriteFile({ClearBlock(4096, 4097)});
    EXPECT_FALSE(s.LoadMem(over.data(), over.size(), probe->format));
}

// The byte bound is 4 + 8 x maxTotalPixels + 24 x maxFrames + 1 MiB, in 64
// bits, capped at half the address space; maxFramePixels does not enter.
TEST(SpriteLimits, ByteBoundFollowsTheTotalPixelsAndFrames)
{
    const unsigned long long kMost = (size_t)-1 >> 1;
    struct Case {
        Uint32 framePixels, totalPixels, frames;
        unsigned long long bytes;
    } cases[] = {
        {1, 1, 1, 1048612},
        {0, 0, 0, 1048580},
        {0xFFFFFFFFu, 1, 1, 1048612},
        {1, 2, 1, 1048620},
        {1, 1, 2, 1048636},
        {QEL_SPRITE_MAX_FRAME_PIXELS, QEL_SPRITE_MAX_TOTAL_PIXELS, QEL_SPRITE_MAX_FRAMES,
         539492356},
        {1, 0xFFFFFFFFu, 0xFFFFFFFFu, 4 + 32ull * 0xFFFFFFFFull + 1048576},
    };
    for (const Case& c : cases) {
        const QEL_SpriteLimits l = Limits(c.framePixels, c.totalPixels, c.frames);
        EXPECT_EQ(c.bytes < kMost ? c.bytes : kMost, (unsigned long long)QEL_SpriteMaxBytes(&l))
            << c.framePixels << " " << c.totalPixels << " " << c.frames;
    }
}

// The longest file a load takes follows from the limits: a good file padded
// with ignored bytes to exactly QEL_SpriteMaxBytes loads through every door,
// one byte more is refused (a path and a stream that tells its size before
// any of it is read).
TEST(SpriteLimits, FilesUpToTheByteBoundLoadAndLongerOnesAreRefused)
{
    const QEL_SpriteLimits small = Limits(4, 4, 1);
    const size_t most = QEL_SpriteMaxBytes(&small);
    EXPECT_EQ(4u + 8u * 4u + 24u + (1u << 20), most);
    const std::string good = SpriteFile({ClearBlock(2, 2)});
    for (size_t length : {most, most + 1}) {
        SCOPED_TRACE(length);
        std::string bytes = good;
        bytes.resize(length, '\0');
        EXPECT_EQ(length == most, LoadEverywhere(bytes, &small));
        // A stream that cannot tell its size is bounded the same way.
        SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
        StreamScript script;
        script.bytes = bytes;
        script.seekable = false;
        QEL_Sprite s;
        EXPECT_EQ(length == most, s.LoadRW(OpenStream(&script), 1, probe->format, &small));
        s.FreeFrames();
    }
    // No limits can ask for a buffer beyond what a process can allocate.
    const QEL_SpriteLimits huge = Limits(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu);
    EXPECT_LE(QEL_SpriteMaxBytes(&huge), (size_t)-1 >> 1);
}

// ---------------------------------------------------------------------------
// Decompression bombs, each loaded with the memory of the load bounded
// ---------------------------------------------------------------------------

// The process's address space, and its peak, in bytes, from
// /proc/self/status; -1 when it cannot be read.
long long StatusBytes(const char* field)
{
    FILE* f = fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long long kib = -1;
    const size_t n = strlen(field);
    while (fgets(line, sizeof line, f))
        if (!strncmp(line, field, n) && line[n] == ':') {
            kib = atoll(line + n + 1);
            break;
        }
    fclose(f);
    return kib < 0 ? -1 : kib * 1024;
}

// Headroom of the child's address space over what it uses when the load
// starts, and the most a refused bomb may add to its peak. The headroom is
// large for what a refused bomb needs and small for what an accepted one
// would take (its frames start at 256 MiB, or the file or the stream
// buffer alone passes the bound), so that an accepted bomb either shows in
// the peak or fails for want of memory.
const long long kHeadroom = 768ll << 20;
const long long kLoadBound = 48ll << 20;

struct BoundedLoad {
    bool loaded;
    long long growth;  // what the load added to the peak address space; -1 unknown
    bool limited;      // the lowered limit was in force
};

// Runs load in a forked child under a lowered address-space limit. In a
// sanitizer build, or where the peak cannot be read or the limit not
// lowered, it still runs the load (the results are checked all the same) and
// says what it could not bound.
BoundedLoad RunBounded(const std::function<bool()>& load)
{
    BoundedLoad r = {false, -1, false};
    if (kSanitized) {
        r.loaded = load();
        return r;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "pipe: " << strerror(errno);
        return r;
    }
    fflush(0);
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "fork: " << strerror(errno);
        return r;
    }
    if (pid == 0) {
        close(fds[0]);
        BoundedLoad c = {false, -1, false};
        struct rlimit old;
        const long long size = StatusBytes("VmSize");
        if (size > 0 && getrlimit(RLIMIT_AS, &old) == 0) {
            const unsigned long long want = (unsigned long long)size + kHeadroom;
            struct rlimit lowered = old;
            if (want < (unsigned long long)(rlim_t)-1 / 2 &&
                (old.rlim_max == RLIM_INFINITY || want <= old.rlim_max)) {
                lowered.rlim_cur = (rlim_t)want;
                c.limited = setrlimit(RLIMIT_AS, &lowered) == 0;
            }
            // A limit that leaves no room for an ordinary allocation is of
            // no use here (an emulator counting its own memory): drop it.
            void* room = c.limited ? malloc(64u << 20) : 0;
            if (c.limited && !room) {
                setrlimit(RLIMIT_AS, &old);
                c.limited = false;
            }
            free(room);
        }
        const long long before = StatusBytes("VmPeak");
        c.loaded = load();
        const long long after = StatusBytes("VmPeak");
        if (before >= 0 && after >= 0)
            c.growth = after - before;
        ssize_t put = write(fds[1], &c, sizeof c);
        _exit(put == (ssize_t)sizeof c ? 0 : 1);
    }
    close(fds[1]);
    ssize_t got = read(fds[0], &r, sizeof r);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not finish";
    EXPECT_EQ((ssize_t)sizeof r, got);
    return r;
}

void ExpectBounded(const BoundedLoad& r)
{
    if (kSanitized) {
        printf("  memory not bounded: AddressSanitizer cannot run under a lowered RLIMIT_AS\n");
        return;
    }
    if (!r.limited)
        printf("  address-space limit not lowered here; the peak alone is checked\n");
    if (r.growth < 0)
        printf("  /proc/self/status unreadable: the peak is not checked\n");
    else
        EXPECT_LT(r.growth, kLoadBound) << "the load took " << (r.growth >> 20) << " MiB";
}

std::string ManyEmptyFrames(Uint32 n)
{
    std::string out;
    PutLE32(out, n);
    const std::string block = BlockBytes(ClearBlock(0, 0));
    for (Uint32 i = 0; i < n; ++i)
        out += block;
    return out;
}

TEST(SpriteBombs, BombFilesAreRefusedWithTheLoadsMemoryBounded)
{
    std::vector<SpriteBlock> fiveLarge(5, ClearBlock(4096, 4096));
    std::string declaredOnly;  // a 16383 x 16383 header and nothing after it
    PutLE32(declaredOnly, 1);
    for (Uint32 v : {1000u, 16383u, 16383u, 0u, 0u, 0u})
        PutLE32(declaredOnly, v);
    std::string countOnly;  // four billion frames in twelve bytes
    PutLE32(countOnly, 0xFFFFFFFFu);
    PutLE32(countOnly, 0);
    PutLE32(countOnly, 0);
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        // 131 KB for 268 million pixels.
        {"one huge frame", SpriteFile({ClearBlock(16383, 16383)})},
        // Each frame at the frame limit, five of them over the total: the
        // first four would be made before the fifth is read.
        {"many large frames", SpriteFile(fiveLarge)},
        {"a huge declared size with little data", declaredOnly},
        {"a huge frame count with little data", countOnly},
        {"more frames than the limit", ManyEmptyFrames(QEL_SPRITE_MAX_FRAMES + 1)},
    };
    TempDir dir;
    SurfacePtr probe = MakeSurface(Fmt::P8, 1, 1);
    SDL_PixelFormat* format = probe->format;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.File("bomb.spr", c.bytes);
        BoundedLoad r = RunBounded([&] {
            QEL_Sprite s;
            const bool byPath = s.Load("bomb.spr", format);
            const bool fromMemory = s.LoadMem(c.bytes.data(), c.bytes.size(), format);
            return byPath || fromMemory || s.count != 0;
        });
        EXPECT_FALSE(r.loaded);
        ExpectBounded(r);
    }
}

// A stream that claims far more than it holds costs only what it holds: one
// that claims more than any load takes is refused at once, one that claims
// less is read as far as it goes.
TEST(SpriteBombs, AStreamsClaimedSizeIsNeverTrustedForAnAllocation)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    SDL_PixelFormat* format = probe->format;
    // 28 KB of sprite: a 7000-pixel literal row.
    Words row = {7000};
    for (int i = 0; i < 7000; ++i)
        row.push_back(Px((Uint8)i, 2, 3));
    const std::string good = SpriteFile({SpriteBlock{7000, 1, {row}}});
    struct Case {
        long claimed;
        bool loads;
    } cases[] = {
        {INT_MAX, false},    // past QEL_SpriteMaxBytes: refused before reading
        {400l << 20, true},  // within it: the buffer grows with the 28 KB read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claimed);
        BoundedLoad r = RunBounded([&] {
            StreamScript lying;  // holds the 28 KB, tells the claimed end
            lying.bytes = good;
            lying.claimed = (size_t)c.claimed;
            QEL_Sprite sprite;
            const bool loaded = sprite.LoadRW(OpenStream(&lying), 1, format);
            const bool whole = loaded && sprite.count == 1 && sprite.GetW(0) == 7000;
            sprite.FreeFrames();
            return whole;
        });
        EXPECT_EQ(c.loads, r.loaded);
        ExpectBounded(r);
    }
}

// A large sparse file is refused by its size, before any of it is read.
TEST(SpriteBombs, ALargeSparseFileIsRefusedBeforeItIsRead)
{
    TempDir dir;
    const long long length = (long long)QEL_SpriteMaxBytes(0) + (64ll << 20);
    const int fd = open("sparse.spr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    const bool made = length <= LONG_MAX && ftruncate(fd, (off_t)length) == 0;
    close(fd);
    if (!made)
        GTEST_SKIP() << "cannot make a sparse file of " << (length >> 20) << " MiB here";
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    SDL_PixelFormat* format = probe->format;
    BoundedLoad r = RunBounded([&] {
        QEL_Sprite s;
        return s.Load("sparse.spr", format);
    });
    EXPECT_FALSE(r.loaded);
    ExpectBounded(r);
    // Raised limits take it in: its zeros are a sprite without frames.
    const QEL_SpriteLimits raised = Limits(QEL_SPRITE_MAX_FRAME_PIXELS, 0xFFFFFFFFu, 1);
    EXPECT_GE(QEL_SpriteMaxBytes(&raised), (size_t)length);
}

#ifdef QEL_TOOL
// The tool takes the library's limits, and options that raise or lower them.
TEST(SpriteLimitsTool, InfoAndUnpackTakeTheLimitsAndTheirOptions)
{
    TempDir dir;
    dir.File("bomb.spr", SpriteFile({ClearBlock(16383, 16383)}));
    dir.File("small.spr", SpriteFile({ClearBlock(2, 2), ClearBlock(2, 3)}));
    struct Case {
        std::string args;
        int status;
        const char* says;  // in stdout for status 0, else in stderr
    } cases[] = {
        {"sprite info bomb.spr", 1, "frame 0: frame has more pixels than the limit allows"},
        {"sprite unpack bomb.spr out", 1, "--max-frame-pixels"},
        {"sprite info small.spr", 0, "frame 1: 2 x 3"},
        {"sprite info --max-frame-pixels 5 small.spr", 1, "frame 1: frame has more pixels"},
        {"sprite info --max-frame-pixels 6 small.spr", 0, "2 frames"},
        {"sprite info small.spr --max-total-pixels 9", 1, "--max-total-pixels"},
        {"sprite info --max-frames 1 small.spr", 1, "more frames than the limit allows"},
        {"sprite unpack --max-total-pixels 10 small.spr out", 0, ""},
        {"sprite info --max-frames small.spr", 2, "bad value for --max-frames"},
        {"sprite info --max-frames -1 small.spr", 2, "bad value"},
        {"sprite info small.spr --max-frames", 2, "--max-frames needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        ToolRun r = RunTool(c.args);
        EXPECT_EQ(c.status, r.status) << r.err;
        EXPECT_NE(std::string::npos, (c.status ? r.err : r.out).find(c.says))
            << r.out << r.err;
    }
    EXPECT_FALSE(ReadFile("out/frame-001.bmp").empty());
}
#endif

} // namespace
