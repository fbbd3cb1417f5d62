// Label texts of data points and grid corners, the corner labels of the 2d
// map, and the search for the nearest visible grid lines.
#include <cmath>
#include <cstring>
#include <string>

#include "base/TESSORAL.h"
#include "model/survey_mode.h"
#include "model/coordinate_text.h"
#include "model/SCATDATA.h"
#include "model/number_format.h"
#include "model/packed_degrees.h"
#include "views/PAINTCON.h"

namespace {

// x,y of a point or node as shown: the normalization added back, packed
// degrees for NOS data, numbers at precision 3.
std::string Coordinates(double x, double y) {
    double xOffset = 0, yOffset = 0;
    LoadNormalization(xOffset, yOffset);
    if (NOSData) return std::to_string(ConvertDecDeg(x + xOffset)) + "," + std::to_string(ConvertDecDeg(y + yOffset));
    const auto usual = [](double value) { return FormatGeneral(value, 3); };
    const bool large = CurrentSurveyMode().large;
    return ModeCoordinate(large, float(x), xOffset, usual) + "," + ModeCoordinate(large, float(y), yOffset, usual);
}

void LabelGridCorner(HDC& dc, long ix, long iy, UINT alignment, int textDrop = 0) {
    LabelNodeAt(dc, ScaleX(Zgrid.x(int(ix))), ScaleY(Zgrid.y(int(iy))), GridNodeLabel(ix, iy), alignment, textDrop);
}

// How far the top left label's text moves down to start one text line below
// the title, which hangs from the top left corner of the grid area, where
// that label would otherwise be written over it: 0 without a title, or
// where the label already starts below the title's line.
int BelowTheTitle(HDC& dc, int labelY) {
    if (lstrlen(szTitle) == 0) return 0;
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    const int below = ScaleY(ViewBox.ymax) + metrics.tmHeight;
    return below > labelY ? below - labelY : 0;
}

}  // namespace

void LabelNodeAt(HDC& dc, int X, int Y, const std::string& text, UINT alignment, int textDrop) {
    SetTextAlign(dc, alignment);
    TextOut(dc, X, Y + textDrop, text.c_str(), int(text.size()));
    MoveTo(dc, X - 30, Y);
    LineTo(dc, X + 30, Y);
    MoveTo(dc, X, Y - 30);
    LineTo(dc, X, Y + 30);
}

std::string GridNodeLabel(long ix, long iy) {
    std::string text = "(" + Coordinates(Zgrid.x(int(ix)), Zgrid.y(int(iy)));
    const float z = Zgrid.z(int(ix), int(iy));
    if (z >= 0) text += "," + FormatGeneral(double(z) - ScatterData.zAdjust(), 3);
    return text + ")";
}

double NearestGridLines(float x, float y, long& ix, long& iy) {
    const RECT& visible = VisibleRect();
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();
    double bestX = std::fabs(double(Zgrid.x(nx - 1)) - Zgrid.x(0)) * 2;
    ix = 0;
    for (int i = 0; i < nx; ++i) {
        const int X = ScaleX(Zgrid.x(i));
        if (X < visible.left || X > visible.right) continue;
        const double d = std::fabs(double(x) - Zgrid.x(i));
        if (d < bestX) {
            bestX = d;
            ix = i;
        }
    }
    double bestY = std::fabs(double(Zgrid.y(ny - 1)) - Zgrid.y(0)) * 2;
    iy = 0;
    for (int j = 0; j < ny; ++j) {
        const int Y = ScaleY(Zgrid.y(j));
        if (Y < visible.top || Y > visible.bottom) continue;
        const double d = std::fabs(double(y) - Zgrid.y(j));
        if (d < bestY) {
            bestY = d;
            iy = j;
        }
    }
    return bestX * bestX + bestY * bestY;
}

void LabelCorners2d(HDC& dc) {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    GetZoomedUser(xmin, xmax, ymin, ymax);
    long ix = 0, iy = 0;
    NearestGridLines(xmin, ymin, ix, iy);
    LabelGridCorner(dc, ix, iy, TA_BOTTOM | TA_LEFT);
    NearestGridLines(xmin, ymax, ix, iy);
    LabelGridCorner(dc, ix, iy, TA_TOP | TA_LEFT, BelowTheTitle(dc, ScaleY(Zgrid.y(int(iy)))));
    NearestGridLines(xmax, ymin, ix, iy);
    LabelGridCorner(dc, ix, iy, TA_BOTTOM | TA_RIGHT);
    NearestGridLines(xmax, ymax, ix, iy);
    LabelGridCorner(dc, ix, iy, TA_TOP | TA_RIGHT);
    SetTextAlign(dc, 0);
}
