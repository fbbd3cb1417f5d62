// The View menu's commands (17, 18, 21, 22, 25, 26, 29, 33).
#pragma once

#include <cstdint>

#include "platform/types.h"

// Shows the 2d map (18) or the 3d surface (17): the zoom ends, the check
// mark moves, the window repaints; nothing when that view already shows.
void ShowView(HWND hwnd, std::int16_t view);
// Handles a View menu command; false when id is not one of them.
bool ViewCommand(HWND hwnd, UINT id);
