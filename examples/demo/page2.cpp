// The gallery's second page: its layout, its widgets and its status.
#include "page2.h"

#include <stdio.h>
#include <string.h>

namespace {

// The keys, at the bottom: the first that fits the screen's width.
const char kWideKeys[] = "Arrows, Tab: focus    Return, Left Ctrl or click: press    "
                         "F2: first page    Escape, Left Alt: quit";
const char kNarrowKeys[] = "Arrows/Tab: focus  L-Ctrl: press  F2: page 1  Esc/L-Alt: quit";

// Values the second page's status shows.
const int kValues = 10;
// Rows of the open drop-down list at most.
const int kLanguageRows = 5;

const char* const kTabCaptions[] = {"Choices", "Texts"};
const char* const kDifficulties[] = {"Easy", "Normal", "Hard"};
const int kDifficultyCount = 3;
// More languages than the open list has rows at either size, so it scrolls;
// each spelt in its own script (UTF-8, as every text of the library).
const char* const kLanguages[] = {"English",  "Deutsch",    "Français",  "Español",
                                  "Italiano", "Nederlands", "Português", "Svenska",
                                  "Polski",   "Suomi",      "Ελληνικά",  "Русский"};
const int kLanguageCount = 12;

// The bars' full value and what one press of Work adds.
const int kWorkMax = 100;
const int kWorkStep = 10;

// What the log holds at first: longer than the box at both sizes, so that
// it scrolls.
const char kLogText[] =
    "qel-demo, page 2: the widgets for whole programs.\n"
    "This log is a read-only text box: Up and Down scroll it, Page Up and Page Down by a "
    "page; at its top and bottom the arrows move the focus on.\n"
    "Every text is UTF-8: Grüße, Łódź, Ελληνικά, Русский; a character the font lacks shows "
    "as ?, as in 日本.\n"
    "The notes beside it are an editable text box: type, Return starts a new line, "
    "Backspace and Delete join lines, the arrows move the insertion point, Up on the first "
    "line and Down on the last leave it.\n"
    "On the tab row, Left and Right switch between Choices and Texts.\n"
    "Work, on the Choices page, adds a line here.\n"
    "F2 goes back to the first page.";

const char kNote[] =
    "The drop-down list opens over the widgets below it and puts back every pixel it "
    "covered when it closes.";

// What the status calls each widget when it is clicked.
const char* const kSlotNames[DemoSecondPage::SLOT_COUNT] = {
    "title",    "help",     "tabs", "difficulty label", "difficulty", "hints", "language label",
    "language", "Work",     "work label", "progress", "progress up", "note", "log label",
    "log",      "notes label", "notes"};

// The text of the notes on one line: new lines as \n.
std::string OneLine(const char* text)
{
    std::string s;
    for (const char* c = text; *c; ++c)
        s += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    return s;
}

// The parts of the page's labels (DemoSecondPage::labels_) but the one
// beside Work, in the order of the labels.
const int kLabelParts[] = {DemoSecondPage::SLOT_TITLE,       DemoSecondPage::SLOT_HELP,
                           DemoSecondPage::SLOT_DIFFICULTY_LABEL,
                           DemoSecondPage::SLOT_LANGUAGE_LABEL, DemoSecondPage::SLOT_NOTE,
                           DemoSecondPage::SLOT_LOG_LABEL,   DemoSecondPage::SLOT_NOTES_LABEL};

} // namespace

DemoSecondPage::DemoSecondPage(const DemoMetrics& m, CUITheme* t, QEL_Sprite* f, int screenW,
                               int screenH)
{
    CUIObject** w = parts_;

    // The title, the keys and the names beside the widgets are labels, in
    // the order of kLabelParts. Every widget starts at (0, 0): Arrange
    // places them.
    const char* texts[kLabels] = {"qel widget gallery: page 2", kWideKeys, "Difficulty",
                                  "Language", kNote, "Log (read-only)", "Notes (editable)"};
    for (int i = 0; i < kLabels; ++i) {
        const int part = kLabelParts[i];
        const bool centred = part == SLOT_TITLE || part == SLOT_HELP;
        labels_[i] = new CUILabel(0, 0, 0, 0, t, f, texts[i], centred ? ALIGN_CENTER : ALIGN_LEFT);
        labels_[i]->wrap = part == SLOT_NOTE;  // as many lines as its width needs
        w[part] = labels_[i];
    }

    screen = new CUIScreen(SLOT_COUNT);
    tabs = new CUITabPages(0, 0, 0, 0, t, f, screen, 0, 0, 0, 0);
    w[SLOT_TABS] = tabs;

    // The page "Choices".
    difficulty = new CUIRadioGroup(0, 0, 0, 0, t, f, kDifficulties, kDifficultyCount);
    w[SLOT_DIFFICULTY] = difficulty;
    hints = new CUICheckBox(0, 0, 0, 0, t, f, "Show hints");
    w[SLOT_HINTS] = hints;
    for (int i = kLanguageCount - 1; i >= 0; --i)  // AddElement puts each at the head
        languages_.AddElement((void*)kLanguages[i]);
    language = new CUIDropDownList(0, 0, 0, 0, t, f, &languages_, kLanguageRows, m.scrollBar);
    w[SLOT_LANGUAGE] = language;
    work = new CUINormalButton(0, 0, 0, 0, t, f, "Work", true);
    w[SLOT_WORK] = work;
    snprintf(workText_, sizeof workText_, "%d %% done", 0);
    workLabel = new CUILabel(0, 0, 0, 0, t, f, workText_);
    w[SLOT_WORK_LABEL] = workLabel;
    progress = new CUIProgressBar(0, 0, 0, 0, t, kWorkMax);
    w[SLOT_PROGRESS] = progress;
    progressUp = new CUIProgressBar(0, 0, 0, 0, t, kWorkMax, true);
    w[SLOT_PROGRESS_UP] = progressUp;

    // The page "Texts". Both boxes hand Up and Down on at their ends, so
    // that the arrows leave them.
    log = new CUITextBox(0, 0, 0, 0, t, f, kLogText, true, m.scrollBar);
    log->handOverEnds = true;
    w[SLOT_LOG] = log;
    notes = new CUITextBox(0, 0, 0, 0, t, f, 0, false, m.scrollBar);
    notes->handOverEnds = true;
    w[SLOT_NOTES] = notes;

    Arrange(m, screenW, screenH);

    // The first page's keys (examples/qel-demo.cpp).
    screen->directionalFocus = true;
    screen->confirmKeys[0] = SDLK_LCTRL;
    screen->cancelKeys[0] = SDLK_LALT;
}

// The frame as on the first page, the tab row and the area of the pages
// below it. On "Choices", a grid: the names, the radio group and the
// drop-down list side by side, the check box beside Work, the progress bar
// under it; the upright bar at the right, the note below. On "Texts" the
// two boxes side by side, the log the wider. Down from the tab row enters
// the drop-down list and the log, the nearer to the row's middle; Right
// from the check box reaches Work.
void DemoSecondPage::Arrange(const DemoMetrics& m, int screenW, int screenH)
{
    CUILayout workRow(LAYOUT_ROW, m.gap);
    workRow.Add(work).Min(4 * m.line, 0);
    workRow.Add(workLabel).Stretch(1, 0).Align(LAYOUT_FILL, LAYOUT_CENTER)
        .Min(QEL_TextSize(workLabel->font, "100 % done").w + 4, 0);
    CUILayout grid(LAYOUT_GRID, m.gap, 0, 2);
    grid.Add(labels_[2]);
    grid.Add(labels_[3]);
    grid.Add(difficulty).Align(LAYOUT_START, LAYOUT_START);
    grid.Add(language).Align(LAYOUT_FILL, LAYOUT_START);
    grid.Add(hints).Align(LAYOUT_START, LAYOUT_CENTER);
    grid.Add(&workRow);
    grid.AddSpace(0, 0);
    grid.Add(progress, work->font);
    CUILayout row(LAYOUT_ROW, 2 * m.gap);
    row.Add(&grid);
    row.AddSpace(0, 0).Stretch(1, 0);
    row.Add(progressUp, work->font);
    CUILayout choices(LAYOUT_COLUMN, 2 * m.gap, m.margin);
    choices.Add(&row).Stretch(0, 1);
    choices.Add(labels_[4]);  // wraps: as many lines as the page's width needs

    CUILayout texts(LAYOUT_GRID, m.gap, m.margin, 2);
    texts.Add(labels_[5]);
    texts.Add(labels_[6]);
    // Ten lines each, at the top of the height left: the log holds more at
    // any size, so that it scrolls.
    texts.Add(log, 10).Stretch(3, 1).Min(12 * m.line, 0).Align(LAYOUT_FILL, LAYOUT_START);
    texts.Add(notes, 10).Stretch(2, 1).Min(12 * m.line, 0).Align(LAYOUT_FILL, LAYOUT_START);

    // The tab row, and under it the area of the pages, each laid out there.
    CUILayout* const pages[2] = {&choices, &texts};
    CUILayout body(LAYOUT_COLUMN, 0);
    body.AddTabs(tabs, pages, 2).Stretch(1, 1);
    DemoFrame frame(m, labels_[0], &body, labels_[1], kWideKeys, kNarrowKeys, screenW);
    fit = DemoFitProblem(frame.Place(screenW, screenH), parts_, kSlotNames, SLOT_COUNT);

    // The slots: the frame's order, each tabbed page's widgets together.
    CUIObject** s = screen->widgets;
    int n = 0;
    s[n++] = labels_[0];
    s[n++] = tabs;
    const int choicesFirst = n;
    DemoLayoutOrder(choices, s, SLOT_COUNT, &n);
    const int textsFirst = n;
    DemoLayoutOrder(texts, s, SLOT_COUNT, &n);
    const int textsEnd = n;
    s[n++] = labels_[1];
    for (int part = 0; part < SLOT_COUNT; ++part)
        for (int slot = 0; slot < n; ++slot)
            if (s[slot] == parts_[part])
                slotOf[part] = slot;
    tabs->AddPage(kTabCaptions[0], choicesFirst, textsFirst - choicesFirst);
    tabs->AddPage(kTabCaptions[1], textsFirst, textsEnd - textsFirst);
}

// Every widget is destroyed through its own class (no virtual destructors).
DemoSecondPage::~DemoSecondPage()
{
    delete screen;
    for (int i = 0; i < kLabels; ++i)
        delete labels_[i];
    delete tabs;
    delete difficulty;
    delete hints;
    delete language;
    delete work;
    delete workLabel;
    delete progress;
    delete progressUp;
    delete log;
    delete notes;
}

void DemoSecondPage::PrintWidgets()
{
    DemoPrintWidgets("p2:", parts_, kSlotNames, SLOT_COUNT);
}

void DemoSecondPage::Leave()
{
    language->Close(0);
}

void DemoSecondPage::OnClick(int slot, SDL_Surface* display)
{
    clicked_ = DemoNameOf(screen->widgets[slot], parts_, kSlotNames, SLOT_COUNT);
    if (screen->widgets[slot] != work)
        return;
    // A tenth more, or from the start again once full.
    const int value = progress->value >= kWorkMax ? 0 : progress->value + kWorkStep;
    progress->SetValue(value);
    progressUp->SetValue(value);
    snprintf(workText_, sizeof workText_, "%d %% done", value);
    workLabel->SetText(workText_);
    CUIObject* const changed[3] = {progress, progressUp, workLabel};
    for (int i = 0; i < 3; ++i)
        if (changed[i]->visible)
            changed[i]->SendMessage(MSG_UPDATE, 0, 0, display);
    char line[48];
    snprintf(line, sizeof line, "Work: %d %% done.", value);
    log->AppendLine(line);
    if (log->visible)
        log->SendMessage(MSG_UPDATE, 0, 0, display);
}

void DemoSecondPage::ReadValues(DemoValue* v)
{
    char buf[32];
    v[0] = {"page", "2"};
    v[1] = {"tab", kTabCaptions[tabs->GetPage()]};
    const int choice = difficulty->GetSelected();
    v[2] = {"difficulty", choice >= 0 ? kDifficulties[choice] : "-"};
    v[3] = {"hints", hints->checked ? "on" : "off"};
    const int lang = language->GetSelected();
    v[4] = {"language", lang >= 0 ? (const char*)languages_.GetElementN(lang) : "-"};
    snprintf(buf, sizeof buf, "%d", progress->value);
    v[5] = {"progress", buf};
    v[6] = {"label", std::string("\"") + (workLabel->text ? workLabel->text : "") + "\""};
    // The log's first line shown, of all its lines.
    snprintf(buf, sizeof buf, "%d/%d", log->topLine, log->GetNbLines());
    v[7] = {"log", buf};
    v[8] = {"notes", "\"" + OneLine(notes->GetText()) + "\""};
    v[9] = {"clicked", clicked_.empty() ? "-" : clicked_};
}

std::string DemoSecondPage::Status(QEL_Sprite* font, int width)
{
    DemoValue v[kValues];
    ReadValues(v);
    return DemoStatusText(v, kValues, font, width);
}
