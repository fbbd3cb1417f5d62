// Xpand set-up: the nominal point spacing and its cutoffs, and the presort
// that files every usable point under its nearest grid node.
#include <cmath>

#include "gridgen/XPAND.h"
#include "gridgen/XPAND_settings.h"
#include "gridgen/XPAND_state.h"
#include "shell/UTILITYS.h"

namespace XpandState {

std::int16_t NumXcoords = 0;
std::int16_t NumYcoords = 0;
std::int32_t TotalGridPoints = 0;
std::int32_t NumPoints = 0;
float GridXmin = 0, GridXmax = 0, GridYmin = 0, GridYmax = 0;
float SpacingRadius = 0;
float Spacing2 = 0;
float DistanceCutoff2 = 0;
float EdgeCutoff2 = 0;

std::int16_t xIndex = 0;
std::int16_t yIndex = 0;
std::int32_t NumberDone = 0;
std::int64_t TotalScanned = 0;
std::int64_t TotalShells = 0;

GridXType PointIndex(0);

namespace {

// True when coordinate v lies beyond [low, high] by more than the distance
// cutoff; the difference is rounded to float before it is squared.
bool BeyondCutoff(float v, float low, float high) {
    if (v < low) {
        const float d = low - v;
        if (double(d) * double(d) > DistanceCutoff2) return true;
    }
    if (v > high) {
        const float d = high - v;
        if (double(d) * double(d) > DistanceCutoff2) return true;
    }
    return false;
}

// The grid line nearest to v among the n lines line(0..n-1) in increasing
// order: bisection, then the probed line or one of its two neighbours.  A
// value half-way between two lines stays with the line probed last.
template <class Line>
int NearestLine(float v, int n, Line line) {
    int lo = 0;
    int hi = n - 1;
    int m = 0;
    while (hi - lo > 1) {
        m = lo + (hi - lo) / 2;
        if (line(m) < v)
            lo = m;
        else
            hi = m;
    }
    const float d = float(std::fabs(double(v) - double(line(m))));
    if (m < n - 1 && std::fabs(double(v) - double(line(m + 1))) < d) m = m + 1;
    if (m > 0 && std::fabs(double(v) - double(line(m - 1))) < d) m = m - 1;
    return m;
}

XpandInitObserver initObserver = nullptr;

// Filing the points reports 0 ... 20 %, the sort passes 20 ... 100 %.
void ReportSortPass(int passesDone, int passes) {
    if (initObserver != nullptr) initObserver(20 + 80 * passesDone / passes);
}

}  // namespace

int NearestNode(const SurfaceGrid& grid, float x, float y, int& ix, int& iy) {
    if (BeyondCutoff(x, GridXmin, GridXmax) || BeyondCutoff(y, GridYmin, GridYmax)) return 0;
    const int nx = NumXcoords;
    const int ny = NumYcoords;
    int test = NearestLine(x, nx, [&grid](int k) { return grid.x(k); });
    if (!(test >= 0 && test < nx)) DoAssert("test >= 0 && test < nx", Module, __LINE__);
    ix = test;
    test = NearestLine(y, ny, [&grid](int k) { return grid.y(k); });
    if (!(test >= 0 && test < ny)) DoAssert("test >= 0 && test < ny", Module, __LINE__);
    iy = test;
    return 1;
}

}  // namespace XpandState

void SetXpandInitObserver(XpandInitObserver observer) { XpandState::initObserver = observer; }

void XpandInit(SurfaceGrid& grid, ScatData& data) {
    using namespace XpandState;
    NumXcoords = std::int16_t(grid.xsize());
    NumYcoords = std::int16_t(grid.ysize());
    TotalGridPoints = std::int32_t(NumXcoords) * NumYcoords;
    xIndex = yIndex = 0;
    NumberDone = 0;
    TotalScanned = TotalShells = 0;

    NumPoints = std::int32_t(data.Size());
    if (NumPoints < 3) return;

    GridXmin = grid.xmin();
    GridXmax = grid.xmax();
    GridYmin = grid.ymin();
    GridYmax = grid.ymax();

    // A step below 1 would never advance through the points; it counts as 1.
    const long step = SampleStep < 1 ? 1 : SampleStep;
    const float dx = data.xMax() - data.xMin();
    const float dy = data.yMax() - data.yMin();
    const float area = dx * dy;
    const float a = float(double(area) / (double(NumPoints) / double(step)));
    SpacingRadius = float(std::sqrt(double(a) / double(3.14159f)));
    Spacing2 = float((2.0 * SpacingRadius) * (2.0 * SpacingRadius));
    DistanceCutoff2 = float(double(Spacing2) * double(DensityFraction) * double(DensityFraction));
    EdgeCutoff2 = float(double(Spacing2) * double(EdgeFraction) * double(EdgeFraction));

    if (initObserver != nullptr) initObserver(0);
    PointIndex.New(NumPoints);
    long nextReport = 1L << 18;
    for (long i = 0; i < NumPoints; i += step) {
        if (i >= nextReport) {
            if (initObserver != nullptr) initObserver(int(20 * double(i) / NumPoints));
            nextReport += 1L << 18;
        }
        if (data.flags(i) & FlagNotForGeneration) continue;
        int ix = 0;
        int iy = 0;
        if (NearestNode(grid, data.x(i), data.y(i), ix, iy)) PointIndex.setnext(i, ix, iy);
    }
    if (initObserver != nullptr) initObserver(20);
    PointIndex.Sort(initObserver != nullptr ? ReportSortPass : nullptr);
    if (initObserver != nullptr) initObserver(100);
}
