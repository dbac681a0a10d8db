// Text drawn and measured with a sprite font: frame k is the glyph of code 32 + k.
#include <qel/sprite.h>

namespace {

// Frame of a character, or -1 when the font has no glyph for it (codes below
// 32, bytes of 128 and above, codes past the last frame).
int GlyphFrame(QEL_Sprite* font, char c)
{
    int k = (signed char)c - 32;
    if (k < 0 || (Uint32)k >= font->count)
        return -1;
    return k;
}

// Advance after a character: its glyph's width, 0 without a glyph.
int Advance(QEL_Sprite* font, char c)
{
    int k = GlyphFrame(font, c);
    return k < 0 ? 0 : font->GetW(k);
}

} // namespace

void QEL_DisplayText(SDL_Surface* dst, QEL_Sprite* font, int x, int y, const char* text)
{
    if (!dst || !font || !text)
        return;
    for (int pen = x; *text; ++text) {
        if (pen >= dst->w)
            return;
        int k = GlyphFrame(font, *text);
        if (k < 0)
            continue;
        // Positions are 16-bit. A glyph whose pen or y lies outside that range
        // cannot be seen, and narrowing would wrap it onto the surface.
        if (pen >= -32768 && pen <= 32767 && y >= -32768 && y <= 32767)
            font->Display(dst, (short)pen, (short)y, (unsigned int)k);
        pen += font->GetW(k);
    }
}

void QEL_DisplayTextCenter(SDL_Surface* dst, QEL_Sprite* font, int x, int y, int w,
                           const char* text)
{
    QEL_DisplayText(dst, font, x + ((w - QEL_GetTextWidth(font, text)) >> 1), y, text);
}

int QEL_GetTextWidth(QEL_Sprite* font, const char* text)
{
    if (!font || !text)
        return 0;
    int width = 0;
    for (; *text; ++text)
        width += Advance(font, *text);
    return width;
}

int QEL_GetTextWidthN(QEL_Sprite* font, const char* text, int n)
{
    if (!font || !text)
        return 0;
    int width = 0;
    for (int i = 0; i < n && text[i]; ++i)
        width += Advance(font, text[i]);
    return width;
}

int QEL_WrapText(QEL_Sprite* font, const char* text, int width, QEL_TextLine* lines, int maxLines)
{
    if (!font || !text)
        return 0;
    int count = 0;
    // Records a line, counting it even where the caller's table is full.
    auto emit = [&](int start, int length) {
        if (lines && count < maxLines) {
            lines[count].start = start;
            lines[count].length = length;
        }
        ++count;
    };
    int i = 0;
    for (;;) {
        // One line from start: it ends at '\n', at the end, or where the
        // width runs out.
        int start = i;
        int pen = 0;
        int wordEnd = -1;  // where the last word that fits ends, its spaces after it
        bool inWord = false;
        for (; text[i] && text[i] != '\n'; ++i) {
            char c = text[i];
            if (c == ' ') {
                if (inWord)
                    wordEnd = i;
                inWord = false;
            } else {
                inWord = true;
                // Spaces may hang past the width: they vanish at the break.
                int adv = Advance(font, c);
                if (width > 0 && i > start && pen + adv > width)
                    break;
            }
            pen += Advance(font, c);
        }
        if (!text[i] || text[i] == '\n') {
            emit(start, i - start);
            if (!text[i])
                return count;
            ++i;
            continue;
        }
        if (wordEnd > start) {
            // After the last word that fits; the next line starts at the
            // next word, which lies at or before i.
            emit(start, wordEnd - start);
            for (i = wordEnd; text[i] == ' '; ++i) {
            }
        } else {
            // One word wider than the line: cut it before c.
            emit(start, i - start);
        }
    }
}
