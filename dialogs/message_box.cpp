// CUISDBMessage and QEL_MessageBox: a title, a wrapped text and a row of
// buttons, run modally as the file dialogs are.
#include "box_parts.h"
#include "modal_run.h"

#include <stdlib.h>
#include <string.h>

using namespace qel_dialogs;

namespace {

int ClampButtons(int n)
{
    return n < 1 ? 1 : n > QEL_MESSAGE_BOX_BUTTONS_MAX ? QEL_MESSAGE_BOX_BUTTONS_MAX : n;
}

// The measure and the layout are worked out in 64 bits (SatInt where they
// become int again): a display or a box may be as large as int allows.

// Width of each button: room for the widest caption, at least the minimum.
int NaturalButtonWidth(QEL_Sprite* font, const char* const* captions, int n)
{
    int widest = 0;
    for (int i = 0; i < n; ++i) {
        int t = QEL_GetTextWidth(font, captions[i]);
        if (t > widest)
            widest = t;
    }
    const long long natural = (long long)widest + MESSAGE_BUTTON_PADDING;
    return natural > MESSAGE_BUTTON_MIN_WIDTH ? SatInt(natural) : MESSAGE_BUTTON_MIN_WIDTH;
}

// Width of a row of n buttons each bw wide.
long long RowWidth(int n, int bw)
{
    return (long long)n * bw + (long long)(n - 1) * DIALOG_BUTTON_GAP;
}

// Height left to the text lines in a box h tall.
long long TextRoom(int h)
{
    return (long long)h - MESSAGE_TEXT_TOP - MESSAGE_TEXT_GAP - DIALOG_BUTTON_HEIGHT -
           DIALOG_MARGIN;
}

// The text wrapped to width into a new malloc'ed table (*lines, null when
// memory runs out); gives the number of lines of the whole text.
int Wrap(QEL_Sprite* font, const char* text, int width, QEL_TextLine** lines)
{
    int n = QEL_WrapText(font, text, width, 0, 0);
    *lines = (QEL_TextLine*)malloc((size_t)(n > 0 ? n : 1) * sizeof **lines);
    if (*lines)
        QEL_WrapText(font, text, width, *lines, n);
    return n;
}

const char kCutMark[] = "...";

} // namespace

bool CUISDBMessage::Measure(QEL_Sprite* font, const char* title, const char* text,
                            const char* const* captions, int nbButtons, int maxW, int maxH,
                            int* w, int* h)
{
    if (!font || !captions || nbButtons < 1 || nbButtons > QEL_MESSAGE_BOX_BUTTONS_MAX)
        return false;
    for (int i = 0; i < nbButtons; ++i)
        if (!captions[i])
            return false;
    if (!text)
        text = "";
    // The smallest box: buttons at their narrowest, captions cut, one line.
    if (maxW < RowWidth(nbButtons, MESSAGE_BUTTON_MIN_WIDTH) + 2 * DIALOG_MARGIN ||
        maxH < MESSAGE_MIN_HEIGHT)
        return false;
    const long long buttons =
        RowWidth(nbButtons, NaturalButtonWidth(font, captions, nbButtons)) + 2 * DIALOG_MARGIN;
    // Lines are wrapped to three quarters of the display, or the buttons' row.
    long long limit = (long long)maxW * 3 / 4;
    if (limit < buttons)
        limit = buttons;
    if (limit > maxW)
        limit = maxW;
    QEL_TextLine* lines = 0;
    int n = Wrap(font, text, (int)limit - 2 * MESSAGE_TEXT_MARGIN, &lines);
    int widest = 0;
    for (int i = 0; lines && i < n; ++i) {
        int t = QEL_GetTextWidthN(font, text + lines[i].start, lines[i].length);
        if (t > widest)
            widest = t;
    }
    free(lines);
    long long width = (long long)widest + 2 * MESSAGE_TEXT_MARGIN;
    const long long titleW = (long long)QEL_GetTextWidth(font, title) + 4 * DIALOG_MARGIN;
    if (width < titleW)
        width = titleW;
    if (width < buttons)
        width = buttons;
    if (width < MESSAGE_MIN_WIDTH)
        width = MESSAGE_MIN_WIDTH;
    if (width > maxW)
        width = maxW;
    // Wrapped again to the width chosen, as the box will wrap it.
    n = QEL_WrapText(font, text, (int)width - 2 * MESSAGE_TEXT_MARGIN, 0, 0);
    const long long height = MESSAGE_MIN_HEIGHT + (long long)(n - 1) * MESSAGE_LINE_HEIGHT;
    *w = (int)width;
    *h = height < maxH ? (int)height : maxH;
    return true;
}

CUISDBMessage::CUISDBMessage(int x_, int y_, int w_, int h_, CUITheme* theme_, QEL_Sprite* font_,
                             const char* title_, const char* text_,
                             const char* const* captions_, int nbButtons_, int defaultButton_)
    : CUISDBTemplate(x_, y_, w_, h_, theme_, font_), title(title_), text(text_ ? text_ : ""),
      nbButtons(ClampButtons(nbButtons_)), defaultButton(defaultButton_),
      chosen(QEL_MESSAGE_BOX_CANCELLED), lines(0), nbLines(0), cut(false)
{
    for (int i = 0; i < QEL_MESSAGE_BOX_BUTTONS_MAX; ++i)
        captions[i] = captions_ && i < nbButtons && captions_[i] ? captions_[i] : "";
    if (defaultButton < 0 || defaultButton >= nbButtons)
        defaultButton = 0;

    int total = Wrap(font, text, SatInt((long long)w - 2 * MESSAGE_TEXT_MARGIN), &lines);
    const long long fit = TextRoom(h) / MESSAGE_LINE_HEIGHT;
    nbLines = lines ? (total < fit ? total : fit > 0 ? (int)fit : 0) : 0;
    cut = nbLines < total;

    // Equally wide buttons, centred in a row, narrower when the box is.
    int bw = NaturalButtonWidth(font, captions, nbButtons);
    const long long room =
        ((long long)w - 2 * DIALOG_MARGIN - (nbButtons - 1) * DIALOG_BUTTON_GAP) / nbButtons;
    if (bw > room)
        bw = room > 1 ? (int)room : 1;
    const long long left = (long long)x + (((long long)w - RowWidth(nbButtons, bw)) >> 1);
    screen = new CUIScreen(nbButtons);
    for (int i = 0; i < nbButtons; ++i)
        screen->widgets[i] = new CUINormalButton(
            SatInt(left + (long long)i * ((long long)bw + DIALOG_BUTTON_GAP)), ButtonTop(this),
            bw, DIALOG_BUTTON_HEIGHT, theme, font, captions[i], true);
    screen->directionalFocus = true;
}

CUISDBMessage::~CUISDBMessage()
{
    DeleteButtonsAndScreen(this, 0, nbButtons);
    free(lines);
}

void CUISDBMessage::SetOptions(const QEL_FileDialogOptions* options)
{
    QEL_FileDialogOptions o = options ? *options : QEL_FileDialogOptions();
    o.browseFolders = false;
    o.sortNames = false;
    o.directionalFocus = true;
    CUISDBTemplate::SetOptions(&o);
}

void CUISDBMessage::FullDraw(SDL_Surface* s)
{
    if (screen->firstDraw) {
        screen->firstDraw = false;
        screen->focus = defaultButton;
    }
    {
        ScopedClip inside(s, SatInt((long long)x + 1), SatInt((long long)y + 1),
                          SatInt((long long)w - 2), SatInt((long long)h - 2));
        const int room = SatInt((long long)w - 2 * MESSAGE_TEXT_MARGIN);
        for (int i = 0; i < nbLines; ++i) {
            int length = lines[i].length;
            bool mark = cut && i == nbLines - 1;
            // The last line shown ends with the mark, its end dropped to make room.
            if (mark) {
                int markW = QEL_GetTextWidth(font, kCutMark);
                while (length > 0 &&
                       QEL_GetTextWidthN(font, text + lines[i].start, length) + markW > room)
                    --length;
            }
            char* line = (char*)malloc((size_t)length + sizeof kCutMark);
            if (!line)
                continue;
            memcpy(line, text + lines[i].start, (size_t)length);
            line[length] = '\0';
            if (mark)
                strcat(line, kCutMark);
            QEL_DisplayText(
                s, font, SatInt((long long)x + MESSAGE_TEXT_MARGIN),
                SatInt((long long)y + MESSAGE_TEXT_TOP + (long long)i * MESSAGE_LINE_HEIGHT), line);
            free(line);
        }
    }
    DrawBox(this, title, s);
}

bool CUISDBMessage::SendMessage(SDL_Event event, SDL_Surface* s)
{
    // Escape cancels even where the options make it a confirm key.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) {
        chosen = QEL_MESSAGE_BOX_CANCELLED;
        return true;
    }
    int slot = ProcessEvent(this, &event, s);
    if (slot == CANCEL_REQUEST) {
        chosen = QEL_MESSAGE_BOX_CANCELLED;
        return true;
    }
    if (slot >= 0 && slot < nbButtons) {
        chosen = slot;
        return true;
    }
    return false;
}

int QEL_MessageButtonCaptions(QEL_MessageButtons set,
                              const char* captions[QEL_MESSAGE_BOX_BUTTONS_MAX])
{
    static const char* const kSets[][QEL_MESSAGE_BOX_BUTTONS_MAX] = {
        {"OK", 0, 0}, {"OK", "Cancel", 0}, {"Yes", "No", 0}, {"Yes", "No", "Cancel"}};
    if ((int)set < 0 || (int)set >= (int)(sizeof kSets / sizeof kSets[0]) || !captions)
        return 0;
    int n = 0;
    for (; n < QEL_MESSAGE_BOX_BUTTONS_MAX && kSets[set][n]; ++n)
        captions[n] = kSets[set][n];
    return n;
}

int QEL_MessageBox(SDL_Surface* surface, int x, int y, CUITheme* theme, QEL_Sprite* font,
                   const char* title, const char* text, const char* const* captions,
                   int nbButtons, int defaultButton, const QEL_FileDialogOptions* options)
{
    int w, h;
    if (!surface || !theme ||
        !CUISDBMessage::Measure(font, title, text, captions, nbButtons, surface->w, surface->h,
                                &w, &h))
        return QEL_MESSAGE_BOX_FAILED;
    // Centred, or moved back inside the display where it would pass an edge.
    x = x == QEL_MESSAGE_BOX_CENTRED ? (surface->w - w) / 2 : x;
    y = y == QEL_MESSAGE_BOX_CENTRED ? (surface->h - h) / 2 : y;
    x = x < 0 ? 0 : x > surface->w - w ? surface->w - w : x;
    y = y < 0 ? 0 : y > surface->h - h ? surface->h - h : y;

    ModalRun run(surface, x, y, w, h, theme);
    CUISDBMessage box(x, y, w, h, theme, font, title, text, captions, nbButtons, defaultButton);
    box.SetOptions(options);
    if (!run.Run(&box, []() { return true; }))
        return QEL_MESSAGE_BOX_FAILED;
    return box.chosen;
}

int QEL_MessageBox(SDL_Surface* surface, CUITheme* theme, QEL_Sprite* font, const char* title,
                   const char* text, QEL_MessageButtons buttons, int defaultButton,
                   const QEL_FileDialogOptions* options)
{
    const char* captions[QEL_MESSAGE_BOX_BUTTONS_MAX];
    int n = QEL_MessageButtonCaptions(buttons, captions);
    if (n == 0)
        return QEL_MESSAGE_BOX_FAILED;
    return QEL_MessageBox(surface, QEL_MESSAGE_BOX_CENTRED, QEL_MESSAGE_BOX_CENTRED, theme, font,
                          title, text, captions, n, defaultButton, options);
}
