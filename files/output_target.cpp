/*
 * Finds the directory entry that writing a path would replace or create, and tells whether two
 * paths lead to one file. ResolveOutputTarget walks the final links; SameOutputTarget and
 * WrittenInPlace start from its result and ask the file system about what it reached. Existing
 * files are compared by device and inode; where one is not there yet, folders and names decide,
 * with a probe file when the names differ only in letter case.
 */
#include "files/output_target.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "files/output_pending.h"

namespace {

constexpr int MaxLinks = 40;  // as the system's own limit on links followed

void Split(const std::string& path, std::string& folder, std::string& name) {
    const std::size_t slash = path.rfind('/');
    // Examples: "a/b" gives "a" and "b", "/b" gives "/" and "b", a bare "b" gives "." and "b";
    // "a/" leaves an empty name, which ResolveOutputTarget refuses.
    folder = slash == std::string::npos ? std::string(1, '.') : path.substr(0, slash == 0 ? 1 : slash);
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool OnProcessFileSystem(const std::string& folder) {
    struct statfs info;
    return ::statfs(folder.c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (Lower(a[k]) != Lower(b[k])) return false;
    return true;
}

// File systems that compare names without letter case, for a folder where no
// probe can be made.
bool KnownToIgnoreCase(int folder) {
    long flags = 0;
    // Case folding can be set on a single folder, so its own flag is asked before the file
    // system's type.
    if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0) return true;
    struct statfs info;
    if (::fstatfs(folder, &info) != 0) return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case 0x5346544eUL:  // NTFS
    case 0x7366746eUL:  // NTFS (ntfs3)
    case 0x482bUL:      // HFS+
        return true;
    default: return false;
    }
}

// Whether the folder ignores letter case: a probe file of a lower-case name
// is made and looked up by its upper-case name.
bool FolderIgnoresCase(int folder) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string probe = TemporaryName();
        // O_EXCL makes sure the probe is a new file, so the unlink below does not remove one that
        // was there before; a taken name leads to another attempt.
        const int fd = ::openat(folder, probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return KnownToIgnoreCase(folder);
        std::string upper = probe;
        for (char& c : upper) c = Upper(c);
        struct stat made, found;
        // Finding the upper-case name is not enough, since a separate file could bear it; the
        // inode must be the probe's own.
        const bool same = ::fstat(fd, &made) == 0 &&
                          ::fstatat(folder, upper.c_str(), &found, AT_SYMLINK_NOFOLLOW) == 0 &&
                          made.st_dev == found.st_dev && made.st_ino == found.st_ino;
        ::close(fd);
        ::unlinkat(folder, probe.c_str(), 0);
        return same;
    }
    return KnownToIgnoreCase(folder);
}

bool SameFileInfo(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool ResolveOutputTarget(const std::string& path, OutputTarget& target, int& error) {
    target = OutputTarget{};
    std::string current = path;
    // With a limit of 40 the loop runs up to 41 times: a chain of 40 links reaches its file on the
    // last pass, a 41st link ends in ELOOP.
    for (int links = 0; links <= MaxLinks; ++links) {
        Split(current, target.folder, target.name);
        if (target.name.empty() || target.name == "." || target.name == "..") {
            error = current.empty() ? ENOENT : EISDIR;
            return false;
        }
        struct stat info;
        // A failing lstat still counts as resolved, because a file about to be created is not
        // there yet.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
        if (OnProcessFileSystem(target.folder)) {
            target.heldOpen = true;
            return true;
        }
        char text[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), text, sizeof text - 1);
        if (length <= 0) return true;  // gone meanwhile: the name itself is written
        const std::string link(text, std::size_t(length));
        // A relative link counts from the folder that holds it: "out/a" pointing to "b" becomes
        // "out/b".
        current = link[0] == '/' ? link : target.folder + "/" + link;
    }
    error = ELOOP;
    return false;
}

bool SameNameInFolder(int folder, const std::string& a, const std::string& b) {
    if (a == b) return true;
    return EqualIgnoringCase(a, b) && FolderIgnoresCase(folder);
}

bool SameOutputTarget(const std::string& a, const std::string& b) {
    if (a == b) return true;
    OutputTarget first, second;
    int error = 0;
    if (!ResolveOutputTarget(a, first, error) || !ResolveOutputTarget(b, second, error)) return false;
    struct stat x, y;
    if (::stat(first.Path().c_str(), &x) == 0 && ::stat(second.Path().c_str(), &y) == 0) return SameFileInfo(x, y);
    // At least one file could not be found by now, and a held-open link's own name says nothing
    // about the file behind it.
    if (first.heldOpen || second.heldOpen) return false;
    if (::stat(first.folder.c_str(), &x) != 0 || ::stat(second.folder.c_str(), &y) != 0) {
        // A folder that does not exist: both fail to be written, unless they are one name.
        std::error_code failed;
        const auto normal = [&failed](const OutputTarget& target) {
            return std::filesystem::weakly_canonical(std::filesystem::absolute(target.Path(), failed), failed);
        };
        const std::filesystem::path p = normal(first), q = normal(second);
        return !failed && p == q;
    }
    if (!SameFileInfo(x, y)) return false;
    if (first.name == second.name) return true;
    if (!EqualIgnoringCase(first.name, second.name)) return false;
    const int folder = ::open(first.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return true;  // cannot tell: taken as one file, so that neither overwrites the other
    const bool same = FolderIgnoresCase(folder);
    ::close(folder);
    return same;
}

bool WrittenInPlace(const std::string& path) {
    OutputTarget target;
    int error = 0;
    if (!ResolveOutputTarget(path, target, error)) return false;
    struct stat info;
    // A regular file is replaced, not written in place; a folder, or a name with nothing behind
    // it, also gives false.
    return target.heldOpen ||
           (::stat(target.Path().c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode));
}
