#include "core_text_lines.h"

#include <stdlib.h>
#include <string.h>

namespace qel_ui {

int LineHeight(QEL_Sprite* font)
{
    int best = 1;
    if (!font || !font->frames)
        return best;
    for (Uint32 i = 0; i < font->count; ++i) {
        const QEL_SpriteFrame& f = font->frames[i];
        if (f.surface && f.surface->h - f.hotY > best)
            best = f.surface->h - f.hotY;
    }
    return best;
}

void DrawTextN(SDL_Surface* s, QEL_Sprite* font, int x, int y, const char* text, int n)
{
    if (!s || !font || !text)
        return;
    char one[2] = {0, 0};
    int pen = x;
    for (int i = 0; i < n && text[i]; ++i) {
        if (pen >= s->w)
            return;
        one[0] = text[i];
        QEL_DisplayText(s, font, pen, y, one);
        pen += QEL_GetTextWidthN(font, one, 1);
    }
}

WrappedLines::~WrappedLines()
{
    free(lines);
}

int WrappedLines::Wrap(QEL_Sprite* font, const char* text, int width)
{
    count = 0;
    if (!text)
        return 0;
    int n = QEL_WrapText(font, text, width, lines, capacity_);
    if (n > capacity_) {
        QEL_TextLine* grown = (QEL_TextLine*)realloc(lines, (size_t)n * sizeof(QEL_TextLine));
        if (grown) {
            lines = grown;
            capacity_ = n;
            n = QEL_WrapText(font, text, width, lines, capacity_);
        } else {
            n = capacity_;
        }
    }
    count = n;
    return n;
}

int AlignOffset(int align, int boxW, int lineW)
{
    switch (align) {
    case 1: return (boxW - lineW) >> 1;
    case 2: return boxW - lineW;
    default: return 0;
    }
}

void InsertChar(char* text, int length, int at, char c)
{
    memmove(text + at + 1, text + at, (size_t)(length - at + 1));
    text[at] = c;
}

bool TypeChar(char* text, int length, int max, int at, int p1)
{
    const signed char c = (signed char)(p1 & 0xFF);
    if (c < 32 || c == 127 || length >= max)
        return false;
    InsertChar(text, length, at, (char)c);
    return true;
}

} // namespace qel_ui
