// Where the example programs find the shipped font, themes and background.
#ifndef QEL_EXAMPLES_ASSET_DIR_H
#define QEL_EXAMPLES_ASSET_DIR_H

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace qel_example {

inline bool IsDir(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The directory of the running program (from /proc/self/exe), without its
// last '/'; empty when it cannot be read.
inline std::string ProgramDir()
{
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0)
        return "";
    std::string path(exe, (size_t)n);
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

// True for the program the build made, run where the build put it
// (QEL_BUILD_DIR, the same directory by inode): only that one reads the
// source and build trees. An installed copy never does, even while the
// build tree it came from is still there.
inline bool RunFromBuildTree()
{
    struct stat here, built;
    const std::string dir = ProgramDir();
    return !dir.empty() && stat(dir.c_str(), &here) == 0 && stat(QEL_BUILD_DIR, &built) == 0 &&
           here.st_dev == built.st_dev && here.st_ino == built.st_ino;
}

// Where the shipped looks are: for a program run from its build tree, the
// source tree's assets; otherwise share/qel beside the program (PREFIX/bin/
// NAME finds PREFIX/share/qel, wherever the prefix was moved), else the
// share/qel of the configured prefix.
inline std::string FindAssets()
{
    if (RunFromBuildTree() && IsDir(QEL_ASSET_DIR))
        return QEL_ASSET_DIR;
    const std::string dir = ProgramDir();
    if (!dir.empty() && IsDir(dir + "/../share/qel"))
        return dir + "/../share/qel";
    return QEL_INSTALLED_ASSET_DIR;
}

} // namespace qel_example

#endif
