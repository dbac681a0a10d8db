/*
 * Writes sprite files word by word, compares loaded sprites frame by frame, and runs a program
 * through the shell with its output captured. A SpriteBlock becomes bytes in BlockBytes,
 * SpriteFile puts the frame count before the blocks, and MalformedSpriteFiles damages either the
 * bytes or the block behind them. Header fields and rows are written as given even when they
 * disagree, which is what makes the bad files possible.
 */
#include "qeltest_files.h"

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qeltest {

Uint32 Px(Uint8 r, Uint8 g, Uint8 b)
{
    return (Uint32)b | ((Uint32)g << 8) | ((Uint32)r << 16);
}

Uint32 Clear(int n)
{
    // Negated modulo 2^32, so for n above 0 the top bit is set: Clear(2) is 0xFFFFFFFE. A literal
    // run instead starts with its plain length.
    return (Uint32)(-n);
}

std::string BlockBytes(const SpriteBlock& b)
{
    // Rows are built first because the header's size word depends on their length. The word before
    // a row counts its words, not its pixels.
    std::string rows;
    for (const Words& r : b.rows) {
        PutLE32(rows, (Uint32)r.size());
        for (Uint32 w : r)
            PutLE32(rows, w);
    }
    std::string out;
    // 24 is the six header words themselves. Rows of 3 words and 1 word take 16 and 8 bytes, so
    // the size written is 48.
    PutLE32(out, b.bufferSize ? b.bufferSize : (Uint32)(24 + rows.size()));
    PutLE32(out, (Uint32)b.w);
    PutLE32(out, (Uint32)b.h);
    PutLE32(out, b.info);
    PutLE32(out, b.hotX);
    PutLE32(out, b.hotY);
    return out + rows;
}

std::string SpriteFile(const std::vector<SpriteBlock>& blocks)
{
    std::string out;
    PutLE32(out, (Uint32)blocks.size());
    for (const SpriteBlock& b : blocks)
        out += BlockBytes(b);
    return out;
}

namespace {

std::string Word(Uint32 v)
{
    std::string s;
    PutLE32(s, v);
    return s;
}

} // namespace

std::vector<SpriteCase> MalformedSpriteFiles()
{
    // One row of two literal pixels and one of two transparent ones. The file is 4 + 48 = 52
    // bytes, with the header at offset 4 and the first row at 28.
    SpriteBlock good{2, 2, {{2, Px(1, 2, 3), Px(4, 5, 6)}, {Clear(2)}}};
    const std::string goodFile = SpriteFile({good});
    // Changes a copy, so cases can't affect one another. Unless a case sets bufferSize it stays 0,
    // and the size word then follows the altered rows.
    auto with = [&](void (*change)(SpriteBlock&)) {
        SpriteBlock b = good;
        change(b);
        return SpriteFile({b});
    };
    std::string header = Word(1) + BlockBytes(good).substr(0, 24);
    // substr(4) drops the frame count so that another can go before the same block. Offset 4 + 24
    // is the first row's word count, and a cut at 4 + 24 + 4 + 4 keeps that row's run length but
    // neither of its pixels.
    return {
        {"empty file", ""},
        {"frame count cut short", Word(1).substr(0, 3)},
        {"frame count without frames", Word(1)},
        {"four billion frames in 12 bytes", Word(0xFFFFFFFF) + Word(0) + Word(0)},
        {"more frames than the file can hold", Word(3) + goodFile.substr(4) + Word(0)},
        {"second frame missing", Word(2) + goodFile.substr(4)},
        {"header cut short", header.substr(0, 20)},
        {"header without rows", header},
        {"last row cut short", goodFile.substr(0, goodFile.size() - 1)},
        {"first row's words cut short", goodFile.substr(0, 4 + 24 + 4 + 4)},
        {"negative width", with([](SpriteBlock& b) { b.w = -1; })},
        {"negative height", with([](SpriteBlock& b) { b.h = -2; })},
        {"width past the limit", with([](SpriteBlock& b) { b.w = 16384; })},
        {"huge height", with([](SpriteBlock& b) { b.h = 0x7FFFFFFF; })},
        {"more rows than the file holds", with([](SpriteBlock& b) { b.h = 3; })},
        {"buffer size 1", with([](SpriteBlock& b) { b.bufferSize = 1; })},
        {"buffer size one short", with([](SpriteBlock& b) { b.bufferSize = 27; })},
        {"row with no words", with([](SpriteBlock& b) { b.rows[1] = {}; })},
        {"runs ending before the width", with([](SpriteBlock& b) { b.rows[1] = {Clear(1)}; })},
        {"literal run longer than its row",
         with([](SpriteBlock& b) { b.rows[0] = {3, Px(1, 2, 3), Px(4, 5, 6)}; })},
        {"literal run of two billion pixels",
         with([](SpriteBlock& b) { b.rows[0] = {0x7FFFFFFF, Px(1, 2, 3), Px(4, 5, 6)}; })},
        {"empty runs only", with([](SpriteBlock& b) { b.rows[1] = {0, 0, 0}; })},
        {"word count past the end of the file",
         goodFile.substr(0, 4 + 24) + Word(1000) + goodFile.substr(4 + 24 + 4)},
        {"good frame, then a bad one",
         Word(2) + goodFile.substr(4) + BlockBytes(SpriteBlock(1, 1, {{Clear(0)}}))},
    };
}

void ExpectSameFrames(const QEL_Sprite& want, const QEL_Sprite& got)
{
    // The ASSERT checks return early where going on would index past a frame array or compare
    // pixels of different sizes or depths.
    ASSERT_EQ(want.count, got.count);
    for (Uint32 i = 0; i < want.count; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const QEL_SpriteFrame& a = want.frames[i];
        const QEL_SpriteFrame& b = got.frames[i];
        EXPECT_EQ(a.info, b.info);
        EXPECT_EQ(a.hotX, b.hotX);
        EXPECT_EQ(a.hotY, b.hotY);
        ASSERT_EQ(a.surface->w, b.surface->w);
        ASSERT_EQ(a.surface->h, b.surface->h);
        ASSERT_EQ(a.surface->format->BitsPerPixel, b.surface->format->BitsPerPixel);
        EXPECT_EQ(a.surface->format->Rmask, b.surface->format->Rmask);
        EXPECT_EQ(a.surface->format->colorkey, b.surface->format->colorkey);
        EXPECT_EQ(a.surface->flags & SDL_SRCCOLORKEY, b.surface->flags & SDL_SRCCOLORKEY);
        EXPECT_EQ(0, CountDiffs(a.surface, b.surface));
    }
}

std::string ReadFile(const std::string& path)
{
    std::string out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    fclose(f);
    return out;
}

ToolRun RunProgram(const std::string& program, const std::string& args, long maxFileBytes)
{
    ToolRun r;
    r.status = -1;
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0) {
        ADD_FAILURE() << "cannot create a pipe";
        return r;
    }
    if (pipe(errPipe) != 0) {
        ADD_FAILURE() << "cannot create a pipe";
        close(outPipe[0]);
        close(outPipe[1]);
        return r;
    }
    const std::string cmd = "'" + program + "' " + args;
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        close(outPipe[0]);
        close(outPipe[1]);
        close(errPipe[0]);
        close(errPipe[1]);
        if (maxFileBytes > 0) {
            struct rlimit limit;
            limit.rlim_cur = limit.rlim_max = (rlim_t)maxFileBytes;
            // An ignored signal and a resource limit both survive exec, so they reach the program
            // through the shell. Pipes aren't regular files, so the captured output isn't limited.
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execl("/bin/sh", "sh", "-c", cmd.c_str(), (char*)0);
        // Reached when execl fails; _exit doesn't flush the stdio buffers copied from the parent,
        // so test output isn't printed twice.
        _exit(127);
    }
    // The parent must drop its write ends, or the reads below would never see end of file.
    close(outPipe[1]);
    close(errPipe[1]);
    if (pid < 0)
        ADD_FAILURE() << "cannot start " << program;
    // Both pipes are read as the output comes, so that neither fills up.
    struct pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&r.out, &r.err};
    int live = 2;
    while (pid > 0 && live > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                sinks[i]->append(buf, (size_t)n);
            } else if (n == 0 || errno != EINTR) {
                // poll ignores a negative fd, so a finished pipe drops out while the other is
                // still read. A read interrupted by a signal is tried again.
                fds[i].fd = -1;
                --live;
            }
        }
    }
    close(outPipe[0]);
    close(errPipe[0]);
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.status = WEXITSTATUS(status);
    return r;
}

} // namespace qeltest
