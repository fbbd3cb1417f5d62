// What the window remembers between runs: its place and the coordinate
// system always, the View and Edit settings when asked to (never the title, the grid lines or the
// undefined value, which belong to the data at hand).  A remembered value
// goes through the setter or the dialog's OK that the user would reach, with
// its limits; one the store does not hold leaves the start-up value.
#include <algorithm>
#include <climits>

#include "base/TESSORAL.h"
#include "dialogs/DIALOGBX.h"
#include "files/LOADDATA.h"
#include "gridgen/XPAND.h"
#include "model/GRID.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "shell/TESSORAL.h"
#include "shell/TESSORAL_desktop.h"

namespace {

constexpr const char* RememberName = "Settings/RememberViewAndEdit";

bool Remembering() { return GetProfileInt(RememberName, 0) != 0; }

// The View menu's switches, set through the command's function so that the
// check marks follow.
struct ViewSwitch {
    const char* name;
    DrawingSwitch which;
    std::int16_t ContourOptionsType::*flag;
};
constexpr ViewSwitch ViewSwitches[] = {
    {"View/Contours3d", DrawingSwitch::Contours3d, &ContourOptionsType::Contours3d},
    {"View/TransparentGrid", DrawingSwitch::TransparentGrid, &ContourOptionsType::TransparentGrid},
    {"View/HiddenGrid", DrawingSwitch::HiddenGrid, &ContourOptionsType::HiddenGrid},
    {"View/DataPoints", DrawingSwitch::DataPoints, &ContourOptionsType::DataPoints},
    {"View/CornerCoords", DrawingSwitch::CornerCoords, &ContourOptionsType::CornerCoords},
    {"View/BlackWhite", DrawingSwitch::BlackWhite, &ContourOptionsType::BlackWhite},
    {"View/ContourLabels", DrawingSwitch::ContourLabels, &ContourOptionsType::ContourLabels},
};

// Settings of one number with a getter and a setter that applies its limits.
struct NumberSetting {
    const char* name;
    int (*get)();
    void (*set)(int);
};
const NumberSetting NumberSettings[] = {
    {"Edit/GridSizeRatio", [] { return GridSizeRatio(); }, [](int n) { GridSizeRatio(n); }},
    {"Edit/Sample", [] { return int(XpandSample()); }, [](int n) { XpandSample(std::max(1, n)); }},
    {"Edit/ScanRatio", [] { return XpandScanRatio(); }, [](int n) { XpandScanRatio(n); }},
    {"Edit/DistanceRatio", [] { return XpandDensityRatio(); }, [](int n) { XpandDensityRatio(n); }},
    {"Edit/EdgeFactor", [] { return XpandEdgeFactor(); }, [](int n) { XpandEdgeFactor(n); }},
    {"Edit/KeepEveryNth", [] { return KeepEveryNth(); }, [](int n) { KeepEveryNth(n); }},
    {"Edit/IgnoreZeroZ", [] { return IgnoreZzero(); }, [](int n) { IgnoreZzero(n != 0); }},
    {"Edit/ZRatio", [] { return PaintSurfaceRatio(); }, [](int n) { PaintSurfaceRatio(n); }},
    {"Edit/ContourLines", [] { return int(ShownLevels.NumberOfContours); },
     [](int n) { ShownLevels.NumberOfContours = std::int16_t(std::clamp<int>(n, 1, ContourLevels::MaxContourLines)); }},
    {"Edit/Highlight", [] { return int(ShownLevels.PenHighLite); },
     [](int n) { ShownLevels.PenHighLite = std::int16_t(std::clamp(n, 1, 100)); }},
};

// "View Data Point Options" and "Angle..." as their fields.
struct FieldSetting {
    const char* name;
    bool DataPointFields::*flag;
};
constexpr FieldSetting PointSettings[] = {
    {"Edit/PointMarks", &DataPointFields::marks},      {"Edit/LabelXY", &DataPointFields::labelXY},
    {"Edit/LabelZ", &DataPointFields::labelZ},         {"Edit/LabelComments", &DataPointFields::labelComments},
    {"Edit/ConnectPoints", &DataPointFields::connect},
};

// Settings kept in every run, each a text with its getter and setter.
struct TextSetting {
    const char* name;
    std::string (*get)();
    void (*set)(const std::string&);
};
const TextSetting AlwaysKept[] = {
    {"Gis/CoordinateSystem", [] { return CoordinateSystem(); }, [](const std::string& crs) { CoordinateSystem(crs); }},
};

void KeepViewAndEdit() {
    WriteProfileInt("View/Showing3d", PaintState == PaintState3d);
    for (const ViewSwitch& entry : ViewSwitches) WriteProfileInt(entry.name, DrawingOptions.*entry.flag);
    for (const NumberSetting& entry : NumberSettings) WriteProfileInt(entry.name, entry.get());
    const DataPointFields points = DataPointOptionsFields();
    for (const FieldSetting& entry : PointSettings) WriteProfileInt(entry.name, points.*entry.flag);
    const RotationFields angles = RotationDialogFields();
    WriteProfileInt("Edit/Tilt", int(angles.tilt));
    WriteProfileInt("Edit/Turn", angles.turn);
    WriteProfileInt("Edit/Projection", int(angles.projection));
}

void RestoreViewAndEdit(HWND window) {
    // The switches in the 2d view the window starts in, then the view, as
    // the menu would set them.
    for (const ViewSwitch& entry : ViewSwitches) {
        const int on = GetProfileInt(entry.name, DrawingOptions.*entry.flag);
        if ((on != 0) != (DrawingOptions.*entry.flag != 0)) SetDrawingSwitch(window, entry.which, on != 0);
    }
    if (GetProfileInt("View/Showing3d", 0)) ShowView(window, PaintState3d);
    for (const NumberSetting& entry : NumberSettings) entry.set(GetProfileInt(entry.name, entry.get()));
    DataPointFields points = DataPointOptionsFields();
    for (const FieldSetting& entry : PointSettings) points.*entry.flag = GetProfileInt(entry.name, points.*entry.flag);
    DataPointOptionsOK(nullptr, points);
    RotationFields angles = RotationDialogFields();
    angles.tilt = UINT(std::clamp(GetProfileInt("Edit/Tilt", int(angles.tilt)), 0, 65535));
    angles.turn = std::clamp(GetProfileInt("Edit/Turn", angles.turn), -32768, 32767);
    angles.projection = UINT(std::clamp(GetProfileInt("Edit/Projection", int(angles.projection)), 0, 65535));
    RotationOK(nullptr, angles);
}

}  // namespace

void RememberedWindowPlace(int& x, int& y, int& width, int& height, UINT& style) {
    x = y = width = height = CW_USEDEFAULT;
    const int w = GetProfileInt("Window/Width", 0), h = GetProfileInt("Window/Height", 0);
    if (w <= 0 || h <= 0) return;
    width = w;
    height = h;
    x = GetProfileInt("Window/X", CW_USEDEFAULT);
    y = GetProfileInt("Window/Y", CW_USEDEFAULT);
    if (GetProfileInt("Window/Maximized", 0)) style |= WS_MAXIMIZE;
}

void RememberOnExit(HWND window) {
    WINDOWPLACEMENT place;
    if (GetWindowPlacement(window, &place) && place.width > 0 && place.height > 0) {
        WriteProfileInt("Window/X", place.x);
        WriteProfileInt("Window/Y", place.y);
        WriteProfileInt("Window/Width", place.width);
        WriteProfileInt("Window/Height", place.height);
        WriteProfileInt("Window/Maximized", place.maximized);
    }
    for (const TextSetting& entry : AlwaysKept) WriteProfileString(entry.name, entry.get());
    if (Remembering()) KeepViewAndEdit();
}

void RestoreRemembered(HWND window) {
    for (const TextSetting& entry : AlwaysKept) entry.set(GetProfileString(entry.name, entry.get()));
    const bool remembering = Remembering();
    CheckMenuItem(GetMenu(window), CmdRememberSettings, MF_BYCOMMAND | (remembering ? MF_CHECKED : MF_UNCHECKED));
    if (remembering) RestoreViewAndEdit(window);
}

void RememberSettingsCommand(HWND window) {
    const bool remembering = !Remembering();
    WriteProfileInt(RememberName, remembering);
    CheckMenuItem(GetMenu(window), CmdRememberSettings, MF_BYCOMMAND | (remembering ? MF_CHECKED : MF_UNCHECKED));
}
