// qel font: a sprite font made from a TrueType font with SDL_ttf.
//
// Frame k is the glyph of character 32 + k, for the 95 printable characters.
// Every frame is a cell as wide as the glyph's advance and as tall as the
// font's height, with the baseline at the font's ascent, so all glyphs drawn
// at one y share a baseline and the text's top is y; the hot spots are 0,0.
// Glyphs are rendered solid (no anti-aliasing): ink in the chosen colour,
// everything else magenta.
#include <SDL/SDL_ttf.h>

#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "commands.h"
#include "safe_write.h"
#include "sprite_codec.h"

using qel_tool::Frame;

namespace {

const int kFirstChar = 32;
const int kLastChar = 126;

const char kFontHelp[] =
    "usage: qel font OUT.spr --ttf FONT.ttf --size N [--color R,G,B] [--hinting H]\n"
    "Writes OUT.spr, a sprite font of the 95 printable characters 32 to 126\n"
    "rendered from FONT.ttf with SDL_ttf at N points, without anti-aliasing.\n"
    "Each glyph is a cell as wide as its advance and as tall as the font, so\n"
    "text drawn at (x, y) has its top at y and one baseline.\n"
    "\n"
    "options:\n"
    "  --ttf FONT.ttf   the TrueType font (required)\n"
    "  --size N         size in points, 1 to 200 (required)\n"
    "  --color R,G,B    colour of the glyphs, 0 to 255 each; default 255,255,255\n"
    "                   ((255, 0, 255) is the transparent colour and not allowed)\n"
    "  --hinting H      normal, light, mono or none; default mono, which keeps\n"
    "                   the spacing of solid glyphs even at small sizes\n"
    "  --help           this text\n"
    "\n"
    "OUT.spr is replaced only once it is written in full, so a failure leaves\n"
    "it as it was; a directory, device or FIFO of that name is refused.\n";

int Usage(const std::string& message)
{
    fprintf(stderr, "qel font: %s (see 'qel font --help')\n", message.c_str());
    return kExitUsage;
}

int Fail(const std::string& message)
{
    fprintf(stderr, "qel font: %s\n", message.c_str());
    return kExitFailed;
}

bool ParseColor(const char* text, Uint32* rgb)
{
    long r, g, b;
    const char* c1 = text ? strchr(text, ',') : 0;
    if (!c1 || !qel_tool::ParsePair(c1 + 1, 0, 255, &g, &b))
        return false;
    std::string first(text, c1);
    if (!qel_tool::ParseInt(first.c_str(), 0, 255, &r))
        return false;
    *rgb = (Uint32)((r << 16) | (g << 8) | b);
    return true;
}

int ParseHinting(const char* text)
{
    static const char* const names[] = {"normal", "light", "mono", "none"};
    static const int values[] = {TTF_HINTING_NORMAL, TTF_HINTING_LIGHT, TTF_HINTING_MONO,
                                 TTF_HINTING_NONE};
    for (int i = 0; i < 4; ++i)
        if (!strcmp(text, names[i]))
            return values[i];
    return -1;
}

// Renders character c into a cell. The character is rendered after a space,
// so that SDL_ttf puts its pen origin at the space's advance whatever the
// glyph's left bearing; ink that would stick out of the cell is moved in when
// the glyph is no wider than its advance, and cut otherwise.
bool RenderGlyph(TTF_Font* font, int c, Uint32 colour, Frame* f, std::string* error)
{
    int spaceAdvance = 0, minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics(font, ' ', &minx, &maxx, &miny, &maxy, &spaceAdvance) != 0 ||
        TTF_GlyphMetrics(font, (Uint16)c, &minx, &maxx, &miny, &maxy, &advance) != 0) {
        *error = std::string("no metrics for a character: ") + TTF_GetError();
        return false;
    }
    if (advance < 0)
        advance = 0;
    f->w = advance;
    f->h = TTF_FontHeight(font);
    f->hotX = f->hotY = 0;
    f->info = 0;
    f->pixels.assign((size_t)f->w * f->h, qel_tool::kTransparent);

    char text[3] = {' ', (char)c, 0};
    SDL_Color ink = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderText_Solid(font, text, ink);
    if (!s) {
        *error = std::string("cannot render a character: ") + TTF_GetError();
        return false;
    }
    // Solid rendering gives an 8-bit surface: index 0 is the background.
    const Uint8* px = (const Uint8*)s->pixels;
    int left = s->w, right = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = spaceAdvance; x < s->w; ++x)
            if (px[y * s->pitch + x]) {
                if (x < left)
                    left = x;
                if (x > right)
                    right = x;
            }
    if (right >= 0) {
        int l = left - spaceAdvance, r = right - spaceAdvance, shift = 0;
        if (r - l + 1 <= advance) {
            if (l < 0)
                shift = -l;
            else if (r >= advance)
                shift = advance - 1 - r;
        } else {
            shift = (advance - (r - l + 1)) / 2 - l;
        }
        for (int y = 0; y < s->h && y < f->h; ++y)
            for (int x = left; x <= right; ++x) {
                int cx = x - spaceAdvance + shift;
                if (px[y * s->pitch + x] && cx >= 0 && cx < f->w)
                    f->pixels[(size_t)y * f->w + cx] = colour;
            }
    }
    SDL_FreeSurface(s);
    return true;
}

} // namespace

int QelFontCommand(int argc, char** argv)
{
    const char* out = 0;
    const char* ttf = 0;
    long size = 0;
    Uint32 colour = 0xFFFFFF;
    int hinting = TTF_HINTING_MONO;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
            fputs(kFontHelp, stdout);
            return kExitOk;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!strcmp(a, "--ttf") || !strcmp(a, "--size") || !strcmp(a, "--color") ||
            !strcmp(a, "--hinting")) {
            if (i + 1 >= argc)
                return Usage(std::string(a) + " needs a value");
            const char* v = argv[++i];
            if (!strcmp(a, "--hinting")) {
                if ((hinting = ParseHinting(v)) < 0)
                    return Usage(std::string("bad value for --hinting: '") + v + "'");
            } else if (!strcmp(a, "--ttf"))
                ttf = v;
            else if (!strcmp(a, "--size") ? !qel_tool::ParseInt(v, 1, 200, &size)
                                          : !ParseColor(v, &colour) ||
                                                colour == qel_tool::kTransparent)
                return Usage(std::string("bad value for ") + a + ": '" + v + "'");
        } else if (a[0] == '-' && a[1] == '-') {
            return Usage(std::string("unknown option '") + a + "'");
        } else if (!out) {
            out = a;
        } else {
            return Usage(std::string("unexpected argument '") + a + "'");
        }
    }
    if (!out)
        return Usage("missing output file");
    if (!ttf)
        return Usage("missing --ttf FONT.ttf");
    if (!size)
        return Usage("missing --size N");

    if (TTF_Init() != 0)
        return Fail(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFont(ttf, (int)size);
    if (!font) {
        std::string e = TTF_GetError();
        TTF_Quit();
        return Fail("cannot open font '" + std::string(ttf) + "': " + e);
    }
    TTF_SetFontKerning(font, 0);
    TTF_SetFontHinting(font, hinting);

    std::vector<Frame> frames;
    std::string error;
    for (int c = kFirstChar; c <= kLastChar && error.empty(); ++c) {
        Frame f;
        if (RenderGlyph(font, c, colour, &f, &error))
            frames.push_back(f);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    if (!error.empty())
        return Fail(error);
    if (!qel_tool::WriteFile(out, qel_tool::EncodeSprite(frames), &error))
        return Fail(error);
    return kExitOk;
}
