/*
 * Traces the contours of the visible cells again in finer units and draws them through a matching
 * window. A caller takes the factor from ZoomedContourFactor and passes it to DrawZoomedContours,
 * which copies the cells into a grid of their own, traces them into ZoomedContours and replays
 * that store, or reuses it while rectangle and factor are unchanged. Grid lines drawn between
 * ApplyZoomedWindow and SetCurrentWin use ZoomedX and ZoomedY, which round as the contour points
 * do, so both agree. WindowPort itself is left alone throughout.
 */
#include "views/PAINTCON_zoomed_contours.h"

#include <algorithm>
#include <cmath>

#include "contour/CONTOUR.h"
#include "model/SURFGRID.h"
#include "model/survey_mode.h"
#include "views/PAINTCON_mapping.h"
#include "views/PAINTCON_sink.h"
#include "views/saturate16.h"

ZoomedContourStore ZoomedContours;

namespace {

// Every finer value (points, window, visible area) stays within this.
constexpr long double FineReach = 30000;


// The first of `count` ascending lines at or beyond `value`; count when none.
template <class Line>
int FirstAtOrBeyond(int count, float value, Line line) {
    int low = 0, high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (line(middle) < value) low = middle + 1;
        else high = middle;
    }
    return low;
}

CellRange VisibleCells(const RECT& visible) {
    const int nx = Zgrid.xsize(), ny = Zgrid.ysize();
    const auto x = [](int i) { return Zgrid.x(i); };
    const auto y = [](int j) { return Zgrid.y(j); };
    CellRange cells;
    cells.i0 = std::max(0, FirstAtOrBeyond(nx, unScaleX(visible.left), x) - 2);
    cells.i1 = std::min(nx - 1, FirstAtOrBeyond(nx, unScaleX(visible.right), x) + 1);
    // Logical y grows downwards, so the bottom edge gives the lowest user y and the first row.
    cells.j0 = std::max(0, FirstAtOrBeyond(ny, unScaleY(visible.bottom), y) - 2);
    cells.j1 = std::min(ny - 1, FirstAtOrBeyond(ny, unScaleY(visible.top), y) + 1);
    return cells;
}

// How far from the visible corner, in view units, the cells, the visible
// area and the window reach: the finer units are this times the factor.
long double Reach(const RECT& visible, const CellRange& cells) {
    const PORT& window = WindowPort();
    const long double values[] = {
        LogicalX(Zgrid.x(cells.i0)) - visible.left, LogicalX(Zgrid.x(cells.i1)) - visible.left,
        LogicalY(Zgrid.y(cells.j0)) - visible.top,  LogicalY(Zgrid.y(cells.j1)) - visible.top,
        (long double)visible.right - visible.left,  (long double)visible.bottom - visible.top,
        (long double)window.xExtent,                (long double)window.yExtent,
        (long double)window.xOrigin - visible.left, (long double)window.yOrigin - visible.top,
    };
    long double reach = 0;
    for (const long double value : values) {
        // FineReach as the reach makes the first doubling in FactorFor fail, which leaves the
        // factor at 1.
        if (!std::isfinite(value)) return FineReach;  // no factor fits
        reach = std::max(reach, std::fabs(value));
    }
    return reach;
}

// The zoom (the whole picture over the window shown) rounded down to a power
// of two, as far as the finer units stay within FineReach.
int FactorFor(const RECT& visible, const CellRange& cells) {
    const long width = long(visible.right) - visible.left, height = long(visible.bottom) - visible.top;
    const PORT& window = WindowPort();
    if (width <= 0 || height <= 0 || window.xExtent <= 0 || Zgrid.xsize() < 2 || Zgrid.ysize() < 2) return 1;
    const long picture = WholePictureWindow().xExtent;
    const long double reach = Reach(visible, cells);
    // Both limits are tested on the doubled factor before it is taken. With a picture 6800 wide, a
    // window 1700 wide and a reach of 5000, 2 and 4 pass (1700 * 4 = 6800, 5000 * 4 = 20000) and 8
    // does not. A reach of 10000 would stop at 2, as 40000 exceeds FineReach.
    int factor = 1;
    while (long(window.xExtent) * factor * 2 <= picture && reach * factor * 2 <= FineReach) factor *= 2;
    return factor;
}

// The map's points in the finer units.
class ZoomedLineSink final : public LineSink {
public:
    ZoomedLineSink(SaveLineType& store, const RECT& visible, int factor)
        : store(store), left(visible.left), top(visible.top), factor(factor) {}
    void SetPen(int code) { pen = code; }
    void DoLineTo(float x, float y, int draw) override {
        store.SetNext(Fine(LogicalX(x), left), Fine(LogicalY(y), top), static_cast<unsigned char>(draw == 0 ? 0 : pen));
    }

private:
    int Fine(long double logical, int corner) const {
        // Points left of or above the corner are negative, and floor keeps rounding them the same
        // way as the others: -1.2 becomes -2, where a cast alone would give -1.
        return Saturate16(long(std::floor((logical - corner) * factor)));
    }
    SaveLineType& store;
    int left, top, factor;
    int pen = 1;
};

// The visible cells copied out of Zgrid and traced; false without memory for them.
bool Trace(const ContourLevels& levels, const RECT& visible, int factor) {
    // Resetting first sets the factor to 0, so if New fails below, Holds cannot take the emptied
    // store for a finished trace.
    ResetZoomedContours();
    const CellRange cells = VisibleCells(visible);
    const int nx = cells.i1 - cells.i0 + 1, ny = cells.j1 - cells.j0 + 1;
    SurfaceGrid part(1, 1);
    // The size limit is raised before New, so that a visible part larger than MaxXYdimension can
    // still be asked for.
    part.MaximumXY(std::max({nx, ny, int(SurfaceGrid::MaxXYdimension)}));
    if (!part.New(nx, ny)) return false;
    for (int i = 0; i < nx; ++i) part.xset(i, Zgrid.x(cells.i0 + i));
    for (int j = 0; j < ny; ++j) part.yset(j, Zgrid.y(cells.j0 + j));
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) part.zset(i, j, Zgrid.z(cells.i0 + i, cells.j0 + j));
    ZoomedLineSink sink(ZoomedContours.lines, visible, factor);
    for (int k = 0; k < levels.NumberOfContours; ++k) {
        // The run is noted before its level is traced, so its start is the store's size at that
        // moment and it ends where the next run starts.
        ZoomedContours.levels.push_back(
            SavedLevelRun{ZoomedContours.lines.Size(), levels.ContourLines[k], levels.Pen(k)});
        sink.SetPen(levels.Pen(k));
        Contour(part, levels.ContourLines[k], sink);
    }
    // Set only once every level is traced, as these two fields are what Holds goes by.
    ZoomedContours.visible = visible;
    ZoomedContours.factor = factor;
    return true;
}

// Compares the rectangle and the factor only. A change to the grid, the levels or their pens goes
// unnoticed here and needs ResetZoomedContours.
bool Holds(const RECT& visible, int factor) {
    const RECT& kept = ZoomedContours.visible;
    return ZoomedContours.factor == factor && kept.left == visible.left && kept.top == visible.top &&
           kept.right == visible.right && kept.bottom == visible.bottom;
}

std::int16_t Finer(long value, int factor) { return Saturate16(value * factor); }

}  // namespace

int ZoomedContourFactor() {
    if (!CurrentSurveyMode().large) return 1;
    const RECT& visible = VisibleRect();
    return FactorFor(visible, VisibleCells(visible));
}

void ApplyZoomedWindow(HDC dc, int factor) {
    const RECT& visible = VisibleRect();
    const PORT& window = WindowPort();
    // Shifting the origin by the visible corner before scaling keeps the mapping the same. With
    // origin 1000, extent 1700, left 1200 and factor 4, the finer origin is -800 and the extent
    // 6800; logical x 1250 becomes 200, which lies 1000/6800 across, just as 250/1700 does in the
    // view.
    PORT finer;
    finer.xExtent = Finer(window.xExtent, factor);
    finer.yExtent = Finer(window.yExtent, factor);
    finer.xOrigin = Finer(long(window.xOrigin) - visible.left, factor);
    finer.yOrigin = Finer(long(window.yOrigin) - visible.top, factor);
    ApplySurfaceWindow(dc, finer);
}

CellRange VisibleCellRange() { return VisibleCells(VisibleRect()); }

int ZoomedX(float x, int factor) {
    // The same formula as the sink's Fine, with the corner taken from the current VisibleRect.
    return Saturate16(long(std::floor((LogicalX(x) - VisibleRect().left) * factor)));
}

int ZoomedY(float y, int factor) {
    return Saturate16(long(std::floor((LogicalY(y) - VisibleRect().top) * factor)));
}

bool DrawZoomedContours(HDC dc, const ContourLevels& levels, bool labelled, int factor) {
    const RECT visible = VisibleRect();
    // Tracing comes before any change to dc, so a failure leaves the surface as it was.
    if (!Holds(visible, factor) && !Trace(levels, visible, factor)) return false;
    ApplyZoomedWindow(dc, factor);
    if (labelled) {
        // A text height set in logical units grows with them, so that the
        // labels keep their size on the page.
        const int textHeight = SetTextHeight(dc, 0);
        if (textHeight > 0) SetTextHeight(dc, Finer(textHeight, factor));
        // Starts at 0, 0 because stored points are measured from the visible corner.
        const RECT area{0, 0, Finer(long(visible.right) - visible.left, factor),
                        Finer(long(visible.bottom) - visible.top, factor)};
        DrawLabelledContours(dc, ZoomedContours.lines, ZoomedContours.levels, area);
        if (textHeight > 0) SetTextHeight(dc, textHeight);
    } else {
        ReplaySavedLines(dc, ZoomedContours.lines);
    }
    // WindowPort still holds the view's window, so this undoes ApplyZoomedWindow.
    SetCurrentWin(dc);
    return true;
}

void ResetZoomedContours() {
    ZoomedContours.lines.Reset();
    ZoomedContours.levels.clear();
    // The rectangle may keep its old value, since a factor of 0 matches no request.
    ZoomedContours.factor = 0;
}
