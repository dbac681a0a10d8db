// Sprite files from a path, from memory and from SDL streams: every door
// gives the path loader's result on the same bytes, good or malformed, and
// the stream doors handle failing reads, unknown sizes and freesrc.
#include <qel/sprite.h>

#include <dirent.h>

#include <functional>
#include <string>
#include <vector>

#include "qeltest_files.h"
#include "qeltest_streams.h"

using namespace qeltest;

namespace {

// The bytes of a path, loaded by a door that is not the path loader.
struct Door {
    const char* name;
    std::function<bool(QEL_Sprite*, const std::string&, SDL_PixelFormat*)> load;
};

std::vector<Door> Doors()
{
    return {
        {"memory",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             return s->LoadMem(b.data(), b.size(), f);
         }},
        {"SDL memory stream",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             return s->LoadRW(SDL_RWFromConstMem(b.data(), (int)b.size()), 1, f);
         }},
        {"stream read from its position",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             const std::string withPrefix = "prefix" + b;
             SDL_RWops* rw = SDL_RWFromConstMem(withPrefix.data(), (int)withPrefix.size());
             SDL_RWseek(rw, 6, RW_SEEK_SET);
             return s->LoadRW(rw, 1, f);
         }},
        {"stream that cannot tell its size",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             StreamScript script;
             script.bytes = b;
             script.seekable = false;
             const bool loaded = s->LoadRW(OpenStream(&script), 1, f);
             EXPECT_EQ(1, script.closes);
             return loaded;
         }},
        {"file stream",
         [](QEL_Sprite* s, const std::string& b, SDL_PixelFormat* f) {
             FILE* file = fopen("stream.spr", "wb");
             fwrite(b.data(), 1, b.size(), file);
             fclose(file);
             return s->LoadRW(SDL_RWFromFile("stream.spr", "rb"), 1, f);
         }},
    };
}

// Loads the bytes by path and through every other door, each into a fresh
// sprite, and checks that all agree: the same result, the same frames.
void ExpectDoorsAgree(const std::string& bytes, SDL_PixelFormat* format)
{
    TempDir dir;
    dir.File("s.spr", bytes);
    QEL_Sprite byPath;
    const bool loaded = byPath.Load("s.spr", format);
    for (const Door& d : Doors()) {
        SCOPED_TRACE(d.name);
        QEL_Sprite sprite;
        ASSERT_EQ(loaded, d.load(&sprite, bytes, format));
        if (loaded) {
            ExpectSameFrames(byPath, sprite);
        } else {
            EXPECT_TRUE(sprite.frames == 0 && sprite.count == 0);
        }
        sprite.FreeFrames();
    }
    byPath.FreeFrames();
}

struct NamedFile {
    std::string name, bytes;
};

// Good files: the seed corpus of the fuzz target, the shipped fonts and a
// few made here with the accepted oddities.
std::vector<NamedFile> WellFormedSpriteFiles()
{
    std::vector<NamedFile> files;
    const std::string corpus = std::string(QEL_SOURCE_DIR) + "/fuzz/corpus/sprite";
    if (DIR* d = opendir(corpus.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                files.push_back({e->d_name, ReadFile(corpus + "/" + e->d_name)});
        closedir(d);
    }
    EXPECT_FALSE(files.empty()) << "no seeds in " << corpus;
    for (const char* font : {"font.spr", "font-small.spr"})
        files.push_back({font, ReadFile(std::string(QEL_ASSET_DIR) + "/" + font)});

    SpriteBlock a{3, 2,
                  {{2, Px(10, 20, 30), Px(40, 50, 60), Clear(9)}, {Clear(1), 2, Px(1, 2, 3), 0}}};
    a.info = 0x12345;
    a.hotX = 2;
    a.bufferSize = 0xFFFFFFFF;
    SpriteBlock b{1, 1, {{1, Px(255, 0, 255), 7}}};
    files.push_back({"generous buffer, overshoot, a magenta literal, trailing bytes",
                     SpriteFile({a, b}) + "trailing"});
    files.push_back({"no frames", SpriteFile({})});
    return files;
}

class SpriteSources : public LayoutTest {};

TEST_P(SpriteSources, EveryDoorDecodesGoodFilesAsThePathLoader)
{
    for (const NamedFile& c : WellFormedSpriteFiles()) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.bytes.empty());
        ExpectDoorsAgree(c.bytes, format());
    }
}

INSTANTIATE_TEST_SUITE_P(All, SpriteSources, ::testing::ValuesIn(MainFormats()), FormatName);

TEST(SpriteSourcesRefuse, MalformedFilesLeavingTheSpriteAsItWas)
{
    TempDir dir;
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string old = SpriteFile({SpriteBlock{1, 1, {{1, Px(9, 8, 7)}}}});
    QEL_Sprite sprite;
    ASSERT_TRUE(sprite.LoadMem(old.data(), old.size(), probe->format));
    QEL_SpriteFrame* frames = sprite.frames;
    for (const SpriteCase& c : MalformedSpriteFiles()) {
        SCOPED_TRACE(c.name);
        ExpectDoorsAgree(c.bytes, probe->format);
        for (const Door& d : Doors()) {
            SCOPED_TRACE(d.name);
            EXPECT_FALSE(d.load(&sprite, c.bytes, probe->format));
            EXPECT_EQ(frames, sprite.frames);
            EXPECT_EQ(1u, sprite.count);
        }
    }
    sprite.FreeFrames();
}

// Every cut of a file of three frames, including cuts inside the count, a
// header, a word count and a pixel word.
TEST(SpriteSourcesRefuse, TruncatedFilesAsThePathLoaderDoes)
{
    SurfacePtr probe = MakeSurface(Fmt::RGB565, 1, 1);
    const std::string file =
        SpriteFile({SpriteBlock{2, 2, {{2, Px(1, 2, 3), Px(4, 5, 6)}, {Clear(2)}}},
                    SpriteBlock{1, 3, {{Clear(1)}, {1, Px(7, 8, 9)}, {Clear(4)}}},
                    SpriteBlock{0, 0, {}}});
    for (size_t len = 0; len <= file.size(); ++len) {
        SCOPED_TRACE("first " + std::to_string(len) + " bytes");
        ExpectDoorsAgree(file.substr(0, len), probe->format);
    }
}

// A stream whose reads fail after some bytes: nothing is loaded, whether the
// stream told its size or is read to its end.
TEST(SpriteStream, AReadThatFailsRefusesTheStream)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string file =
        SpriteFile({SpriteBlock{3, 1, {{1, Px(1, 2, 3), Clear(2)}}},
                    SpriteBlock{1, 1, {{Clear(1)}}}});
    struct Case {
        size_t failAt;
        bool seekable;
        bool loads;
    };
    const size_t size = file.size();
    const Case cases[] = {
        {0, true, false},        {0, false, false},        {3, true, false},
        {4, false, false},       {30, true, false},        {30, false, false},
        {size - 1, true, false}, {size - 1, false, false},
        // A stream that tells its size is read to that size and no further;
        // one that cannot is read until it says it has ended.
        {size, true, true},      {size, false, false},     {size + 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("reads fail at " + std::to_string(c.failAt) +
                     (c.seekable ? ", seekable" : ", not seekable"));
        StreamScript script;
        script.bytes = file;
        script.failReadAt = c.failAt;
        script.seekable = c.seekable;
        QEL_Sprite sprite;
        EXPECT_EQ(c.loads, sprite.LoadRW(OpenStream(&script), 1, probe->format));
        EXPECT_EQ(1, script.closes);
        EXPECT_EQ(c.loads ? 2u : 0u, sprite.count);
        EXPECT_EQ(c.loads, sprite.frames != 0);
        sprite.FreeFrames();
    }
}

// Only a stream that cannot tell its size is bounded, to
// QEL_MAX_STREAM_BYTES: a good file padded to the bound loads, one byte more
// is refused.
TEST(SpriteStream, AStreamOfUnknownSizeIsReadUpToTheBound)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string file = SpriteFile({SpriteBlock{2, 1, {{2, Px(1, 2, 3), Px(4, 5, 6)}}}});
    struct Case {
        size_t length;
        bool seekable;
        bool loads;
    } cases[] = {
        {QEL_MAX_STREAM_BYTES, false, true},
        {QEL_MAX_STREAM_BYTES + 1, false, false},
        {QEL_MAX_STREAM_BYTES + 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.seekable ? " bytes, seekable" : " bytes"));
        StreamScript script;
        script.bytes = file;
        script.length = c.length;  // zeros after the file: bytes the loader ignores
        script.seekable = c.seekable;
        QEL_Sprite sprite;
        EXPECT_EQ(c.loads, sprite.LoadRW(OpenStream(&script), 1, probe->format));
        EXPECT_EQ(c.loads ? 1u : 0u, sprite.count);
        sprite.FreeFrames();
    }
}

// freesrc closes the stream on success and on failure (a zero one never),
// as SDL's _RW loaders do.
TEST(SpriteStream, FreesrcClosesTheStreamWhateverTheResult)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string good = SpriteFile({SpriteBlock{1, 1, {{Clear(1)}}}});
    struct Case {
        const char* name;
        std::string bytes;
        int freesrc;
        bool format;
        bool loads;
    } cases[] = {
        {"loaded", good, 1, true, true},
        {"malformed", good.substr(0, 10), 1, true, false},
        {"no format", good, 1, false, false},
        {"any non-zero freesrc", good, -1, true, true},
        {"kept open after a load", good, 0, true, true},
        {"kept open after a refusal", "", 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamScript script;
        script.bytes = c.bytes;
        SDL_RWops* rw = OpenStream(&script);
        QEL_Sprite sprite;
        EXPECT_EQ(c.loads, sprite.LoadRW(rw, c.freesrc, c.format ? probe->format : 0));
        EXPECT_EQ(c.freesrc ? 1 : 0, script.closes);
        if (!c.freesrc)
            SDL_RWclose(rw);
        sprite.FreeFrames();
    }
    QEL_Sprite sprite;
    EXPECT_FALSE(sprite.LoadRW(0, 1, probe->format));
}

TEST(SpriteMemory, NullDataOrFormatIsRefused)
{
    SurfacePtr probe = MakeSurface(Fmt::XRGB32, 1, 1);
    const std::string good = SpriteFile({});
    QEL_Sprite sprite;
    EXPECT_FALSE(sprite.LoadMem(0, 4, probe->format));
    EXPECT_FALSE(sprite.LoadMem(0, 0, probe->format));  // no bytes: no frame count
    EXPECT_FALSE(sprite.LoadMem(good.data(), good.size(), 0));
    EXPECT_TRUE(sprite.LoadMem(good.data(), good.size(), probe->format));
    EXPECT_EQ(0, sprite.GetNbFrames());
}

} // namespace
