// Grid sizing and the layout of grid lines over the data.
#include <cmath>
#include <cstdint>

#include "base/TESSORAL.h"
#include "base/UTILITYS.h"
#include "model/GRID.h"
#include "model/SCATDATA.h"
#include "model/SURFGRID.h"
#include "model/survey_mode.h"
#include "resources/message_ids.h"

float GridXorigin = 0;
float GridXincrement = 0;
float GridYorigin = 0;
float GridYincrement = 0;
WideGridLines GridLinesWide;

namespace {
std::int16_t GridSizeRatioValue = 4;
}

int GridSizeRatio() { return GridSizeRatioValue; }

int GridSizeRatio(int ratio) {
    const int previous = GridSizeRatioValue;
    if (ratio > 20) {
        NotifyUser(Message::GridSizeRatioOutOfRange);
        ratio = 20;
    } else if (ratio < 1) {
        NotifyUser(Message::GridSizeRatioOutOfRange);
        ratio = 1;
    }
    GridSizeRatioValue = std::int16_t(ratio);
    return previous;
}

bool DefaultGridSize() {
    const double n = double(ScatterData.Size());
    const double r = double(GridSizeRatio());
    const int largest = CurrentSurveyMode().AutomaticGridMax();
    const double root = std::sqrt(n * r);
    int side = root > double(largest) ? largest : int(std::int16_t(root));
    if (side < 10) side = 10;
    if (side > largest) side = largest;
    if (Zgrid.New(side, side)) return true;
    NotifyUser(Message::GridOutOfMemory);
    return false;
}

std::optional<Message> GridLinesFit(float origin, float increment, int count) {
    if (!(increment > 0) || !std::isfinite(increment)) return Message::GridIncrementNotPositive;
    if (!std::isfinite(origin)) return Message::GridLineCountOutOfRange;
    float line = origin;
    for (int i = 1; i < count; ++i) {
        const float next = line + increment;
        // An increment lost in the rounding of a large line puts two lines
        // in one place: in single precision it is no increment at all.
        if (!std::isfinite(next)) return Message::GridLineCountOutOfRange;
        if (!(next > line)) return Message::GridIncrementNotPositive;
        line = next;
    }
    return std::nullopt;
}

float EnclosingIncrement(float origin, float last, int count) {
    float increment = float((double(last) - double(origin)) / double(count - 1));
    auto lastLine = [&] {
        float line = origin;
        for (int i = 1; i < count; ++i) line = line + increment;
        return line;
    };
    // Each step raises every one of the count - 1 additions, so a few steps suffice.
    for (int step = 0; step < 64 && std::isfinite(increment) && increment > 0 && lastLine() < last; ++step)
        increment = std::nextafter(increment, INFINITY);
    return increment;
}

int DefaultxyCoords() {
    const float dx = ScatterData.xMax() - ScatterData.xMin();
    const float dy = ScatterData.yMax() - ScatterData.yMin();
    const int nx = Zgrid.xsize();
    const int ny = Zgrid.ysize();
    float xincrement = nx > 1 ? dx / float(nx - 1) : dx;
    float yincrement = ny > 1 ? dy / float(ny - 1) : dy;
    if (CurrentSurveyMode().large) {
        // The extent of the points themselves, not of their rounded difference.
        xincrement = float((double(ScatterData.xMax()) - double(ScatterData.xMin())) / double(nx > 1 ? nx - 1 : 1));
        yincrement = float((double(ScatterData.yMax()) - double(ScatterData.yMin())) / double(ny > 1 ? ny - 1 : 1));
    }
    // An extent beyond the float range cannot be divided into grid lines
    // either, nor one whose last line, after the additions, would leave it.
    if (dx == 0 || dy == 0 || GridLinesFit(ScatterData.xMin(), xincrement, nx) ||
        GridLinesFit(ScatterData.yMin(), yincrement, ny)) {
        NotifyUser(Message::NoRangeInXorY);
        return 0;
    }
    GridXincrement = xincrement;
    GridYincrement = yincrement;
    GridXorigin = ScatterData.xMin();
    GridLinesWide = WideGridLines();
    GridYorigin = ScatterData.yMin();
    return 1;
}

void FillGridXY() {
    if (CurrentSurveyMode().large) {
        // Each line from the origin and its index in double, rounded once.
        WideGridLines w = GridLinesWide;
        if (!w.given) w = {true, GridXorigin, GridXincrement, GridYorigin, GridYincrement};
        for (int j = 0; j < Zgrid.ysize(); ++j) Zgrid.yset(j, float(w.yorigin + j * w.yincrement));
        for (int i = 0; i < Zgrid.xsize(); ++i) Zgrid.xset(i, float(w.xorigin + i * w.xincrement));
        return;
    }
    // Each line is the previous one plus the spacing, accumulated in float.
    float y = GridYorigin;
    for (int j = 0; j < Zgrid.ysize(); ++j) {
        Zgrid.yset(j, y);
        y = y + GridYincrement;
    }
    float x = GridXorigin;
    for (int i = 0; i < Zgrid.xsize(); ++i) {
        Zgrid.xset(i, x);
        x = x + GridXincrement;
    }
}

void ZapZgrid() {
    const int nx = Zgrid.xsize() < Zgrid.MaximumXY() ? Zgrid.xsize() : Zgrid.MaximumXY();
    const int ny = Zgrid.ysize() < Zgrid.MaximumXY() ? Zgrid.ysize() : Zgrid.MaximumXY();
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) Zgrid.zset(i, j, UndefinedHeight);
}

int SetGridXY(float xorigin, float xincrement, float yorigin, float yincrement, const WideGridLines& wide) {
    std::optional<Message> refused = GridLinesFit(xorigin, xincrement, Zgrid.xsize());
    if (!refused) refused = GridLinesFit(yorigin, yincrement, Zgrid.ysize());
    if (refused) {
        NotifyUser(*refused);
        return 0;
    }
    GridXorigin = xorigin;
    GridXincrement = xincrement;
    GridYorigin = yorigin;
    GridYincrement = yincrement;
    GridLinesWide = wide;
    ZapZgrid();
    FillGridXY();
    return 1;
}
