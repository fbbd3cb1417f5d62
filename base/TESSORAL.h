// The program's shared state and the calls that lower modules make up the
// layers.  The shell owns this state (one instance of each, for the whole
// run); it is declared here, below the model, so that every module can reach
// it while every include points down.  The point store, the grid and the
// running generation are declared with their types (ScatterData in
// model/SCATDATA.h, Zgrid in model/SURFGRID.h, RunningGeneration in
// gridgen/XPAND.h).
#pragma once

#include <cstdint>
#include <string>

#include "base/file_path.h"
#include "platform/message.h"
#include "platform/types.h"

constexpr std::int16_t PaintState2d = 18;  // the ids of the two View menu items
constexpr std::int16_t PaintState3d = 17;

extern std::int16_t PaintState;
extern std::int16_t DoGenerateGrid;
extern std::int16_t GridGeneratedOK;
extern std::int16_t NOSData;
extern std::int16_t Zooming;
extern std::int16_t ZoomFactor;
extern std::int16_t AutoGenerate;
extern char szTitle[256];
extern char FileName[FilePathSize];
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

// The coordinate system of the GeoTIFF and the GIS contours written from the
// window: an EPSG code, a PROJ string or WKT, as GDAL reads it; empty for
// none (the start-up value).  The setter stores the text as given and
// returns the one in force before.
const std::string& CoordinateSystem();
std::string CoordinateSystem(const std::string& crs);

// Calls up the layers.  The readers and the grid set-up end their work with
// these; each is defined in the folder named, above the callers.

// Points, grid, levels, title and normalization back to the empty state (shell/).
void SetStartupState(HWND& hwnd);
// PointLimit from the store's maximum, and the bare program name as title (shell/).
void ResetTitleAndLimit(HWND& hwnd);
// "Tessoral - " + name + the visible range (2d) or the angles (3d) (shell/).
void SetSurfaceTitle(HWND& hwnd, const char* name);

// What becomes of the contour levels when a new grid is installed.
enum class NewGridLevels {
    Kept,       // as they are
    Ten,        // ten levels, their values kept until they are next spread (a data load)
    Spread,     // spread evenly over the new grid's range (a generation, new grid lines)
    TenSpread,  // ten levels spread over the new grid's range (a grid file load)
};
// Zgrid holds a new grid (laid out, loaded or generated): the window's
// contour levels change as `levels` says, then the views drop what they keep
// of the previous grid, the saved lines and the projected nodes (shell/).
void NewGridInstalled(NewGridLevels levels);
