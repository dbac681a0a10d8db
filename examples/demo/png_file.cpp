// PNG files of surfaces, written with libpng's simplified API.
#include "png_file.h"

#include <qel/gfx.h>

#include <png.h>
#include <string.h>

#include <vector>

bool DemoWritePng(SDL_Surface* s, const char* file)
{
    // Rows are packed without padding, three bytes a pixel: at width 100, pixel (2, 1) starts at
    // byte (100 + 2) * 3 = 306.
    std::vector<unsigned char> rgb((size_t)s->w * s->h * 3);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            unsigned char* p = &rgb[((size_t)y * s->w + x) * 3];
            QEL_GetPixel(s, (short)x, (short)y, p, p + 1, p + 2);
        }
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)s->w;
    image.height = (png_uint_32)s->h;
    image.format = PNG_FORMAT_RGB;
    // The stride of w * 3 must match that packing; being positive, it makes the first row the top
    // one.
    return png_image_write_to_file(&image, file, 0, &rgb[0], s->w * 3, 0) != 0;
}
