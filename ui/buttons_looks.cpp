// The frame looks shared by every button, and the push-button reaction that
// switches between them.
#include <qel/ui_buttons.h>

#include "buttons_looks.h"

#include "../gfx/internal.h"

#include <math.h>
#include <string.h>

void QEL_DrawFrameLook(SDL_Surface* target, CUITheme* theme, int x, int y, int w, int h,
                       int look)
{
    if (!theme)
        return;
    switch (look) {
    case LOOK_RESTING:
        QEL_RectShade(target, x, y, w, h, theme->normalFirst, theme->normalMiddle,
                      theme->normalLast);
        break;
    case LOOK_HOVERED:
        QEL_RectShade(target, x, y, w, h, theme->hiliteFirst, theme->hiliteMiddle,
                      theme->hiliteLast);
        break;
    case LOOK_PRESSED:
        QEL_RectShade(target, x, y, w, h, theme->hiliteLast, theme->hiliteMiddle,
                      theme->hiliteFirst);
        break;
    case LOOK_SUNKEN:
        QEL_RectShade(target, x, y, w, h, theme->normalLast, theme->normalMiddle,
                      theme->normalFirst);
        break;
    default:
        break;
    }
}

bool QEL_ButtonLookMessage(CUIObject* b, int msg, int p1, int p2, SDL_Surface* target)
{
    int look;
    switch (msg) {
    case MSG_MOUSE_DOWN:
        look = LOOK_PRESSED;
        break;
    case MSG_MOUSE_UP:
        look = b->IsPtOnObject(QEL_PointX(p1), QEL_PointY(p1)) ? LOOK_HOVERED : LOOK_RESTING;
        break;
    case MSG_MOUSE_ENTER:
        // A non-zero p2: a mouse button is held and this button has the focus.
        look = p2 != 0 ? LOOK_PRESSED : LOOK_HOVERED;
        break;
    case MSG_MOUSE_LEAVE:
        look = LOOK_RESTING;
        break;
    default:
        return false;
    }
    QEL_DrawFrameLook(target, b->theme, b->x, b->y, b->w, b->h, look);
    return true;
}

void qel_ui::DrawFace(CUIObject* o, SDL_Surface* target)
{
    o->DefaultSendMessage(MSG_DRAW, 0, 0, target);
    FramedFace(target, o->theme, o->x, o->y, o->w, o->h, LOOK_RESTING);
}

void qel_ui::FramedFace(SDL_Surface* target, CUITheme* theme, int x, int y, int w, int h,
                        int look, QEL_RegionSaver* inside)
{
    // The frame's four spans store every pixel of the edges that lies on the
    // surface when all its numbers fit 16 bits and the look draws one; the
    // fill then only needs the inside. Anything else fills the whole.
    const bool framed = theme && target && look >= LOOK_RESTING && look <= LOOK_SUNKEN &&
                        qel_gfx::FitsShort(x) && qel_gfx::FitsShort(y) && qel_gfx::FitsShort(w) &&
                        qel_gfx::FitsShort(h) && qel_gfx::FitsShort((long long)x + w) &&
                        qel_gfx::FitsShort((long long)y + h) && w > 0 && h > 0;
    if (!framed)
        QEL_FillRectAlpha(target, x, y, w, h, theme->faceColor);
    else if (inside)
        qel_fill::FillRectAlphaSaved(target, x + 1, y + 1, w - 2, h - 2, theme->faceColor, inside);
    else
        QEL_FillRectAlpha(target, x + 1, y + 1, w - 2, h - 2, theme->faceColor);
    QEL_DrawFrameLook(target, theme, x, y, w, h, look);
    if (!framed && inside)
        inside->SaveRegion(target, x + 1, y + 1, w - 2, h - 2);
}

namespace {

// The linear light of each 8-bit level (sRGB), worked out once.
struct LinearLevels {
    double of[256];
    LinearLevels()
    {
        for (int i = 0; i < 256; ++i) {
            const double v = i / 255.0;
            of[i] = v <= 0.03928 ? v / 12.92 : pow((v + 0.055) / 1.055, 2.4);
        }
    }
};

// WCAG 2.1's relative luminance of a colour, and the contrast ratio of two.
double Luminance(Uint8 r, Uint8 g, Uint8 b)
{
    static const LinearLevels levels;
    return 0.2126 * levels.of[r] + 0.7152 * levels.of[g] + 0.0722 * levels.of[b];
}

double Ratio(double a, double b)
{
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

// A colour as the target stores it: its pixel value and what that shows.
struct Ink {
    Uint32 pixel;
    double luminance;
    explicit Ink(SDL_Surface* s, QEL_RGBA c) : pixel(SDL_MapRGB(s->format, c.r, c.g, c.b))
    {
        Uint8 r, g, b;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        luminance = Luminance(r, g, b);
    }
};

// The contrast WCAG 2.1 asks of marks that show state.
const double kMarkContrast = 3.0;

// Ratio(a, b) < kMarkContrast, told from a product where the quotient is
// plainly on one side (the product's rounding is far inside the margin), by
// the division itself only near the limit: the same answer, mostly without
// a division.
bool BelowMark(double a, double b)
{
    const double num = (a > b ? a : b) + 0.05, den = (a > b ? b : a) + 0.05;
    const double at = kMarkContrast * den;
    if (num < at * (1 - 1e-12))
        return true;
    if (num > at * (1 + 1e-12))
        return false;
    return Ratio(a, b) < kMarkContrast;
}

} // namespace

namespace {

// The luminance of a pixel beside a dot, a function of its value alone:
// kept for the values met during one ring (neighbouring dots share pixels,
// and a face of one colour gives few values), so most cost a look-up, not
// SDL_GetRGB and three table reads.
class BesideMemo {
public:
    explicit BesideMemo(SDL_Surface* s) : s_(s) { memset(known_, 0, sizeof known_); }

    double Luminance(Uint32 pixel)
    {
        const unsigned i = (pixel ^ (pixel >> 8) ^ (pixel >> 16)) & (kSize - 1);
        if (!known_[i] || value_[i] != pixel) {
            Uint8 r, g, b;
            SDL_GetRGB(pixel, s_->format, &r, &g, &b);
            value_[i] = pixel;
            luminance_[i] = ::Luminance(r, g, b);
            known_[i] = true;
        }
        return luminance_[i];
    }

private:
    enum { kSize = 256 };
    SDL_Surface* s_;
    bool known_[kSize];
    Uint32 value_[kSize];
    double luminance_[kSize];
};

} // namespace

namespace {

// Whether a dot takes the darkest colour, from the luminances of the
// darkest and the lightest pixel beside it (lightest < 0: none beside it).
// The contrast with a colour grows as the other moves away from it either
// way, so the greatest over the pixels beside the dot is that with one of
// these two; the highlight standing out enough from one of them decides.
bool Darker(double light, double dark, double darkest, double lightest)
{
    if (lightest < 0 || !BelowMark(light, darkest) || !BelowMark(light, lightest))
        return false;
    const double lit = fmax(Ratio(light, darkest), Ratio(light, lightest));
    const double unlit = fmax(Ratio(dark, darkest), Ratio(dark, lightest));
    return lit < kMarkContrast && unlit > lit;
}

// The ring of a rectangle whose every dot lies inside the clipping and
// every pixel beside a dot on the surface, for pixels of Bpp bytes: each
// edge walked two pixels a step, the pixels beside a dot at fixed offsets.
template <int Bpp>
void RingInside(SDL_Surface* target, const Ink& light, const Ink& dark, long long x, long long y,
                long long right, long long bottom, BesideMemo* memo)
{
    const int pitch = target->pitch;
    const SDL_PixelFormat* f = target->format;
    // Where each component is a whole byte, SDL_GetRGB gives those bytes:
    // the luminance is read from them, with no look-up of the value.
    qel_pixel::ByteCodec bytes;
    const bool whole = bytes.Init(f);
    auto dot = [&](long long px, long long py) {
        Uint8* p = qel_pixel::Address(target, (int)px, (int)py);
        const Uint8* beside[4] = {p + Bpp, p - Bpp, p + pitch, p - pitch};
        double darkest = 2, lightest = -1;
        for (const Uint8* q : beside) {
            const double l = whole ? Luminance(q[bytes.off[0]], q[bytes.off[1]], q[bytes.off[2]])
                                   : memo->Luminance(qel_pixel::Load(q, f));
            darkest = l < darkest ? l : darkest;
            lightest = l > lightest ? l : lightest;
        }
        const bool darker = Darker(light.luminance, dark.luminance, darkest, lightest);
        qel_pixel::Store(p, f, darker ? dark.pixel : light.pixel);
    };
    // A dot where (px - x + py - y) is even.
    for (long long px = x; px <= right; px += 2)
        dot(px, y);
    if (bottom != y)
        for (long long px = x + ((bottom - y) & 1); px <= right; px += 2)
            dot(px, bottom);
    for (long long py = y + 2; py < bottom; py += 2)
        dot(x, py);
    if (right != x)
        for (long long py = y + 1 + ((right - x + 1) & 1); py < bottom; py += 2)
            dot(right, py);
}

} // namespace

void qel_ui::DrawFocusRing(SDL_Surface* target, CUITheme* theme, long long x, long long y,
                           long long w, long long h)
{
    if (!target || !theme || w <= 0 || h <= 0)
        return;
    const SDL_Rect& c = target->clip_rect;
    const long long cx0 = c.x, cy0 = c.y, cx1 = c.x + c.w - 1LL, cy1 = c.y + c.h - 1LL;
    const Ink light(target, theme->hiliteFirst), dark(target, theme->normalLast);
    const long long right = x + w - 1, bottom = y + h - 1;
    // The pixels beside a dot are never dots (their parity differs), so
    // every dot sees the pixels as they were before the ring, in any order.
    const bool direct = qel_pixel::Supported(target->format);
    BesideMemo memo(target);
    if (direct && x >= cx0 && y >= cy0 && right <= cx1 && bottom <= cy1 && x >= 1 && y >= 1 &&
        right + 1 < target->w && bottom + 1 < target->h) {
        switch (target->format->BytesPerPixel) {
        case 1:
            RingInside<1>(target, light, dark, x, y, right, bottom, &memo);
            return;
        case 2:
            RingInside<2>(target, light, dark, x, y, right, bottom, &memo);
            return;
        case 3:
            RingInside<3>(target, light, dark, x, y, right, bottom, &memo);
            return;
        default:
            RingInside<4>(target, light, dark, x, y, right, bottom, &memo);
            return;
        }
    }
    // px >= x and py >= y: the parity is never taken of a negative number.
    auto dot = [&](long long px, long long py) {
        if ((px - x + py - y) % 2 != 0 || px < cx0 || px > cx1 || py < cy0 || py > cy1)
            return;
        // Where the highlight would not stand out from any pixel beside the
        // dot (a light spot of the background, a palette's nearest colour),
        // the darkest colour of the theme does when it stands out more.
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        bool darker;
        if (direct) {
            double darkest = 2, lightest = -1;
            for (int k = 0; k < 4; ++k) {
                const long long nx = px + dx[k], ny = py + dy[k];
                if (nx < 0 || ny < 0 || nx >= target->w || ny >= target->h)
                    continue;
                const double beside = memo.Luminance(qel_pixel::Load(
                    qel_pixel::Address(target, (int)nx, (int)ny), target->format));
                darkest = beside < darkest ? beside : darkest;
                lightest = beside > lightest ? beside : lightest;
            }
            darker = Darker(light.luminance, dark.luminance, darkest, lightest);
        } else {
            double lit = 0, unlit = 0;
            for (int k = 0; k < 4; ++k) {
                const long long nx = px + dx[k], ny = py + dy[k];
                if (nx < 0 || ny < 0 || nx >= target->w || ny >= target->h)
                    continue;
                Uint8 r = 0, g = 0, b = 0;
                QEL_GetPixel(target, (short)nx, (short)ny, &r, &g, &b);
                const double beside = Luminance(r, g, b);
                lit = fmax(lit, Ratio(light.luminance, beside));
                unlit = fmax(unlit, Ratio(dark.luminance, beside));
            }
            darker = lit < kMarkContrast && unlit > lit;
        }
        if (direct) {
            // What SDL_FillRect of the one pixel stores.
            qel_pixel::Store(qel_pixel::Address(target, (int)px, (int)py), target->format,
                             darker ? dark.pixel : light.pixel);
            return;
        }
        SDL_Rect at = {(Sint16)px, (Sint16)py, 1, 1};
        SDL_FillRect(target, &at, darker ? dark.pixel : light.pixel);
    };
    for (long long px = x > cx0 ? x : cx0; px <= right && px <= cx1; ++px) {
        dot(px, y);
        if (bottom != y)
            dot(px, bottom);
    }
    for (long long py = y + 1 > cy0 ? y + 1 : cy0; py < bottom && py <= cy1; ++py) {
        dot(x, py);
        if (right != x)
            dot(right, py);
    }
}

bool qel_ui::PushMessage(CUIObject* b, int msg, int p1, int p2, SDL_Surface* target)
{
    if (QEL_ButtonLookMessage(b, msg, p1, p2, target))
        return true;
    return b->DefaultSendMessage(msg, p1, p2, target);
}
