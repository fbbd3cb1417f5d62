#include "platform/headless/headless_backend.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "platform/user.h"

namespace {

bool Exists(const std::string& path, bool directory) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    return directory ? S_ISDIR(info.st_mode) : !S_ISDIR(info.st_mode);
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int HeadlessBackend::ShowMessageBox(HWND, const std::string& text, const std::string& caption, UINT style) {
    int answer = IDOK;
    if (!boxAnswers.empty()) {
        answer = boxAnswers.front();
        boxAnswers.pop_front();
    }
    if ((style & MB_BUTTONMASK) == MB_OK) answer = IDOK;  // a box with one button can only say OK
    if (echo) std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    boxes.push_back({caption, text, style, answer});
    return answer;
}

void HeadlessBackend::Beep(UINT kind) { beeps.push_back(kind); }

void HeadlessBackend::ShowCursorShape(CursorShape shape, int displayCount) {
    cursor = shape;
    cursorDisplayCount = displayCount;
}

bool HeadlessBackend::ChooseFile(const FilePrompt& prompt, std::string& path) {
    Prompt record{prompt, std::nullopt};
    std::optional<std::string> answer;
    if (!fileAnswers.empty()) {
        answer = fileAnswers.front();
        fileAnswers.pop_front();
    }
    // The checks a real prompt makes before it lets the user go on; a refused
    // name ends the prompt as if cancelled.
    if (answer) {
        if (prompt.pathMustExist && !Exists(Folder(*answer), true)) answer.reset();
        else if (prompt.fileMustExist && !Exists(*answer, false)) answer.reset();
        else if (prompt.overwritePrompt && Exists(*answer, false) && !replaceExistingFiles) answer.reset();
    }
    record.answer = answer;
    prompts.push_back(record);
    if (!answer) return false;
    path = *answer;
    return true;
}

void HeadlessBackend::SetWindowTitle(HWND window, const std::string& title) { titles[window] = title; }

std::string HeadlessBackend::WindowTitle(HWND window) {
    const auto found = titles.find(window);
    return found == titles.end() ? std::string() : found->second;
}

bool HeadlessBackend::Help(HWND, const std::string& helpFile, UINT, unsigned long) {
    helpRequests.push_back(helpFile);
    return helpInstalled;
}

HeadlessBackend& InstallHeadlessBackend() {
    static std::unique_ptr<HeadlessBackend> backend;
    auto fresh = std::make_unique<HeadlessBackend>();
    InstallPlatformBackend(fresh.get());
    backend = std::move(fresh);
    return *backend;
}
