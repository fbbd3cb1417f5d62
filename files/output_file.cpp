#include "files/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/UTILITYS.h"

namespace {

// Temporary files not yet committed or discarded, for RemovePendingOutputs.
// Fixed storage, so that a signal handler can walk it without allocating.
constexpr int PendingSlots = 16;
char pendingPaths[PendingSlots][PATH_MAX];
volatile std::sig_atomic_t pendingUsed[PendingSlots];

int Remember(const std::string& path) {
    if (path.size() >= PATH_MAX) return -1;
    for (int k = 0; k < PendingSlots; ++k) {
        if (pendingUsed[k]) continue;
        std::memcpy(pendingPaths[k], path.c_str(), path.size() + 1);
        pendingUsed[k] = 1;
        return k;
    }
    return -1;
}

void Forget(int slot) {
    if (slot >= 0) pendingUsed[slot] = 0;
}

// The name whose file is replaced: a symbolic link's target (the link stays),
// else the path itself.
std::string ReplacedName(const std::string& path) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) return path;  // a dangling link: the link itself is replaced
    std::string target = resolved;
    std::free(resolved);
    return target;
}

// Names of the system's own files (/dev/stdout, /dev/fd/3, /proc/self/fd/1):
// they stand for a file someone already holds open, which must be written
// itself, not replaced by a new one.
bool IsSystemName(const std::string& path) { return path.rfind("/dev/", 0) == 0 || path.rfind("/proc/", 0) == 0; }

// Opens path for writing without blocking, so that a pipe nobody reads is
// refused instead of waiting for ever; blocking writes are restored once it is open.
int OpenDirect(const char* path, int extraFlags, mode_t mode) {
    int fd;
    do fd = ::open(path, O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | extraFlags, mode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

}  // namespace

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Fail(int error) {
    if (!failed) NoteFileError(path.c_str(), error);
    failed = true;
}

bool OutputFile::Open(const char* name) {
    Discard();
    buffer.clear();
    buffer.reserve(FlushSize + 256);
    failed = false;
    direct = false;
    path = name != nullptr ? name : "";
    temporary.clear();
    if (name == nullptr || path.empty()) {
        NoteFileError(path.c_str(), ENOENT);
        return false;
    }

    const std::string target = ReplacedName(path);
    struct stat info;
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        NoteFileError(path.c_str(), EISDIR);
        return false;
    }
    if (exists && (!S_ISREG(info.st_mode) || IsSystemName(path) || IsSystemName(target))) {
        direct = true;  // a device or a pipe: written in place
        fd = OpenDirect(target.c_str(), O_TRUNC, 0666);
        if (fd < 0) {
            NoteFileError(path.c_str(), errno);
            return false;
        }
        temporary = target;
        return true;
    }

    // "NAME.tmp-PID-N" beside the target; made afresh (O_EXCL), never an old file.
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
        fd = OpenDirect(temporary.c_str(), O_EXCL, exists ? (info.st_mode & 07777) : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int error = errno;
        temporary.clear();
        // A folder we may not write in can still hold a file we may replace,
        // and a name too long for the temporary's suffix can still be made:
        // those are written in place, as they always could be.
        const bool replaceable = (error == EACCES || error == EPERM) && exists && ::access(target.c_str(), W_OK) == 0;
        if (replaceable || error == ENAMETOOLONG) {
            direct = true;
            fd = OpenDirect(target.c_str(), O_TRUNC, 0666);
            if (fd >= 0) {
                temporary = target;
                return true;
            }
        }
        NoteFileError(path.c_str(), error);
        return false;
    }
    // Keep the replaced file's permissions (open applied the umask to them).
    if (exists) ::fchmod(fd, info.st_mode & 07777);
    slot = Remember(temporary);
    return true;
}

void OutputFile::WriteBuffer() {
    if (fd < 0) {
        failed = true;
        buffer.clear();
        return;
    }
    const char* data = buffer.data();
    std::size_t left = failed ? 0 : buffer.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Fail(written < 0 ? errno : ENOSPC);
            break;
        }
        data += written;
        left -= std::size_t(written);
    }
    buffer.clear();
}

bool OutputFile::Close() {
    if (fd < 0) return false;
    if (!failed) WriteBuffer();
    if (!failed && !direct && ::fsync(fd) != 0 && errno != EINVAL) Fail(errno);
    if (::close(fd) != 0 && errno != EINTR) Fail(errno);
    fd = -1;
    return !failed;
}

bool OutputFile::Commit() {
    if (fd >= 0 || failed || temporary.empty()) return false;
    if (direct) {
        temporary.clear();
        return true;
    }
    if (::rename(temporary.c_str(), ReplacedName(path).c_str()) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    Forget(slot);
    slot = -1;
    temporary.clear();
    return true;
}

void OutputFile::Discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (!direct && !temporary.empty()) ::unlink(temporary.c_str());
    Forget(slot);
    slot = -1;
    temporary.clear();
}

void RemovePendingOutputs() {
    for (int k = 0; k < PendingSlots; ++k)
        if (pendingUsed[k]) ::unlink(pendingPaths[k]);
}

int WriteOutputFiles(std::initializer_list<OutputPart> parts, const char* failureEnding, const char* failureStart) {
    std::vector<OutputFile> files(parts.size());
    bool cursorShown = false;
    const auto fail = [&](const std::string& path) {
        ReportFileFailure(FileFailure::Write, failureStart + path + failureEnding);
        RestoreCursor();
        for (OutputFile& file : files) file.Discard();
        return 0;
    };

    std::size_t k = 0;
    for (const OutputPart& part : parts) {
        OutputFile& out = files[k++];
        if (!out.Open(part.path)) {
            if (cursorShown) RestoreCursor();
            for (OutputFile& file : files) file.Discard();
            NotifyFileError(11, FileFailure::Write, LastFileError());
            return 0;
        }
        if (!cursorShown) SetWaitCursor();
        cursorShown = true;
        if (!part.write(out)) {
            out.Close();
            return fail(part.path);
        }
        if (!out.Close()) return fail(part.path);  // the last data reach the disk only here
    }
    // Every part is complete: put them in place, the last first, so that a
    // header is never renamed before its raster.
    for (std::size_t m = files.size(); m-- > 0;)
        if (!files[m].Commit()) return fail(files[m].Path());
    RestoreCursor();
    return 1;
}
