// <qel/ui_widgets.h> alone in a program: it still gives the widgets it
// declared before they moved to their families.
#include <qel/ui_widgets.h>

int qel_header_ui_widgets()
{
    CUIDropDownList choice(0, 0, 50, 20, 0, 0, 0);
    return choice.GetSelected() + ALIGN_RIGHT + TEXT_BOX_MAX;
}
