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
    return (Uint32)(-n);
}

std::string BlockBytes(const SpriteBlock& b)
{
    std::string rows;
    for (const Words& r : b.rows) {
        PutLE32(rows, (Uint32)r.size());
        for (Uint32 w : r)
            PutLE32(rows, w);
    }
    std::string out;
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
            signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execl("/bin/sh", "sh", "-c", cmd.c_str(), (char*)0);
        _exit(127);
    }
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
