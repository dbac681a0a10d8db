// qel-demo-pictures: writes the demo's pictures as BMP files, which the
// build packs into sprite files with `qel sprite pack`.
//   qel-demo-pictures OUTDIR      writes OUTDIR/badge.bmp, sun.bmp, ...
#include "pictures.h"

#include <stdio.h>

#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: qel-demo-pictures OUTDIR\n");
        return 2;
    }
    // 24-bit pictures, red in the high byte, as BMP files store them.
    SDL_PixelFormat format = {};
    format.BitsPerPixel = 24;
    format.BytesPerPixel = 3;
    format.Rmask = 0xFF0000;
    format.Gmask = 0x00FF00;
    format.Bmask = 0x0000FF;
    format.Rshift = 16;
    format.Gshift = 8;
    int rc = 0;
    for (int p = 0; p < PICTURE_COUNT; ++p) {
        std::string file = std::string(argv[1]) + "/" + DemoPictureName(p) + ".bmp";
        SDL_Surface* s = DemoDrawPicture(p, &format);
        if (!s || SDL_SaveBMP(s, file.c_str()) != 0) {
            fprintf(stderr, "qel-demo-pictures: cannot write %s\n", file.c_str());
            rc = 1;
        }
        if (s)
            SDL_FreeSurface(s);
    }
    return rc;
}
