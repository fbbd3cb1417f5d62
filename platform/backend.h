// The interface a backend implements to provide the platform services.
//
// The services of platform/*.h are plain functions that forward to the
// installed backend.  The program installs the Qt backend; tests and the
// batch tool install the headless one.  Only what genuinely differs between a
// real screen and no screen lives here; shared rules (filter lists, default
// extensions, cursor bookkeeping) are handled before the backend is called.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi_device.h"
#include "platform/menu_model.h"
#include "platform/resource_types.h"
#include "platform/types.h"
#include "platform/window.h"

enum class CursorShape { Arrow, Wait };

struct ClipboardPicture;

// What a backend needs to show a new window.  The program's windows, their
// procedures, the message queue and the dialog manager live in the core
// (platform/*.cpp); a backend only shows them and reports what the user does
// through platform/native_events.h.
struct NativeWindowRequest {
    enum class Kind { Main, Dialog };
    Kind kind = Kind::Main;
    HWND owner = nullptr;
    std::string title;
    const MenuModel* menu = nullptr;          // main windows: the menu bar to build
    const IconResource* icon = nullptr;       // main windows: the window's icon
    const DialogTemplate* dialog = nullptr;   // dialogs: the controls to build
    bool modal = false;                       // dialogs: the owner takes no input while it shows
    int x = 0, y = 0, width = 0, height = 0;  // main windows; CW_USEDEFAULT lets the backend choose
    bool maximized = false;                   // main windows: shown maximized
};

struct FilePrompt {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    HWND owner = nullptr;
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;  // description, pattern
    int selectedFilter = 0;                                    // 0-based
    std::string initialName;
    bool pathMustExist = false;
    bool fileMustExist = false;
    bool overwritePrompt = false;
    std::string defaultExtension;  // without the dot; empty for none
    std::string initialFolder;     // where the prompt opens; empty: where the last one chose
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    // A modal box; returns IDOK or IDCANCEL.
    virtual int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) = 0;
    virtual void Beep(UINT kind) = 0;
    // Shows `shape` as the program's cursor; displayCount < 0 hides it.
    virtual void ShowCursorShape(CursorShape shape, int displayCount) = 0;
    // Asks for a file; returns false when cancelled.  `path` is what the user
    // chose, before the default extension is applied.
    virtual bool ChooseFile(const FilePrompt& prompt, std::string& path) = 0;
    virtual void SetWindowTitle(HWND window, const std::string& title) = 0;
    virtual std::string WindowTitle(HWND window) = 0;
    virtual bool Help(HWND window, const std::string& helpFile, UINT command, unsigned long data) = 0;

    // Windows.  Created hidden; the core shows them with ShowNativeWindow.
    virtual void CreateNativeWindow(HWND window, const NativeWindowRequest& request) = 0;
    virtual void DestroyNativeWindow(HWND window) = 0;
    virtual void ShowNativeWindow(HWND window, bool visible) = 0;
    virtual void ClientSize(HWND window, int& width, int& height) = 0;
    // See PlaceWindowBeside (platform/window.h); windows without a screen stay.
    virtual void PlaceWindowBeside(HWND, HWND, int, int) {}
    // See GetWindowPlacement (platform/window.h); false when not known.
    virtual bool WindowPlacement(HWND, WINDOWPLACEMENT&) { return false; }
    // Whether files dropped on the main window are reported (NativeFilesDropped).
    virtual void AcceptDroppedFiles(HWND, bool) {}
    // The menu of `window` changed: check marks and item graying show at
    // once, menu-bar positions as their shownGrayed says.
    virtual void MenuChanged(HWND window, const MenuModel& menu) = 0;

    // Dialog controls, named by the template's id.
    virtual void SetControlText(HWND dialog, int id, const std::string& text) = 0;
    virtual std::string ControlText(HWND dialog, int id) = 0;
    virtual void SetControlCheck(HWND dialog, int id, UINT state) = 0;
    virtual UINT ControlCheck(HWND dialog, int id) = 0;

    // A repeating timer that calls NativeTimer(window, id); false when refused.
    virtual bool StartTimer(HWND window, UINT id, UINT milliseconds) = 0;
    virtual void StopTimer(HWND window, UINT id) = 0;

    // Handles what the window system has delivered (user input, timers,
    // exposure), reporting it through platform/native_events.h.  With `wait`
    // it first waits until something arrives; without, it may skip the
    // window system when it was asked very recently, to keep polling cheap.
    virtual void ProcessEvents(bool wait) = 0;

    // Drawing on a window's client area: the device whose size is the client
    // size in device units, kept by the backend (nullptr: drawing is
    // discarded).  EndWindowDrawing follows when the context is done with it,
    // and the backend then shows what was drawn.
    virtual DrawingDevice* BeginWindowDrawing(HWND) { return nullptr; }
    virtual void EndWindowDrawing(HWND, DrawingDevice*) {}
    // The print dialog: the chosen printer's page, or nullptr when cancelled.
    virtual std::unique_ptr<DrawingDevice> ChoosePrinter(HWND) { return nullptr; }
    // Puts a picture on the system clipboard; false when that failed.
    virtual bool PlaceClipboardPicture(const ClipboardPicture&) { return false; }
};

// Installs the backend that the services forward to; the caller keeps ownership.
void InstallPlatformBackend(PlatformBackend* backend);
PlatformBackend& Backend();
