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
    "  unpack IN.spr OUTDIR                           one BMP per frame\n"
    "  info IN.spr                                    frames, sizes, hot spots\n"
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

const char kUnpackHelp[] =
    "usage: qel sprite unpack IN.spr OUTDIR\n"
    "Writes each frame of IN.spr as OUTDIR/frame-NNN.bmp (NNN the frame number,\n"
    "from 000), a 24-bit BMP with colour (255, 0, 255) where the frame is\n"
    "transparent. OUTDIR is created when it does not exist. Frames with no\n"
    "pixels (width or height 0) get no file. The frames are written all or\n"
    "none: on a failure no file in OUTDIR is changed, and an OUTDIR that this\n"
    "command created is removed again.\n";

const char kInfoHelp[] =
    "usage: qel sprite info IN.spr\n"
    "Prints the frame count and, for each frame, its size, hot spot and info\n"
    "value. For a file the library would reject, says what is wrong with it\n"
    "and exits with status 1.\n";

bool WantsHelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h"))
            return true;
    return false;
}

int Usage(const char* cmd, const std::string& message)
{
    fprintf(stderr, "qel sprite %s: %s (see 'qel sprite %s --help')\n", cmd, message.c_str(), cmd);
    return kExitUsage;
}

int Fail(const char* cmd, const std::string& message)
{
    fprintf(stderr, "qel sprite %s: %s\n", cmd, message.c_str());
    return kExitFailed;
}

int Pack(int argc, char** argv)
{
    if (WantsHelp(argc, argv)) {
        fputs(kPackHelp, stdout);
        return kExitOk;
    }
    const char* out = 0;
    long hotX = 0, hotY = 0, info = 0;
    std::vector<Frame> frames;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!strcmp(a, "--hot") || !strcmp(a, "--info")) {
            if (i + 1 >= argc)
                return Usage("pack", std::string(a) + " needs a value");
            const char* v = argv[++i];
            if (!strcmp(a, "--hot") ? !qel_tool::ParsePair(v, 0, 65535, &hotX, &hotY)
                                    : !qel_tool::ParseInt(v, 0, 65535, &info))
                return Usage("pack", std::string("bad value for ") + a + ": '" + v + "'");
        } else if (a[0] == '-' && a[1] == '-') {
            return Usage("pack", std::string("unknown option '") + a + "'");
        } else if (!out) {
            out = a;
        } else {
            Frame f;
            std::string error;
            if (!qel_tool::LoadImage(a, &f, &error))
                return Fail("pack", error);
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
    qel_tool::OutputFiles out;
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].w == 0 || frames[i].h == 0)
            continue;
        char name[32];
        snprintf(name, sizeof name, "/frame-%03u.bmp", (unsigned)i);
        std::string path = dir + name, bytes;
        if (!qel_tool::FrameToBMP(frames[i], path.c_str(), &bytes, error) ||
            !out.Add(path, bytes, error))
            return false;
    }
    return out.Commit(error);
}

int Unpack(int argc, char** argv)
{
    if (WantsHelp(argc, argv)) {
        fputs(kUnpackHelp, stdout);
        return kExitOk;
    }
    if (argc != 3)
        return Usage("unpack", argc < 3 ? "needs IN.spr and OUTDIR" : "too many arguments");
    std::vector<Frame> frames;
    std::string error;
    if (!qel_tool::ReadSprite(argv[1], &frames, &error))
        return Fail("unpack", error);
    std::string dir = argv[2];
    struct stat st;
    bool made = false;
    if (stat(dir.c_str(), &st) != 0) {
        if (mkdir(dir.c_str(), 0777) != 0)
            return Fail("unpack", "cannot create '" + dir + "': " + strerror(errno));
        made = true;
    } else if (!S_ISDIR(st.st_mode)) {
        return Fail("unpack", "'" + dir + "' is not a directory");
    }
    if (!WriteFrames(frames, dir, &error)) {
        if (made)
            rmdir(dir.c_str());
        return Fail("unpack", error);
    }
    return kExitOk;
}

int Info(int argc, char** argv)
{
    if (WantsHelp(argc, argv)) {
        fputs(kInfoHelp, stdout);
        return kExitOk;
    }
    if (argc != 2)
        return Usage("info", argc < 2 ? "needs IN.spr" : "too many arguments");
    std::vector<Frame> frames;
    std::string error;
    long trailing = 0;
    if (!qel_tool::ReadSprite(argv[1], &frames, &error, &trailing))
        return Fail("info", error);
    printf("%s: %u frame%s\n", argv[1], (unsigned)frames.size(), frames.size() == 1 ? "" : "s");
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        // The library keeps the low 16 bits of the three values.
        printf("frame %u: %d x %d, hot spot %u,%u, info %u\n", (unsigned)i, f.w, f.h,
               (unsigned)f.hotX & 0xFFFF, (unsigned)f.hotY & 0xFFFF, (unsigned)f.info & 0xFFFF);
    }
    if (trailing > 0)
        printf("%ld byte%s after the last frame (ignored)\n", trailing, trailing == 1 ? "" : "s");
    return kExitOk;
}

} // namespace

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
