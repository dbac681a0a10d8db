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

// The first of: share/qel beside an installed program (PREFIX/bin/NAME finds
// PREFIX/share/qel, wherever the prefix was moved), the source tree's assets
// for a program run from its build tree, and the share/qel of the configured
// prefix.
inline std::string FindAssets()
{
    char exe[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        std::string path(exe, (size_t)n);
        std::string::size_type slash = path.rfind('/');
        if (slash != std::string::npos) {
            std::string installed = path.substr(0, slash) + "/../share/qel";
            if (IsDir(installed))
                return installed;
        }
    }
    return IsDir(QEL_ASSET_DIR) ? QEL_ASSET_DIR : QEL_INSTALLED_ASSET_DIR;
}

} // namespace qel_example

#endif
