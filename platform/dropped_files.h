// Files dragged from a file manager and dropped on a main window: the
// window is sent WM_DROPFILES with the drop as wParam, whose file names it
// reads with DragQueryFile until it lets the drop go with DragFinish.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

constexpr UINT WM_DROPFILES = 0x0233;

struct DropObject;
using HDROP = DropObject*;

// Whether drops on `window` are taken (none are until it asks).
void DragAcceptFiles(HWND window, BOOL accept);
// With index 0xFFFFFFFF the number of files; otherwise the length of the
// name of file `index` (0 for none), copied into `buffer` of `size`
// characters (NUL included) when it fits there.
UINT DragQueryFile(HDROP drop, UINT index, char* buffer, UINT size);
void DragFinish(HDROP drop);

// Reported by a backend: `paths` were dropped on `window`.
void NativeFilesDropped(HWND window, const std::vector<std::string>& paths);
