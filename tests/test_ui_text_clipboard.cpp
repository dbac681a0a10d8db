// The clipboard's own copy, headless (the dummy driver: no desktop side):
// texts of every kind set and read back byte for byte, n < 0 up to the NUL,
// bytes after a NUL kept, a null text refused with the clipboard unchanged,
// events that are not the clipboard's, and many sets in a row against a
// model string (the sanitizer run checks that each set frees the last).
// The desktop's CLIPBOARD itself is tested under Xvfb (tests/e2e/clip.sh).
#include <qel/ui_text.h>

#include <gtest/gtest.h>
// After GoogleTest: on X11 this brings Xlib.h, whose macros (None, Bool) it
// does not survive.
#include <SDL_syswm.h>

#include <random>
#include <string.h>
#include <string>

namespace {

// What the clipboard holds, as GetText and the public fields give it.
void ExpectHolds(QEL_Clipboard& clip, const std::string& want, const char* what)
{
    int n = -7;
    const char* got = clip.GetText(&n);
    ASSERT_NE(nullptr, got) << what;
    EXPECT_EQ(want, std::string(got, (size_t)n)) << what;
    EXPECT_EQ('\0', got[n]) << what << ": not NUL-terminated";
    EXPECT_EQ((int)want.size(), clip.length) << what;
    EXPECT_STREQ(got, clip.GetText(nullptr)) << what;
}

TEST(Clipboard, EmptyUntilSetAndNeverNull)
{
    QEL_Clipboard clip;
    ExpectHolds(clip, "", "a new clipboard");
    EXPECT_EQ(nullptr, clip.text);
    EXPECT_STREQ("", clip.GetText(nullptr));
}

TEST(Clipboard, TextsComeBackByteForByte)
{
    const std::string invalid = "ok \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \x80 \xE2\x82";
    struct Case {
        const char* what;
        std::string bytes;
        int n;  // given to SetText; -2: the length of bytes
    } cases[] = {
        {"ASCII up to the NUL", "Copy me", -1},
        {"scripts up to the NUL", "Łódź Ελληνικά Русский", -1},
        {"every sequence length", "A \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", -2},
        {"lines", "first\nsecond\r\nthird\n", -1},
        {"bytes that are not UTF-8, kept as they are", invalid, -2},
        {"NUL bytes inside, given n", std::string("a\0b\0\0c", 6), -2},
        {"a NUL at the end, given n", std::string("end\0", 4), -2},
        {"the first bytes only", "Łódź", 2},
        {"nothing, given n = 0", "", 0},
        {"an empty string", "", -1},
        {"a long text", std::string(20000, 'x') + "Ω", -1},
    };
    for (const Case& c : cases) {
        QEL_Clipboard clip;
        clip.useSystem = false;
        const int n = c.n == -2 ? (int)c.bytes.size() : c.n;
        ASSERT_TRUE(clip.SetText(c.bytes.c_str(), n)) << c.what;
        const std::string want = c.n == -1 ? std::string(c.bytes.c_str()) : c.bytes.substr(0, (size_t)n);
        ExpectHolds(clip, want, c.what);
        if (c.n == -1) {  // n < 0 is the same as any negative n
            ASSERT_TRUE(clip.SetText(c.bytes.c_str(), -100)) << c.what;
        }
        ExpectHolds(clip, want, c.what);
    }
}

TEST(Clipboard, NullTextRefusedAndTheLastKept)
{
    QEL_Clipboard clip;
    EXPECT_FALSE(clip.SetText(nullptr, -1));
    EXPECT_FALSE(clip.SetText(nullptr, 3));
    ExpectHolds(clip, "", "after null on an empty clipboard");
    ASSERT_TRUE(clip.SetText("kept", -1));
    EXPECT_FALSE(clip.SetText(nullptr, 5));
    ExpectHolds(clip, "kept", "after null");
}

// Without X11 (here the dummy driver), with useSystem on or off, the own
// copy serves, no desktop state is made, and no event is the clipboard's.
TEST(Clipboard, WithoutX11TheOwnCopyServesAlone)
{
    for (bool useSystem : {true, false}) {
        QEL_Clipboard clip;
        clip.useSystem = useSystem;
        ASSERT_TRUE(clip.SetText("Łódź", -1));
        ExpectHolds(clip, "Łódź", useSystem ? "useSystem on" : "useSystem off");
        EXPECT_EQ(nullptr, clip.system);

        SDL_SysWMmsg msg;
        memset(&msg, 0, sizeof msg);
        SDL_VERSION(&msg.version);
        SDL_Event events[4];
        memset(events, 0, sizeof events);
        events[0].type = SDL_KEYDOWN;
        events[0].key.keysym.sym = SDLK_v;
        events[0].key.keysym.mod = KMOD_LCTRL;
        events[1].type = SDL_SYSWMEVENT;  // no message
        events[2].type = SDL_SYSWMEVENT;
        events[2].syswm.msg = &msg;
        events[3].type = SDL_QUIT;
        for (const SDL_Event& e : events)
            EXPECT_FALSE(clip.HandleEvent(&e)) << "event type " << (int)e.type;
        EXPECT_FALSE(clip.HandleEvent(nullptr));
        ExpectHolds(clip, "Łódź", "after the events");
    }
}

// Many sets of every size, multi-byte and with NULs, against a model; each
// set replaces the last (the sanitizer's leak check sees the rest freed).
TEST(Clipboard, RepeatedSetsFollowAModel)
{
    const char* pieces[] = {"a", "Ł", "ó", "€", "\xF0\x9F\x98\x80", "" /* a NUL */, "\n"};
    std::mt19937 random(31);
    QEL_Clipboard clip;
    clip.useSystem = false;
    std::string model;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        const int count = (int)(random() % 40);
        for (int k = 0; k < count; ++k) {
            const char* piece = pieces[random() % 7];
            text += *piece ? std::string(piece) : std::string(1, '\0');
        }
        if (random() % 5 == 0) {
            EXPECT_FALSE(clip.SetText(nullptr, (int)text.size()));
        } else {
            ASSERT_TRUE(clip.SetText(text.data(), (int)text.size()));
            model = text;
        }
        if (round % 7 == 0)
            ExpectHolds(clip, model, "a round");
    }
    ExpectHolds(clip, model, "the last round");
}

} // namespace
