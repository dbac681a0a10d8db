// The shipped looks built into the library: the same bytes as the files in
// assets/ (which are the installed ones), loading into the same fonts, theme
// colours and background as those files do by path.
#include <qel/ui.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "qeltest_files.h"

using namespace qeltest;

namespace {

// Looks up built-in data by name with QEL_GetBuiltinFile and sets it against the asset directory,
// first as raw bytes and then as decoded fonts, pictures and theme colours. The expected side is
// loaded by path through Asset(), the other side by the library's own loaders. BuiltinLooks runs
// its tests once per format of MainFormats(), while the other tests need no format parameter.
// Surfaces and sprite frames loaded here are released by the test that loaded them.
const char* const kBuiltinNames[] = {"font.spr",    "font-small.spr", "default.theme",
                                     "light.theme", "dark.theme",     "background.bmp"};

std::string Asset(const std::string& name)
{
    return std::string(QEL_ASSET_DIR) + "/" + name;
}

TEST(BuiltinFiles, AreTheShippedFilesByteForByte)
{
    for (const char* name : kBuiltinNames) {
        SCOPED_TRACE(name);
        // A junk length the call has to overwrite; the string compared below is built from
        // whatever is left here.
        size_t size = 12345;
        const void* bytes = QEL_GetBuiltinFile(name, &size);
        ASSERT_TRUE(bytes != 0);
        const std::string file = ReadFile(Asset(name));
        // An empty string would also match a built-in entry of length zero, so the comparison
        // needs some content first.
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file, std::string((const char*)bytes, size));
        EXPECT_EQ(bytes, QEL_GetBuiltinFile(name, 0));  // the size is optional
    }
}

// Every look shipped in assets/ is built in; only the font's licence text is not.
TEST(BuiltinFiles, CoverEveryShippedLook)
{
    DIR* d = opendir(QEL_ASSET_DIR);
    ASSERT_TRUE(d != 0);
    int seen = 0;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        // The dot test drops "." and ".." along with hidden files.
        if (name[0] == '.' || name == "README-font.txt")
            continue;
        ++seen;
        EXPECT_TRUE(QEL_GetBuiltinFile(name.c_str(), 0) != 0) << name << " is not built in";
    }
    closedir(d);
    // The division gives the 6 entries of the table. A new asset without a table entry makes seen
    // 7 and fails here, even if it is built in.
    EXPECT_EQ((int)(sizeof kBuiltinNames / sizeof kBuiltinNames[0]), seen);
}

TEST(BuiltinFiles, OtherNamesHaveNone)
{
    // Near misses of real names: no extension, a trailing space, capitals, a path in front. The
    // lookup takes exact names only.
    for (const char* name : {"", "README-font.txt", "font", "font.spr ", "FONT.SPR",
                             "/font.spr", "assets/font.spr", "missing.theme"}) {
        SCOPED_TRACE(name);
        // Starts nonzero to show that a failed lookup resets the size to 0.
        size_t size = 7;
        EXPECT_TRUE(QEL_GetBuiltinFile(name, &size) == 0);
        EXPECT_EQ(0u, size);
    }
    size_t size = 7;
    // A null name counts as an unknown one and still resets the size.
    EXPECT_TRUE(QEL_GetBuiltinFile(0, &size) == 0);
    EXPECT_EQ(0u, size);
}

class BuiltinLooks : public LayoutTest {};

TEST_P(BuiltinLooks, FontsDecodeAsTheInstalledFiles)
{
    struct Case {
        const char* file;
        bool (*load)(QEL_Sprite*, SDL_PixelFormat*);
    } cases[] = {{"font.spr", QEL_LoadDefaultFont}, {"font-small.spr", QEL_LoadSmallFont}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QEL_Sprite byPath, builtin;
        ASSERT_TRUE(byPath.Load(Asset(c.file).c_str(), format()));
        ASSERT_TRUE(c.load(&builtin, format()));
        EXPECT_EQ(95, builtin.GetNbFrames());  // codes 32 to 126
        ExpectSameFrames(byPath, builtin);
        // The frames are released by hand, as SpriteFixture does in its destructor.
        builtin.FreeFrames();
        byPath.FreeFrames();
    }
}

TEST_P(BuiltinLooks, BackgroundIsTheInstalledPictureInTheAskedFormat)
{
    SDL_Surface* bmp = SDL_LoadBMP(Asset("background.bmp").c_str());
    ASSERT_TRUE(bmp != 0);
    // SDL's own conversion gives the expected picture, so the loader must match it pixel for
    // pixel.
    SDL_Surface* want = SDL_ConvertSurface(bmp, format(), SDL_SWSURFACE);
    SDL_Surface* got = QEL_LoadDefaultBackground(format());
    ASSERT_TRUE(want != 0 && got != 0);
    EXPECT_EQ(format()->BitsPerPixel, got->format->BitsPerPixel);
    EXPECT_EQ(format()->Rmask, got->format->Rmask);
    ASSERT_EQ(want->w, got->w);
    ASSERT_EQ(want->h, got->h);
    EXPECT_EQ(0, CountDiffs(want, got));
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
    SDL_FreeSurface(bmp);
}

INSTANTIATE_TEST_SUITE_P(Formats, BuiltinLooks, ::testing::ValuesIn(MainFormats()), FormatName);

TEST(BuiltinLooksAsStored, BackgroundWithoutAFormatIsThePictureAsSDLLoadsIt)
{
    SDL_Surface* want = SDL_LoadBMP(Asset("background.bmp").c_str());
    SDL_Surface* got = QEL_LoadDefaultBackground();
    ASSERT_TRUE(want != 0 && got != 0);
    EXPECT_EQ(want->format->BitsPerPixel, got->format->BitsPerPixel);
    ASSERT_EQ(want->w, got->w);
    ASSERT_EQ(want->h, got->h);
    EXPECT_EQ(0, CountDiffs(want, got));
    SDL_Surface* another = QEL_LoadDefaultBackground();
    EXPECT_TRUE(another != got);  // a new surface each time, the caller's to free
    SDL_FreeSurface(another);
    SDL_FreeSurface(got);
    SDL_FreeSurface(want);
}

TEST(BuiltinLooksAsStored, DefaultThemeIsTheInstalledFilesColours)
{
    CUITheme byPath, builtin;
    ASSERT_TRUE(byPath.Load(Asset("default.theme").c_str()));
    SurfacePtr tile = MakeSurface(Fmt::XRGB32, 2, 2);
    builtin.background = tile.get();
    // A value the load has to replace: if it stayed, its r, g and b would differ from the file's
    // in the loop below.
    builtin.hiliteMiddle = QEL_RGB(1, 2, 3, 4);
    ASSERT_TRUE(QEL_LoadDefaultTheme(&builtin));
    EXPECT_EQ(tile.get(), builtin.background);  // the theme's background is the caller's
    // The seven colours are read as an array from hiliteFirst on, so the loop depends on CUITheme
    // keeping them adjacent and in this order.
    const QEL_RGBA* a = &byPath.hiliteFirst;
    const QEL_RGBA* b = &builtin.hiliteFirst;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // The middles' translucency is never computed: compare r, g, b only there.
        EXPECT_EQ(a[i].r, b[i].r);
        EXPECT_EQ(a[i].g, b[i].g);
        EXPECT_EQ(a[i].b, b[i].b);
        if (i != 1 && i != 4) {
            EXPECT_EQ(a[i].a, b[i].a);
        }
    }
}

TEST(BuiltinLooksAsStored, NullArgumentsAreRefused)
{
    // Only supplies a valid pixel format, so that each font call below has exactly one null
    // argument.
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    QEL_Sprite font;
    EXPECT_FALSE(QEL_LoadDefaultFont(0, probe->format));
    EXPECT_FALSE(QEL_LoadSmallFont(0, probe->format));
    EXPECT_FALSE(QEL_LoadDefaultFont(&font, 0));
    EXPECT_FALSE(QEL_LoadSmallFont(&font, 0));
    EXPECT_EQ(0, font.GetNbFrames());
    EXPECT_FALSE(QEL_LoadDefaultTheme(0));
}

} // namespace
