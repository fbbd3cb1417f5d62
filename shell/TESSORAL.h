// The shell: program entry, main loop, window procedure and commands.  The
// shared state it owns is declared in base/TESSORAL.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/types.h"
#include "platform/window.h"
#include "views/PAINTCON_levels.h"
#include "views/PAINTCON_options.h"

extern ContourOptionsType OldOptions;

// What reading a file replaces, set aside while it is read: the points, the
// grid and its lines, the undefined value, the contour levels, the titles,
// the file name and whether a grid is shown.  A read that fails puts it all
// back (Restore), so that the window shows what it showed before, or the
// empty window at start-up; otherwise it is dropped with the object.
class KeptDataSet {
public:
    explicit KeptDataSet(HWND window);
    ~KeptDataSet();
    KeptDataSet(const KeptDataSet&) = delete;
    KeptDataSet& operator=(const KeptDataSet&) = delete;
    void Restore();

private:
    HWND window;
    std::unique_ptr<ScatData> points;
    std::unique_ptr<SurfaceGrid> grid;
    double xNorm, yNorm;
    std::int16_t nos, generated;
    float gridLines[4];
    float undefined;
    ContourLevels levels;
    std::string title, windowTitle, fileName;
};

// The built-in ten-point data set; returns what InitializeGrid returns.
short LoadTestData(HWND& hwnd);

// Program entry: registers the class, creates and shows the main window and
// runs the message loop; returns the exit code of the quit message.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, const char* lpCmdLine, int nCmdShow);
// The steps of WinMain before its loop; returns the main window.
HWND CreateMainWindow(HINSTANCE hInstance, HINSTANCE hPrevInstance, int nCmdShow);
// One pass of the message loop: handles one message, or steps the running
// generation (GenerationIdleStep), or waits for a message.  Returns 0 (exit code in
// exitCode) once the quit message has been taken.
int MessageLoopPass(int& exitCode);
// The main window procedure.
LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_COMMAND handling of the main window.
void MainWindowCommand(HWND hwnd, UINT id);
// The Edit menu's dialog commands; false for any other command.
bool EditMenuCommand(HWND hwnd, UINT id);
// The File menu's grid commands (12, 13, 131, 132, 6, the GIS contours and
// the GeoTIFF); false for any other id.
bool FileMenuCommand(HWND hwnd, UINT id);
// The View menu's commands (17, 18, 21, 22, 25, 26, 29, 33, and our labels); false for any other id.
bool ViewCommand(HWND hwnd, UINT id);
// Starts a generation over the current grid lines (commands 14 and 7).
void StartGeneration(HWND hwnd);
// The two halves of a start that need no window: the checks (zoom off, a
// running generation ended, message 9 with fewer than 3 points; 0 when the
// generation may not start), and the presort that makes RunningGeneration
// and sets DoGenerateGrid (`observer`, when given, is told its progress).
int GenerationMayStart();
void PresortForGeneration(ProgressCallback observer = nullptr);
// One idle step of the running generation: one node on one thread; on
// several, a block of nodes sized so that a step takes about 10 ms.
// Returns what XpandPoint would: 1 while nodes remain.
int GenerationIdleStep();
// Toggles a flag that has a menu check mark.
void FlipOption(HWND hwnd, HMENU menu, std::int16_t& option, unsigned id);

// The mouse on the main window: a left click zooms (or pans) around the
// clicked point, a right click asks what lies under it.  Both are passed to
// the default handling while a grid is generated or when there is none.
LRESULT OnLeftButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
LRESULT OnRightButtonDown(HWND hwnd, WPARAM wParam, LPARAM lParam);
// The Zoom menu (commands 53, 52, 54, 55) and the lookup command 70; false
// for any other command.
bool ZoomOrLookupCommand(HWND hwnd, UINT id);
