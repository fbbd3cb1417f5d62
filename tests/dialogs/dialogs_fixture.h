// The program's state as a new run has it, a main window that records what
// it is asked to do (repaint, command 7), and data sets written as files.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "files/LOADDATA.h"
#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "platform/dialog.h"
#include "platform/message.h"
#include "platform/user.h"
#include "platform/window.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "support/test_paths.h"
#include "views/PAINTCON_levels.h"

class DialogsTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads `records` ("x y z" lines) as a metric file.
    void LoadPoints(const std::string& records);
    // Handles what waits for the main window; returns the commands it got
    // and counts its paints.
    std::vector<WPARAM> Drain();
    // Runs the dialog `name` with `procedure`; `user` runs once it shows,
    // with the dialog's handle, and ends it (a button press).
    int RunDialog(const char* name, DLGPROC procedure, std::function<void(HWND)> user);
    // The text a control of the running dialog shows.
    std::string Text(HWND dialog, int id) { return platform->windows[dialog].texts[id]; }

    HWND main = nullptr;
    int paints = 0;
};
