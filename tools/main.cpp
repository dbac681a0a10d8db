// qel: makes and inspects the files the qel library reads.
#include <stdio.h>
#include <string.h>

#include <qel/version.h>

#include "commands.h"

namespace {

const char kHelp[] =
    "usage: qel COMMAND ...\n"
    "Tools for the qel library's sprite, font and theme files.\n"
    "\n"
    "commands:\n"
    "  sprite pack|unpack|info ...   make, take apart and inspect sprite files\n"
    "  font OUT.spr --ttf F --size N make a sprite font from a TrueType font\n"
    "  theme ...                     make and inspect theme files\n"
    "\n"
    "Run 'qel COMMAND --help' for the details of a command.\n"
    "\n"
    "options:\n"
    "  --help       this text\n"
    "  --version    the versions of this tool and of the library it runs with\n";

} // namespace

// Passes a command the arguments shifted by one, so that it finds its own name in argv[0] and its
// arguments from 1 on, and returns the command's result as the exit status. For "qel sprite info
// a.spr", QelSpriteCommand gets argc 3 and argv {"sprite", "info", "a.spr"}.
int main(int argc, char** argv)
{
    // Help shown because the command is missing is an error, so it goes to stderr with kExitUsage;
    // help that was asked for goes to stdout with kExitOk.
    if (argc < 2) {
        fputs(kHelp, stderr);
        return kExitUsage;
    }
    const char* cmd = argv[1];
    if (!strcmp(cmd, "--help") || !strcmp(cmd, "-h") || !strcmp(cmd, "help")) {
        fputs(kHelp, stdout);
        return kExitOk;
    }
    if (!strcmp(cmd, "--version")) {
        // QEL_VERSION is fixed when the tool is compiled, while this call asks the library at run
        // time, so the two can differ.
        QEL_Version lib = QEL_LinkedVersion();
        printf("qel %s (library %d.%d.%d)\n", QEL_VERSION, lib.major, lib.minor, lib.patch);
        return kExitOk;
    }
    if (!strcmp(cmd, "sprite"))
        return QelSpriteCommand(argc - 1, argv + 1);
    if (!strcmp(cmd, "font")) {
#ifdef QEL_HAVE_SDL_TTF
        return QelFontCommand(argc - 1, argv + 1);
#else
        // Left out of this build: say so, and how to get it back.
        const char kMissing[] =
            "qel font: this qel was built without SDL_ttf; install it (Debian: "
            "libsdl-ttf2.0-dev) and build qel again\n";
        // argv is not shifted here: argv[1] is still "font", so its arguments start at 2.
        for (int i = 2; i < argc; ++i) {
            if (!strcmp(argv[i], "--help") || !strcmp(argv[i], "-h")) {
                printf("usage: qel font OUT.spr --ttf FONT.ttf --size N ...\n%s", kMissing);
                return kExitOk;
            }
        }
        fputs(kMissing, stderr);
        return kExitFailed;
#endif
    }
    if (!strcmp(cmd, "theme"))
        return QelThemeCommand(argc - 1, argv + 1);
    fprintf(stderr, "qel: unknown command '%s' (see 'qel --help')\n", cmd);
    return kExitUsage;
}
