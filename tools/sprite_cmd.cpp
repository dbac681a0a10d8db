// qel sprite pack | unpack | info
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "commands.h"
#include "safe_write.h"
#include "sprite_codec.h"

using qel_tool::Frame;

namespace {

const char kSpriteHelp[] =
    "usage: qel sprite COMMAND ...\n"
    "Makes, inspects and takes apart qel sprite files.\n"
    "\n"
    "commands:\n"
    "  pack OUT.spr [--hot X,Y] [--info N] IMAGE...   one frame per image\n"
    "  unpack [LIMITS] IN.spr OUTDIR                  one BMP per frame\n"
    "  info [LIMITS] IN.spr                           frames, sizes, hot spots\n"
    "\n"
    "Run 'qel sprite COMMAND --help' for the details of a command.\n";

const char kPackHelp[] =
    "usage: qel sprite pack OUT.spr [--hot X,Y] [--info N] IMAGE...\n"
    "Writes OUT.spr with one frame per IMAGE, in the order given. Images are\n"
    "BMP files, or PNG files when qel was built with SDL_image. Pixels of\n"
    "colour (255, 0, 255), colour-keyed pixels and pixels with alpha below 128\n"
    "become transparent.\n"
    "\n"
    "options (each applies to the images after it, until given again):\n"
    "  --hot X,Y   hot spot of the frames, X and Y 0 to 65535: drawing a frame\n"
    "              at (x, y) puts its top-left corner at (x - X, y - Y);\n"
    "              default 0,0\n"
    "  --info N    the frames' info value, 0 to 65535; default 0\n"
    "  --help      this text\n"
    "\n"
    "OUT.spr is replaced only once it is written in full, so a failure leaves\n"
    "it as it was; a directory, device or FIFO of that name is refused.\n";

// The options of the commands that read a sprite file, as the help texts give them.
#define QEL_LIMIT_OPTIONS_HELP                                                     \
    "  --max-frame-pixels N   refuse a frame of more than N pixels (width x\n"      \
    "                         height); default 16777216 (4096 x 4096)\n"           \
    "  --max-total-pixels N   refuse a file whose frames together have more than\n" \
    "                         N pixels; default 67108864. A file longer than 8\n"  \
    "                         bytes per such pixel (plus 24 per frame and 1 MiB)\n" \
    "                         is refused before it is read\n"                       \
    "  --max-frames N         refuse a file of more than N frames; default 65536\n" \
    "  --help                 this text\n"                                          \
    "The defaults are the library's own, so a file these commands refuse is one\n" \
    "the library refuses too; raise them for larger pictures.\n"

// The compiler joins the option text below to this one, so unpack and info share a single
// description. The option names in it must stay the same as those TakeLimits compares with.
const char kUnpackHelp[] =
    "usage: qel sprite unpack [options] IN.spr OUTDIR\n"
    "Writes each frame of IN.spr as OUTDIR/frame-NNN.bmp (NNN the frame number,\n"
    "from 000), a 24-bit BMP with colour (255, 0, 255) where the frame is\n"
    "transparent. OUTDIR is created when it does not exist. Frames with no\n"
    "pixels (width or height 0) get no file. The frames are written all or\n"
    "none: on a failure no file in OUTDIR is changed, and an OUTDIR that this\n"
    "command created is removed again.\n"
    "\n"
    "options:\n" QEL_LIMIT_OPTIONS_HELP;

const char kInfoHelp[] =
    "usage: qel sprite info [options] IN.spr\n"
    "Prints the frame count and, for each frame, its size, hot spot and info\n"
    "value, then a font's code point table, each range with its frames. For a\n"
    "file the library would reject, says what is wrong with it and exits with\n"
    "status 1.\n"
    "\n"
    "options:\n" QEL_LIMIT_OPTIONS_HELP;

// Looks through all arguments before a command parses them, so a request for help wins over
// mistakes elsewhere on the line, and even counts where an option's value is expected, as in "pack
// o.spr --hot -h". Index 0 is the command's name and is skipped.
bool WantsHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h"))
            return true;
    return false;
}

// For mistakes in the command line. Returns the exit status so that a caller can report and leave
// in one return statement.
int Usage(const char* cmd, const std::string& message)
{
    fprintf(stderr, "qel sprite %s: %s (see 'qel sprite %s --help')\n", cmd, message.c_str(), cmd);
    return kExitUsage;
}

// For work that failed although the command line was understood, hence another exit status and no
// pointer to the help.
int Fail(const char* cmd, const std::string& message)
{
    fprintf(stderr, "qel sprite %s: %s\n", cmd, message.c_str());
    return kExitFailed;
}

// Takes the limit options out of argv (the other arguments keep their order
// and argc shrinks); false, with a message, for a bad one.
bool TakeLimits(const char* cmd, int* argc, char** argv, QEL_SpriteLimits* limits, int* status)
{
    // Arguments that stay are moved down within argv itself. kept starts past the command's name
    // and never overtakes i, so nothing unread is overwritten: {"unpack", "--max-frames", "10",
    // "a.spr", "d"} becomes {"unpack", "a.spr", "d"} with argc 3.
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const char* a = argv[i];
        Uint32* field = !strcmp(a, "--max-frame-pixels")   ? &limits->maxFramePixels
                        : !strcmp(a, "--max-total-pixels") ? &limits->maxTotalPixels
                        : !strcmp(a, "--max-frames")       ? &limits->maxFrames
                                                           : 0;
        if (!field) {
            // Only two dashes mark an option, so a file name with a single leading dash passes
            // through as an ordinary argument.
            if (a[0] == '-' && a[1] == '-') {
                *status = Usage(cmd, std::string("unknown option '") + a + "'");
                return false;
            }
            argv[kept++] = argv[i];
            continue;
        }
        long v;
        // Up to 2^31 - 1, which a long holds everywhere.
        if (i + 1 >= *argc || !qel_tool::ParseInt(argv[i + 1], 0, 2147483647L, &v)) {
            *status = Usage(cmd, i + 1 >= *argc ? std::string(a) + " needs a value"
                                                : std::string("bad value for ") + a + ": '" +
                                                      argv[i + 1] + "'");
            return false;
        }
        *field = (Uint32)v;
        // Steps over the value as well, so it is not kept as a file name.
        ++i;
    }
    *argc = kept;
    // *argc is set only on this path, and *status only on the failing ones. After false, argv may
    // be partly moved, so the caller must return *status and not go on parsing.
    return true;
}

// Reads the arguments once, from left to right, loading each image as it is met. Nothing is
// written until every image has loaded and the whole line is accepted, so a bad last image or
// option leaves an existing OUT.spr alone.
int Pack(int argc, char** argv)
{
    if (WantsHelp(argc, argv)) {
        fputs(kPackHelp, stdout);
        return kExitOk;
    }
    const char* out = 0;
    // The values in force at this point of the line; each image takes a copy of them when it is
    // loaded.
    long hotX = 0, hotY = 0, info = 0;
    std::vector<Frame> frames;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!strcmp(a, "--hot") || !strcmp(a, "--info")) {
            if (i + 1 >= argc)
                return Usage("pack", std::string(a) + " needs a value");
            const char* v = argv[++i];
            // The conditional picks the parser that fits the option, and both branches are
            // negated, so true means the value is bad.
            if (!strcmp(a, "--hot") ? !qel_tool::ParsePair(v, 0, 65535, &hotX, &hotY)
                                    : !qel_tool::ParseInt(v, 0, 65535, &info))
                return Usage("pack", std::string("bad value for ") + a + ": '" + v + "'");
        } else if (a[0] == '-' && a[1] == '-') {
            return Usage("pack", std::string("unknown option '") + a + "'");
        } else if (!out) {
            // The first argument that is neither an option nor a value is the output, wherever it
            // stands. In "pack a.bmp b.bmp", a.bmp is the output and b.bmp the only image.
            out = a;
        } else {
            Frame f;
            std::string error;
            if (!qel_tool::LoadImage(a, &f, &error))
                return Fail("pack", error);
            // In "pack o.spr a.bmp --hot 3,4 b.bmp", a.bmp gets the hot spot 0,0 and b.bmp gets
            // 3,4.
            f.hotX = (Sint32)hotX;
            f.hotY = (Sint32)hotY;
            f.info = (Uint32)info;
            frames.push_back(f);
        }
    }
    if (!out)
        return Usage("pack", "missing output file");
    if (frames.empty())
        return Usage("pack", "no images given");
    std::string error;
    if (!qel_tool::WriteFile(out, qel_tool::EncodeSprite(frames), &error))
        return Fail("pack", error);
    return kExitOk;
}

// Writes the frames' BMP files into dir, all of them or, on a failure, none.
bool WriteFrames(const std::vector<Frame>& frames, const std::string& dir, std::string* error)
{
    // Holds the temporary files made so far. On an early return its destructor removes them, so
    // dir is left without remains of a failed run. The temporaries are created in dir, which must
    // therefore exist before the call.
    qel_tool::OutputFiles out;
    for (size_t i = 0; i < frames.size(); ++i) {
        // A skipped frame still uses up its number: if frame 1 of three is empty, the files are
        // frame-000.bmp and frame-002.bmp.
        if (frames[i].w == 0 || frames[i].h == 0)
            continue;
        char name[32];
        // Three digits are the minimum, not a limit: frame 1000 gives frame-1000.bmp. Even a
        // ten-digit number needs only 22 bytes with the terminator, so name is large enough.
        snprintf(name, sizeof name, "/frame-%03u.bmp", (unsigned)i);
        std::string path = dir + name, bytes;
        if (!qel_tool::FrameToBMP(frames[i], path.c_str(), &bytes, error) ||
            !out.Add(path, bytes, error))
            return false;
    }
    // Reached only when every frame has been converted and written to its temporary, so a
    // conversion error or a full disk shows before any target is replaced. If all frames were
    // empty there is nothing to rename and this succeeds.
    return out.Commit(error);
}

// Reads the sprite in full before it looks at OUTDIR, so an unreadable or refused file never
// causes a directory to be created.
int Unpack(int argc, char** argv)
{
    if (WantsHelp(argc, argv)) {
        fputs(kUnpackHelp, stdout);
        return kExitOk;
    }
    QEL_SpriteLimits limits;
    int status;
    if (!TakeLimits("unpack", &argc, argv, &limits, &status))
        return status;
    // Counts what TakeLimits left: the command's name, IN.spr and OUTDIR. It must come after that
    // call, or the limit options would be counted too.
    if (argc != 3)
        return Usage("unpack", argc < 3 ? "needs IN.spr and OUTDIR" : "too many arguments");
    std::vector<Frame> frames;
    std::string error;
    // The count of trailing bytes and the code point table are not asked for, as the BMP files
    // have no place for them.
    if (!qel_tool::ReadSprite(argv[1], &frames, &error, 0, &limits))
        return Fail("unpack", error);
    std::string dir = argv[2];
    struct stat st;
    bool made = false;
    // stat follows symbolic links, so a link to a directory is accepted as OUTDIR. If stat fails
    // for whatever reason, mkdir is tried and its error is the one reported. It makes one level
    // only: for "a/b" the directory a must exist.
    if (stat(dir.c_str(), &st) != 0) {
        if (mkdir(dir.c_str(), 0777) != 0)
            return Fail("unpack", "cannot create '" + dir + "': " + strerror(errno));
        made = true;
    } else if (!S_ISDIR(st.st_mode)) {
        return Fail("unpack", "'" + dir + "' is not a directory");
    }
    if (!WriteFrames(frames, dir, &error)) {
        // Only a directory made by this run is removed. rmdir needs it to be empty, which is why
        // the temporaries must be gone first; they are, since the set in WriteFrames is destroyed
        // when that function returns.
        if (made)
            rmdir(dir.c_str());
        return Fail("unpack", error);
    }
    return kExitOk;
}

// Prints nothing to stdout until ReadSprite has accepted the whole file, so a rejected file gives
// just the error on stderr and no partial listing.
int Info(int argc, char** argv)
{
    if (WantsHelp(argc, argv)) {
        fputs(kInfoHelp, stdout);
        return kExitOk;
    }
    QEL_SpriteLimits limits;
    int status;
    if (!TakeLimits("info", &argc, argv, &limits, &status))
        return status;
    if (argc != 2)
        return Usage("info", argc < 2 ? "needs IN.spr" : "too many arguments");
    std::vector<Frame> frames;
    std::string error;
    long trailing = 0;
    std::vector<QEL_GlyphRange> ranges;
    if (!qel_tool::ReadSprite(argv[1], &frames, &error, &trailing, &limits, &ranges))
        return Fail("info", error);
    printf("%s: %u frame%s\n", argv[1], (unsigned)frames.size(), frames.size() == 1 ? "" : "s");
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // The library keeps the low 16 bits of the three values.
        printf("frame %u: %d x %d, hot spot %u,%u, info %u\n", (unsigned)i, f.w, f.h,
               (unsigned)f.hotX & 0xFFFF, (unsigned)f.hotY & 0xFFFF, (unsigned)f.info & 0xFFFF);
    }
    // Without a table, as in a file made by pack, ranges stays empty and neither this line nor the
    // loop below prints anything.
    if (!ranges.empty())
        printf("code point table: %u range%s\n", (unsigned)ranges.size(),
               ranges.size() == 1 ? "" : "s");
    // A range stores only its first frame, and the others follow one per code point. U+00A0 to
    // U+00FF starting at frame 95 ends at 95 + (0xFF - 0xA0) = 190.
    for (const QEL_GlyphRange& r : ranges)
        printf("U+%04X-U+%04X: frames %u to %u\n", (unsigned)r.first, (unsigned)r.last,
               (unsigned)r.frame, (unsigned)(r.frame + (r.last - r.first)));
    // Extra bytes are only reported and do not change the exit status. The message names whichever
    // part of the file came last.
    if (trailing > 0)
        printf("%ld byte%s after the %s (ignored)\n", trailing, trailing == 1 ? "" : "s",
               ranges.empty() ? "last frame" : "code point table");
    return kExitOk;
}

} // namespace

// Shifts the arguments once more, as main does: for "qel sprite pack a.spr x.bmp", Pack gets argc
// 3 with "pack" as argv[0], so its own loops also start at 1.
int QelSpriteCommand(int argc, char** argv)
{
    if (argc < 2) {
        fputs(kSpriteHelp, stderr);
        return kExitUsage;
    }
    const char* cmd = argv[1];
    if (!strcmp(cmd, "--help") || !strcmp(cmd, "-h") || !strcmp(cmd, "help")) {
        fputs(kSpriteHelp, stdout);
        return kExitOk;
    }
    if (!strcmp(cmd, "pack"))
        return Pack(argc - 1, argv + 1);
    if (!strcmp(cmd, "unpack"))
        return Unpack(argc - 1, argv + 1);
    if (!strcmp(cmd, "info"))
        return Info(argc - 1, argv + 1);
    fprintf(stderr, "qel sprite: unknown command '%s' (see 'qel sprite --help')\n", cmd);
    return kExitUsage;
}
