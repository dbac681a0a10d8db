// CUITheme: the 20-byte theme file, the derived middles and the tiled background.
#include <qel/ui.h>

#include "qeltest_files.h"
#include "qeltest_nonregular_files.h"
#include "qeltest_streams.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string>

using namespace qeltest;

namespace {

void WriteFile(const char* path, const std::string& bytes)
{
    FILE* f = fopen(path, "wb");
    ASSERT_TRUE(f != 0);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
}

std::string Bytes(QEL_RGBA c)
{
    return std::string({(char)c.r, (char)c.g, (char)c.b, (char)c.a});
}

std::string Bytes(const CUITheme& t)
{
    return Bytes(t.hiliteFirst) + Bytes(t.hiliteLast) + Bytes(t.normalFirst) +
           Bytes(t.normalLast) + Bytes(t.faceColor);
}

// Every colour of the theme, middles included, in field order.
std::string AllBytes(const CUITheme& t)
{
    return Bytes(t.hiliteFirst) + Bytes(t.hiliteMiddle) + Bytes(t.hiliteLast) +
           Bytes(t.normalFirst) + Bytes(t.normalMiddle) + Bytes(t.normalLast) +
           Bytes(t.faceColor);
}

// A theme whose every byte differs, with middles that are not the means, so
// a test sees whether anything was touched.
void FillSentinels(CUITheme* t, unsigned char base)
{
    QEL_RGBA* all[] = {&t->hiliteFirst, &t->hiliteMiddle, &t->hiliteLast, &t->normalFirst,
                       &t->normalMiddle, &t->normalLast, &t->faceColor};
    unsigned char v = base;
    for (QEL_RGBA* c : all) {
        *c = QEL_RGB(v, (unsigned char)(v + 1), (unsigned char)(v + 2), (unsigned char)(v + 3));
        v = (unsigned char)(v + 4);
    }
    t->hiliteMiddle = QEL_RGB(1, 2, 3, 4);
    t->normalMiddle = QEL_RGB(5, 6, 7, 8);
}

void ExpectMean(QEL_RGBA middle, QEL_RGBA first, QEL_RGBA last)
{
    EXPECT_EQ((first.r + last.r) / 2, middle.r);
    EXPECT_EQ((first.g + last.g) / 2, middle.g);
    EXPECT_EQ((first.b + last.b) / 2, middle.b);
}

TEST(Theme, NewThemeHasDefinedColoursAndNoBackground)
{
    CUITheme t;
    EXPECT_EQ(std::string(28, '\0'), AllBytes(t));
    EXPECT_TRUE(t.background == 0);
}

TEST(Theme, SaveWritesTheFiveStoredColoursAndLoadReadsThemBack)
{
    TempDir dir;
    CUITheme a;
    a.hiliteFirst = QEL_RGB(250, 240, 230, 1);
    a.hiliteLast = QEL_RGB(30, 20, 10, 2);
    a.normalFirst = QEL_RGB(200, 201, 202, 3);
    a.normalLast = QEL_RGB(7, 77, 177, 4);
    a.faceColor = QEL_RGB(90, 91, 92, 128);
    a.hiliteMiddle = QEL_RGB(0, 0, 0, 55);
    a.normalMiddle = QEL_RGB(0, 0, 0, 66);
    ASSERT_TRUE(a.Save("t.theme", 0));

    const std::string file = ReadFile("t.theme");
    EXPECT_EQ(Bytes(a), file);
    ASSERT_EQ(20u, file.size());
    // Save derives the middles too, keeping their a bytes.
    ExpectMean(a.hiliteMiddle, a.hiliteFirst, a.hiliteLast);
    ExpectMean(a.normalMiddle, a.normalFirst, a.normalLast);
    EXPECT_EQ(55, a.hiliteMiddle.a);
    EXPECT_EQ(66, a.normalMiddle.a);

    CUITheme b;
    ASSERT_TRUE(b.Load("t.theme", 0));
    EXPECT_EQ(file, Bytes(b));
    ExpectMean(b.hiliteMiddle, b.hiliteFirst, b.hiliteLast);
    ExpectMean(b.normalMiddle, b.normalFirst, b.normalLast);

    // Saving the loaded theme gives the same file again.
    ASSERT_TRUE(b.Save("u.theme", 0));
    EXPECT_EQ(file, ReadFile("u.theme"));
}

TEST(Theme, RepackColorTakesRoundedDownMeansAndKeepsTheMiddlesTranslucency)
{
    CUITheme t;
    t.hiliteFirst = QEL_RGB(200, 100, 0, 9);
    t.hiliteLast = QEL_RGB(51, 50, 255, 10);
    t.hiliteMiddle = QEL_RGB(1, 1, 1, 77);
    t.normalFirst = QEL_RGB(255, 255, 255, 0);
    t.normalLast = QEL_RGB(255, 254, 0, 0);
    t.normalMiddle = QEL_RGB(1, 1, 1, 88);
    t.RepackColor(0);
    EXPECT_EQ(125, t.hiliteMiddle.r);
    EXPECT_EQ(75, t.hiliteMiddle.g);
    EXPECT_EQ(127, t.hiliteMiddle.b);
    EXPECT_EQ(77, t.hiliteMiddle.a);
    // No byte overflow on the sums.
    EXPECT_EQ(255, t.normalMiddle.r);
    EXPECT_EQ(254, t.normalMiddle.g);
    EXPECT_EQ(127, t.normalMiddle.b);
    EXPECT_EQ(88, t.normalMiddle.a);
}

TEST(Theme, LoadOfAMissingFileFailsAndChangesNothing)
{
    TempDir dir;
    CUITheme t;
    FillSentinels(&t, 10);
    const std::string before = AllBytes(t);
    EXPECT_FALSE(t.Load("no-such.theme", 0));
    EXPECT_FALSE(t.Load("no-dir/x.theme", 0));
    // The middles are not the means, so a RepackColor would show.
    EXPECT_EQ(before, AllBytes(t));
}

TEST(Theme, LoadRefusesSpecialFilesAtOnceAndChangesNothing)
{
    TempDir dir;
    CUITheme t;
    FillSentinels(&t, 10);
    const std::string before = AllBytes(t);
    for (const std::string& path : SpecialFiles(dir)) {
        SCOPED_TRACE(path);
        NoBlocking watchdog;  // a FIFO without a writer must not block
        EXPECT_FALSE(t.Load(path.c_str(), 0));
        EXPECT_EQ(before, AllBytes(t));
#ifdef QEL_TOOL
        EXPECT_EQ(1, RunTool("theme show " + path).status);
#endif
    }
}

TEST(Theme, SymbolicLinkToAThemeFileLoads)
{
    TempDir dir;
    WriteFile("t.theme", std::string(20, '\x42'));
    ASSERT_EQ(0, symlink("t.theme", "link.theme"));
    CUITheme t;
    ASSERT_TRUE(t.Load("link.theme", 0));
    EXPECT_EQ(std::string(20, '\x42'), Bytes(t));
}

TEST(Theme, SaveToAPathThatCannotBeOpenedFails)
{
    TempDir dir;
    CUITheme t;
    EXPECT_FALSE(t.Save("no-dir/x.theme", 0));
    dir.Dir("d");
    EXPECT_FALSE(t.Save("d", 0));
}

// The file opens but its bytes cannot be written: a failure, not a success.
TEST(Theme, SaveReportsAFailedWrite)
{
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CUITheme t;
    t.hiliteFirst = QEL_RGB(200, 100, 0, 0);
    t.hiliteLast = QEL_RGB(50, 50, 50, 0);
    EXPECT_FALSE(t.Save("/dev/full", 0));
    // The middles are derived all the same once the file is open.
    ExpectMean(t.hiliteMiddle, t.hiliteFirst, t.hiliteLast);
}

TEST(Theme, LongerFileLoadsItsFirstTwentyBytes)
{
    TempDir dir;
    std::string bytes;
    for (int i = 0; i < 20; ++i)
        bytes.push_back((char)(100 + i));
    WriteFile("long.theme", bytes + std::string(50, '\x7f'));
    CUITheme t;
    FillSentinels(&t, 0);
    ASSERT_TRUE(t.Load("long.theme", 0));
    EXPECT_EQ(bytes, Bytes(t));
}

// A short file loads: every colour it holds in full takes the file's bytes,
// the others (including one the end of the file cuts) keep their values.
TEST(Theme, ShortFileLoadsOnlyTheColoursItHoldsInFull)
{
    TempDir dir;
    std::string full;
    for (int i = 0; i < 20; ++i)
        full.push_back((char)(200 + i));
    for (size_t len : {0u, 1u, 3u, 4u, 7u, 8u, 12u, 17u, 19u}) {
        SCOPED_TRACE(len);
        WriteFile("short.theme", full.substr(0, len));
        CUITheme t;
        FillSentinels(&t, 40);
        const std::string before = Bytes(t);
        ASSERT_TRUE(t.Load("short.theme", 0));
        const size_t kept = len / 4 * 4;
        EXPECT_EQ(full.substr(0, kept) + before.substr(kept), Bytes(t));
        // The middles are derived from whatever the colours are now.
        ExpectMean(t.hiliteMiddle, t.hiliteFirst, t.hiliteLast);
        ExpectMean(t.normalMiddle, t.normalFirst, t.normalLast);
    }
}

// ---- Streams and memory -------------------------------------------------------

// The theme file's bytes, loaded by a door that is not the path loader.
struct ThemeDoor {
    const char* name;
    bool (*load)(CUITheme*, const std::string&);
};

const ThemeDoor kThemeDoors[] = {
    {"memory", [](CUITheme* t, const std::string& b) { return t->LoadMem(b.data(), b.size()); }},
    {"SDL memory stream",
     [](CUITheme* t, const std::string& b) {
         return t->LoadRW(SDL_RWFromConstMem(b.data(), (int)b.size()), 1);
     }},
    {"stream read from its position",
     [](CUITheme* t, const std::string& b) {
         const std::string withPrefix = "abc" + b;
         SDL_RWops* rw = SDL_RWFromConstMem(withPrefix.data(), (int)withPrefix.size());
         SDL_RWseek(rw, 3, RW_SEEK_SET);
         return t->LoadRW(rw, 1);
     }},
    {"stream that cannot seek",
     [](CUITheme* t, const std::string& b) {
         StreamScript script;
         script.bytes = b;
         script.seekable = false;
         return t->LoadRW(OpenStream(&script), 1);
     }},
};

// Every length from empty to past the 20 bytes: each door leaves the theme
// as Load leaves it from a file holding the same bytes.
TEST(ThemeSources, EveryDoorLoadsAsThePathLoader)
{
    TempDir dir;
    std::string full;
    for (int i = 0; i < 26; ++i)
        full.push_back((char)(150 + i));
    for (size_t len = 0; len <= full.size(); ++len) {
        SCOPED_TRACE(len);
        const std::string bytes = full.substr(0, len);
        WriteFile("t.theme", bytes);
        CUITheme byPath;
        FillSentinels(&byPath, 60);
        ASSERT_TRUE(byPath.Load("t.theme"));
        for (const ThemeDoor& d : kThemeDoors) {
            SCOPED_TRACE(d.name);
            // sdl12-compat makes no memory stream over 0 bytes; the stream
            // read from its position covers an empty rest.
            if (len == 0 && d.load == kThemeDoors[1].load)
                continue;
            CUITheme t;
            FillSentinels(&t, 60);
            EXPECT_TRUE(d.load(&t, bytes));
            EXPECT_EQ(AllBytes(byPath), AllBytes(t));
        }
    }
}

// A read that fails before the 20 bytes are in refuses the stream and
// changes nothing; freesrc closes it all the same.
TEST(ThemeSources, AFailedReadChangesNothing)
{
    std::string file(20, '\x33');
    for (size_t failAt : {0u, 3u, 4u, 19u, 20u}) {
        SCOPED_TRACE(failAt);
        StreamScript script;
        script.bytes = file;
        script.failReadAt = failAt;
        CUITheme t;
        FillSentinels(&t, 5);
        const std::string before = AllBytes(t);
        const bool loads = failAt == 20;  // the 20 bytes are read, then no more
        EXPECT_EQ(loads, t.LoadRW(OpenStream(&script), 1));
        EXPECT_EQ(1, script.closes);
        if (loads) {
            EXPECT_EQ(file, Bytes(t));
        } else {
            EXPECT_EQ(before, AllBytes(t));
        }
    }
    CUITheme t;
    EXPECT_FALSE(t.LoadRW(0, 1));
}

TEST(ThemeSources, FreesrcClosesOnlyWhenNonZero)
{
    for (int freesrc : {0, 1, 2}) {
        SCOPED_TRACE(freesrc);
        StreamScript script;
        script.bytes = std::string(20, '\x10');
        SDL_RWops* rw = OpenStream(&script);
        CUITheme t;
        EXPECT_TRUE(t.LoadRW(rw, freesrc));
        EXPECT_EQ(freesrc ? 1 : 0, script.closes);
        if (!freesrc) {
            EXPECT_EQ(20u, script.pos);  // left just after the theme's bytes
            SDL_RWclose(rw);
        }
    }
}

TEST(ThemeSources, NullDataIsRefusedUnlessEmpty)
{
    CUITheme t;
    FillSentinels(&t, 70);
    const std::string before = AllBytes(t);
    EXPECT_FALSE(t.LoadMem(0, 3));
    EXPECT_EQ(before, AllBytes(t));
    // No bytes, as an empty file: the colours stay, the middles are derived.
    EXPECT_TRUE(t.LoadMem(0, 0));
    EXPECT_EQ(before.substr(0, 4), AllBytes(t).substr(0, 4));
    ExpectMean(t.hiliteMiddle, t.hiliteFirst, t.hiliteLast);
}

// SaveRW writes what Save writes, at the stream's position.
TEST(ThemeSources, SaveRWWritesTheFileAtTheStreamsPosition)
{
    TempDir dir;
    CUITheme t;
    FillSentinels(&t, 90);
    ASSERT_TRUE(t.Save("t.theme"));
    const std::string file = ReadFile("t.theme");

    char buffer[32];
    memset(buffer, '.', sizeof buffer);
    SDL_RWops* rw = SDL_RWFromMem(buffer, sizeof buffer);
    SDL_RWseek(rw, 5, RW_SEEK_SET);
    FillSentinels(&t, 90);
    ASSERT_TRUE(t.SaveRW(rw, 0));
    EXPECT_EQ(25, SDL_RWtell(rw));
    SDL_RWclose(rw);
    EXPECT_EQ(std::string(5, '.') + file + std::string(7, '.'), std::string(buffer, sizeof buffer));
    ExpectMean(t.hiliteMiddle, t.hiliteFirst, t.hiliteLast);

    // The same bytes reach a stream of the caller's own.
    StreamScript script;
    ASSERT_TRUE(t.SaveRW(OpenStream(&script), 1));
    EXPECT_EQ(file, script.written);
}

// A write or a close that fails is a failure; the middles are derived all
// the same. A null stream changes nothing.
TEST(ThemeSources, SaveRWReportsFailedWritesAndCloses)
{
    struct Case {
        const char* name;
        size_t failWriteAt;
        bool failClose;
        int freesrc;
        bool saves;
    } cases[] = {
        {"first write fails", 0, false, 1, false},
        {"fails after 5 bytes", 5, false, 1, false},
        {"fails after 19 bytes", 19, false, 0, false},
        {"close fails", StreamScript::kNever, true, 1, false},
        {"close fails but is not asked for", StreamScript::kNever, true, 0, true},
        {"all 20 bytes fit", 20, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamScript script;
        script.failWriteAt = c.failWriteAt;
        script.failClose = c.failClose;
        SDL_RWops* rw = OpenStream(&script);
        CUITheme t;
        FillSentinels(&t, 20);
        EXPECT_EQ(c.saves, t.SaveRW(rw, c.freesrc));
        EXPECT_EQ(c.freesrc ? 1 : 0, script.closes);
        ExpectMean(t.hiliteMiddle, t.hiliteFirst, t.hiliteLast);
        ExpectMean(t.normalMiddle, t.normalFirst, t.normalLast);
        if (!c.freesrc)
            SDL_RWclose(rw);
    }
    CUITheme t;
    FillSentinels(&t, 20);
    const std::string before = AllBytes(t);
    EXPECT_FALSE(t.SaveRW(0, 1));
    EXPECT_EQ(before, AllBytes(t));
}

// ---- DrawBackground ---------------------------------------------------------

class Background : public ::testing::TestWithParam<Fmt> {
protected:
    static const int kTileW = 7, kTileH = 5;

    void SetUp() override
    {
        target = MakeSurface(GetParam(), 40, 30);
        tile = MakeSurface(GetParam(), kTileW, kTileH);
        ASSERT_TRUE(target && tile);
        FillPattern(tile.get(), 3);
        // A plain copy: the pattern's alpha bytes must not blend.
        SDL_SetAlpha(tile.get(), 0, 0);
        FillRaw(target.get(), 0, 0, 0);
        theme.background = tile.get();
    }

    // True when pixel (px, py) of the target shows the tile grid anchored at (0, 0).
    bool ShowsTile(int px, int py)
    {
        return RawPixel(target.get(), px, py) ==
               RawPixel(tile.get(), px % kTileW, py % kTileH);
    }

    // Checks that exactly the pixels of the listed areas (cut to the target) show the grid.
    void ExpectTiled(std::vector<SDL_Rect> areas)
    {
        SurfacePtr blank = MakeSurface(GetParam(), 40, 30);
        FillRaw(blank.get(), 0, 0, 0);
        int wrong = 0;
        for (int py = 0; py < target->h; ++py)
            for (int px = 0; px < target->w; ++px) {
                bool inside = false;
                for (const SDL_Rect& a : areas)
                    inside = inside || (px >= a.x && px < a.x + a.w && py >= a.y &&
                                        py < a.y + a.h);
                bool ok = inside ? ShowsTile(px, py)
                                 : RawPixel(target.get(), px, py) == RawPixel(blank.get(), px, py);
                if (!ok && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << px << ", " << py << ")"
                                  << (inside ? " does not show the tile" : " was drawn");
            }
        EXPECT_EQ(0, wrong);
    }

    static SDL_Rect Rect(int x, int y, int w, int h)
    {
        SDL_Rect r;
        r.x = (Sint16)x;
        r.y = (Sint16)y;
        r.w = (Uint16)w;
        r.h = (Uint16)h;
        return r;
    }

    SurfacePtr target, tile;
    CUITheme theme;
};

TEST_P(Background, NeighbouringAreasShowOneContinuousPattern)
{
    // Both areas start in the middle of a tile.
    SDL_Rect left = Rect(3, 2, 10, 11), right = Rect(13, 2, 12, 11);
    theme.DrawBackground(target.get(), &left);
    theme.DrawBackground(target.get(), &right);
    ExpectTiled({left, right});
    EXPECT_EQ(13, right.x);  // the area is not modified
    EXPECT_EQ(12, right.w);
}

TEST_P(Background, AreaOnTileBoundariesAndPastTheEdges)
{
    SDL_Rect a = Rect(14, 10, 40, 30);  // runs past the right and bottom edges
    theme.DrawBackground(target.get(), &a);
    ExpectTiled({a});
}

TEST_P(Background, AreaStartingLeftOfAndAboveTheTargetKeepsTheGrid)
{
    SDL_Rect a = Rect(-9, -4, 20, 12);
    theme.DrawBackground(target.get(), &a);
    ExpectTiled({a});
}

TEST_P(Background, NullAreaCoversTheWholeTarget)
{
    theme.DrawBackground(target.get(), 0);
    ExpectTiled({Rect(0, 0, 40, 30)});
}

TEST_P(Background, EmptyAreaOrNoBackgroundDrawsNothing)
{
    SDL_Rect noWidth = Rect(3, 3, 0, 10), noHeight = Rect(3, 3, 10, 0);
    theme.DrawBackground(target.get(), &noWidth);
    theme.DrawBackground(target.get(), &noHeight);
    theme.background = 0;
    SDL_Rect a = Rect(0, 0, 40, 30);
    theme.DrawBackground(target.get(), &a);
    ExpectTiled({});
}

INSTANTIATE_TEST_SUITE_P(Formats, Background, ::testing::ValuesIn(MainFormats()), FormatName);

// ---- The shipped themes and the qel theme tool ------------------------------------

TEST(ShippedThemes, LoadAndLookDifferent)
{
    std::string files[3];
    const char* names[] = {"default.theme", "light.theme", "dark.theme"};
    for (int i = 0; i < 3; ++i) {
        std::string path = std::string(QEL_ASSET_DIR) + "/" + names[i];
        files[i] = ReadFile(path.c_str());
        EXPECT_EQ(20u, files[i].size()) << names[i];
        CUITheme t;
        EXPECT_TRUE(t.Load(path.c_str(), 0)) << names[i];
    }
    EXPECT_NE(files[0], files[1]);
    EXPECT_NE(files[0], files[2]);
    EXPECT_NE(files[1], files[2]);

    // The light theme's face is lighter than the dark one's.
    CUITheme light, dark;
    light.Load((std::string(QEL_ASSET_DIR) + "/light.theme").c_str(), 0);
    dark.Load((std::string(QEL_ASSET_DIR) + "/dark.theme").c_str(), 0);
    EXPECT_GT(light.faceColor.r + light.faceColor.g + light.faceColor.b,
              dark.faceColor.r + dark.faceColor.g + dark.faceColor.b + 200);
}

TEST(ShippedThemes, BackgroundTileLoads)
{
    SDL_Surface* tile = SDL_LoadBMP((std::string(QEL_ASSET_DIR) + "/background.bmp").c_str());
    ASSERT_TRUE(tile != 0);
    EXPECT_GT(tile->w, 0);
    EXPECT_GT(tile->h, 0);
    SDL_FreeSurface(tile);
}

#ifdef QEL_TOOL

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 15]);
    }
    return out;
}

TEST(ThemeTool, MakeWritesTheGivenColoursInFileOrder)
{
    TempDir dir;
    ASSERT_EQ(0, RunTool("theme make t.theme --hilite-first 102030 --hilite-last '#a0b0c0' "
                         "--normal-first 01020304 --normal-last FFEEDD --face 40506080").status);
    EXPECT_EQ("10203000a0b0c00001020304ffeedd0040506080", Hex(ReadFile("t.theme")));

    // --from keeps what is not given, wherever it stands.
    ASSERT_EQ(0, RunTool("theme make u.theme --face 000000 --from t.theme").status);
    EXPECT_EQ("10203000a0b0c00001020304ffeedd0000000000", Hex(ReadFile("u.theme")));

}

// The shipped themes are what their documented commands make.
TEST(ThemeTool, ShippedThemesComeFromTheirCommands)
{
    TempDir dir;
    struct Case {
        const char* name;
        const char* options;
    } cases[] = {
        {"default.theme", ""},
        {"light.theme", "--hilite-first ffffff --hilite-last b4d2f0 --normal-first f0f0f0 "
                        "--normal-last 8c96a5 --face 46649a"},
        {"dark.theme", "--hilite-first ffc864 --hilite-last e6b45a --normal-first 8c8c96 "
                       "--normal-last 0e0e12 --face 1c1c22"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(0, RunTool(std::string("theme make made.theme ") + c.options).status) << c.name;
        EXPECT_EQ(ReadFile((std::string(QEL_ASSET_DIR) + "/" + c.name).c_str()),
                  ReadFile("made.theme"))
            << c.name;
    }
}

TEST(ThemeTool, ShowPrintsTheStoredColoursAndTheMiddles)
{
    TempDir dir;
    ASSERT_EQ(0, RunTool("theme make t.theme --hilite-first c86400 --hilite-last 3332ff "
                         "--normal-first 000000 --normal-last ffffff --face 11223344").status);
    ToolRun show = RunTool("theme show t.theme");
    ASSERT_EQ(0, show.status);
    const std::string& out = show.out;
    EXPECT_NE(std::string::npos, out.find("hiliteFirst   c8640000\n")) << out;
    EXPECT_NE(std::string::npos, out.find("hiliteMiddle  7d4b7f")) << out;
    EXPECT_NE(std::string::npos, out.find("hiliteLast    3332ff00\n")) << out;
    EXPECT_NE(std::string::npos, out.find("normalMiddle  7f7f7f")) << out;
    EXPECT_NE(std::string::npos, out.find("faceColor     11223344\n")) << out;
}

TEST(ThemeTool, BadArgumentsAndFilesFail)
{
    TempDir dir;
    struct Case {
        const char* args;
        int status;
    } cases[] = {
        {"theme", 2},
        {"theme frobnicate", 2},
        {"theme make", 2},
        {"theme make t.theme --face 12345", 2},
        {"theme make t.theme --face 1234567", 2},
        {"theme make t.theme --face zz0000", 2},
        {"theme make t.theme --face", 2},
        {"theme make t.theme --colour 000000", 2},
        {"theme make t.theme --from", 2},
        {"theme make t.theme --from missing.theme", 1},
        {"theme make no-dir/t.theme", 1},
        {"theme show", 2},
        {"theme show missing.theme", 1},
        {"theme background", 2},
        {"theme background b.bmp --size 7", 2},
        {"theme background b.bmp --size 2000", 2},
        {"theme background b.bmp --base red", 2},
        {"theme background no-dir/b.bmp", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.status, RunTool(c.args).status) << c.args;
    EXPECT_TRUE(ReadFile("t.theme").empty());
    EXPECT_EQ(0, RunTool("theme --help").status);
}

TEST(ThemeTool, BackgroundWritesATileOfTheAskedSize)
{
    TempDir dir;
    ASSERT_EQ(0, RunTool("theme background b.bmp --size 32 --base 808080").status);
    SDL_Surface* tile = SDL_LoadBMP("b.bmp");
    ASSERT_TRUE(tile != 0);
    EXPECT_EQ(32, tile->w);
    EXPECT_EQ(32, tile->h);
    SDL_FreeSurface(tile);

    // The shipped tile is what the default command makes.
    ASSERT_EQ(0, RunTool("theme background default.bmp").status);
    EXPECT_EQ(ReadFile((std::string(QEL_ASSET_DIR) + "/background.bmp").c_str()),
              ReadFile("default.bmp"));
}

#endif

} // namespace
