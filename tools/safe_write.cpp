// Output files written to a temporary beside the target, then renamed over it.
#include "safe_write.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel_tool {

namespace {

// The permissions fopen would give a new file: 0666 less the umask.
mode_t NewFileMode()
{
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Writes all bytes, going on after short writes; false with errno set.
bool WriteAll(int fd, const std::string& bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= (size_t)n;
    }
    return true;
}

} // namespace

OutputFiles::~OutputFiles()
{
    for (const Entry& e : entries_)
        unlink(e.temp.c_str());
}

bool OutputFiles::Add(const std::string& target, const std::string& bytes, std::string* error)
{
    struct stat st;
    bool existed = stat(target.c_str(), &st) == 0;
    if (existed && !S_ISREG(st.st_mode)) {
        *error = "'" + target + "' is " +
                 (S_ISDIR(st.st_mode) ? "a directory" : "not a regular file") + ", not replaced";
        return false;
    }
    size_t slash = target.rfind('/');
    size_t base = slash == std::string::npos ? 0 : slash + 1;
    if (base == target.size()) {
        *error = "cannot create '" + target + "': no file name";
        return false;
    }
    std::string name = target.substr(0, base) + "." + target.substr(base) + ".XXXXXX";
    std::vector<char> temp(name.begin(), name.end());
    temp.push_back('\0');
    int fd = mkstemp(temp.data());
    if (fd < 0) {
        *error = "cannot create '" + target + "': " + strerror(errno);
        return false;
    }
    // mkstemp makes the file 0600: give it what fopen would have, or keep
    // the permissions of the file it replaces.
    int err = 0;
    if (fchmod(fd, existed ? (st.st_mode & 0777) : NewFileMode()) != 0 || !WriteAll(fd, bytes) ||
        fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && !err)
        err = errno;
    if (err) {
        unlink(temp.data());
        *error = "cannot write '" + target + "': " + strerror(err);
        return false;
    }
    Entry e = {target, temp.data(), existed};
    entries_.push_back(e);
    return true;
}

bool OutputFiles::Commit(std::string* error)
{
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (rename(entries_[i].temp.c_str(), entries_[i].target.c_str()) == 0)
            continue;
        *error = "cannot replace '" + entries_[i].target + "': " + strerror(errno);
        // Files that replaced others cannot be taken back; new ones can.
        for (size_t k = 0; k < i; ++k)
            if (!entries_[k].existed)
                unlink(entries_[k].target.c_str());
        entries_.erase(entries_.begin(), entries_.begin() + i);
        return false;
    }
    entries_.clear();
    return true;
}

bool WriteFile(const char* path, const std::string& bytes, std::string* error)
{
    OutputFiles out;
    return out.Add(path, bytes, error) && out.Commit(error);
}

} // namespace qel_tool
