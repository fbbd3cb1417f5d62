// File prompts: turns a request into a FilePrompt for the backend and the
// user's answer back into the request's out fields.
#include "platform/commdlg.h"

#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/profile.h"

namespace {

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z; other bytes, accented letters included, must match exactly.
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The folder of the last file chosen to open, or to save, kept between runs.
const char* FolderSetting(FilePrompt::Kind kind) {
    return kind == FilePrompt::Kind::Open ? "Folders/Open" : "Folders/Save";
}

FilePrompt DescribeRequest(const OPENFILENAME& request, FilePrompt::Kind kind) {
    FilePrompt prompt;
    prompt.kind = kind;
    prompt.owner = request.hwndOwner;
    if (request.lpstrTitle) prompt.title = request.lpstrTitle;
    // Each pass takes one pair: for "Grids\0*.grd\0\0" p moves 6 to the pattern, then 6 more to
    // the closing empty string, which ends the loop.
    for (const char* p = request.lpstrFilter; p && *p;) {
        std::string description = p;
        p += description.size() + 1;
        std::string pattern = p;
        p += pattern.size() + 1;
        prompt.filters.emplace_back(std::move(description), std::move(pattern));
    }
    // The request counts from 1 and the prompt from 0: 2 becomes 1, and both 0 and 1 select the
    // first pair.
    prompt.selectedFilter = request.nFilterIndex > 0 ? int(request.nFilterIndex) - 1 : 0;
    if (request.lpstrFile) prompt.initialName = request.lpstrFile;
    prompt.pathMustExist = (request.Flags & OFN_PATHMUSTEXIST) != 0;
    prompt.fileMustExist = (request.Flags & OFN_FILEMUSTEXIST) != 0;
    prompt.overwritePrompt = (request.Flags & OFN_OVERWRITEPROMPT) != 0;
    if (request.lpstrDefExt) prompt.defaultExtension = request.lpstrDefExt;
    prompt.initialFolder = GetProfileString(FolderSetting(kind));
    return prompt;
}

// Offset just past the last dot of the file name part, or npos when it has none.
std::size_t ExtensionOffset(const std::string& path, std::size_t nameOffset) {
    // A dot in a folder name does not count: in "/a.b/file" the dot is at 2 and the name starts at
    // 5, so there is no extension.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameOffset) return std::string::npos;
    return dot + 1;
}

// The request is written only once the final path is known to fit; on each return of 0 its buffer,
// offsets and flags are as they were.
BOOL RunPrompt(OPENFILENAME* request, FilePrompt::Kind kind) {
    if (request == nullptr || request->lpstrFile == nullptr || request->nMaxFile == 0) return 0;
    std::string path;
    if (!Backend().ChooseFile(DescribeRequest(*request, kind), path) || path.empty()) return 0;

    const std::size_t slash = path.rfind('/');
    const std::size_t nameOffset = slash == std::string::npos ? 0 : slash + 1;
    // The root folder is stored as "/", since the text before its slash is empty. The folder is
    // remembered even if the name is then refused as too long.
    if (slash != std::string::npos) WriteProfileString(FolderSetting(kind), slash == 0 ? "/" : path.substr(0, slash));
    std::size_t extension = ExtensionOffset(path, nameOffset);
    const std::string defaultExtension = request->lpstrDefExt ? request->lpstrDefExt : "";
    if (extension == std::string::npos && !defaultExtension.empty()) {
        // With default "grd", "/data/wells" becomes "/data/wells.grd": name offset 6, extension
        // offset 12, and nMaxFile must be at least 16.
        path += "." + defaultExtension;
        extension = ExtensionOffset(path, nameOffset);
    }
    if (path.size() + 1 > request->nMaxFile) return 0;  // the name does not fit the caller's buffer

    std::memcpy(request->lpstrFile, path.c_str(), path.size() + 1);
    request->nFileOffset = UINT(nameOffset);
    request->Flags &= ~OFN_EXTENSIONDIFFERENT;
    // A name ending in a dot has its offset equal to the length: no default was added above, yet
    // the caller is told there is no extension.
    if (extension == std::string::npos || extension == path.size()) {
        request->nFileExtension = 0;
        if (!defaultExtension.empty()) request->Flags |= OFN_EXTENSIONDIFFERENT;
    } else {
        request->nFileExtension = UINT(extension);
        if (!defaultExtension.empty() && !EqualIgnoringCase(path.substr(extension), defaultExtension))
            request->Flags |= OFN_EXTENSIONDIFFERENT;
    }
    return 1;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* request) { return RunPrompt(request, FilePrompt::Kind::Open); }
BOOL GetSaveFileName(OPENFILENAME* request) { return RunPrompt(request, FilePrompt::Kind::Save); }
