// CUILabel: static lines of text, clipped to the label's rectangle.
#include <qel/ui_text.h>

#include "core_clip.h"
#include "core_text_lines.h"

namespace {

// Space kept between the text and the left or right edge.
const int kMargin = 2;

// The text is read again on each call, so the pointer in the label must still be valid at every
// draw and update.
void DrawLines(CUILabel* l, SDL_Surface* target)
{
    if (!target || !l->font || !l->text || l->w <= 0 || l->h <= 0)
        return;
    const int lineH = l->lineHeight > 0 ? l->lineHeight : qel_ui::LineHeight(l->font);
    const int width = l->w - 2 * kMargin;
    qel_ui::WrappedLines lines;
    // The wrap width becomes 0 when wrapping is off or the margins use up the label: w = 4 leaves
    // 4 - 2 * 2 = 0.
    lines.Wrap(l->font, l->text, l->wrap && width > 0 ? width : 0);
    qel_ui::ScopedClip inside(target, l->x, l->y, l->w, l->h);
    // Lines below the rectangle are not drawn at all.
    for (int i = 0; i < lines.count && (long long)i * lineH < l->h; ++i) {
        const char* line = l->text + lines.lines[i].start;
        const int n = lines.lines[i].length;
        const int lineW = QEL_GetTextWidthN(l->font, line, n);
        const int dx = qel_ui::AlignOffset(l->align, width, lineW);
        qel_ui::DrawTextN(target, l->font, l->x + kMargin + dx, l->y + i * lineH, line, n);
    }
}

} // namespace

CUILabel::CUILabel(int x_, int y_, int w_, int h_, CUITheme* theme_, QEL_Sprite* font_,
                   const char* text_, int align_)
    : CUIObject(x_, y_, w_, h_, theme_), font(font_), text(text_), align(align_), wrap(false),
      lineHeight(0)
{
    takesFocus = false;
}

// Keeps the pointer, not a copy, and redraws nothing; MSG_SET_TEXT does both steps.
void CUILabel::SetText(const char* text_)
{
    text = text_;
}

bool CUILabel::SendMessage(int msg, int p1, int p2, SDL_Surface* target)
{
    if (!visible)
        return HiddenMessage(msg);
    switch (msg) {
    case MSG_DRAW:
        // Saved before any text is drawn, so that MSG_UPDATE can wipe the old lines by restoring
        // it.
        backSaver.SaveRegion(target, x, y, w, h);
        DrawLines(this, target);
        return true;
    case MSG_UPDATE:
        backSaver.RestaurRegion(target);
        DrawLines(this, target);
        return true;
    case MSG_SET_TEXT:
        SetText((const char*)QEL_UnpackPointer(p1, p2));
        return SendMessage(MSG_UPDATE, 0, 0, target);
    default:
        return false;
    }
}
