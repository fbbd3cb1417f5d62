/*
 * Puts message boxes and file failures on stderr for a run without windows. The constructor
 * installs an observer, which NotifyFileError calls after its message box; the observer prints the
 * path with the reason that FileErrorReason words. Both kinds of output clear the progress bar
 * first.
 */
#include "batch/batch_backend.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "batch/progress.h"

namespace batch {

namespace {

// The first leading part of path's folder that exists and is not a folder.
std::string FileInThePath(const std::string& path) {
    // Starting at 1 passes over a leading slash: "/a/b/c" tests "/a", then "/a/b", but not the
    // whole path.
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        struct stat info;
        if (::stat(part.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return part;
    }
    return std::string();
}

void NameFailedFile(FileFailure kind, const FileError& failure) {
    // An error of 0 gives no reason to print, so the message box stands alone.
    if (failure.error == 0) return;
    const bool writing = kind == FileFailure::Write;
    ProgressClear();
    std::fprintf(stderr, "tessoral-batch: cannot %s %s: %s\n", writing ? "write" : "read", failure.path.c_str(),
                 FileErrorReason(failure, writing).c_str());
}

}  // namespace

std::string FileErrorReason(const FileError& failure, bool writing) {
    if (!failure.note.empty()) return failure.note + " (" + std::strerror(failure.error) + ")";
    if (failure.error == ENOTDIR) {
        const std::string part = FileInThePath(failure.path);
        if (!part.empty()) return part + " is not a folder";
    }
    // When reading, ENOENT can also mean that the file itself is missing, so the system's text is
    // used there.
    if (writing && failure.error == ENOENT) return "its folder does not exist";
    return std::strerror(failure.error);
}

BatchBackend::BatchBackend() {
    echo = true;
    SetFileErrorObserver(&NameFailedFile);
}

// The observer is one slot for the whole program, so this empties it whoever set it last.
BatchBackend::~BatchBackend() { SetFileErrorObserver(nullptr); }

int BatchBackend::ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) {
    ProgressClear();
    const int answer = HeadlessBackend::ShowMessageBox(owner, text, caption, style);
    boxes.clear();
    ++boxesShown;
    return answer;
}

}  // namespace batch
