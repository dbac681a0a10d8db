// The sign button: the triangle of each sign covers exactly its rows or
// columns, whatever the button's size; unknown signs draw none.
#include <qel/ui.h>

#include "qeltest_ui.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace qeltest;

namespace {

// A line of the expected triangle, relative to the button: a row (y, x from,
// x to) for up and down arrows, a column (x, y from, y to) for left and right.
struct Span {
    int at, from, to;
};

struct SignCase {
    const char* name;
    int w, h, sign;
    bool rows;
    std::vector<Span> spans;
};

const SignCase kSigns[] = {
    {"Up16x16", 16, 16, SIGN_UP, true, {{5, 8, 8}, {6, 7, 9}, {7, 6, 10}, {8, 5, 11}, {9, 4, 12}}},
    {"Down16x16", 16, 16, SIGN_DOWN, true,
     {{5, 4, 12}, {6, 5, 11}, {7, 6, 10}, {8, 7, 9}, {9, 8, 8}}},
    {"Right12x20", 12, 20, SIGN_RIGHT, false, {{4, 7, 13}, {5, 8, 12}, {6, 9, 11}, {7, 10, 10}}},
    {"Left12x20", 12, 20, SIGN_LEFT, false, {{4, 10, 10}, {5, 9, 11}, {6, 8, 12}, {7, 7, 13}}},
    {"Up8x16", 8, 16, SIGN_UP, true, {{7, 4, 4}}},
    {"Down20x12", 20, 12, SIGN_DOWN, true, {{4, 7, 13}, {5, 8, 12}, {6, 9, 11}, {7, 10, 10}}},
    // Odd height: the base is h - 8 long.
    {"Right17x15", 17, 15, SIGN_RIGHT, false,
     {{6, 4, 10}, {7, 5, 9}, {8, 6, 8}, {9, 7, 7}}},
    {"Up16x8", 16, 8, SIGN_UP, true, {}},
    {"Down16x8", 16, 8, SIGN_DOWN, true, {}},
    {"Left8x8", 8, 8, SIGN_LEFT, false, {}},
    {"NoSign", 16, 16, 0, true, {}},
    {"UnknownSign", 16, 16, 5, true, {}},
};

void PrintTo(const SignCase& c, std::ostream* os)
{
    *os << c.name;
}

class SignTriangle : public ::testing::TestWithParam<SignCase> {};

TEST_P(SignTriangle, CoversExactlyItsRowsOrColumns)
{
    const SignCase& c = GetParam();
    const int x = 7, y = 5;
    SurfacePtr s = MakeSurface(Fmt::XRGB32, 40, 40);
    FillRaw(s.get(), kBackground.r, kBackground.g, kBackground.b);
    CUITheme theme = TestTheme();
    CUISignButton b(x, y, c.w, c.h, &theme, c.sign);
    EXPECT_TRUE(b.SendMessage(MSG_DRAW, 0, 0, s.get()));

    std::set<std::pair<int, int>> expected, found;
    for (const Span& sp : c.spans)
        for (int v = sp.from; v <= sp.to; ++v)
            expected.insert(c.rows ? std::make_pair(v, sp.at) : std::make_pair(sp.at, v));
    const RGB glyph = Stored(s.get(), 250, 250, 250);
    for (int py = 1; py < c.h - 1; ++py)
        for (int px = 1; px < c.w - 1; ++px)
            if (RawRGB(s.get(), x + px, y + py) == glyph)
                found.insert(std::make_pair(px, py));
    EXPECT_EQ(expected, found);
    EXPECT_EQ(LOOK_RESTING, LookOf(s.get(), theme, x, y, c.w));
}

INSTANTIATE_TEST_SUITE_P(Cases, SignTriangle, ::testing::ValuesIn(kSigns),
                         [](const ::testing::TestParamInfo<SignCase>& i) {
                             return std::string(i.param.name);
                         });

} // namespace
