// The state of a window's menu as the backends show it: built from the menu
// resource, changed by CheckMenuItem and EnableMenuItem.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

struct MenuModel {
    struct Item {
        UINT id = 0;
        std::string text;  // "\b" right-aligns what follows; empty for a separator
        bool separator = false;
        bool checked = false;
        bool grayed = false;
        bool submenu = false;     // ours: the item opens `items`; id names it
        std::vector<Item> items;  // a submenu's items: commands and separators
    };
    struct BarItem {
        UINT id = 0;       // a command of its own when `items` is empty
        std::string text;  // starts with "\b" when placed at the right end
        std::vector<Item> items;
        bool checked = false;
        bool grayed = false;       // as set by EnableMenuItem
        bool shownGrayed = false;  // as last shown by DrawMenuBar
    };
    std::vector<BarItem> bar;
};
