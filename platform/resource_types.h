// The shapes of the program's resources: menus, accelerator tables, dialog
// templates and icons.  The tables themselves are data in resources/; the
// window services build menus and dialogs from them.
#pragma once

#include <span>

#include "platform/types.h"

// One item of a drop-down menu.  A separator has no text and id 0.  In a text
// a backspace character ("\b") right-aligns what follows it (the shortcut).
struct MenuItemTemplate {
    UINT id;
    const char* text;  // nullptr for a separator
    bool checked;      // initial check mark
    // Ours: the item opens a submenu (id names it), whose items the
    // program sets as it runs (SetSubmenuItems, platform/menu.h).
    bool submenu = false;
};

// One position of the menu bar: a drop-down menu (popup not empty) or a
// command of its own (popup empty, id set).  A text that starts with "\b"
// is placed at the right end of the bar.
struct MenuBarTemplate {
    const char* text;
    UINT id;
    std::span<const MenuItemTemplate> popup;
};

struct MenuTemplate {
    const char* name;
    std::span<const MenuBarTemplate> bar;
};

// Accelerator flags.  Without AccelVirtualKey the key is a character code
// (a control character such as 3 for Ctrl+C, or "2" together with AccelAlt).
constexpr UINT AccelVirtualKey = 0x01;
constexpr UINT AccelShift = 0x04;
constexpr UINT AccelControl = 0x08;
constexpr UINT AccelAlt = 0x10;

struct AcceleratorTemplate {
    UINT key;
    UINT flags;
    UINT command;
};

struct AcceleratorTableTemplate {
    const char* name;
    std::span<const AcceleratorTemplate> entries;
};

// Dialog controls.  Positions and sizes are in dialog units: a quarter of the
// dialog font's average character width horizontally, an eighth of its
// height vertically.
enum class ControlKind {
    LeftText,     // static text, left aligned
    CentredText,  // static text, centred
    RightText,    // static text, right aligned
    PushButton,
    DefPushButton,  // the button Enter presses
    Edit,           // one-line text field
    CheckBox,       // toggles itself when clicked
    RadioButton,    // checks itself and clears the others of its group when clicked
    GroupBox,       // a frame with a caption
    Icon,           // shows the icon resource named by the text
};

constexpr int IDC_STATIC = -1;  // id of controls the program never addresses

// Control styles.
constexpr UINT ControlGroup = 0x01;      // starts a group of radio buttons
constexpr UINT ControlDisabled = 0x02;   // shown grayed
constexpr UINT ControlMultiLine = 0x04;  // an edit field that wraps its one line of text over several
constexpr UINT ControlReadOnly = 0x08;   // an edit field shown for reading: its lines as set, no typing

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    short x, y, cx, cy;
    UINT style = 0;
};

// Dialog styles.
constexpr UINT DialogVisible = 0x01;     // a modeless dialog shows itself when created
constexpr UINT DialogCloseBox = 0x02;    // the frame offers a close button
constexpr UINT DialogModalFrame = 0x04;  // the frame of a modal box

struct DialogTemplate {
    const char* name;
    const char* caption;
    short x, y, cx, cy;
    UINT style;
    std::span<const ControlTemplate> controls;
};

// An icon is a picture in SVG text, drawn at whatever size is asked.
struct IconResource {
    const char* name;
    const char* svg;
};
