// qel-compare-pictures: compares two pictures pixel for pixel.
//   qel-compare-pictures GOT WANT
//   qel-compare-pictures --png GOT OUT    (writes GOT as the PNG file OUT)
// Each picture is a PNG file (when built with libpng) or a BMP file. Prints
// nothing and exits with 0 when both have the same size and the same colour
// at every pixel; otherwise says how they differ and exits with 1; exits
// with 2 when a picture cannot be read.
#include <qel/gfx.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#ifdef QEL_HAVE_PNG
#include <png.h>
#endif

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;  // 3 bytes per pixel, rows top to bottom
};

bool EndsWith(const std::string& s, const char* tail)
{
    size_t n = strlen(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool ReadPng(const std::string& file, Picture* p)
{
#ifdef QEL_HAVE_PNG
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return false;
    image.format = PNG_FORMAT_RGB;
    p->w = (int)image.width;
    p->h = (int)image.height;
    p->rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, 0, &p->rgb[0], 0, 0) != 0;
#else
    (void)file;
    (void)p;
    fprintf(stderr, "qel-compare-pictures: built without PNG support\n");
    return false;
#endif
}

bool ReadBmp(const std::string& file, Picture* p)
{
    SDL_Surface* s = SDL_LoadBMP(file.c_str());
    if (!s)
        return false;
    p->w = s->w;
    p->h = s->h;
    p->rgb.resize((size_t)s->w * s->h * 3);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            unsigned char* c = &p->rgb[((size_t)y * s->w + x) * 3];
            QEL_GetPixel(s, (short)x, (short)y, c, c + 1, c + 2);
        }
    SDL_FreeSurface(s);
    return true;
}

bool Read(const std::string& file, Picture* p)
{
    bool ok = EndsWith(file, ".png") ? ReadPng(file, p) : ReadBmp(file, p);
    if (!ok)
        fprintf(stderr, "qel-compare-pictures: cannot read %s\n", file.c_str());
    return ok;
}

// Writes p as a PNG file, for references made from BMP screenshots.
bool WritePng(const Picture& p, const char* file)
{
#ifdef QEL_HAVE_PNG
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = (png_uint_32)p.w;
    image.height = (png_uint_32)p.h;
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, file, 0, &p.rgb[0], 0, 0) != 0;
#else
    (void)p;
    fprintf(stderr, "qel-compare-pictures: built without PNG support, cannot write %s\n", file);
    return false;
#endif
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && !strcmp(argv[1], "--png")) {
        Picture got;
        return Read(argv[2], &got) && WritePng(got, argv[3]) ? 0 : 2;
    }
    if (argc != 3) {
        fprintf(stderr, "usage: qel-compare-pictures GOT WANT\n");
        return 2;
    }
    Picture got, want;
    if (!Read(argv[1], &got) || !Read(argv[2], &want))
        return 2;
    if (got.w != want.w || got.h != want.h) {
        printf("%s is %d x %d, %s is %d x %d\n", argv[1], got.w, got.h, argv[2], want.w, want.h);
        return 1;
    }
    // Count the differing pixels and the rectangle that holds them.
    long count = 0;
    int x0 = got.w, y0 = got.h, x1 = -1, y1 = -1, fx = 0, fy = 0;
    for (int y = 0; y < got.h; ++y)
        for (int x = 0; x < got.w; ++x) {
            size_t i = ((size_t)y * got.w + x) * 3;
            if (memcmp(&got.rgb[i], &want.rgb[i], 3) == 0)
                continue;
            if (count++ == 0) {
                fx = x;
                fy = y;
            }
            x0 = x < x0 ? x : x0;
            y0 = y < y0 ? y : y0;
            x1 = x > x1 ? x : x1;
            y1 = y > y1 ? y : y1;
        }
    if (count == 0)
        return 0;
    const unsigned char* g = &got.rgb[((size_t)fy * got.w + fx) * 3];
    const unsigned char* w = &want.rgb[((size_t)fy * got.w + fx) * 3];
    printf("%s: %ld pixels differ, within (%d, %d) - (%d, %d); first at (%d, %d): "
           "got %d,%d,%d, want %d,%d,%d\n",
           argv[1], count, x0, y0, x1, y1, fx, fy, g[0], g[1], g[2], w[0], w[1], w[2]);
    return 1;
}
