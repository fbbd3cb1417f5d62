// Window services: classes, creation, showing, default handling, destruction
// and the registry of live windows.
//
// A handle points to a WindowObject owned by the registry.  A destroyed
// window stays behind as a tombstone, so that a handle kept after its window
// has gone never names a newer window; every service checks liveness first.
#include <algorithm>
#include <map>
#include <new>
#include <string>

#include "platform/backend.h"
#include "platform/resource_lookup.h"
#include "platform/user.h"
#include "platform/window_object.h"

// Has no content: the address of the single instance serves as the program's handle.
struct InstanceObject {};

namespace {

// The menu name is copied because CreateWindow needs it long after registration. The pointers
// inside the description still refer to the caller's strings, so look-ups use the map key and this
// copy instead.
struct RegisteredClass {
    WNDCLASS description;
    std::string menuName;
};

InstanceObject programInstance;
std::map<std::string, RegisteredClass> classes;
std::vector<std::unique_ptr<WindowObject>> liveWindows;  // oldest first
std::vector<std::unique_ptr<WindowObject>> tombstones;

// Turns the constant resource tables into a menu model of the window's own, which can then change
// without touching the resource. An item without text becomes a separator with an empty text.
std::unique_ptr<MenuObject> BuildMenu(const MenuTemplate& resource) {
    auto menu = std::make_unique<MenuObject>();
    for (const MenuBarTemplate& position : resource.bar) {
        MenuModel::BarItem bar;
        bar.id = position.id;
        bar.text = position.text;
        for (const MenuItemTemplate& item : position.popup) {
            MenuModel::Item entry;
            entry.id = item.id;
            entry.separator = item.text == nullptr;
            entry.text = item.text ? item.text : "";
            entry.checked = item.checked;
            entry.submenu = item.submenu;
            bar.items.push_back(entry);
        }
        menu->model.bar.push_back(std::move(bar));
    }
    return menu;
}

}  // namespace

HINSTANCE ProgramInstance() { return &programInstance; }

// Compares addresses and does not look into the object behind the handle until it is found in the
// registry, so a stale handle can be passed in. The search is linear over the live windows.
WindowObject* LiveWindow(HWND window) {
    if (window == nullptr) return nullptr;
    for (const auto& object : liveWindows)
        if (object.get() == window) return object->destroyed ? nullptr : object.get();
    return nullptr;
}

std::vector<HWND> LiveWindows() {
    std::vector<HWND> handles;
    for (const auto& object : liveWindows)
        if (!object->destroyed) handles.push_back(object.get());
    return handles;
}

// Gives the oldest visible window that needs painting, or considers just the filter window when
// one is given. The invalid flag stays set here; handling WM_PAINT has to clear it, or the same
// window is found again.
HWND WindowWaitingForPaint(HWND filter) {
    for (const auto& object : liveWindows)
        if (object->visible && object->invalid && !object->destroyed && (filter == nullptr || filter == object.get()))
            return object.get();
    return nullptr;
}

// The registry takes ownership, and the handle is the object's own address. It stays the same when
// the vector grows, since only the owning pointers move.
HWND AdoptWindow(std::unique_ptr<WindowObject> window) {
    liveWindows.push_back(std::move(window));
    return liveWindows.back().get();
}

// The gate for messages to a window procedure: a dead handle or a window without a procedure
// answers 0. The procedure may destroy its own window, so callers must look the handle up again
// afterwards.
LRESULT CallWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* object = LiveWindow(window);
    if (object == nullptr || object->procedure == nullptr) return 0;
    // A message whose handling runs out of memory ends there, with one box;
    // the program goes on with what it had.
    try {
        return object->procedure(window, message, wParam, lParam);
    } catch (const std::bad_alloc&) {
        ReportOutOfMemory();
        return 0;
    }
}

BOOL RegisterClass(const WNDCLASS* windowClass) {
    if (windowClass == nullptr || windowClass->lpszClassName == nullptr) return 0;
    const std::string name = windowClass->lpszClassName;
    if (classes.count(name)) return 0;
    RegisteredClass entry{*windowClass, windowClass->lpszMenuName ? windowClass->lpszMenuName : ""};
    classes.emplace(name, entry);
    return 1;
}

// Registers the object, has the backend create the native window, then sends WM_CREATE. The
// registry comes first because CallWindowProcedure reaches live windows only, and the native
// window exists before WM_CREATE so that the procedure can already use it. The menu comes from the
// class; the menu argument is ignored.
HWND CreateWindow(const char* className, const char* title, UINT style, int x, int y, int width, int height,
                  HWND parent, HMENU, HINSTANCE instance, void* parameter) {
    if (className == nullptr) return nullptr;
    const auto found = classes.find(className);
    if (found == classes.end()) return nullptr;
    const RegisteredClass& windowClass = found->second;

    auto object = std::make_unique<WindowObject>();
    object->kind = WindowObject::Kind::Main;
    object->procedure = windowClass.description.lpfnWndProc;
    object->owner = parent;
    if (const MenuTemplate* resource = FindMenuResource(windowClass.menuName.c_str())) {
        object->menu = BuildMenu(*resource);
    }
    // Taken before the object is moved into the registry. It stays valid because the move hands
    // over the window object's owner and leaves the menu where it is.
    MenuObject* menu = object->menu.get();
    HWND window = AdoptWindow(std::move(object));
    if (menu) menu->window = window;

    NativeWindowRequest request;
    request.kind = NativeWindowRequest::Kind::Main;
    request.owner = parent;
    request.title = title ? title : "";
    request.menu = menu ? &menu->model : nullptr;
    request.icon = windowClass.description.hIcon;
    request.x = x;
    request.y = y;
    request.width = width;
    request.height = height;
    request.maximized = (style & WS_MAXIMIZE) != 0;
    Backend().CreateNativeWindow(window, request);
    Backend().SetWindowTitle(window, request.title);

    // Lives on this stack frame, so a procedure must copy what it wants to keep from WM_CREATE's
    // lParam.
    CREATESTRUCT creation;
    creation.lpCreateParams = parameter;
    creation.hInstance = instance;
    creation.hMenu = menu;
    creation.hwndParent = parent;
    creation.cx = width;
    creation.cy = height;
    creation.x = x;
    creation.y = y;
    creation.style = style;
    creation.lpszName = title;
    creation.lpszClass = className;
    // A refusal goes through the full destruction, so the procedure also receives WM_DESTROY for a
    // window it refused.
    if (CallWindowProcedure(window, WM_CREATE, 0, LPARAM(&creation)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    // The procedure may have destroyed the window during WM_CREATE without returning -1; the
    // caller then gets nullptr instead of a dead handle.
    return LiveWindow(window) ? window : nullptr;
}

// Any command but SW_HIDE shows the window. The result tells whether it was visible before, not
// whether the call succeeded.
BOOL ShowWindow(HWND window, int command) {
    WindowObject* object = LiveWindow(window);
    if (object == nullptr) return 0;
    const bool wasVisible = object->visible;
    object->visible = command != SW_HIDE;
    if (object->visible != wasVisible) Backend().ShowNativeWindow(window, object->visible);
    // Only the change from hidden to visible asks for a repaint; showing a window that is already
    // visible leaves its flag alone.
    if (object->visible && !wasVisible && object->kind == WindowObject::Kind::Main) object->invalid = true;
    return wasVisible ? 1 : 0;
}

BOOL UpdateWindow(HWND window) {
    WindowObject* object = LiveWindow(window);
    if (object == nullptr) return 0;
    if (object->visible && object->invalid) {
        CallWindowProcedure(window, WM_PAINT, 0, 0);
        // The handle is looked up again because painting may have destroyed the window. Clearing
        // the flag here means that a procedure which does not validate is not asked to paint
        // again.
        if (WindowObject* still = LiveWindow(window)) still->invalid = false;
    }
    return 1;
}

// The main window's frame never shows scroll bars; hiding them is all the
// program asks for.
BOOL ShowScrollBar(HWND window, int, BOOL) { return LiveWindow(window) ? 1 : 0; }

LRESULT DefWindowProc(HWND window, UINT message, WPARAM, LPARAM) {
    switch (message) {
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_PAINT:
        // Without this, a window whose procedure leaves WM_PAINT to the default would stay invalid
        // and be reported by WindowWaitingForPaint again and again.
        if (WindowObject* object = LiveWindow(window)) object->invalid = false;
        return 0;
    default: return 0;
    }
}

// Works from the owner down and finishes from the bottom up. If A owns B and B owns C, WM_DESTROY
// goes to A, B and C in that order, then C is removed, then B, then A. A call made again while the
// window handles WM_DESTROY returns 0, which stops endless recursion.
BOOL DestroyWindow(HWND window) {
    WindowObject* object = LiveWindow(window);
    if (object == nullptr || object->destroying) return 0;
    // The window still answers messages while it handles WM_DESTROY; the
    // windows it owns go after it has.
    object->destroying = true;
    CallWindowProcedure(window, WM_DESTROY, 0, 0);
    // LiveWindows returns a copy, as the nested calls erase from the registry. Each handle is
    // checked again because an earlier round may already have destroyed it.
    for (HWND other : LiveWindows()) {
        const WindowObject* owned = LiveWindow(other);
        if (owned && owned->owner == window) DestroyWindow(other);
    }
    // These come after WM_DESTROY so that timers started and messages posted by its handler are
    // removed too. Timers go first, so none is left to post once the queue has been emptied.
    StopTimersOf(window);
    DropQueuedMessages(window);
    Backend().DestroyNativeWindow(window);
    object->destroyed = true;
    object->visible = false;
    const auto position =
        std::find_if(liveWindows.begin(), liveWindows.end(), [&](const auto& entry) { return entry.get() == window; });
    // Ownership moves to the tombstones before the emptied entry is erased; erasing first would
    // free the object and let its address be used for a new window.
    tombstones.push_back(std::move(*position));
    liveWindows.erase(position);
    return 1;
}

BOOL IsWindow(HWND window) { return LiveWindow(window) ? 1 : 0; }

void PlaceWindowBeside(HWND window, HWND owner, int x, int y) {
    if (LiveWindow(window) && LiveWindow(owner)) Backend().PlaceWindowBeside(window, owner, x, y);
}

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement) {
    if (placement == nullptr || LiveWindow(window) == nullptr) return 0;
    return Backend().WindowPlacement(window, *placement) ? 1 : 0;
}

HWND GetParent(HWND window) {
    WindowObject* object = LiveWindow(window);
    return object ? object->owner : nullptr;
}

// Sets only the flag, so several calls before the next paint lead to one WM_PAINT. The area is
// ignored.
BOOL InvalidateRect(HWND window, const RECT*, BOOL) {
    WindowObject* object = LiveWindow(window);
    if (object == nullptr) return 0;
    object->invalid = true;
    return 1;
}

BOOL GetClientRect(HWND window, RECT* area) {
    if (area == nullptr || LiveWindow(window) == nullptr) return 0;
    int width = 0, height = 0;
    Backend().ClientSize(window, width, height);
    area->left = 0;
    area->top = 0;
    // RECT holds 16-bit values: a width of 40000 becomes 32767 here, where a plain conversion
    // would wrap to -25536.
    area->right = std::int16_t(std::clamp(width, 0, 32767));
    area->bottom = std::int16_t(std::clamp(height, 0, 32767));
    return 1;
}

// The handle is the resource entry itself, so there is nothing to release; an unknown name gives
// nullptr.
HICON LoadIcon(HINSTANCE, const char* name) { return FindIconResource(name); }
