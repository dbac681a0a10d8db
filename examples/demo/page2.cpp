// The gallery's second page: its two layouts, its widgets and its status.
#include "page2.h"

#include "fit.h"

#include <stdio.h>
#include <string.h>

namespace {

// A window on a desktop: the default font, as the first page.
const DemoPage2Layout kLarge = {
    "640x480",
    {0, 10, 640, 18}, {0, 350, 640, 18},
    "Arrows, Tab: focus    Return, Left Ctrl or click: press    F2: first page    "
    "Escape, Left Alt: quit",
    {20, 36, 600, 26}, {20, 62, 600, 276},
    {40, 76, 180, 18}, {40, 96, 180, 78}, {40, 190, 180, 22}, {260, 76, 200, 18},
    {260, 96, 200, 24}, 6, 16,
    {260, 190, 100, 28}, {372, 196, 180, 18}, {260, 236, 300, 16}, {580, 76, 20, 176},
    {40, 270, 560, 40},
    {40, 76, 270, 18}, {40, 96, 270, 230}, {340, 76, 260, 18}, {340, 96, 260, 230},
    {5, DEMO_PAGE2_VALUES},
};

// A handheld's 320 x 240 screen: the small font and 16-pixel widgets.
const DemoPage2Layout kSmall = {
    "320x240",
    {0, 3, 320, 11}, {0, 166, 320, 11},
    "Arrows/Tab: focus  L-Ctrl: press  F2: page 1  Esc/L-Alt: quit",
    {4, 16, 312, 16}, {4, 32, 312, 130},
    {10, 36, 90, 11}, {10, 48, 90, 48}, {10, 102, 100, 16}, {120, 36, 100, 11},
    {120, 48, 100, 16}, 5, 12,
    {120, 102, 50, 16}, {176, 104, 90, 11}, {120, 124, 150, 10}, {290, 36, 12, 98},
    {10, 138, 296, 22},
    {10, 36, 140, 11}, {10, 48, 150, 110}, {170, 36, 140, 11}, {170, 48, 140, 110},
    {4, 7},
};

const DemoPage2Layout* const kLayouts[] = {&kLarge, &kSmall};

const DemoPage2Layout& LayoutFor(const DemoLayout& first)
{
    for (size_t i = 0; i < sizeof kLayouts / sizeof kLayouts[0]; ++i)
        if (!strcmp(kLayouts[i]->size, first.size))
            return *kLayouts[i];
    return kLarge;
}

const char* const kTabCaptions[] = {"Choices", "Texts"};
const char* const kDifficulties[] = {"Easy", "Normal", "Hard"};
const int kDifficultyCount = 3;
// More languages than the open list has rows at either size, so it scrolls.
const char* const kLanguages[] = {"English", "Deutsch",   "Francais", "Espanol",
                                  "Italiano", "Nederlands", "Portugues", "Svenska",
                                  "Polski",  "Suomi"};
const int kLanguageCount = 10;

// The bars' full value and what one press of Work adds.
const int kWorkMax = 100;
const int kWorkStep = 10;

// What the log holds at first: longer than the box at both sizes, so that
// it scrolls.
const char kLogText[] =
    "qel-demo, page 2: the widgets for whole programs.\n"
    "This log is a read-only text box: Up and Down scroll it, Page Up and Page Down by a "
    "page; at its top and bottom the arrows move the focus on.\n"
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

// The slots of the page's labels (DemoSecondPage::labels_) but the one
// beside Work, in the order of the labels.
const int kLabelSlots[] = {DemoSecondPage::SLOT_TITLE,       DemoSecondPage::SLOT_HELP,
                           DemoSecondPage::SLOT_DIFFICULTY_LABEL,
                           DemoSecondPage::SLOT_LANGUAGE_LABEL, DemoSecondPage::SLOT_NOTE,
                           DemoSecondPage::SLOT_LOG_LABEL,   DemoSecondPage::SLOT_NOTES_LABEL};

// Lines a label of the page holds at most.
const int kLabelLinesMax = 4;

// What is wrong with a label's text on it: a line wider than the label
// (less its margins) or more lines than it is tall.
std::string LabelProblem(CUILabel* l, const char* name)
{
    if (!l->text || !l->font)
        return "";
    const int width = l->w - 4;  // the label keeps 2 pixels on either side
    QEL_TextLine lines[kLabelLinesMax];
    const int n = QEL_WrapText(l->font, l->text, l->wrap ? width : 0, lines, kLabelLinesMax);
    if (n > kLabelLinesMax || (long long)n * l->font->GetFrameSurface(0)->h > l->h)
        return std::string("the ") + name + " is too short for its lines";
    for (int i = 0; i < n; ++i)
        if (QEL_GetTextWidthN(l->font, l->text + lines[i].start, lines[i].length) > width)
            return std::string("the text of the ") + name + " is wider than the label";
    return "";
}

} // namespace

DemoSecondPage::DemoSecondPage(const DemoLayout& first, CUITheme* t, QEL_Sprite* f)
    : first_(first), layout_(LayoutFor(first))
{
    const DemoPage2Layout& L = layout_;
    screen = new CUIScreen(SLOT_COUNT);
    CUIObject** w = screen->widgets;

    // The title, the keys and the names beside the widgets are labels.
    // In the order of kLabelSlots.
    const DemoBox* boxes[kLabels] = {&L.title, &L.help,    &L.difficultyLabel, &L.languageLabel,
                                     &L.note,  &L.logLabel, &L.notesLabel};
    const char* texts[kLabels] = {"qel widget gallery: page 2", L.helpText, "Difficulty",
                                  "Language", kNote, "Log (read-only)", "Notes (editable)"};
    for (int i = 0; i < kLabels; ++i) {
        const DemoBox& b = *boxes[i];
        const int slot = kLabelSlots[i];
        const bool centred = slot == SLOT_TITLE || slot == SLOT_HELP;
        labels_[i] = new CUILabel(b.x, b.y, b.w, b.h, t, f, texts[i],
                                  centred ? ALIGN_CENTER : ALIGN_LEFT);
        labels_[i]->wrap = slot == SLOT_NOTE;  // as many lines as its width needs
        w[slot] = labels_[i];
    }

    tabs = new CUITabPages(L.tabs.x, L.tabs.y, L.tabs.w, L.tabs.h, t, f, screen, L.pageArea.x,
                           L.pageArea.y, L.pageArea.w, L.pageArea.h);
    w[SLOT_TABS] = tabs;

    // The page "Choices".
    const DemoBox& d = L.difficulty;
    difficulty = new CUIRadioGroup(d.x, d.y, d.w, d.h, t, f, kDifficulties, kDifficultyCount);
    w[SLOT_DIFFICULTY] = difficulty;
    hints = new CUICheckBox(L.hints.x, L.hints.y, L.hints.w, L.hints.h, t, f, "Show hints");
    w[SLOT_HINTS] = hints;
    for (int i = kLanguageCount - 1; i >= 0; --i)  // AddElement puts each at the head
        languages_.AddElement((void*)kLanguages[i]);
    const DemoBox& g = L.language;
    language = new CUIDropDownList(g.x, g.y, g.w, g.h, t, f, &languages_, L.languageRows,
                                   L.scrollBarWidth);
    w[SLOT_LANGUAGE] = language;
    work = new CUINormalButton(L.work.x, L.work.y, L.work.w, L.work.h, t, f, "Work", true);
    w[SLOT_WORK] = work;
    snprintf(workText_, sizeof workText_, "%d %% done", 0);
    const DemoBox& wl = L.workLabel;
    workLabel = new CUILabel(wl.x, wl.y, wl.w, wl.h, t, f, workText_);
    w[SLOT_WORK_LABEL] = workLabel;
    const DemoBox& p = L.progress;
    progress = new CUIProgressBar(p.x, p.y, p.w, p.h, t, kWorkMax);
    w[SLOT_PROGRESS] = progress;
    const DemoBox& u = L.progressUp;
    progressUp = new CUIProgressBar(u.x, u.y, u.w, u.h, t, kWorkMax, true);
    w[SLOT_PROGRESS_UP] = progressUp;

    // The page "Texts". Both boxes hand Up and Down on at their ends, so
    // that the arrows leave them.
    const DemoBox& l = L.log;
    log = new CUITextBox(l.x, l.y, l.w, l.h, t, f, kLogText, true, L.scrollBarWidth);
    log->handOverEnds = true;
    w[SLOT_LOG] = log;
    const DemoBox& n = L.notes;
    notes = new CUITextBox(n.x, n.y, n.w, n.h, t, f, 0, false, L.scrollBarWidth);
    notes->handOverEnds = true;
    w[SLOT_NOTES] = notes;

    tabs->AddPage(kTabCaptions[0], SLOT_DIFFICULTY_LABEL, SLOT_LOG_LABEL - SLOT_DIFFICULTY_LABEL);
    tabs->AddPage(kTabCaptions[1], SLOT_LOG_LABEL, SLOT_COUNT - SLOT_LOG_LABEL);

    // The first page's keys (examples/qel-demo.cpp).
    screen->directionalFocus = true;
    screen->confirmKeys[0] = SDLK_LCTRL;
    screen->cancelKeys[0] = SDLK_LALT;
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

std::string DemoSecondPage::LayoutProblem()
{
    const DemoPage2Layout& L = layout_;
    const DemoBox& a = L.pageArea;
    if (!DemoInside(first_, a.x, a.y, a.w, a.h))
        return "the area of the tabbed pages leaves the screen";
    std::string problem;
    // Widgets of different pages share the page area: one page at a time.
    const int shown = tabs->GetPage();
    for (int page = 0; page < tabs->nbPages && problem.empty(); ++page) {
        tabs->SetPage(page, 0);
        problem = DemoWidgetsProblem(first_, screen->widgets, kSlotNames, SLOT_COUNT);
    }
    tabs->SetPage(shown, 0);
    for (int i = 0; i < kLabels && problem.empty(); ++i)
        problem = LabelProblem(labels_[i], kSlotNames[kLabelSlots[i]]);
    if (problem.empty())
        problem = LabelProblem(workLabel, kSlotNames[SLOT_WORK_LABEL]);
    return problem;
}

void DemoSecondPage::Leave()
{
    language->Close(0);
}

void DemoSecondPage::OnClick(int slot, SDL_Surface* display)
{
    clicked_ = kSlotNames[slot];
    if (slot != SLOT_WORK)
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

std::string DemoSecondPage::Status(bool forPrinting)
{
    DemoValue v[DEMO_PAGE2_VALUES];
    ReadValues(v);
    return DemoStatusText(v, DEMO_PAGE2_VALUES, layout_.statusBreaks, DEMO_STATUS_LINES - 1,
                          forPrinting);
}
