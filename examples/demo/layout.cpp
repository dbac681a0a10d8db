// The two layouts of the gallery.
#include "layout.h"

#include <string.h>

namespace {

// A window on a desktop: the default font, 28-pixel buttons, 16-pixel rows.
const DemoLayout kLarge = {
    "640x480", 640, 480, "font.spr",
    {-1, 10, "qel widget gallery"},
    {{20, 36, "Buttons"},
     {20, 206, "Volume"},
     {20, 250, "Name"},
     {20, 296, "Level"},
     {330, 36, "Fruits"},
     {480, 36, "Files (*.dat)"}},
    {-1, 350,
     "Arrows, Tab / Shift+Tab: focus    Return, Left Ctrl or click: press    "
     "Escape, Left Alt: quit"},
    {20, 56, 88, 28}, {116, 56, 88, 28}, {212, 56, 88, 28}, {20, 100, 180, 28},
    {216, 104, 84, 22},
    {20, 144, 36, 36}, true,
    {64, 144, 36, 36},
    {128, 152, 20, 20}, 28,
    {80, 204, 220, 20}, {80, 244, 220, 28}, {80, 292, 220, 24},
    {330, 56, 140, 244}, {480, 56, 140, 244}, 16, 16,
    {140, 70, 360, 300},
    {10, 400, 620, 64},
    {5, DEMO_STATUS_VALUES}, 10, 26,
};

// A handheld's 320 x 240 screen: the small font, 16-pixel widgets and
// 12-pixel rows in two columns, the status on three lines.
const DemoLayout kSmall = {
    "320x240", 320, 240, "font-small.spr",
    {-1, 3, "qel widget gallery"},
    {{0, 0, 0},
     {4, 101, "Volume"},
     {4, 121, "Name"},
     {4, 141, "Level"},
     {166, 16, "Fruits"},
     {243, 16, "Files (*.dat)"}},
    {-1, 166, "Arrows/Tab: focus  Return/L-Ctrl: press  Esc/L-Alt: quit"},
    {4, 16, 48, 16}, {56, 16, 50, 16}, {110, 16, 50, 16}, {4, 38, 86, 16},
    {96, 36, 62, 20},
    {4, 60, 20, 20}, false,
    {28, 58, 34, 34},
    {70, 66, 16, 16}, 22,
    {40, 98, 118, 16}, {40, 118, 118, 16}, {40, 138, 118, 16},
    {166, 28, 73, 124}, {243, 28, 73, 124}, 12, 14,
    {8, 8, 304, 224},
    {4, 184, 312, 50},
    {4, 6}, 5, 14,
};

const DemoLayout* const kLayouts[] = {&kLarge, &kSmall};
const int kLayoutCount = 2;

} // namespace

const DemoLayout* DemoFindLayout(const char* size)
{
    for (int i = 0; i < kLayoutCount; ++i)
        if (!strcmp(kLayouts[i]->size, size))
            return kLayouts[i];
    return 0;
}

const DemoLayout* DemoDefaultLayout()
{
    return &kLarge;
}

const char* DemoLayoutSizes()
{
    return "640x480, 320x240";
}
