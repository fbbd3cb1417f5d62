#include "batch/batch_backend.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "batch/progress.h"
#include "platform/resource_lookup.h"

namespace batch {

namespace {

// The first leading part of path's folder that exists and is not a folder.
std::string FileInThePath(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        struct stat info;
        if (::stat(part.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return part;
    }
    return std::string();
}

bool IsMessage(const std::string& text, unsigned number) {
    const char* message = FindStringResource(number);
    return message != nullptr && text == message;
}

}  // namespace

std::string FileErrorReason(const FileError& failure, bool writing) {
    if (!failure.note.empty()) return failure.note + " (" + std::strerror(failure.error) + ")";
    if (failure.error == ENOTDIR) {
        const std::string part = FileInThePath(failure.path);
        if (!part.empty()) return part + " is not a folder";
    }
    if (writing && failure.error == ENOENT) return "its folder does not exist";
    return std::strerror(failure.error);
}

BatchBackend::BatchBackend() { echo = true; }

int BatchBackend::ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) {
    ProgressClear();
    const int answer = HeadlessBackend::ShowMessageBox(owner, text, caption, style);
    boxes.clear();
    ++boxesShown;
    const bool reading = IsMessage(text, 2);
    if ((reading || IsMessage(text, 11)) && LastFileError().error != 0) {
        const FileError& failure = LastFileError();
        std::fprintf(stderr, "tessoral-batch: cannot %s %s: %s\n", reading ? "read" : "write", failure.path.c_str(),
                     FileErrorReason(failure, !reading).c_str());
    }
    return answer;
}

}  // namespace batch
