// Contour levels, highlighting, the surface z-ratio and the saved stores.
#include "views/PAINTCON_levels.h"

#include <algorithm>

#include "base/UTILITYS.h"
#include "model/SURFGRID.h"
#include "views/PAINTCON_contour_labels.h"
#include "views/PAINTCON_zoomed_contours.h"
#include "views/ROTATE.h"

std::int16_t SurfaceRatio = 60;
float ZRatio = 0.6f;

SaveLineType SavedLines2d;
SaveLineType SavedLines3d;

namespace {
// The z range the even levels spread over, held as a float.
float LevelRange() { return float(double(Zgrid.zmax()) - Zgrid.zmin()); }
}  // namespace

void ContourLinesSet(ContourLevels& levels) {
    // Only the range is held as a float; margin and increment stay double,
    // and the running level is accumulated in float.
    const float range = LevelRange();
    if (!(range > 0)) return;  // no range to spread over: levels, count and stores stay
    const double margin = range * 0.1;
    const double increment = (range - margin) / levels.NumberOfContours;
    if (!(increment > 0)) DoAssert("zincrement > 0", "PAINTCON", __LINE__);
    float level = float(Zgrid.zmin() + margin * 0.5);
    const int count = std::min<int>(levels.NumberOfContours, ContourLevels::MaxContourLines);
    for (int k = 0; k < count; ++k) {
        levels.ContourLines[k] = level;
        level = float(level + increment);
    }
    PaintContourReset();
}

void ContourLinesSpread(ContourLevels& levels, int count) {
    // A new count on a grid without range would leave entries of an earlier
    // grid among the levels drawn: the count stays with the levels.
    if (!(LevelRange() > 0)) return;
    levels.NumberOfContours = std::int16_t(count);
    ContourLinesSet(levels);
}

void ContourLinesSet(ContourLevels& levels, float& start, float& increment, float& end) {
    if (start > end) DoAssert("start <= end", "PAINTCON", __LINE__);
    if (!(increment > 0)) DoAssert("increment > 0.0", "PAINTCON", __LINE__);
    float* lines = levels.ContourLines;
    std::int16_t& count = levels.NumberOfContours;
    lines[0] = start;
    count = 1;
    while (count < ContourLevels::MaxContourLines) {
        const float candidate = lines[count - 1] + increment;
        lines[count] = candidate;
        if (candidate > end + increment * 0.5 || candidate > Zgrid.zmax()) break;
        count += 1;
    }
    PaintContourReset();
}

void PaintContourReset() {
    SavedLines2d.Reset();
    SavedLevels2d.clear();
    ResetZoomedContours();
    SavedLines3d.Reset();
}

void ContourLinesShift(ContourLevels& levels, double change) {
    for (int k = 0; k < levels.NumberOfContours && k < ContourLevels::MaxContourLines; ++k)
        levels.ContourLines[k] = float(double(levels.ContourLines[k]) + change);
}

int PaintSurfaceRatio() { return SurfaceRatio; }

int PaintSurfaceRatio(int percent) {
    const int previous = SurfaceRatio;
    SurfaceRatio = std::int16_t(percent < 0 ? 0 : percent > 200 ? 200 : percent);
    ZRatio = float(SurfaceRatio * 0.01);
    RotateReset();
    SavedLines3d.Reset();
    return previous;
}
