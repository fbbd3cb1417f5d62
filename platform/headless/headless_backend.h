// The backend without a window system, for tests and the batch tool.
//
// Every message box is printed as one line "CAPTION: TEXT" on stderr (unless
// echo is off), answered from a script (OK when the script is empty) and
// recorded.  File prompts are answered from a script of paths; an empty
// script cancels.  Titles, beeps, cursor and help requests are recorded.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"

class HeadlessBackend : public PlatformBackend {
public:
    struct Box {
        std::string caption;
        std::string text;
        UINT style;
        int answer;
    };
    struct Prompt {
        FilePrompt request;
        std::optional<std::string> answer;  // nullopt: cancelled or refused
    };

    // Scripts, consumed front first.
    std::deque<int> boxAnswers;
    std::deque<std::optional<std::string>> fileAnswers;  // nullopt: the user cancels
    bool replaceExistingFiles = true;                     // answer to "replace the existing file?"
    bool echo = true;
    bool helpInstalled = false;

    // Records.
    std::vector<Box> boxes;
    std::vector<Prompt> prompts;
    std::vector<UINT> beeps;
    std::map<HWND, std::string> titles;
    CursorShape cursor = CursorShape::Arrow;
    int cursorDisplayCount = 0;
    std::vector<std::string> helpRequests;

    int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) override;
    void Beep(UINT kind) override;
    void ShowCursorShape(CursorShape shape, int displayCount) override;
    bool ChooseFile(const FilePrompt& prompt, std::string& path) override;
    void SetWindowTitle(HWND window, const std::string& title) override;
    std::string WindowTitle(HWND window) override;
    bool Help(HWND window, const std::string& helpFile, UINT command, unsigned long data) override;
};

// Installs a fresh headless backend (replacing an earlier one) and returns it.
HeadlessBackend& InstallHeadlessBackend();
