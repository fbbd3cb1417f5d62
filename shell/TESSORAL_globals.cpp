// Definitions of the program's global state, with its start-up values.
#include "gridgen/XPAND.h"
#include "shell/TESSORAL.h"
#include "views/PAINTCON_levels.h"

// State that the painting, mouse, reading and settings code shares directly. The program starts
// without a grid: GridGeneratedOK at 0 makes the window paint white.
ScatData ScatterData;
SurfaceGrid Zgrid(2, 2);
XpandRun RunningGeneration;
ContourOptionsType DrawingOptions;
ContourOptionsType OldOptions{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
ContourLevels ShownLevels;
std::int16_t PaintState = PaintState2d;
std::int16_t DoGenerateGrid = 0;
std::int16_t GridGeneratedOK = 0;
std::int16_t NOSData = 0;
std::int16_t Zooming = 0;
// The sign gives the direction and the size tells whether zooming is frozen: 2 or -2 zooms, 1 or
// -1 only recentres.
std::int16_t ZoomFactor = 2;
std::int16_t AutoGenerate = 1;
char szTitle[256] = "";
char FileName[FilePathSize] = "";
POINT ZoomPoint;
POINT InfoPoint;
float Turn = 35.0f;
float Tilt = 35.0f;
float Aspect = 0.0f;
float Projection = 5.0f;
std::int32_t PointLimit = 0;
HINSTANCE hInst = nullptr;
HACCEL hAccel = nullptr;
HWND hMainWindow = nullptr;
HWND hGridgenDlgBox = nullptr;
HWND hReadingDataDlgBox = nullptr;
HWND hGridLocationDlgBox = nullptr;
