// The TESSORAL menu and accelerator table.  Texts are exact, blanks included;
// "\b" right-aligns the shortcut that follows it.  The initial check marks
// agree with the program's initial state.
#include <cstring>

#include "platform/message.h"
#include "platform/resource_lookup.h"
#include "resources/resource_ids.h"

namespace {

// Describes the main menu and its keyboard shortcuts as constant tables and returns them by name.
// Item arrays form the drop-down menus, the menu bar refers to those arrays, and the menu template
// names the bar; the shortcuts form a table of their own. Both lead to the same command numbers
// from resource_ids.h, so a menu item and its key trigger the same command. The entry below, with
// no text and command 0, divides groups of items.
constexpr MenuItemTemplate Separator{0, nullptr, false};

// Automatic generation starts out checked. The recent files entry alone sets the fourth field, as
// it stands for a submenu and not for a plain command.
constexpr MenuItemTemplate fileMenu[] = {
    {CmdInputMetric, "Input metric data points...", false},
    {CmdInputNOS, "Input NOS data points...", false},
    {CmdInputDCA, "Input DCA data points...", false},
    {CmdLoadTestData, "Load test data ", false},
    Separator,
    {CmdSaveGrid, "Save grid to a file... ", false},
    {CmdLoadGrid, "Load grid from file.... ", false},
    Separator,
    {CmdSaveXYZ, "Save grid as x,y,z triplets...", false},
    {CmdSaveERMapper, "Save grid in ER Mapper format...", false},
    Separator,
    {CmdOutputDXF, "Generate a DXF file...", false},
    {CmdSaveGisContours, "Save contours for GIS...", false},
    {CmdSaveGeoTiff, "Save grid as GeoTIFF...", false},
    Separator,
    {CmdGenerateGrid, "Generate grid now", false},
    {CmdAutoGenerate, "... generate grid automatically. ", true},
    Separator,
    {CmdPrint, "Print... ", false},
    Separator,
    {CmdRecentFiles, "Recent files", false, true},
    Separator,
    {CmdExit, "Exit", false},
};

// The 2d view and the hidden surface grid start out checked, their counterparts, 3d and
// transparent grid, unchecked.
constexpr MenuItemTemplate viewMenu[] = {
    {CmdView2d, "2d Contours\bAlt+2", true},
    {CmdView3d, "3d Surface\bAlt+3", false},
    Separator,
    {CmdContours3d, "... with contours", false},
    {CmdTransparentGrid, "... with transparent grid", false},
    {CmdHiddenGrid, "... with hidden surface grid. ", true},
    {CmdDataPoints, "... with data points", false},
    {CmdCornerCoords, "... with corner coordinates", false},
    {CmdContourLabels, "... with contour labels", false},
    Separator,
    {CmdBlackWhite, "black and white display ", false},
};

// The shortcut in an item's text is just a label; the key itself works through the accelerator
// table.
constexpr MenuItemTemplate editMenu[] = {
    {CmdCopy, "Copy to clipboard\bCtrl+C", false},
    {CmdTitle, "Title... ", false},
    {CmdContourIntervals, "Contour Intervals...", false},
    {CmdAngle, "Angle...", false},
    {CmdGridLines, "Grid Line Coordinates...", false},
    {CmdGenerationOptions, "Grid Generation Options...", false},
    {CmdInputOptions, "Data Input Options... ", false},
    {CmdDataPointOptions, "View Data Point Options...", false},
    {CmdZRatio, "Surface z-ratio... ", false},
    {CmdCoordinateSystem, "Coordinate System...", false},
    Separator,
    {CmdRememberSettings, "Remember View and Edit settings", false},
};

// All four keys need their entry in the accelerator table to agree with the letter shown.
constexpr MenuItemTemplate zoomMenu[] = {
    {CmdUnzoom, "Unzoom\bCtrl+U", false},
    {CmdFreezeZoom, "Freeze zoom level (Pan)\bCtrl+F", false},
    {CmdPreviousZoom, "Previous zoom\bCtrl+P", false},
    {CmdNegativeZoom, "Negative zoom\bCtrl+N", false},
};

// The order must agree with the MenuPosition constants, File 0 to Zoom 3. Menus that open have
// command 0, while About and Help have no items and carry a command of their own.
constexpr MenuBarTemplate menuBar[] = {
    {"File...", 0, fileMenu}, {"View...", 0, viewMenu}, {"Edit...", 0, editMenu},
    {"Zoom...", 0, zoomMenu}, {"About", CmdAbout, {}},  {"\bHelp", CmdHelp, {}},
};

constexpr MenuTemplate tessoralMenu{"TESSORAL", menuBar};

// Ctrl+letters arrive as control characters, Alt+digits as the digit with
// Alt, F1 as the virtual key.
constexpr AcceleratorTemplate accelerators[] = {
    {3, 0, CmdCopy},    {'2', AccelAlt, CmdView2d}, {'3', AccelAlt, CmdView3d}, {VK_F1, AccelVirtualKey, CmdHelp},
    {21, 0, CmdUnzoom}, {6, 0, CmdFreezeZoom},      {16, 0, CmdPreviousZoom},   {14, 0, CmdNegativeZoom},
};

// A Ctrl+letter key is the letter's place in the alphabet: U is the 21st, so Ctrl+U is 21, and C
// is 3.
constexpr AcceleratorTableTemplate tessoralAccelerators{"TESSORAL", accelerators};

}  // namespace

// Returns the menu for the exact name "TESSORAL" and null for a null or different name.
const MenuTemplate* FindMenuResource(const char* name) {
    return name && std::strcmp(name, tessoralMenu.name) == 0 ? &tessoralMenu : nullptr;
}

// The accelerators share the menu's name, so the same string finds both, each through its own
// function.
const AcceleratorTableTemplate* FindAcceleratorResource(const char* name) {
    return name && std::strcmp(name, tessoralAccelerators.name) == 0 ? &tessoralAccelerators : nullptr;
}
