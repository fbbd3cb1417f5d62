// The backend without a window system, for tests and the batch tool.
//
// Every message box is printed as one line "CAPTION: TEXT" on stderr (unless
// echo is off), answered from a script (OK when the script is empty) and
// recorded.  File prompts are answered from a script of paths; an empty
// script cancels.  Titles, beeps, cursor and help requests are recorded.
//
// Windows, menus, dialog controls and timers are kept as records.  There is
// no user: when the program waits for one, the next scripted user action
// runs; without any, every running timer fires once; without timers, the
// newest modal dialog is closed, so that a test never hangs.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/gdi_device_recorder.h"

class HeadlessBackend : public PlatformBackend {
public:
    struct Box {
        std::string caption;
        std::string text;
        UINT style;
        int answer;
    };
    struct HelpRequest {
        HWND window;
        std::string file;
        UINT command;        // HELP_INDEX, HELP_CONTEXT or HELP_QUIT
        unsigned long data;  // the context of HELP_CONTEXT
    };
    struct Prompt {
        FilePrompt request;
        std::optional<std::string> answer;  // nullopt: cancelled or refused
    };
    struct Window {
        NativeWindowRequest request;
        bool visible = false;
        bool destroyed = false;
        std::map<int, std::string> texts;  // dialog controls by id
        std::map<int, UINT> checks;
        MenuModel menu;    // as last shown
        long created = 0;  // creation order, from 1
        bool acceptsDrops = false;
    };

    // Scripts, consumed front first.
    std::deque<int> boxAnswers;
    std::deque<std::optional<std::string>> fileAnswers;  // nullopt: the user cancels
    bool replaceExistingFiles = true;                    // answer to "replace the existing file?"
    bool echo = true;
    bool helpInstalled = false;  // the answer to every help request

    // Records.
    std::vector<Box> boxes;
    std::vector<Prompt> prompts;
    std::vector<UINT> beeps;
    std::map<HWND, std::string> titles;
    CursorShape cursor = CursorShape::Arrow;
    int cursorDisplayCount = 0;
    std::vector<HelpRequest> helpRequests;
    std::map<HWND, Window> windows;          // every window ever created
    std::set<std::pair<HWND, UINT>> timers;  // running
    bool timersAvailable = true;             // false: the window system refuses every timer
    int clientWidth = 800;
    int clientHeight = 600;

    // Drawing: what the last context of each window's client area drew
    // (cleared when a context is made), in device units of the client size.
    std::map<HWND, RecordingDevice> windowPictures;
    int windowDrawings = 0;  // contexts made on client areas
    // The print dialog: answered from the script (true: OK on a printer with
    // this page size; empty: OK), and every page printed kept after its
    // context is deleted.
    std::deque<bool> printAnswers;
    int printerWidth = 2400;
    int printerHeight = 3300;
    int printerUnitsPerInch = 300;
    bool printerFails = false;  // the printer's document cannot be completed
    std::vector<RecordingDevice> printed;
    // Every picture placed on the clipboard.
    std::vector<ClipboardPicture> clipboard;

    // Script of user actions, each run when the program next waits.
    std::deque<std::function<void()>> userActions;

    // The live window with this title, or nullptr.
    HWND FindWindowTitled(const std::string& title) const;

    int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) override;
    void Beep(UINT kind) override;
    void ShowCursorShape(CursorShape shape, int displayCount) override;
    bool ChooseFile(const FilePrompt& prompt, std::string& path) override;
    void SetWindowTitle(HWND window, const std::string& title) override;
    std::string WindowTitle(HWND window) override;
    bool Help(HWND window, const std::string& helpFile, UINT command, unsigned long data) override;
    void CreateNativeWindow(HWND window, const NativeWindowRequest& request) override;
    void DestroyNativeWindow(HWND window) override;
    void ShowNativeWindow(HWND window, bool visible) override;
    void ClientSize(HWND window, int& width, int& height) override;
    // A main window stays where its request put it; one placed by the
    // system has no known place.
    bool WindowPlacement(HWND window, WINDOWPLACEMENT& placement) override;
    void AcceptDroppedFiles(HWND window, bool accept) override { windows[window].acceptsDrops = accept; }
    void MenuChanged(HWND window, const MenuModel& menu) override;
    void SetControlText(HWND dialog, int id, const std::string& text) override;
    std::string ControlText(HWND dialog, int id) override;
    void SetControlCheck(HWND dialog, int id, UINT state) override;
    UINT ControlCheck(HWND dialog, int id) override;
    bool StartTimer(HWND window, UINT id, UINT milliseconds) override;
    void StopTimer(HWND window, UINT id) override;
    void ProcessEvents(bool wait) override;
    DrawingDevice* BeginWindowDrawing(HWND window) override;
    std::unique_ptr<DrawingDevice> ChoosePrinter(HWND owner) override;
    bool PlaceClipboardPicture(const ClipboardPicture& picture) override;
};

// Installs a fresh headless backend (replacing an earlier one) and returns it.
HeadlessBackend& InstallHeadlessBackend();
