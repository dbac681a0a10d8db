// qel theme: makes and shows theme files, and makes background tiles.
//
//   qel theme make OUT.theme [--from FILE] [--hilite-first C] [--hilite-last C]
//                            [--normal-first C] [--normal-last C] [--face C]
//   qel theme show FILE
//   qel theme background OUT.bmp [--size N] [--base C] [--light C] [--dark C]
//
// Colours are hex RRGGBB or RRGGBBAA (an optional leading '#'); AA is the
// translucency, 00 opaque (the default) to FF invisible.
//
// The shipped assets come from these commands:
//   qel theme make assets/default.theme
//   qel theme make assets/light.theme --hilite-first ffffff --hilite-last b4d2f0
//       --normal-first f0f0f0 --normal-last 8c96a5 --face 46649a
//   qel theme make assets/dark.theme --hilite-first ffc864 --hilite-last e6b45a
//       --normal-first 8c8c96 --normal-last 0e0e12 --face 1c1c22
// (each make command on one line).
//   qel theme background assets/background.bmp
#include <qel/ui.h>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "commands.h"
#include "safe_write.h"
#include "sprite_codec.h"

namespace {

const char kThemeHelp[] =
    "usage: qel theme make OUT.theme [options]\n"
    "       qel theme show FILE\n"
    "       qel theme background OUT.bmp [options]\n"
    "\n"
    "make: writes a 20-byte theme file. Colours not given keep those of --from,\n"
    "or the defaults (the colours of the shipped default.theme).\n"
    "  --from FILE         start from the colours of an existing theme file\n"
    "  --hilite-first C    first colour of the highlight shade (focus, hover)\n"
    "  --hilite-last C     last colour of the highlight shade\n"
    "  --normal-first C    first colour of the normal shade (resting frames)\n"
    "  --normal-last C     last colour of the normal shade\n"
    "  --face C            face colour of the widgets, with its translucency\n"
    "\n"
    "show: prints the five stored colours and the two derived middle colours.\n"
    "FILE (and the FILE of --from) must be a theme file of exactly 20 bytes.\n"
    "\n"
    "background: writes a seamless background tile as a 24-bit BMP, for\n"
    "CUITheme::background: bevelled squares with a fine grain.\n"
    "  --size N            tile width and height, 8 to 1024, a multiple of 2; default 64\n"
    "  --base C            colour of the squares; default 283850\n"
    "  --light C           colour of their lit edges; default 4a5f80\n"
    "  --dark C            colour of their shadowed edges; default 161e2c\n"
    "\n"
    "C is a hex colour RRGGBB or RRGGBBAA (AA: translucency, 00 opaque to ff\n"
    "invisible; only the face uses it). A leading '#' is allowed.\n"
    "\n"
    "OUT.theme and OUT.bmp are replaced only once they are written in full, so\n"
    "a failure leaves them as they were; a directory, device or FIFO of that\n"
    "name is refused.\n";

int Usage(const std::string& message)
{
    fprintf(stderr, "qel theme: %s (see 'qel theme --help')\n", message.c_str());
    return kExitUsage;
}

int Fail(const std::string& message)
{
    fprintf(stderr, "qel theme: %s\n", message.c_str());
    return kExitFailed;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Parses RRGGBB or RRGGBBAA (optionally after '#'); a is 0 for RRGGBB.
bool ParseColour(const char* text, QEL_RGBA* out)
{
    if (!text)
        return false;
    if (*text == '#')
        ++text;
    size_t n = strlen(text);
    if (n != 6 && n != 8)
        return false;
    unsigned char bytes[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < n; i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes[i / 2] = (unsigned char)(hi * 16 + lo);
    }
    *out = QEL_RGB(bytes[0], bytes[1], bytes[2], bytes[3]);
    return true;
}

std::string Hex(QEL_RGBA c, bool withAlpha)
{
    char buf[16];
    if (withAlpha)
        snprintf(buf, sizeof buf, "%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    else
        snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

// The colours of the shipped default theme: a slate-blue face under which
// the default font's white glyphs read well.
void DefaultColours(CUITheme* t)
{
    t->hiliteFirst = QEL_RGB(0xdc, 0xe6, 0xff, 0);
    t->hiliteLast = QEL_RGB(0xaa, 0xbe, 0xeb, 0);
    t->normalFirst = QEL_RGB(0x96, 0xa0, 0xbe, 0);
    t->normalLast = QEL_RGB(0x1e, 0x23, 0x37, 0);
    t->faceColor = QEL_RGB(0x32, 0x41, 0x6e, 0x40);
    t->RepackColor(0);
}

// The theme file: the five stored colours in this order, each as its r, g,
// b and a bytes, as CUITheme::Save writes them.
QEL_RGBA CUITheme::*const kFileColours[] = {&CUITheme::hiliteFirst, &CUITheme::hiliteLast,
                                            &CUITheme::normalFirst, &CUITheme::normalLast,
                                            &CUITheme::faceColor};
const long kThemeFileBytes = sizeof kFileColours / sizeof kFileColours[0] * 4;

std::string ThemeFileBytes(const CUITheme& t)
{
    std::string bytes;
    for (QEL_RGBA CUITheme::*field : kFileColours) {
        const QEL_RGBA& c = t.*field;
        bytes += {(char)c.r, (char)c.g, (char)c.b, (char)c.a};
    }
    return bytes;
}

// Why st is not that of a theme file, or "" when it can be one.
std::string NotAThemeFile(const struct stat& st, const std::string& name)
{
    if (S_ISDIR(st.st_mode))
        return name + " is a directory, not a theme file";
    if (!S_ISREG(st.st_mode))
        return name + " is not a regular file";
    if (st.st_size != kThemeFileBytes)
        return name + " holds " + std::to_string((long long)st.st_size) +
               " bytes; a theme file holds 20";
    return std::string();
}

// Reads a theme file into t. Only a regular file of exactly 20 bytes is
// read; anything else is refused before it is opened, so that a FIFO never
// blocks the tool, and checked again once open, should the path have changed.
bool ReadTheme(const char* path, CUITheme* t, std::string* error)
{
    const std::string name = std::string("'") + path + "'";
    struct stat st;
    if (stat(path, &st) != 0) {
        *error = "cannot read " + name + ": " + strerror(errno);
        return false;
    }
    if (!(*error = NotAThemeFile(st, name)).empty())
        return false;
    int fd = open(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0 || fstat(fd, &st) != 0) {
        *error = "cannot read " + name + ": " + strerror(errno);
        if (fd >= 0)
            close(fd);
        return false;
    }
    if (!(*error = NotAThemeFile(st, name)).empty()) {
        close(fd);
        return false;
    }
    unsigned char bytes[kThemeFileBytes];
    long got = 0;
    while (got < kThemeFileBytes) {
        ssize_t n = read(fd, bytes + got, (size_t)(kThemeFileBytes - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = "cannot read " + name + ": " +
                     (n < 0 ? strerror(errno) : "the file ended early");
            close(fd);
            return false;
        }
        got += n;
    }
    close(fd);
    const unsigned char* b = bytes;
    for (QEL_RGBA CUITheme::*field : kFileColours) {
        t->*field = QEL_RGB(b[0], b[1], b[2], b[3]);
        b += 4;
    }
    t->RepackColor(0);
    return true;
}

int Make(int argc, char** argv)
{
    if (argc < 2)
        return Usage("make needs an output file");
    const char* out = argv[1];
    CUITheme theme;
    DefaultColours(&theme);

    struct Option {
        const char* name;
        QEL_RGBA* field;
    } options[] = {
        {"--hilite-first", &theme.hiliteFirst}, {"--hilite-last", &theme.hiliteLast},
        {"--normal-first", &theme.normalFirst}, {"--normal-last", &theme.normalLast},
        {"--face", &theme.faceColor},
    };
    // --from first, so that the colour options override it wherever they stand.
    for (int i = 2; i < argc; ++i) {
        if (!strcmp(argv[i], "--from")) {
            if (i + 1 >= argc)
                return Usage("--from needs a file");
            std::string error;
            if (!ReadTheme(argv[i + 1], &theme, &error))
                return Fail(error);
        }
    }
    for (int i = 2; i < argc; i += 2) {
        if (!strcmp(argv[i], "--from"))
            continue;
        bool known = false;
        for (const Option& o : options) {
            if (strcmp(argv[i], o.name))
                continue;
            known = true;
            if (i + 1 >= argc)
                return Usage(std::string(o.name) + " needs a colour");
            if (!ParseColour(argv[i + 1], o.field))
                return Usage(std::string("bad colour '") + argv[i + 1] + "' for " + o.name +
                             " (want RRGGBB or RRGGBBAA)");
        }
        if (!known)
            return Usage(std::string("unknown option '") + argv[i] + "'");
    }
    std::string error;
    if (!qel_tool::WriteFile(out, ThemeFileBytes(theme), &error))
        return Fail(error);
    return kExitOk;
}

int Show(int argc, char** argv)
{
    if (argc != 2)
        return Usage("show needs exactly one theme file");
    CUITheme theme;
    std::string error;
    if (!ReadTheme(argv[1], &theme, &error))
        return Fail(error);
    printf("hiliteFirst   %s\n", Hex(theme.hiliteFirst, true).c_str());
    printf("hiliteMiddle  %s    (derived)\n", Hex(theme.hiliteMiddle, false).c_str());
    printf("hiliteLast    %s\n", Hex(theme.hiliteLast, true).c_str());
    printf("normalFirst   %s\n", Hex(theme.normalFirst, true).c_str());
    printf("normalMiddle  %s    (derived)\n", Hex(theme.normalMiddle, false).c_str());
    printf("normalLast    %s\n", Hex(theme.normalLast, true).c_str());
    printf("faceColor     %s\n", Hex(theme.faceColor, true).c_str());
    return kExitOk;
}

// ---- background tiles --------------------------------------------------------

// A small integer hash of a pixel position, for a grain that repeats only
// with the tile.
unsigned Grain(int x, int y)
{
    unsigned h = (unsigned)x * 374761393u + (unsigned)y * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

unsigned char Clamp(int v)
{
    return (unsigned char)(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Four bevelled squares per tile: lit top and left edges, shadowed bottom
// and right edges, a one-pixel joint, and a faint grain on the faces.
SDL_Surface* MakeTile(int size, QEL_RGBA base, QEL_RGBA light, QEL_RGBA dark)
{
    SDL_Surface* s =
        SDL_CreateRGBSurface(SDL_SWSURFACE, size, size, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    if (!s)
        return 0;
    const int cell = size / 2;
    const int bevel = cell / 8 > 1 ? cell / 8 : 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int cx = x % cell, cy = y % cell;
            QEL_RGBA c = base;
            if (cx == cell - 1 || cy == cell - 1)
                c = QEL_RGB((unsigned char)(dark.r / 2), (unsigned char)(dark.g / 2),
                            (unsigned char)(dark.b / 2));
            else if (cx < bevel || cy < bevel)
                c = (cx < bevel && cy >= cell - 1 - bevel) ? base : light;
            else if (cx >= cell - 1 - bevel || cy >= cell - 1 - bevel)
                c = dark;
            int g = (int)(Grain(x, y) % 9) - 4;
            QEL_SetPixel(s, (short)x, (short)y, Clamp(c.r + g), Clamp(c.g + g), Clamp(c.b + g));
        }
    }
    return s;
}

int Background(int argc, char** argv)
{
    if (argc < 2)
        return Usage("background needs an output file");
    const char* out = argv[1];
    int size = 64;
    QEL_RGBA base = QEL_RGB(0x28, 0x38, 0x50), light = QEL_RGB(0x4a, 0x5f, 0x80),
             dark = QEL_RGB(0x16, 0x1e, 0x2c);
    for (int i = 2; i < argc; i += 2) {
        const char* opt = argv[i];
        const char* val = i + 1 < argc ? argv[i + 1] : 0;
        if (!val)
            return Usage(std::string(opt) + " needs a value");
        if (!strcmp(opt, "--size")) {
            char* end = 0;
            long n = strtol(val, &end, 10);
            if (!*val || *end || n < 8 || n > 1024 || n % 2)
                return Usage(std::string("bad size '") + val + "' (8 to 1024, even)");
            size = (int)n;
        } else if (!strcmp(opt, "--base") || !strcmp(opt, "--light") || !strcmp(opt, "--dark")) {
            QEL_RGBA* c = !strcmp(opt, "--base") ? &base : !strcmp(opt, "--light") ? &light : &dark;
            if (!ParseColour(val, c))
                return Usage(std::string("bad colour '") + val + "' for " + opt);
        } else {
            return Usage(std::string("unknown option '") + opt + "'");
        }
    }
    SDL_Surface* tile = MakeTile(size, base, light, dark);
    if (!tile)
        return Fail("cannot create the tile surface");
    std::string bytes, error;
    bool ok = qel_tool::EncodeBMP(tile, out, &bytes, &error) &&
              qel_tool::WriteFile(out, bytes, &error);
    SDL_FreeSurface(tile);
    return ok ? kExitOk : Fail(error);
}

} // namespace

int QelThemeCommand(int argc, char** argv)
{
    if (argc < 2)
        return Usage("missing subcommand: make, show or background");
    const char* sub = argv[1];
    bool help = !strcmp(sub, "help");
    // Help wherever it is asked for, as in the other commands: a "--help"
    // after make or background is not the name of a file to write.
    for (int i = 1; i < argc; ++i)
        help = help || !strcmp(argv[i], "--help") || !strcmp(argv[i], "-h");
    if (help) {
        fputs(kThemeHelp, stdout);
        return kExitOk;
    }
    if (!strcmp(sub, "make"))
        return Make(argc - 1, argv + 1);
    if (!strcmp(sub, "show"))
        return Show(argc - 1, argv + 1);
    if (!strcmp(sub, "background"))
        return Background(argc - 1, argv + 1);
    return Usage(std::string("unknown subcommand '") + sub + "'");
}
