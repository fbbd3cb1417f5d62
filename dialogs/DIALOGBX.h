// The settings dialogs, the progress dialog, the reading notice and the About box.
//
// Each settings dialog's OK is a plain function of the values its fields hold
// (integer fields as read, real fields as their text, since reading them is
// one of OK's steps and reports in its order).  The dialog procedures read
// their controls and call these; tessoral-batch calls them with its options.
// `mainWindow` is the window to repaint or to ask for a new grid; a null one
// (the batch tool) is neither repainted nor asked.
#pragma once

#include <cstdint>
#include <string>

#include "model/SCATDATA.h"
#include "platform/dialog.h"
#include "views/PAINTCON_levels.h"

// What OK leaves the dialog as.
enum class DialogOutcome { Close, StayOpen };

// CONTOURS, "Contour Lines ".
struct ContourFields {
    UINT lines = 0;         // 130 "Number of lines:"
    std::string start;      // 134 "Start: " (input z units)
    std::string increment;  // 135 "Increment:"
    std::string end;        // 136 "End: "
    UINT highlight = 0;     // 137 "Highlight every " ... "'th line. "
};
// The fields as the dialog shows `levels` on opening.
ContourFields ContourLinesFields(const ContourLevels& levels);
// Sets `levels` from the fields: a new number of lines spreads that many
// levels over the grid (1 ... 100); otherwise start, increment and end set
// the levels (messages 19, 22 and the conversion message keep the dialog
// open).  Then the highlight (1 ... 100) and a repaint.
DialogOutcome ContourLinesOK(HWND mainWindow, const ContourFields& fields, ContourLevels& levels);

// ROTATE, "3d Rotation Parameters": the angles as the fields read them.
struct RotationFields {
    UINT tilt = 0;        // 103 "Angle Above Grid", unsigned 16-bit
    int turn = 0;         // 104 "Angle About Grid", signed 16-bit
    UINT projection = 0;  // 106 "Perspective Projection", unsigned 16-bit
};
RotationFields RotationDialogFields();
void RotationOK(HWND mainWindow, const RotationFields& fields);

// TECHNICAL, "Grid Generation Options ".
struct GenerationOptionsFields {
    UINT gridSizeRatio = 0;     // 115
    UINT sample = 0;            // 157
    UINT scanRatio = 0;         // 116
    UINT densityRatio = 0;      // 120
    UINT edgeFactor = 0;        // 152
    bool undefinedSet = false;  // 155 "Set undefined grid loc'n to:"
    std::string undefinedZ;     // 156, input z units
};
// What the dialog remembers from its opening.
struct GenerationOptionsOpened {
    std::int16_t UndefWasSet = 0;  // a value for undefined nodes was in force
    double shownUndefined = 0;     // field 156 as read back at opening
};
// The fields on opening and, in `opened`, what OK compares them with.
GenerationOptionsFields GenerationOptionsDialogFields(GenerationOptionsOpened& opened);
// Told of a height shift that costs the heights digits (it is made all the same).
using ZShiftNotice = void (*)(float shift, const ZShiftEffect& effect);
// Applies the fields in the dialog's order; a changed setting that needs a
// new grid asks the main window for one (command 7).  A grid size ratio
// outside 1 ... 20 gives message 21 and keeps the dialog open with the other
// settings already in force (and no new grid asked for).  An undefined
// height whose shift would carry a height, or itself, beyond the float range
// is refused with the conversion message and changes nothing.
DialogOutcome GenerationOptionsOK(HWND mainWindow, const GenerationOptionsFields& fields,
                                  const GenerationOptionsOpened& opened, ZShiftNotice notice = nullptr);

// TITLE, "Enter new title": the map title (at most 254 characters are kept).
void TitleOK(const std::string& title);

// DATAINPUTOPTIONS, "Data Input Options ": settings of the next input.
struct DataInputFields {
    bool ignoreZeroZ = false;  // 250
    UINT keepEveryNth = 1;     // 251
};
DataInputFields DataInputOptionsFields();
void DataInputOptionsOK(const DataInputFields& fields);

// VIEWDATAPOINTOPTIONS, "View Data Point Options": what is drawn at points.
struct DataPointFields {
    bool marks = false;          // 501 PointMarks
    bool labelXY = false;        // 502 LabelXY
    bool labelZ = false;         // 503 LabelZ
    bool labelComments = false;  // 504 LabelComments
    bool connect = false;        // 506 ConnectPoints
};
DataPointFields DataPointOptionsFields();
// Repaints only when a switch changed.
void DataPointOptionsOK(HWND mainWindow, const DataPointFields& fields);

// ZRATIO, "Change Surface Z-Ratio": the 3d surface's z-ratio in percent.
void ZRatioOK(HWND mainWindow, UINT ratio);

// The progress dialog's finish, which ends every generation: fresh views and
// levels over the grid as it now is, the menus back, the dialog (when there
// is one) gone, DoGenerateGrid 0 and the grid trimmed to what it stores.
void FinishGeneration(HWND mainWindow, HWND progressDialog);

// Dialog procedures.
BOOL CONTOURSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ROTATEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TECHNICALDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL TITLEDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL DATAINPUTOPTIONSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL VIEWDATAPOINTOPTIONSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
BOOL ZRATIODLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// GRIDGENBOX: figures of the running generation, Cancel and Help; its
// finish (Cancel, close request, or a tick after the end) ends the generation.
BOOL GRIDGENDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// READINGDATA: the notice shown while a file is read.
BOOL READINGDATADLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// ABOUTBOX: OK or Cancel closes it.
BOOL ABOUTDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// GRIDCOORDINATEINFO: what the last right click found.  Command 210 clears
// it ("Searching..."), command 206 fills it from GetxyInfo; OK stores a
// changed "do not use" flag and comment of the point shown.  Modeless; it
// clears hGridLocationDlgBox when it goes.
BOOL GRIDCOORDINATEINFODLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// NODEDETAILS: the details window; Close or a close request ends it.
BOOL NODEDETAILSDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// Shows `text` in the details window, which opens (owned by `mainWindow`)
// when it is not open; returns it.
HWND ShowDetails(HWND mainWindow, const std::string& text);

// The point information dialog's fields: the cleared state, and the result
// of the last lookup (a data point, a grid location, or nothing), with the
// closest of the contour `levels`.  For a data point that took part in
// generation they show its residual and its cross-validation residual
// ("none" where the grid or the other points give no height, "not used" for
// a point that took no part); "Details..." shows the explanation of the grid
// location, or of the point's leave-one-out estimate, in the details window.
void ClearPointInformation(HWND dlg);
void ShowPointInformation(HWND dlg, const ContourLevels& levels);

// What OK of the point information dialog does with what its fields hold:
// for data point `selectedPoint` (-1: a grid location or nothing, which
// changes nothing), bit 0 of its flags follows `doNotUse`, and `comment`
// replaces its comment when it differs from `commentBaseline`.  A changed
// flag asks the main window for a regeneration (command 7), a changed
// comment for a repaint when comments are drawn.
struct PointInformationChanges {
    bool flagChanged = false;
    bool commentChanged = false;
};
PointInformationChanges PointInformationOK(HWND mainWindow, long selectedPoint, bool doNotUse, const char* comment,
                                           const char* commentBaseline);

// COORDINATESYSTEM, "Coordinate System": the window's coordinate system
// (CoordinateSystem).  OK takes the text without blanks around it; a text
// GDAL does not read as a coordinate system is refused with its message and
// the dialog stays open; an empty one means none and needs no GDAL.
DialogOutcome CoordinateSystemOK(const std::string& text);
BOOL COORDINATESYSTEMDLGPROC(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
