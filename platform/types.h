// Basic types and handles of the platform layer.
//
// The program was designed around a small set of window-system services
// (message boxes, prompts, windows, drawing surfaces).  This layer offers them
// under the names the program uses; handles are opaque pointers to objects of
// our own that only the active backend interprets.
#pragma once

#include <cstdint>

using BOOL = int;
using UINT = unsigned;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct WindowObject;    // a top-level window, dialog or control
struct InstanceObject;  // the running program
struct CursorObject;    // a cursor shape

using HWND = WindowObject*;
using HINSTANCE = InstanceObject*;
using HCURSOR = CursorObject*;

struct POINT {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

struct RECT {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;
};
