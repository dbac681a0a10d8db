#include "qeltest_files.h"

#include <stdio.h>
#include <stdlib.h>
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

namespace {

// A new empty file in the temporary directory; its path, or "" on failure.
std::string TempFile(const char* what)
{
    const char* base = getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/qeltest-" + what + ".XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) {
        ADD_FAILURE() << "cannot create a temporary file";
        return std::string();
    }
    close(fd);
    return buf.data();
}

} // namespace

ToolRun RunProgram(const std::string& program, const std::string& args)
{
    ToolRun r;
    r.status = -1;
    const std::string outPath = TempFile("out"), errPath = TempFile("err");
    if (outPath.empty() || errPath.empty())
        return r;
    const std::string cmd = "'" + program + "' " + args + " >'" + outPath + "' 2>'" + errPath + "'";
    int status = system(cmd.c_str());
    r.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return r;
}

} // namespace qeltest
