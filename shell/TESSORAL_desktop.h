// The program on a desktop (ours): files given on the command line or
// dropped on the window, the "Recent files" submenu, and what is remembered
// between runs in the settings store (platform/profile.h): the window's
// place, the recent files, the coordinate system, and the View and Edit
// settings when "Remember
// View and Edit settings" is checked.  The last folders of the file
// prompts are the platform's own (platform/commdlg.cpp).
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "shell/TESSORAL_actions.h"

// A file to open when the window starts.
struct FileToOpen {
    FileKind kind = FileKind::Metric;
    std::string path;
};

// The program's command line:
//   tessoral [--metric | --nos | --dca | --csv] [--columns X,Y,Z] [--no-settings] [FILE...]
// Each file is read by its extension (KindOfFile) unless a reader option
// comes before it; "--" ends the options.
struct ProgramCommandLine {
    enum class Outcome { Run, Help, Version, UsageError };
    Outcome outcome = Outcome::Run;
    std::vector<FileToOpen> files;
    std::string columns;      // --columns, for the CSV reader; empty: its default
    bool noSettings = false;  // start clean: read nothing remembered, keep nothing
    std::string error;        // UsageError: one line
};
ProgramCommandLine ParseProgramArguments(int argc, const char* const* argv);
const char* ProgramUsageText();
const char* ProgramVersionText();

// Files given on the command line or dropped wait, and the main loop opens
// them one at a time when it is idle and nothing is generated: each is read
// and its grid generated before the next one is read, and the last one
// stays shown.
// What the command line asks of the run: its CSV columns now, its files in turn.
void UseCommandLine(const ProgramCommandLine& command);
// Opens the next waiting file in `window` (OpenFileOfKind); false when none waits.
bool OpenNextWaitingFile(HWND window);
// WM_DROPFILES: the dropped files wait, each to be read by its extension.
LRESULT OnDropFiles(HWND hwnd, WPARAM drop);

// The recent files, the newest first (at most RecentFileCount); each entry
// is kept as "kind path" under "RecentFiles/1" ... (kind: KindName).
std::vector<FileToOpen> RecentFiles();
// `path` (made absolute) becomes the newest recent file, once; the submenu follows.
void AddRecentFile(HWND window, FileKind kind, const char* path);
// Fills the "Recent files" submenu of `window` from the store.
void ShowRecentFiles(HWND window);
// Commands CmdRecentFileFirst ...: opens that recent file; false for any other id.
bool RecentFileCommand(HWND hwnd, UINT id);

// The window's place as remembered, for CreateWindow: CW_USEDEFAULT
// throughout when nothing is; `style` gains WS_MAXIMIZE for a maximized one.
void RememberedWindowPlace(int& x, int& y, int& width, int& height, UINT& style);
// At the window's end: its place, the coordinate system, and the View and
// Edit settings when they are to be remembered.
void RememberOnExit(HWND window);
// At the window's start: the coordinate system, the check mark of
// CmdRememberSettings, and the View and Edit settings remembered (when it is
// checked).
void RestoreRemembered(HWND window);
// Command CmdRememberSettings: flips whether the View and Edit settings are
// remembered between runs.
void RememberSettingsCommand(HWND window);
