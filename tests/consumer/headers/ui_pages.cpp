// <qel/ui_pages.h> alone in a program.
#include <qel/ui_pages.h>

int qel_header_ui_pages()
{
    QEL_TabPage page = {"x", 0, 1};
    return TAB_PAGES_MAX + page.nbSlots;
}
