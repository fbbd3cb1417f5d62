// Dialog templates: control ids, kinds and texts as the dialog procedures
// expect them; positions in dialog units.
#include <cstring>

#include "platform/resource_lookup.h"
#include "platform/user.h"
#include "resources/resource_ids.h"

namespace {

// About box: the icon, the version line and OK.
constexpr ControlTemplate aboutControls[] = {
    {IdAboutIcon, ControlKind::Icon, "SURFACE", 70, 8, 20, 20},
    {IdAboutVersion, ControlKind::CentredText, "Version 3.1: September, 1996", 10, 34, 140, 10},
    {IDOK, ControlKind::DefPushButton, "OK", 55, 52, 50, 14},
};
// The icon control's text, "SURFACE", is the name FindIconResource in icon_SURFACE.cpp answers to,
// so a renamed icon needs the new name here too. Icon and OK are centred in the width of 160: 70 +
// 20 + 70 and 55 + 50 + 55.
constexpr DialogTemplate aboutBox{"ABOUTBOX",   "About Tessoral", 40, 30, 160, 74, DialogModalFrame | DialogCloseBox,
                                  aboutControls};

// Progress of a grid generation: labels on the left, figures centred on the right.
constexpr ControlTemplate gridgenControls[] = {
    {IDC_STATIC, ControlKind::LeftText, "Status:", 8, 8, 44, 10},
    {IdGridgenStatus, ControlKind::CentredText, "Presorting Data Points", 54, 8, 124, 10},
    {IDC_STATIC, ControlKind::LeftText, "Grid size: ", 8, 22, 100, 10},
    {IdGridgenXsize, ControlKind::CentredText, "", 110, 22, 28, 10},
    {IDC_STATIC, ControlKind::CentredText, "by", 138, 22, 12, 10},
    {IdGridgenYsize, ControlKind::CentredText, "", 150, 22, 28, 10},
    {IDC_STATIC, ControlKind::LeftText, "Sampling every n'th point:", 8, 34, 100, 10},
    {IdGridgenSample, ControlKind::CentredText, "", 110, 34, 68, 10},
    {IDC_STATIC, ControlKind::LeftText, "Number of data points: ", 8, 46, 100, 10},
    {IdGridgenPoints, ControlKind::CentredText, "", 110, 46, 68, 10},
    {IDC_STATIC, ControlKind::LeftText, "Average scan bandwidth:", 8, 58, 100, 10},
    {IdGridgenBandWidth, ControlKind::CentredText, "", 110, 58, 68, 10},
    {IDC_STATIC, ControlKind::LeftText, "Average search shell:", 8, 70, 100, 10},
    {IdGridgenShell, ControlKind::CentredText, "", 110, 70, 68, 10},
    {IDC_STATIC, ControlKind::LeftText, "%Done:", 8, 82, 100, 10},
    {IdGridgenDone, ControlKind::CentredText, "", 110, 82, 68, 10},
    {IDCANCEL, ControlKind::PushButton, "Cancel", 34, 100, 50, 14},
    {IdGridgenHelp, ControlKind::PushButton, "Help", 102, 100, 50, 14},
};
// The figures start out empty and have ids of their own so that they can be filled while the grid
// is made; the status line already holds its first text. The two sizes and the "by" between them
// abut, 110 to 138 to 150 to 178, which gives them the right edge of the 68 wide figures below.
constexpr DialogTemplate gridgenBox{
    "GRIDGENBOX", "Grid Generation in Progress", 20, 20, 186, 122, DialogVisible | DialogCloseBox, gridgenControls};

// The notice shown while a file is read.
constexpr ControlTemplate readingControls[] = {
    {IdReadingText, ControlKind::CentredText, "Reading input data... ", 10, 10, 110, 10},
};
// This box has no button and no close box, so it offers the user no control to end it.
constexpr DialogTemplate readingData{"READINGDATA", "WAIT", 60, 40, 130, 30, DialogVisible, readingControls};

// The details window: the explanation of a node (or of a point's
// leave-one-out estimate) as lines of text, and Close.
constexpr ControlTemplate detailsControls[] = {
    {IdDetailsText, ControlKind::Edit, "", 6, 6, 388, 232, ControlMultiLine | ControlReadOnly},
    {IDOK, ControlKind::DefPushButton, "Close", 175, 244, 50, 14},
};
// The text is an edit control, read-only and of several lines, 6 units from the left and right
// edges. The Close button carries IDOK, so pressing it reports the same id as an OK button.
constexpr DialogTemplate detailsBox{"NODEDETAILS", "Details",     40, 20, 400, 264, DialogVisible | DialogCloseBox,
                                    detailsControls};

}  // namespace

// These declarations stand outside the unnamed namespace, because inside it they would name
// objects private to this file. A const object is also private to its file by default, which is
// why a definition such as the one in dialog_ROTATE.cpp says extern as well.
extern const DialogTemplate gridCoordinateInfoBox;  // resources/dialog_GRIDCOORDINATEINFO.cpp
extern const DialogTemplate contoursDialog;         // resources/dialog_CONTOURS.cpp
extern const DialogTemplate rotateDialog;           // resources/dialog_ROTATE.cpp
extern const DialogTemplate technicalDialog;        // resources/dialog_TECHNICAL.cpp
extern const DialogTemplate titleDialog;            // resources/dialog_TITLE.cpp
extern const DialogTemplate inputDialog;            // resources/dialog_DATAINPUTOPTIONS.cpp
// The lookup below goes by the name stored in the template, so this one is found as
// "VIEWDATAPOINTOPTIONS", not by its C++ name.
extern const DialogTemplate pointsDialog;           // resources/dialog_VIEWDATAPOINTOPTIONS.cpp
extern const DialogTemplate zratioDialog;           // resources/dialog_ZRATIO.cpp
extern const DialogTemplate gridLinesDialog;        // resources/dialog_NEWGRIDLINES.cpp
extern const DialogTemplate coordinateSystemDialog;  // resources/dialog_COORDINATESYSTEM.cpp

namespace {
// A dialog can be found by name only if it is listed here; a new one in its own file needs a
// declaration above and an entry here.
const DialogTemplate* const dialogs[] = {
    &aboutBox,        &gridgenBox,  &readingData, &gridCoordinateInfoBox, &contoursDialog, &rotateDialog,
    &technicalDialog, &titleDialog, &inputDialog, &pointsDialog,          &zratioDialog,   &gridLinesDialog,
    &coordinateSystemDialog,
    &detailsBox,
};
}  // namespace

// Compares the name with the entries in list order and returns the first match; "TITLE" is found
// at the eighth entry. Case counts, so "title" finds nothing. The result points to static data
// that the caller must not free.
const DialogTemplate* FindDialogResource(const char* name) {
    // strcmp must not be given a null pointer, so this test comes before the loop.
    if (name == nullptr) return nullptr;
    for (const DialogTemplate* dialog : dialogs)
        if (std::strcmp(dialog->name, name) == 0) return dialog;
    return nullptr;
}
