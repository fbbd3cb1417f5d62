// The widgets behind the program's windows, for tests and benchmarks that
// look at the screen as a user would.
#pragma once

#include <QWidget>
#include <string>

#include "platform/types.h"

// The top-level widget of a live window (main window or dialog), or nullptr.
QWidget* NativeWidget(HWND window);
// The widget of a dialog's control, or nullptr.
QWidget* NativeControl(HWND dialog, int id);
// The window a top-level widget stands for, or nullptr.
HWND WindowOfWidget(const QWidget* widget);

// The help window while it exists, or nullptr.
QWidget* NativeHelpWindow();
// Makes the help requests look for the pages in `folder` instead of beside
// the executable ("" looks beside the executable again).
void SetHelpFolder(const std::string& folder);
