// The program's global state: one instance of each, for the whole run.
#pragma once

#include <cstdint>

#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "platform/menu.h"
#include "platform/message.h"
#include "platform/types.h"
#include "platform/window.h"
#include "views/drawing_options.h"

constexpr std::int16_t PaintState2d = 18;  // the ids of the two View menu items
constexpr std::int16_t PaintState3d = 17;

extern ScatData ScatterData;
extern SurfaceGrid Zgrid;
extern ContourOptionsType OldOptions;
extern std::int16_t PaintState;
extern std::int16_t DoGenerateGrid;
extern std::int16_t GridGeneratedOK;
extern std::int16_t NOSData;
extern std::int16_t Zooming;
extern std::int16_t ZoomFactor;
extern std::int16_t AutoGenerate;
extern char szTitle[256];
extern char FileName[256];
extern POINT ZoomPoint;
extern POINT InfoPoint;
extern float Turn;
extern float Tilt;
extern float Aspect;
extern float Projection;
extern std::int32_t PointLimit;
extern HINSTANCE hInst;
extern HACCEL hAccel;
extern HWND hMainWindow;
extern HWND hGridgenDlgBox;
extern HWND hReadingDataDlgBox;
extern HWND hGridLocationDlgBox;

// Points, grid, levels, title and normalization back to the empty state.
void SetStartupState(HWND& hwnd);
// PointLimit from the store's maximum, and the bare program name as title.
void ResetTitleAndLimit(HWND& hwnd);
// "Tessoral - " + name + the visible range (2d) or the angles (3d).
void SetSurfaceTitle(HWND& hwnd, const char* name);
// The built-in ten-point data set; returns what InitializeGrid returns.
short LoadTestData(HWND& hwnd);

// Program entry: registers the class, creates and shows the main window and
// runs the message loop; returns the exit code of the quit message.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, const char* lpCmdLine, int nCmdShow);
// The steps of WinMain before its loop; returns the main window.
HWND CreateMainWindow(HINSTANCE hInstance, HINSTANCE hPrevInstance, int nCmdShow);
// One pass of the message loop: handles one message, or steps the running
// generation by one node, or waits for a message.  Returns 0 (exit code in
// exitCode) once the quit message has been taken.
int MessageLoopPass(int& exitCode);
// The main window procedure.
LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The WM_COMMAND handling of the main window.
void MainWindowCommand(HWND hwnd, UINT id);
// The Edit menu's dialog commands; false for any other command.
bool EditMenuCommand(HWND hwnd, UINT id);
// Starts a generation over the current grid lines (commands 14 and 7).
void StartGeneration(HWND hwnd);
// Toggles a flag that has a menu check mark.
void FlipOption(HWND hwnd, HMENU menu, std::int16_t& option, unsigned id);
