// Menus: check marks of items and graying of items and menu-bar positions.
//
// A main window gets its own menu built from its class's menu resource.
// Check marks show at once; a change of a menu-bar position shows after
// DrawMenuBar.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/window.h"

constexpr UINT MF_BYCOMMAND = 0x0000;   // the item is named by its command id
constexpr UINT MF_BYPOSITION = 0x0400;  // the item is named by its position in the menu bar
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;    // disabled and shown gray
constexpr UINT MF_DISABLED = 0x0002;  // disabled
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MenuItemMissing = 0xFFFFFFFFu;  // result when the menu has no such item

HMENU GetMenu(HWND window);
// Sets or removes the check mark; returns MF_CHECKED or MF_UNCHECKED as it was.
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);
// Enables or grays; returns the item's MF_GRAYED / MF_DISABLED bits as they were.
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Shows the menu bar's current state.
BOOL DrawMenuBar(HWND window);
// Ours: makes `texts` the items of the submenu `submenu` (a command id), the
// k'th with command firstId + k, and grays the submenu when there are none.
// Returns 0 when the menu has no such submenu.
BOOL SetSubmenuItems(HMENU menu, UINT submenu, UINT firstId, const std::vector<std::string>& texts);
