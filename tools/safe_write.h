// Output files that a failure never destroys or leaves half-written. Every
// file the qel tool writes goes through here: its bytes go to a new temporary
// file ".NAME.XXXXXX" in the target's directory, every write, the flush to
// disk and the close are checked, and only then is the temporary renamed over
// the target. A target that exists and is not a regular file (a directory, a
// device, a FIFO) is refused and left alone.
#ifndef QEL_TOOLS_SAFE_WRITE_H
#define QEL_TOOLS_SAFE_WRITE_H

#include <string>
#include <vector>

namespace qel_tool {

// A set of output files that replace their targets together or not at all.
// The temporaries that were not committed are removed when the set goes.
class OutputFiles {
public:
    OutputFiles() {}
    ~OutputFiles();

    // Writes bytes to a temporary for target. False, with a one-line *error
    // and no temporary left behind, when the target is not a regular file or
    // the temporary cannot be created or written in full.
    bool Add(const std::string& target, const std::string& bytes, std::string* error);
    // Renames every temporary over its target. When a rename fails, the
    // targets that did not exist before and were already renamed are removed
    // again, and the rest of the temporaries with them.
    bool Commit(std::string* error);

private:
    struct Entry {
        std::string target, temp;
        bool existed;
    };
    std::vector<Entry> entries_;

    OutputFiles(const OutputFiles&);
    OutputFiles& operator=(const OutputFiles&);
};

// Writes one file as above.
bool WriteFile(const char* path, const std::string& bytes, std::string* error);

} // namespace qel_tool

#endif
