/*
 * Plays the user and the window system for a program: a question takes the front entry of a script
 * queue, and the outcome goes into a public record. The code for windows, menus and dialog
 * controls shares one map keyed by handle, where destroyed windows are flagged rather than erased.
 * ProcessEvents moves the program on when it waits. Drawing goes to recording devices, kept per
 * window for client areas and copied to a list when a printer context ends.
 */
#include "platform/headless/headless_backend.h"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "platform/native_events.h"
#include "platform/user.h"

namespace {

bool Exists(const std::string& path, bool directory) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0) return false;
    return directory ? S_ISDIR(info.st_mode) : !S_ISDIR(info.st_mode);
}

// "a/b.txt" gives "a", "b.txt" gives "." and "/b.txt" gives "/", since an empty name would fail in
// stat.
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
    // The script entry is already spent here: with answers IDNO, IDYES an MB_OK box returns IDOK
    // and the next box starts from IDYES.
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
        if (prompt.pathMustExist && !Exists(Folder(*answer), true))
            answer.reset();
        else if (prompt.fileMustExist && !Exists(*answer, false))
            answer.reset();
        else if (prompt.overwritePrompt && Exists(*answer, false) && !replaceExistingFiles)
            answer.reset();
    }
    // Recorded after the checks, so a refused name and a cancel both appear as nullopt; path is
    // written only on success.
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

bool HeadlessBackend::Help(HWND window, const std::string& helpFile, UINT command, unsigned long data) {
    helpRequests.push_back({window, helpFile, command, data});
    return helpInstalled;
}

void HeadlessBackend::CreateNativeWindow(HWND window, const NativeWindowRequest& request) {
    Window record;
    record.request = request;
    // Counted before this window is stored, destroyed ones included: with two handles on record, a
    // window under a new one gets 3.
    record.created = long(windows.size()) + 1;
    if (request.menu) record.menu = *request.menu;
    // Template texts are copied so that ControlText can answer before the program sets any. Static
    // labels share one id and would overwrite each other.
    if (request.dialog)
        for (const ControlTemplate& control : request.dialog->controls)
            if (control.id != IDC_STATIC) record.texts[control.id] = control.text ? control.text : "";
    windows[window] = record;
}

void HeadlessBackend::DestroyNativeWindow(HWND window) {
    windows[window].destroyed = true;
    windows[window].visible = false;
}

void HeadlessBackend::ShowNativeWindow(HWND window, bool visible) { windows[window].visible = visible; }

void HeadlessBackend::ClientSize(HWND, int& width, int& height) {
    width = clientWidth;
    height = clientHeight;
}

bool HeadlessBackend::WindowPlacement(HWND window, WINDOWPLACEMENT& placement) {
    const NativeWindowRequest& request = windows[window].request;
    // In Win32, CW_USEDEFAULT in x or width makes y or height meaningless, so testing these two is
    // enough. placement stays untouched on false.
    if (request.kind != NativeWindowRequest::Kind::Main || request.width == CW_USEDEFAULT || request.x == CW_USEDEFAULT)
        return false;
    placement = WINDOWPLACEMENT{request.maximized, request.x, request.y, request.width, request.height};
    return true;
}

void HeadlessBackend::MenuChanged(HWND window, const MenuModel& menu) { windows[window].menu = menu; }

void HeadlessBackend::SetControlText(HWND dialog, int id, const std::string& text) { windows[dialog].texts[id] = text; }

std::string HeadlessBackend::ControlText(HWND dialog, int id) { return windows[dialog].texts[id]; }

void HeadlessBackend::SetControlCheck(HWND dialog, int id, UINT state) { windows[dialog].checks[id] = state; }

UINT HeadlessBackend::ControlCheck(HWND dialog, int id) { return windows[dialog].checks[id]; }

// The interval is ignored, since timers fire only when the program waits. Starting a running timer
// again adds no second entry.
bool HeadlessBackend::StartTimer(HWND window, UINT id, UINT) {
    if (!timersAvailable) return false;
    timers.insert({window, id});
    return true;
}

void HeadlessBackend::StopTimer(HWND window, UINT id) { timers.erase({window, id}); }

void HeadlessBackend::ProcessEvents(bool wait) {
    if (!wait) return;
    if (!userActions.empty()) {
        const auto action = userActions.front();
        // Taken off the queue before it runs, because an action that waits re-enters this function
        // and would otherwise start itself again.
        userActions.pop_front();
        action();
        return;
    }
    if (!timers.empty()) {
        // Loops over a copy, because a handler may stop its own timer and so erase the element the
        // loop stands on.
        const auto running = timers;
        for (const auto& [window, id] : running) NativeTimer(window, id);
        return;
    }
    // Creation numbers start at 1, so 0 loses to each of them. With visible modals 2 and 5, number
    // 5 gets the close request, so nested dialogs end from the inside out.
    HWND newestModal = nullptr;
    long newest = 0;
    for (const auto& [window, record] : windows)
        if (record.request.modal && record.visible && !record.destroyed && record.created > newest) {
            newestModal = window;
            newest = record.created;
        }
    if (newestModal) NativeCloseRequest(newestModal);
}

DrawingDevice* HeadlessBackend::BeginWindowDrawing(HWND window) {
    ++windowDrawings;
    // try_emplace builds a device only for a new handle; the assignment then empties the picture
    // and applies the current client size in both cases. The map keeps ownership, and adding other
    // windows does not move its elements.
    RecordingDevice& picture = windowPictures.try_emplace(window, clientWidth, clientHeight).first->second;
    picture = RecordingDevice(clientWidth, clientHeight);
    return &picture;
}

namespace {
// A printer page that leaves its record with the backend when its context goes.
class HeadlessPrinter : public RecordingDevice {
public:
    HeadlessPrinter(HeadlessBackend& backend)
        : RecordingDevice(backend.printerWidth, backend.printerHeight, backend.printerUnitsPerInch), backend(backend) {
        failDocuments = backend.printerFails;
    }
    // Copies the recorded base part into the list before it is destroyed, so the backend must
    // outlive the device.
    ~HeadlessPrinter() override { backend.printed.push_back(*this); }
    HeadlessPrinter(const HeadlessPrinter&) = delete;
    HeadlessPrinter& operator=(const HeadlessPrinter&) = delete;

private:
    HeadlessBackend& backend;
};
}  // namespace

std::unique_ptr<DrawingDevice> HeadlessBackend::ChoosePrinter(HWND) {
    bool chosen = true;
    if (!printAnswers.empty()) {
        chosen = printAnswers.front();
        printAnswers.pop_front();
    }
    if (!chosen) return nullptr;
    return std::make_unique<HeadlessPrinter>(*this);
}

bool HeadlessBackend::PlaceClipboardPicture(const ClipboardPicture& picture) {
    clipboard.push_back(picture);
    clipboard.back().header.hMF = nullptr;  // the metafile goes with the hand-over
    return true;
}

HWND HeadlessBackend::FindWindowTitled(const std::string& title) const {
    // Goes in handle order, so the first handle wins among equal titles. A window whose title was
    // never set does not match even an empty title.
    for (const auto& [window, record] : windows) {
        if (record.destroyed) continue;
        const auto found = titles.find(window);
        if (found != titles.end() && found->second == title) return window;
    }
    return nullptr;
}

HeadlessBackend& InstallHeadlessBackend() {
    static std::unique_ptr<HeadlessBackend> backend;
    auto fresh = std::make_unique<HeadlessBackend>();
    // The new backend is registered before the assignment below destroys the old one. References
    // from an earlier call dangle afterwards.
    InstallPlatformBackend(fresh.get());
    backend = std::move(fresh);
    return *backend;
}
