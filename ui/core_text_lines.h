// Private to the library: the text pieces shared by the label, the text edit,
// the text box, the check box, the radio group, the drop-down list and the
// tabbed pages: the height of a line, part of a text drawn, and a whole text
// wrapped into a table that grows as needed and wrapped again after an edit.
// Wrapping itself is QEL_WrapText's; typing and editing are text_editing.h's.
#ifndef QEL_UI_TEXT_LINES_H
#define QEL_UI_TEXT_LINES_H

#include <qel/sprite.h>

namespace qel_ui {

// The height of a line of text in the font: the tallest glyph below its hot
// spot row, at least 1; 1 for a null or empty font.
int LineHeight(QEL_Sprite* font);

// Draws the first n bytes of the text (fewer when it ends sooner) with the
// pen at x, exactly as QEL_DisplayText draws those bytes alone.
void DrawTextN(SDL_Surface* s, QEL_Sprite* font, int x, int y, const char* text, int n);

// The lines of a text wrapped at width by QEL_WrapText, in a table that
// grows with malloc as needed and is freed by the destructor. An allocation
// that fails leaves the lines that fit in the old table.
class WrappedLines {
public:
    WrappedLines() : lines(0), count(0), capacity_(0) {}
    ~WrappedLines();
    // Wraps text (null: no line at all) and returns the number of lines.
    int Wrap(QEL_Sprite* font, const char* text, int width);
    // The last line starting at or before offset (0 without lines).
    int LineAt(int offset) const;
    // Brings the lines of the last Wrap in line with text (its length
    // characters and a NUL) after one character was inserted at offset at
    // (delta 1) or taken out from there (delta -1), giving the lines Wrap
    // would: wraps again from the first line whose breaks may depend on what
    // lies at `at`, and stops where a new line starts where an old one did,
    // past the change. The old lines first .. *oldEnd - 1 became the new
    // lines first .. *newEnd - 1; the others stayed, moved by delta after
    // the change. False, with the lines as they were, when it cannot (no
    // lines, an allocation that fails): Wrap them then. The bytes of text
    // are read, and one of them stands in for the NUL for a while.
    bool Rewrap(QEL_Sprite* font, char* text, int length, int width, int at, int delta,
                int* first, int* oldEnd, int* newEnd);
    // The same after any one edit: the removed bytes of the old text at
    // `at` became the inserted bytes of the new one (delta inserted -
    // removed). Lines after the change move by delta.
    bool Rewrap(QEL_Sprite* font, char* text, int length, int width, int at, int removed,
                int inserted, int* first, int* oldEnd, int* newEnd);

    QEL_TextLine* lines;  // count lines
    int count;

private:
    int capacity_;
    bool Reserve(int n);
    WrappedLines(const WrappedLines&);
    WrappedLines& operator=(const WrappedLines&);
};

// The x offset that aligns a line `lineW` wide in a box `boxW` wide: 0 for
// align 0 (left), centred for 1, flush right for 2 (negative when it is wider).
int AlignOffset(int align, int boxW, int lineW);

// The most rows any glyph of the font reaches above the row it is drawn at
// (its hot spot row); 0 for a null font or none.
int GlyphRise(QEL_Sprite* font);

} // namespace qel_ui

#endif
