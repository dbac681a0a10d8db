// qel font: a sprite font made from a TrueType font with SDL_ttf.
//
// Frame k is the glyph of character 32 + k, for the 95 printable characters.
// With --ranges the glyphs of the code points asked for follow, in increasing
// order, those the TrueType font lacks left out, and the file ends with the
// code point table that maps them (sprite/sprite_file.h has its layout).
// Every frame is a cell as wide as the glyph's advance and as tall as the
// font's height, with the baseline at the font's ascent, so all glyphs drawn
// at one y share a baseline and the text's top is y; the hot spots are 0,0.
// Glyphs are rendered solid (no anti-aliasing): ink in the chosen colour,
// everything else magenta.
#include <SDL/SDL_ttf.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../sprite/internal.h"
#include "commands.h"
#include "safe_write.h"
#include "sprite_codec.h"

using qel_tool::Frame;

namespace {

const int kFirstChar = 32;
const int kLastChar = 126;

const char kFontHelp[] =
    "usage: qel font OUT.spr --ttf FONT.ttf --size N [--color R,G,B] [--hinting H]\n"
    "                [--ranges LIST]\n"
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
    "  --ranges LIST    also the code points of LIST, comma-separated blocks\n"
    "                   and ranges: U+XXXX-U+YYYY, U+XXXX, or a block's name\n"
    "                   (see below); up to U+FFFF. The font then carries a code\n"
    "                   point table and text drawn with it is UTF-8. The 95\n"
    "                   ASCII glyphs always come first, as frames 0 to 94;\n"
    "                   control characters, and code points FONT.ttf has no\n"
    "                   glyph for, get no frame\n"
    "  --help           this text\n"
    "\n"
    "blocks:\n"
    "%s"
    "\n"
    "OUT.spr is replaced only once it is written in full, so a failure leaves\n"
    "it as it was; a directory, device or FIFO of that name is refused.\n";

// Blocks --ranges knows by name.
struct Block {
    const char* name;
    Uint32 first, last;
};
const Block kBlocks[] = {
    {"ascii", 0x20, 0x7E},           {"latin1", 0xA0, 0xFF},
    {"latin-ext-a", 0x100, 0x17F},   {"latin-ext-b", 0x180, 0x24F},
    {"ipa", 0x250, 0x2AF},           {"greek", 0x370, 0x3FF},
    {"cyrillic", 0x400, 0x4FF},      {"cyrillic-sup", 0x500, 0x52F},
    {"armenian", 0x530, 0x58F},      {"hebrew", 0x590, 0x5FF},
    {"arabic", 0x600, 0x6FF},        {"georgian", 0x10A0, 0x10FF},
    {"latin-ext-add", 0x1E00, 0x1EFF}, {"greek-ext", 0x1F00, 0x1FFF},
    {"punctuation", 0x2000, 0x206F}, {"currency", 0x20A0, 0x20CF},
    {"letterlike", 0x2100, 0x214F},  {"arrows", 0x2190, 0x21FF},
    {"math", 0x2200, 0x22FF},        {"box", 0x2500, 0x257F},
    {"shapes", 0x25A0, 0x25FF},      {"hiragana", 0x3040, 0x309F},
    {"katakana", 0x30A0, 0x30FF},
};
const int kNbBlocks = (int)(sizeof kBlocks / sizeof kBlocks[0]);

// The help's list of blocks, two a line.
std::string BlockList()
{
    std::string out;
    char line[96];
    for (int i = 0; i < kNbBlocks; ++i) {
        snprintf(line, sizeof line, "  %-14s U+%04X-U+%04X%s", kBlocks[i].name,
                 (unsigned)kBlocks[i].first, (unsigned)kBlocks[i].last,
                 i % 2 || i == kNbBlocks - 1 ? "\n" : "   ");
        out += line;
    }
    return out;
}

// "U+XXXX" (1 to 6 hex digits) up to U+FFFF.
bool ParseCodePoint(const std::string& text, Uint32* cp)
{
    if (text.size() < 3 || text.size() > 8 || (text[0] != 'U' && text[0] != 'u') || text[1] != '+')
        return false;
    Uint32 v = 0;
    for (size_t i = 2; i < text.size(); ++i) {
        const char c = text[i];
        const int d = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (d < 0)
            return false;
        v = v * 16 + (Uint32)d;
    }
    if (v > 0xFFFF)
        return false;
    *cp = v;
    return true;
}

// Parses the --ranges list into *want (want[cp] set for every code point
// asked for); false, with the item in *bad, for one it cannot read.
bool ParseRanges(const char* text, std::vector<bool>* want, std::string* bad)
{
    std::string list(text);
    size_t at = 0;
    for (;;) {
        const size_t comma = list.find(',', at);
        const std::string item =
            list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        Uint32 first = 0, last = 0;
        bool ok = false;
        for (int i = 0; i < kNbBlocks && !ok; ++i)
            if (item == kBlocks[i].name) {
                first = kBlocks[i].first;
                last = kBlocks[i].last;
                ok = true;
            }
        if (!ok) {
            const size_t dash = item.find('-');
            if (dash == std::string::npos)
                ok = ParseCodePoint(item, &first) && (last = first, true);
            else
                ok = ParseCodePoint(item.substr(0, dash), &first) &&
                     ParseCodePoint(item.substr(dash + 1), &last) && first <= last;
        }
        if (!ok) {
            *bad = item;
            return false;
        }
        for (Uint32 cp = first; cp <= last; ++cp)
            (*want)[cp] = true;
        if (comma == std::string::npos)
            return true;
        at = comma + 1;
    }
}

// Whether a code point gets a frame when asked for: not a control
// character, not a surrogate, and drawn by the font.
bool Drawable(TTF_Font* font, Uint32 cp)
{
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    return TTF_GlyphIsProvided(font, (Uint16)cp) != 0;
}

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

// A glyph's ink: the pixels SDL_ttf sets, as columns from the pen origin and
// rows from the text's top.
struct Ink {
    std::vector<int> x, y;
};

// The ink of an ASCII character, rendered after a space so that SDL_ttf puts
// its pen origin at the space's advance whatever the glyph's left bearing
// (ink left of the origin is dropped). The fonts made before code point
// tables were made so, and their glyphs stay as they were.
bool AsciiInk(TTF_Font* font, Uint32 c, int spaceAdvance, Ink* ink, std::string* error)
{
    const Uint16 text[3] = {' ', (Uint16)c, 0};
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderUNICODE_Solid(font, text, white);
    if (!s) {
        *error = std::string("cannot render a character: ") + TTF_GetError();
        return false;
    }
    // Solid rendering gives an 8-bit surface: index 0 is the background.
    const Uint8* px = (const Uint8*)s->pixels;
    for (int y = 0; y < s->h; ++y)
        for (int x = spaceAdvance; x < s->w; ++x)
            if (px[y * s->pitch + x]) {
                ink->x.push_back(x - spaceAdvance);
                ink->y.push_back(y);
            }
    SDL_FreeSurface(s);
    return true;
}

// The ink of any other character, its glyph rendered alone and put where
// SDL_ttf's text rendering puts it: left edge at its left bearing, top at
// the ascent less its top. (Rendered within a text, SDL_ttf 2.0.11 writes
// outside its surface for marks that reach left past the space.)
bool GlyphInk(TTF_Font* font, Uint32 c, int minx, int maxy, Ink* ink, std::string* error)
{
    SDL_Color white = {255, 255, 255, 0};
    SDL_Surface* s = TTF_RenderGlyph_Solid(font, (Uint16)c, white);
    if (!s) {
        *error = std::string("cannot render a character: ") + TTF_GetError();
        return false;
    }
    const Uint8* px = (const Uint8*)s->pixels;
    const int top = TTF_FontAscent(font) - maxy;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (px[y * s->pitch + x]) {
                ink->x.push_back(x + minx);
                ink->y.push_back(y + top);
            }
    SDL_FreeSurface(s);
    return true;
}

// Renders character c into a cell as wide as its advance; ink that would
// stick out of the cell is moved in when the glyph is no wider than its
// advance, and cut otherwise.
bool RenderGlyph(TTF_Font* font, Uint32 c, Uint32 colour, Frame* f, std::string* error)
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

    Ink ink;
    if (c < 0x80 ? !AsciiInk(font, c, spaceAdvance, &ink, error)
                 : !GlyphInk(font, c, minx, maxy, &ink, error))
        return false;
    if (ink.x.empty())
        return true;
    int l = ink.x[0], r = ink.x[0], shift = 0;
    for (int x : ink.x) {
        l = std::min(l, x);
        r = std::max(r, x);
    }
    if (r - l + 1 <= advance) {
        if (l < 0)
            shift = -l;
        else if (r >= advance)
            shift = advance - 1 - r;
    } else {
        shift = (advance - (r - l + 1)) / 2 - l;
    }
    for (size_t i = 0; i < ink.x.size(); ++i) {
        const int cx = ink.x[i] + shift, y = ink.y[i];
        if (y >= 0 && y < f->h && cx >= 0 && cx < f->w)
            f->pixels[(size_t)y * f->w + cx] = colour;
    }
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
    std::vector<bool> want;  // code points of --ranges, empty without
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!strcmp(a, "--help") || !strcmp(a, "-h")) {
            printf(kFontHelp, BlockList().c_str());
            return kExitOk;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (!strcmp(a, "--ttf") || !strcmp(a, "--size") || !strcmp(a, "--color") ||
            !strcmp(a, "--hinting") || !strcmp(a, "--ranges")) {
            if (i + 1 >= argc)
                return Usage(std::string(a) + " needs a value");
            const char* v = argv[++i];
            if (!strcmp(a, "--ranges")) {
                std::string bad;
                want.assign(0x10000, false);
                if (!ParseRanges(v, &want, &bad))
                    return Usage("bad range '" + bad +
                                 "' for --ranges (U+XXXX-U+YYYY up to U+FFFF, or a block's name)");
            } else if (!strcmp(a, "--hinting")) {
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

    // ASCII first, as it always was, then the code points asked for beyond
    // it; the table gives each run of them that the font draws.
    std::vector<Uint32> cps;
    for (Uint32 c = kFirstChar; c <= kLastChar; ++c)
        cps.push_back(c);
    std::vector<QEL_GlyphRange> table;
    if (!want.empty()) {
        table.push_back(QEL_GlyphRange{kFirstChar, kLastChar, 0});
        for (Uint32 cp = kLastChar + 1; cp < want.size(); ++cp) {
            if (!want[cp] || !Drawable(font, cp))
                continue;
            QEL_GlyphRange& lastRange = table.back();
            if (lastRange.last + 1 == cp)
                lastRange.last = cp;
            else
                table.push_back(QEL_GlyphRange{cp, cp, (Uint32)cps.size()});
            cps.push_back(cp);
        }
    }
    std::vector<Frame> frames;
    std::string error;
    for (size_t i = 0; i < cps.size() && error.empty(); ++i) {
        Frame f;
        if (RenderGlyph(font, cps[i], colour, &f, &error))
            frames.push_back(f);
    }
    TTF_CloseFont(font);
    TTF_Quit();
    if (!error.empty())
        return Fail(error);
    std::string bytes = qel_tool::EncodeSprite(frames);
    if (!table.empty()) {
        std::string tail(qel_sprite::TableBytes((Uint32)table.size()), '\0');
        qel_sprite::WriteTable(table.data(), (Uint32)table.size(), (Uint8*)&tail[0]);
        bytes += tail;
    }
    if (!qel_tool::WriteFile(out, bytes, &error))
        return Fail(error);
    return kExitOk;
}
