// Files made and read by hand for the sprite and tool suites: sprite files
// written word by word (well-formed or not), whole files read back, and a
// program (the qel tool) run with its output captured.
#ifndef QELTEST_FILES_H
#define QELTEST_FILES_H

#include <qel/sprite.h>

#include "qeltest.h"

#include <string>
#include <vector>

namespace qeltest {

// A literal pixel word of a sprite file: byte 0 blue, byte 1 green, byte 2 red.
Uint32 Px(Uint8 r, Uint8 g, Uint8 b);
// The word of a run of n transparent pixels.
Uint32 Clear(int n);

typedef std::vector<Uint32> Words;

// One frame block of a sprite file, row by row as words. bufferSize 0 means
// "the block's own size"; any other value is written as it stands.
struct SpriteBlock {
    Sint32 w, h;
    std::vector<Words> rows;
    Uint32 info, hotX, hotY;
    Uint32 bufferSize;

    SpriteBlock(Sint32 w_, Sint32 h_, const std::vector<Words>& rows_)
        : w(w_), h(h_), rows(rows_), info(0), hotX(0), hotY(0), bufferSize(0)
    {
    }
};

// The bytes of one block (header and rows), and of a whole file: the frame
// count, then the blocks.
std::string BlockBytes(const SpriteBlock& b);
std::string SpriteFile(const std::vector<SpriteBlock>& blocks);

// A sprite file made for a test, and what it shows.
struct SpriteCase {
    const char* name;
    std::string bytes;
};

// Files every sprite loader must reject, each a small change to a good file:
// cut short, sizes the file cannot hold, buffer sizes too small, rows whose
// runs need more words than they have.
std::vector<SpriteCase> MalformedSpriteFiles();

// Checks that two loaded sprites hold the same frames: count, info, hot
// spots, sizes, pixel formats, colour keys and every pixel.
void ExpectSameFrames(const QEL_Sprite& want, const QEL_Sprite& got);

// The whole content of a file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// How a program run ended: its exit status (-1 when it did not exit) and
// what it wrote on stdout and stderr.
struct ToolRun {
    int status;
    std::string out, err;
};

// Runs program with arguments (given to the shell as they stand), its
// output read through pipes. A maxFileBytes above 0 limits the size of every
// file it writes (RLIMIT_FSIZE, with SIGXFSZ ignored, so that a write past
// the limit fails with EFBIG instead of killing the program).
ToolRun RunProgram(const std::string& program, const std::string& args, long maxFileBytes = 0);

#ifdef QEL_TOOL
// Runs the qel tool built with the tests.
inline ToolRun RunTool(const std::string& args, long maxFileBytes = 0)
{
    return RunProgram(QEL_TOOL, args, maxFileBytes);
}
#endif

} // namespace qeltest

#endif
