// The menu commands as plain functions of what the user chose: the window's
// commands prompt (or open their dialog), then call these, and tessoral-batch
// calls them with its command line.
//
// `window` is the main window: it shows the "Reading input data... " notice
// while a file is read, is repainted, and is asked for the automatic
// generation (command 7) after a point input.  A null one (the batch tool)
// gets none of these; the batch tool generates when its settings are in force.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/types.h"

// "A grid is required" (commands 13, 131, 132, 6 and 41): true when a grid
// has been generated, else the message GridNotGenerated and false.
bool RequireGrid();

// The three point readers (commands 11, 9 and 4), and our CSV reader.
enum class PointFormat { Metric, Nos, Dca, Csv };

// Reads the points of `path` in `format`: it becomes FileName, and on
// success the grid laid over them waits for its generation (GridGeneratedOK
// 0).  Returns 1 when points were read; 0 when the read failed, with the
// points, the grid, the levels, the titles and the file name shown before
// put back.
int ReadPointFile(HWND& window, PointFormat format, const char* path);
// Command 15: the built-in data set, named "Internal test data", with the
// zoom off and the grid waiting for its generation.
void LoadTestDataSet(HWND& window);
// Command 12 once the file is chosen: the grid file `path` into Zgrid,
// generated as it is (GridGeneratedOK 1); no generation follows.  Returns 1
// when loaded; 0 when refused, with what was shown before put back.
int LoadGridFile(HWND& window, const char* path);

// What a file holds, for opening it by name (ours: the command line, a
// drop, the recent files).
enum class FileKind { Metric, Nos, Dca, Csv, Grid };
// By the extension: .grd a grid file, .nos NOS, .dca DCA, .csv CSV (in any
// letter case), anything else metric points.
FileKind KindOfFile(const char* path);
// "metric", "nos", "dca", "csv" or "grid"; and back (false for another name).
const char* KindName(FileKind kind);
bool KindNamed(const std::string& name, FileKind& kind);
// Reads the points of `path` (ReadPointFile) or loads the grid file
// (LoadGridFile); what was read becomes the newest recent file.
int OpenFileOfKind(HWND& window, FileKind kind, const char* path);

// Commands 18 and 17: shows the 2d map or the 3d surface (PaintState2d,
// PaintState3d): the zoom ends, the check mark moves, the window repaints;
// nothing when that view already shows.
void ShowView(HWND window, std::int16_t view);

// The drawing switches of the View menu (commands 21, 25, 29, 33, 22, 26).
enum class DrawingSwitch {
    Contours3d,
    DataPoints,
    BlackWhite,
    CornerCoords,
    HiddenGrid,
    TransparentGrid,
    ContourLabels  // ours: the 2d map repaints with it, the 3d surface never shows it
};
// Turns a switch on or off as its command does: the check mark follows, one
// grid style turned on turns the other off, the window repaints by the
// command's rule, and the corner coordinates turned on over the 3d hidden
// surface give their note instead.  The commands pass the opposite of the
// switch's state.
void SetDrawingSwitch(HWND window, DrawingSwitch which, bool on);

// The Edit menu's dialogs that need something done around them; `dialog`
// is the dialog's part (the modal dialog in the window, its OK with the
// given fields in the batch tool).
// Command 41: false without a grid (RequireGrid); else the dialog, then the
// contour lines traced again for the levels it leaves.
bool ContourIntervalsCommand(const std::function<void()>& dialog);
// Command 42: the dialog, then the 3d grid projected again for its angles.
void RotationCommand(const std::function<void()>& dialog);
