// Contour levels, highlighting, the surface z-ratio and the saved stores.
#include "views/PAINTCON_levels.h"

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/SURFGRID.h"
#include "views/ROTATE.h"

float ContourLines[100] = {};
std::int16_t NumberOfContours = 10;
const std::int16_t MaxContourLines = 100;
std::int16_t PenHighLite = 5;
std::int16_t SurfaceRatio = 60;
float ZRatio = 0.6f;

SaveLineType SavedLines2d;
SaveLineType SavedLines3d;

namespace {
// The z range the even levels spread over, held as a float.
float LevelRange() { return float(double(Zgrid.zmax()) - Zgrid.zmin()); }
}  // namespace

void ContourLinesSet() {
    // Only the range is held as a float; margin and increment stay double,
    // and the running level is accumulated in float.
    const float range = LevelRange();
    if (!(range > 0)) return;  // no range to spread over: levels, count and stores stay
    const double margin = range * 0.1;
    const double increment = (range - margin) / NumberOfContours;
    if (!(increment > 0)) DoAssert("zincrement > 0", "PAINTCON", __LINE__);
    float level = float(Zgrid.zmin() + margin * 0.5);
    const int count = NumberOfContours < MaxContourLines ? NumberOfContours : MaxContourLines;
    for (int k = 0; k < count; ++k) {
        ContourLines[k] = level;
        level = float(level + increment);
    }
    PaintContourReset();
}

void ContourLinesSpread(int count) {
    // A new count on a grid without range would leave entries of an earlier
    // grid among the levels drawn: the count stays with the levels.
    if (!(LevelRange() > 0)) return;
    NumberOfContours = std::int16_t(count);
    ContourLinesSet();
}

void ContourLinesSet(float& start, float& increment, float& end) {
    if (start > end) DoAssert("start <= end", "PAINTCON", __LINE__);
    if (!(increment > 0)) DoAssert("increment > 0.0", "PAINTCON", __LINE__);
    ContourLines[0] = start;
    NumberOfContours = 1;
    while (NumberOfContours < MaxContourLines) {
        const float candidate = ContourLines[NumberOfContours - 1] + increment;
        ContourLines[NumberOfContours] = candidate;
        if (candidate > end + increment * 0.5 || candidate > Zgrid.zmax()) break;
        NumberOfContours += 1;
    }
    PaintContourReset();
}

bool LevelIsHighlighted(int k) { return PenHighLite > 0 && k % PenHighLite == PenHighLite - 1; }

void PaintContourReset() {
    SavedLines2d.Reset();
    SavedLines3d.Reset();
}

void ContourLinesShift(double change) {
    for (int k = 0; k < NumberOfContours && k < MaxContourLines; ++k)
        ContourLines[k] = float(double(ContourLines[k]) + change);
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

void NewGridInstalled(NewGridLevels levels) {
    if (levels == NewGridLevels::Ten || levels == NewGridLevels::TenSpread) NumberOfContours = 10;
    if (levels == NewGridLevels::Spread || levels == NewGridLevels::TenSpread) ContourLinesSet();
    PaintContourReset();
    RotateReset();
}
