// The interface a backend implements to provide the platform services.
//
// The services of platform/*.h are plain functions that forward to the
// installed backend.  The program installs the Qt backend; tests and the
// batch tool install the headless one.  Only what genuinely differs between a
// real screen and no screen lives here; shared rules (filter lists, default
// extensions, cursor bookkeeping) are handled before the backend is called.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

enum class CursorShape { Arrow, Wait };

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
};

class PlatformBackend {
public:
    virtual ~PlatformBackend() = default;

    // A modal box; returns IDOK or IDCANCEL.
    virtual int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption,
                               UINT style) = 0;
    virtual void Beep(UINT kind) = 0;
    // Shows `shape` as the program's cursor; displayCount < 0 hides it.
    virtual void ShowCursorShape(CursorShape shape, int displayCount) = 0;
    // Asks for a file; returns false when cancelled.  `path` is what the user
    // chose, before the default extension is applied.
    virtual bool ChooseFile(const FilePrompt& prompt, std::string& path) = 0;
    virtual void SetWindowTitle(HWND window, const std::string& title) = 0;
    virtual std::string WindowTitle(HWND window) = 0;
    virtual bool Help(HWND window, const std::string& helpFile, UINT command, unsigned long data) = 0;
};

// Installs the backend that the services forward to; the caller keeps ownership.
void InstallPlatformBackend(PlatformBackend* backend);
PlatformBackend& Backend();
