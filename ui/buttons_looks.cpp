// The frame looks shared by every button, and the push-button reaction that
// switches between them.
#include <qel/ui_buttons.h>

#include "buttons_looks.h"

#include "../gfx/internal.h"

#include <math.h>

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

} // namespace

namespace {

// What the ring needs of a pixel beside a dot: the contrast of the highlight
// and of the darkest colour with it. A function of the pixel's value alone,
// so kept for the last values met (a ring lies mostly over a face of one or
// two colours): a few hundred pixels then cost a few look-ups, not a
// luminance and SDL_GetRGB each.
class BesideMemo {
public:
    BesideMemo(SDL_Surface* s, double light, double dark) : s_(s), light_(light), dark_(dark)
    {
        for (int i = 0; i < kSize; ++i)
            known_[i] = false;
    }

    void Ratios(Uint32 pixel, double* lit, double* unlit)
    {
        const int i = (int)((pixel ^ (pixel >> 7) ^ (pixel >> 15)) & (kSize - 1));
        if (!known_[i] || value_[i] != pixel) {
            Uint8 r, g, b;
            SDL_GetRGB(pixel, s_->format, &r, &g, &b);
            const double beside = Luminance(r, g, b);
            value_[i] = pixel;
            lit_[i] = Ratio(light_, beside);
            unlit_[i] = Ratio(dark_, beside);
            known_[i] = true;
        }
        *lit = lit_[i];
        *unlit = unlit_[i];
    }

private:
    enum { kSize = 64 };
    SDL_Surface* s_;
    double light_, dark_;
    bool known_[kSize];
    Uint32 value_[kSize];
    double lit_[kSize], unlit_[kSize];
};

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
    BesideMemo memo(target, light.luminance, dark.luminance);
    // px >= x and py >= y: the parity is never taken of a negative number.
    auto dot = [&](long long px, long long py) {
        if ((px - x + py - y) % 2 != 0 || px < cx0 || px > cx1 || py < cy0 || py > cy1)
            return;
        // Where the highlight would not stand out from any pixel beside the
        // dot (a light spot of the background, a palette's nearest colour),
        // the darkest colour of the theme does when it stands out more.
        double lit = 0, unlit = 0;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
            const long long nx = px + dx[k], ny = py + dy[k];
            if (nx < 0 || ny < 0 || nx >= target->w || ny >= target->h)
                continue;
            if (direct) {
                double l, u;
                memo.Ratios(qel_pixel::Load(qel_pixel::Address(target, (int)nx, (int)ny),
                                            target->format),
                            &l, &u);
                lit = fmax(lit, l);
                unlit = fmax(unlit, u);
                continue;
            }
            Uint8 r = 0, g = 0, b = 0;
            QEL_GetPixel(target, (short)nx, (short)ny, &r, &g, &b);
            const double beside = Luminance(r, g, b);
            lit = fmax(lit, Ratio(light.luminance, beside));
            unlit = fmax(unlit, Ratio(dark.luminance, beside));
        }
        const bool darker = lit < kMarkContrast && unlit > lit;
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
