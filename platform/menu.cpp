// Menus: check marks and graying on the window's menu model, shown by the backend.
#include "platform/menu.h"

#include "platform/backend.h"
#include "platform/window_object.h"

namespace {

// The item with this command id among `items` and their submenus, or
// nullptr; `grayed` tells whether the submenu holding it is grayed.
MenuModel::Item* FindItem(std::vector<MenuModel::Item>& items, UINT id, bool& grayed) {
    for (MenuModel::Item& item : items) {
        // A separator is passed over even when its id equals the one sought, as it would for id 0,
        // the default. The address returned points into the vector and dies when that vector is
        // cleared or grows.
        if (!item.separator && item.id == id) return &item;
        if (MenuModel::Item* inner = item.submenu ? FindItem(item.items, id, grayed) : nullptr) {
            // Runs at each level as the recursion unwinds, so one gray submenu anywhere above the
            // match is enough. The match's own flag is left out; callers read it from the item.
            grayed = grayed || item.grayed;
            return inner;
        }
    }
    return nullptr;
}

// The chosen flag of the item with this command id (menu-bar commands
// count too), or nullptr.
bool* FindFlag(MenuModel& model, UINT id, bool MenuModel::Item::*itemFlag, bool MenuModel::BarItem::*barFlag) {
    for (MenuModel::BarItem& bar : model.bar) {
        // A bar entry with a drop-down is not matched by its own id; its flags are reached by
        // position.
        if (bar.items.empty() && bar.id == id) return &(bar.*barFlag);
        bool grayed = false;
        if (MenuModel::Item* item = FindItem(bar.items, id, grayed)) return &(item->*itemFlag);
    }
    return nullptr;
}

void Show(MenuObject* menu) {
    if (LiveWindow(menu->window)) Backend().MenuChanged(menu->window, menu->model);
}

}  // namespace

HMENU GetMenu(HWND window) {
    WindowObject* object = LiveWindow(window);
    return object ? object->menu.get() : nullptr;
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    if (menu == nullptr) return MenuItemMissing;
    bool* checked = nullptr;
    // Positions count from 0 along the menu bar only. MF_BYCOMMAND is 0, so it can't be tested
    // for: lacking MF_BYPOSITION means a command id.
    if (flags & MF_BYPOSITION) {
        if (item < menu->model.bar.size()) checked = &menu->model.bar[item].checked;
    } else {
        checked = FindFlag(menu->model, item, &MenuModel::Item::checked, &MenuModel::BarItem::checked);
    }
    if (checked == nullptr) return MenuItemMissing;
    const UINT previous = *checked ? MF_CHECKED : MF_UNCHECKED;
    *checked = (flags & MF_CHECKED) != 0;
    Show(menu);
    return previous;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    if (menu == nullptr) return MenuItemMissing;
    // The model keeps one flag for both bits, so an item set with MF_DISABLED is reported as
    // MF_GRAYED by the next call.
    const bool gray = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
    if (flags & MF_BYPOSITION) {
        if (item >= menu->model.bar.size()) return MenuItemMissing;
        MenuModel::BarItem& bar = menu->model.bar[item];
        const UINT previous = bar.grayed ? MF_GRAYED : MF_ENABLED;
        bar.grayed = gray;  // shows with the next DrawMenuBar
        return previous;
    }
    // When the id belongs to a bar command, this changes `grayed` but not `shownGrayed`, which
    // waits for DrawMenuBar even though Show runs below.
    bool* grayed = FindFlag(menu->model, item, &MenuModel::Item::grayed, &MenuModel::BarItem::grayed);
    if (grayed == nullptr) return MenuItemMissing;
    const UINT previous = *grayed ? MF_GRAYED : MF_ENABLED;
    *grayed = gray;
    Show(menu);
    return previous;
}

BOOL DrawMenuBar(HWND window) {
    HMENU menu = GetMenu(window);
    if (menu == nullptr) return 0;
    for (MenuModel::BarItem& bar : menu->model.bar) bar.shownGrayed = bar.grayed;
    Show(menu);
    return 1;
}

bool MenuCommandAvailable(HWND window, UINT id) {
    HMENU menu = GetMenu(window);
    if (menu == nullptr) return true;
    for (MenuModel::BarItem& bar : menu->model.bar) {
        // Reads `grayed`, not `shownGrayed`, so a bar entry just grayed blocks its commands before
        // DrawMenuBar. With no menu, or an id the menu lacks, the answer is true.
        if (bar.items.empty() && bar.id == id) return !bar.grayed;
        bool grayed = false;
        if (const MenuModel::Item* item = FindItem(bar.items, id, grayed))
            return !bar.grayed && !grayed && !item->grayed;
    }
    return true;
}

BOOL SetSubmenuItems(HMENU menu, UINT submenu, UINT firstId, const std::vector<std::string>& texts) {
    if (menu == nullptr) return 0;
    bool grayed = false;
    MenuModel::Item* holder = nullptr;
    for (MenuModel::BarItem& bar : menu->model.bar)
        if (holder == nullptr) holder = FindItem(bar.items, submenu, grayed);
    // An ordinary command with this id is refused, and its fields stay untouched.
    if (holder == nullptr || !holder->submenu) return 0;
    holder->items.clear();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        MenuModel::Item item;
        // With firstId 100 and three texts the ids are 100, 101 and 102; the range must not run
        // into other commands, since FindItem stops at the first match.
        item.id = firstId + UINT(k);
        item.text = texts[k];
        holder->items.push_back(std::move(item));
    }
    // Replaces whatever EnableMenuItem had set on this submenu.
    holder->grayed = texts.empty();
    Show(menu);
    return 1;
}
