// Xpand set-up: the nominal point spacing and its cutoffs, and the presort
// that files every usable point under its nearest grid node.
#include <cmath>
#include <memory>
#include <new>

#include "base/UTILITYS.h"
#include "gridgen/XPAND.h"
#include "gridgen/XPAND_settings.h"
#include "gridgen/XPAND_state.h"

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
std::unique_ptr<EntryPosition[]> EntryXY;
long EntryXYSize = 0;
std::vector<CellEntries> Cells;
std::vector<CellMemo> CellMemos;
std::vector<std::int16_t> RowNext;
std::vector<std::int16_t> ColumnNext;

namespace {

ProgressCallback initObserver = nullptr;

// Filing the points reports 0 ... 20 %, the sort passes 20 ... 100 %.
void ReportSortPass(long long passesDone, long long passes) {
    if (initObserver != nullptr) initObserver(20 + 80 * passesDone / passes, 100);
}

// The x and y of every index entry in index order, so that the estimation
// reads a cell's points from consecutive memory instead of from all over the
// point store.  Grown when needed, never shrunk; without memory for it the
// estimation reads the point store.
void CopyEntryPositions(const ScatData& data) {
    const long count = PointIndex.count();
    if (EntryXYSize < count) {
        EntryXY.reset();
        EntryXY.reset(new (std::nothrow) EntryPosition[std::size_t(count)]);
        EntryXYSize = EntryXY ? count : 0;
    }
    if (!EntryXY) return;
    for (long k = 0; k < count; ++k) {
        const long p = PointIndex.entry(k).Point;
        EntryXY[k] = {data.x(p), data.y(p)};
    }
}

// The cell table over the sorted index, with a memo slot for every crowded
// cell.  Keys run x index first, then y index, as the table does.
void BuildCellTable() {
    Cells.clear();
    CellMemos.clear();
    RowNext.clear();
    ColumnNext.clear();
    const long nodes = long(NumXcoords) * long(NumYcoords);
    // Grids beyond the largest the store holds keep to the plain search.
    if (NumXcoords <= 0 || NumYcoords <= 0 || nodes > 125L * 125L) return;
    Cells.assign(std::size_t(nodes), CellEntries{0, 0, -1});
    const long count = PointIndex.count();
    for (long k = 0; k < count;) {
        const std::int32_t key = PointIndex.entry(k).NodeKey;
        long end = k + 1;
        while (end < count && PointIndex.entry(end).NodeKey == key) ++end;
        const long ix = key / 10000, iy = key % 10000;
        if (ix < NumXcoords && iy < NumYcoords) {
            CellEntries& cell = Cells[std::size_t(ix * NumYcoords + iy)];
            cell.first = std::int32_t(k);
            cell.count = std::int32_t(end - k);
            if (cell.count >= CrowdedCell) {
                cell.memo = std::int32_t(CellMemos.size());
                CellMemos.push_back(CellMemo{0, 0, false, {}});
            }
        }
        k = end;
    }
    const int nx = NumXcoords, ny = NumYcoords;
    RowNext.assign(std::size_t(ny) * std::size_t(nx + 1), std::int16_t(nx));
    ColumnNext.assign(std::size_t(nx) * std::size_t(ny + 1), std::int16_t(ny));
    for (int cj = 0; cj < ny; ++cj)
        for (int ci = nx - 1; ci >= 0; --ci) {
            const std::size_t at = std::size_t(cj) * std::size_t(nx + 1) + std::size_t(ci);
            RowNext[at] = Cells[std::size_t(ci) * std::size_t(ny) + std::size_t(cj)].count > 0 ? std::int16_t(ci)
                                                                                               : RowNext[at + 1];
        }
    for (int ci = 0; ci < nx; ++ci)
        for (int cj = ny - 1; cj >= 0; --cj) {
            const std::size_t at = std::size_t(ci) * std::size_t(ny + 1) + std::size_t(cj);
            ColumnNext[at] = Cells[std::size_t(ci) * std::size_t(ny) + std::size_t(cj)].count > 0 ? std::int16_t(cj)
                                                                                                  : ColumnNext[at + 1];
        }
}

}  // namespace

}  // namespace XpandState

void SetXpandInitObserver(ProgressCallback observer) { XpandState::initObserver = observer; }

void XpandInit(SurfaceGrid& grid, ScatData& data) {
    using namespace XpandState;
    NumXcoords = std::int16_t(grid.xsize());
    NumYcoords = std::int16_t(grid.ysize());
    TotalGridPoints = std::int32_t(NumXcoords) * NumYcoords;
    xIndex = yIndex = 0;
    NumberDone = 0;
    TotalScanned = TotalShells = 0;

    NumPoints = std::int32_t(data.Size());
    Cells.clear();
    CellMemos.clear();
    RowNext.clear();
    ColumnNext.clear();
    if (NumPoints < 3) return;

    GridXmin = grid.xmin();
    GridXmax = grid.xmax();
    GridYmin = grid.ymin();
    GridYmax = grid.ymax();
    PrepareNearestNode(grid);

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

    if (initObserver != nullptr) initObserver(0, 100);
    PointIndex.New(NumPoints);
    long nextReport = 1L << 18;
    for (long i = 0; i < NumPoints; i += step) {
        if (i >= nextReport) {
            if (initObserver != nullptr) initObserver((long long)(20 * double(i) / NumPoints), 100);
            nextReport += 1L << 18;
        }
        if (data.flags(i) & FlagNotForGeneration) continue;
        int ix = 0;
        int iy = 0;
        if (NearestNode(data.x(i), data.y(i), ix, iy)) PointIndex.setnext(i, ix, iy);
    }
    if (initObserver != nullptr) initObserver(20, 100);
    PointIndex.Sort(initObserver != nullptr ? ReportSortPass : nullptr);
    CopyEntryPositions(data);
    BuildCellTable();
    if (initObserver != nullptr) initObserver(100, 100);
}
