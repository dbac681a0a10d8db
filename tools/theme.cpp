#include <cstdio>

int QelThemeCommand(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::fprintf(stderr, "qel theme: not built yet\n");
    return 1;
}
