#include "files/output_file.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <new>
#include <string>
#include <vector>

#include "base/UTILITYS.h"
#include "files/output_pending.h"
#include "files/output_target.h"
#include "files/standard_streams.h"
#include "resources/message_ids.h"

namespace {

// The files put in place so far, when outputs must be distinct files.
struct PlacedFile {
    dev_t device;
    ino_t folder;
    std::string name;
};
bool distinctOutputs = false;
std::vector<PlacedFile> placedFiles;
void (*groupRenameObserver)(std::size_t renamed) = nullptr;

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

bool SameFolder(int a, int b) {
    struct stat x, y;
    return ::fstat(a, &x) == 0 && ::fstat(b, &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// The descriptor of ours that a held-open target names (/proc/self/fd/N), or -1.
int OwnDescriptor(const OutputTarget& target) {
    struct stat folder, own;
    if (!target.heldOpen || ::stat(target.folder.c_str(), &folder) != 0 || ::stat("/proc/self/fd", &own) != 0 ||
        folder.st_dev != own.st_dev || folder.st_ino != own.st_ino)
        return -1;
    int descriptor = -1;
    const char* end = target.name.data() + target.name.size();
    const auto [stop, failure] = std::from_chars(target.name.data(), end, descriptor);
    return failure == std::errc() && stop == end ? descriptor : -1;
}

// Gives the file `name` of `folder` a second name, so that it can be put
// back; "" in `backup` when there is no such file.  False when it exists and
// cannot be kept.
bool KeepOldFile(int folder, const std::string& name, std::string& backup) {
    backup.clear();
    struct stat info;
    if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return errno == ENOENT;
    for (int attempt = 0; attempt < 100; ++attempt) {
        backup = TemporaryName();
        if (::linkat(folder, name.c_str(), folder, backup.c_str(), 0) == 0) return true;
        if (errno == EEXIST) continue;
        // A file system without hard links: the old file moves aside instead.
        if (::renameat2(folder, name.c_str(), folder, backup.c_str(), RENAME_NOREPLACE) == 0) return true;
        if (errno != EEXIST) break;
    }
    backup.clear();
    return false;
}

// Exclusive locks on the distinct folders of a group, taken in one order
// (device, inode) so that two programs never wait for each other.
class FolderLocks {
public:
    FolderLocks(OutputFile* files, std::size_t count, int (*folderOf)(const OutputFile&)) {
        std::vector<std::pair<std::pair<dev_t, ino_t>, int>> folders;
        for (std::size_t k = 0; k < count; ++k) {
            const int folder = folderOf(files[k]);
            struct stat info;
            if (folder >= 0 && ::fstat(folder, &info) == 0) folders.push_back({{info.st_dev, info.st_ino}, folder});
        }
        std::sort(folders.begin(), folders.end());
        for (std::size_t k = 0; k < folders.size(); ++k) {
            if (k > 0 && folders[k].first == folders[k - 1].first) continue;
            int result;
            do result = ::flock(folders[k].second, LOCK_EX);
            while (result != 0 && errno == EINTR);
            if (result == 0) locked.push_back(folders[k].second);  // a folder that cannot be locked is written unlocked
        }
    }
    ~FolderLocks() {
        for (int folder : locked) ::flock(folder, LOCK_UN);
    }
    FolderLocks(const FolderLocks&) = delete;
    FolderLocks& operator=(const FolderLocks&) = delete;

private:
    std::vector<int> locked;
};

}  // namespace

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Fail(int error, const char* why) {
    if (!failed) NoteFileError(path.c_str(), error, why);
    failed = true;
}

void OutputFile::CloseFolder() {
    if (folder >= 0) ::close(folder);
    folder = -1;
}

bool OutputFile::OpenInPlace(const std::string& target, int descriptor) {
    direct = true;
    fd = descriptor >= 0 ? ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0) : OpenDirect(target.c_str(), O_TRUNC, 0666);
    if (fd >= 0) return true;
    NoteFileError(path.c_str(), errno);
    return false;
}

bool OutputFile::Open(const char* given) {
    Discard();
    buffer.clear();
    buffer.reserve(FlushSize + 256);
    failed = false;
    direct = false;
    written = 0;
    path = given != nullptr ? given : "";
    if (IsStandardStream(given)) return OpenInPlace(path, STDOUT_FILENO);
    OutputTarget target;
    int error = ENOENT;
    if (path.empty() || !ResolveOutputTarget(path, target, error)) {
        NoteFileError(path.c_str(), error);
        return false;
    }
    const std::string final = target.Path();
    struct stat info;
    const bool exists = ::stat(final.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        NoteFileError(path.c_str(), EISDIR);
        return false;
    }
    // A device, a pipe or a file someone holds open: there is nothing to replace.
    if (target.heldOpen || (exists && !S_ISREG(info.st_mode))) return OpenInPlace(final, OwnDescriptor(target));
    // Replacing is allowed only where writing in place would be.
    if (exists && ::faccessat(AT_FDCWD, final.c_str(), W_OK, AT_EACCESS) != 0) {
        NoteFileError(path.c_str(), errno);
        return false;
    }

    folder = ::open(target.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 && errno == EACCES) folder = ::open(target.folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        NoteFileError(path.c_str(), errno);
        return false;
    }
    name = target.name;
    const mode_t mode = exists ? (info.st_mode & 0777) : 0666;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName();
        fd = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        const int reason = errno;
        temporary.clear();
        CloseFolder();
        NoteFileError(path.c_str(), reason, "no temporary file can be made in its folder");
        return false;
    }
    if (exists) {
        // The owner and group where the user may give them (the group alone
        // when not the owner), then the mode, which a change of owner resets.
        if (::fchown(fd, info.st_uid, info.st_gid) != 0) (void)!::fchown(fd, uid_t(-1), info.st_gid);
        ::fchmod(fd, info.st_mode & 07777);
    }
    slot = RememberTemporary(folder, temporary);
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
        const ssize_t count = ::write(fd, data, left);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            Fail(count < 0 ? errno : ENOSPC);
            break;
        }
        data += count;
        left -= std::size_t(count);
        written += count;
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

bool OutputFile::Commit() { return CommitTogether(this, 1); }

void OutputFile::Discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    if (folder >= 0 && !temporary.empty()) ::unlinkat(folder, temporary.c_str(), 0);
    Forget(slot);
    slot = -1;
    temporary.clear();
    CloseFolder();
}

bool CommitTogether(OutputFile* files, std::size_t count) {
    std::size_t replaced = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const OutputFile& file = files[k];
        if (file.fd >= 0 || file.failed || (!file.direct && file.temporary.empty())) return false;
        if (!file.direct) ++replaced;
    }
    FolderLocks locks(files, count, [](const OutputFile& file) { return file.direct ? -1 : file.folder; });

    // Looked at again under the lock: two files of the group, or a file put
    // in place before, must not be one.
    for (std::size_t k = 0; k < count; ++k) {
        OutputFile& file = files[k];
        if (file.direct) continue;
        bool clash = false;
        for (std::size_t m = 0; m < k && !clash; ++m)
            clash = !files[m].direct && SameFolder(files[m].folder, file.folder) &&
                    SameNameInFolder(file.folder, files[m].name, file.name);
        struct stat folder;
        if (distinctOutputs && ::fstat(file.folder, &folder) == 0)
            for (const PlacedFile& placed : placedFiles)
                clash = clash || (placed.device == folder.st_dev && placed.folder == folder.st_ino &&
                                  SameNameInFolder(file.folder, placed.name, file.name));
        if (clash) {
            file.Fail(EEXIST, "another output of this run writes that file");
            return false;
        }
    }

    // The last first, so that a header is never renamed before its raster.
    std::vector<std::string> backups(count);
    for (std::size_t m = count; m-- > 0;) {
        OutputFile& file = files[m];
        if (file.direct) continue;
        bool kept = true;
        if (replaced > 1) {
            kept = KeepOldFile(file.folder, file.name, backups[m]);
            if (kept) RememberReplacing(file.slot, file.name, backups[m]);
        }
        if (!kept || ::renameat(file.folder, file.temporary.c_str(), file.folder, file.name.c_str()) != 0) {
            file.Fail(errno);
            if (!backups[m].empty()) PutBackOldFile(file.folder, file.name.c_str(), backups[m].c_str());
            for (std::size_t k = m + 1; k < count; ++k)
                if (!files[k].direct) PutBackOldFile(files[k].folder, files[k].name.c_str(), backups[k].c_str());
            for (std::size_t k = m + 1; k < count; ++k) files[k].temporary.clear();  // renamed: theirs no more
            return false;
        }
        if (replaced > 1 && groupRenameObserver != nullptr) groupRenameObserver(count - m);
    }
    // All in place: the group is let go of with the signals held back, so
    // that an interruption cannot take back one part of it and not another.
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
    for (std::size_t k = 0; k < count; ++k) {
        OutputFile& file = files[k];
        Forget(file.slot);
        file.slot = -1;
        file.temporary.clear();
        if (!backups[k].empty()) ::unlinkat(file.folder, backups[k].c_str(), 0);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    for (std::size_t k = 0; k < count; ++k) {
        struct stat folder;
        if (distinctOutputs && !files[k].direct && ::fstat(files[k].folder, &folder) == 0)
            placedFiles.push_back({folder.st_dev, folder.st_ino, files[k].name});
    }
    return true;
}

void RequireDistinctOutputs(bool on) {
    distinctOutputs = on;
    placedFiles.clear();
}

void SetGroupRenameObserver(void (*observer)(std::size_t renamed)) { groupRenameObserver = observer; }

int WriteOutputFiles(const std::vector<OutputPart>& parts, const char* failureEnding, const char* failureStart) {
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
            NotifyFileError(Message::CannotOpenOutputFile, FileFailure::Write, LastFileError());
            return 0;
        }
        if (!cursorShown) SetWaitCursor();
        cursorShown = true;
        bool written = false;
        try {
            written = part.write(out);
        } catch (const std::bad_alloc&) {
            out.Buffer().clear();
            NoteFileError(part.path, ENOMEM);
        }
        if (!written) {
            out.Close();
            return fail(part.path);
        }
        if (!out.Close()) return fail(part.path);  // the last data reach the disk only here
    }
    // Every part is complete: put them in place together.
    if (!CommitTogether(files.data(), files.size())) {
        const auto failed =
            std::find_if(files.begin(), files.end(), [](const OutputFile& file) { return file.Failed(); });
        return fail((failed != files.end() ? *failed : files.back()).Path());
    }
    for (OutputFile& file : files) file.Discard();  // closes the folders
    RestoreCursor();
    return 1;
}
