// Xpand set-up: the nominal point spacing and its cutoffs, and the presort
// that files every usable point under its nearest grid node.
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "base/UTILITYS.h"
#include "base/parallel.h"
#include "gridgen/XPAND.h"

namespace {

// Points, or index entries, per piece of work on the worker threads.
constexpr std::size_t PointsPerPiece = 1 << 15;

// Files every step'th point, unless it is kept out of generation, under its
// nearest node, in point order; `observer` is told 0 ... 20 % as it goes.
void FilePointsInOrder(XpandRun& run, const ScatData& data, long step, ProgressCallback observer) {
    GridXType& index = *run.PointIndex;
    long nextReport = 1L << 18;
    for (long i = 0; i < run.NumPoints; i += step) {
        if (i >= nextReport) {
            if (observer != nullptr) observer((long long)(20 * double(i) / run.NumPoints), 100);
            nextReport += 1L << 18;
        }
        if (data.flags(i) & FlagNotForGeneration) continue;
        int ix = 0;
        int iy = 0;
        if (NearestNode(run, data.x(i), data.y(i), ix, iy)) index.setnext(i, ix, iy);
    }
}

// The same entries in the same order, filed on the worker threads: each
// piece of points writes its entries from the first position they could take
// and counts them; pieces that follow one with points left out are then
// moved up, in order.  Without room for every point, or without grid lines
// to find (each point would be reported), the points are filed in order.
void FilePoints(XpandRun& run, const ScatData& data, long step, ProgressCallback observer) {
    GridXType& index = *run.PointIndex;
    const long sampled = (run.NumPoints + step - 1) / step;
    GridXType::Entry* const area = index.WriteArea(sampled);
    if (WorkerThreads() == 1 || area == nullptr || run.NumXcoords < 1 || run.NumYcoords < 1) {
        FilePointsInOrder(run, data, step, observer);
        return;
    }
    const ChunkedRange pieces{std::size_t(sampled), PointsPerPiece};
    std::vector<long> filed(pieces.Chunks());
    ParallelFor(pieces.Chunks(), [&](std::size_t piece) {
        GridXType::Entry* out = area + pieces.ChunkBegin(piece);
        for (std::size_t s = pieces.ChunkBegin(piece); s < pieces.ChunkEnd(piece); ++s) {
            const long i = long(s) * step;
            if (data.flags(i) & FlagNotForGeneration) continue;
            int ix = 0;
            int iy = 0;
            if (NearestNode(run, data.x(i), data.y(i), ix, iy)) *out++ = {GridXType::Key(ix, iy), std::int32_t(i)};
        }
        filed[piece] = out - (area + pieces.ChunkBegin(piece));
    });
    long count = 0;
    for (std::size_t piece = 0; piece < pieces.Chunks(); ++piece) {
        const long from = long(pieces.ChunkBegin(piece));
        if (count != from) std::memmove(area + count, area + from, std::size_t(filed[piece]) * sizeof(GridXType::Entry));
        count += filed[piece];
    }
    index.Written(count);
}

// The x and y of every index entry in index order, so that the estimation
// reads a cell's points from consecutive memory instead of from all over the
// point store.  Grown when needed, never shrunk; without memory for it the
// estimation reads the point store.
void CopyEntryPositions(XpandRun& run, const ScatData& data) {
    const GridXType& index = *run.PointIndex;
    const long count = index.count();
    if (run.EntryXYSize < count) {
        run.EntryXY.reset();
        run.EntryXY.reset(new (std::nothrow) XpandRun::EntryPosition[std::size_t(count)]);
        run.EntryXYSize = run.EntryXY ? count : 0;
    }
    if (!run.EntryXY) return;
    const ChunkedRange pieces{std::size_t(count), PointsPerPiece};
    ParallelFor(pieces.Chunks(), [&](std::size_t piece) {
        for (std::size_t k = pieces.ChunkBegin(piece); k < pieces.ChunkEnd(piece); ++k) {
            const long p = index.entry(long(k)).Point;
            run.EntryXY[k] = {data.x(p), data.y(p)};
        }
    });
}

// The cell table over the sorted index, with a memo slot for every crowded
// cell.  Keys run x index first, then y index, as the table does.
void BuildCellTable(XpandRun& run) {
    const int nx = run.NumXcoords, ny = run.NumYcoords;
    const long nodes = long(nx) * long(ny);
    // Grids beyond the largest the store holds keep to the plain search.
    if (nx <= 0 || ny <= 0 || nodes > 125L * 125L) return;
    std::vector<XpandRun::CellEntries>& cells = run.Cells;
    cells.assign(std::size_t(nodes), XpandRun::CellEntries{0, 0, -1});
    const GridXType& index = *run.PointIndex;
    const long count = index.count();
    // Each piece of the index takes the cells whose first entry it holds.
    const ChunkedRange pieces{std::size_t(count), PointsPerPiece};
    ParallelFor(pieces.Chunks(), [&](std::size_t piece) {
        long k = long(pieces.ChunkBegin(piece));
        const long last = long(pieces.ChunkEnd(piece));
        while (k > 0 && k < last && index.entry(k).NodeKey == index.entry(k - 1).NodeKey) ++k;
        while (k < last) {
            const std::int32_t key = index.entry(k).NodeKey;
            long end = k + 1;
            while (end < count && index.entry(end).NodeKey == key) ++end;
            const long ix = key / 10000, iy = key % 10000;
            if (ix < nx && iy < ny) {
                XpandRun::CellEntries& cell = cells[std::size_t(ix * ny + iy)];
                cell.first = std::int32_t(k);
                cell.count = std::int32_t(end - k);
            }
            k = end;
        }
    });
    // Memo slots in key order.
    for (XpandRun::CellEntries& cell : cells)
        if (cell.count >= XpandCrowdedCell) cell.memo = run.CrowdedCells++;
    run.RowNext.assign(std::size_t(ny) * std::size_t(nx + 1), std::int16_t(nx));
    run.ColumnNext.assign(std::size_t(nx) * std::size_t(ny + 1), std::int16_t(ny));
    for (int cj = 0; cj < ny; ++cj)
        for (int ci = nx - 1; ci >= 0; --ci) {
            const std::size_t at = std::size_t(cj) * std::size_t(nx + 1) + std::size_t(ci);
            run.RowNext[at] = cells[std::size_t(ci) * std::size_t(ny) + std::size_t(cj)].count > 0
                                  ? std::int16_t(ci)
                                  : run.RowNext[at + 1];
        }
    for (int ci = 0; ci < nx; ++ci)
        for (int cj = ny - 1; cj >= 0; --cj) {
            const std::size_t at = std::size_t(ci) * std::size_t(ny + 1) + std::size_t(cj);
            run.ColumnNext[at] = cells[std::size_t(ci) * std::size_t(ny) + std::size_t(cj)].count > 0
                                     ? std::int16_t(cj)
                                     : run.ColumnNext[at + 1];
        }
}

// The memory of a spent run for a new one, emptied.
void TakeMemory(XpandRun& run, XpandRun& spent) {
    if (spent.PointIndex) run.PointIndex = std::move(spent.PointIndex);
    run.EntryXY = std::move(spent.EntryXY);
    run.EntryXYSize = run.EntryXY ? spent.EntryXYSize : 0;
    run.Cells = std::move(spent.Cells);
    run.Cells.clear();
    run.RowNext = std::move(spent.RowNext);
    run.RowNext.clear();
    run.ColumnNext = std::move(spent.ColumnNext);
    run.ColumnNext.clear();
    run.Stepper.CellMemos = std::move(spent.Stepper.CellMemos);
    run.Workers = std::move(spent.Workers);
}

// The grid's lines along one axis.
template <class Line>
std::vector<float> GridLines(int n, Line lineAt) {
    std::vector<float> lines(std::size_t(n > 0 ? n : 0));
    for (int k = 0; k < n; ++k) lines[std::size_t(k)] = lineAt(k);
    return lines;
}

}  // namespace

XpandRun XpandInit(const SurfaceGrid& grid, const ScatData& data, const XpandSettings& settings,
                   ProgressCallback observer, XpandRun&& recycled) {
    XpandRun run;
    TakeMemory(run, recycled);
    run.Settings = settings;
    run.NumXcoords = std::int16_t(grid.xsize());
    run.NumYcoords = std::int16_t(grid.ysize());
    run.TotalGridPoints = std::int32_t(run.NumXcoords) * run.NumYcoords;
    run.NumPoints = std::int32_t(data.Size());
    if (run.NumPoints < 3) return run;

    run.GridXmin = grid.xmin();
    run.GridXmax = grid.xmax();
    run.GridYmin = grid.ymin();
    run.GridYmax = grid.ymax();
    run.xLines.Prepare(GridLines(run.NumXcoords, [&grid](int k) { return grid.x(k); }));
    run.yLines.Prepare(GridLines(run.NumYcoords, [&grid](int k) { return grid.y(k); }));

    // A step below 1 would never advance through the points; it counts as 1.
    const long step = settings.Sample() < 1 ? 1 : settings.Sample();
    const float dx = data.xMax() - data.xMin();
    const float dy = data.yMax() - data.yMin();
    const float area = dx * dy;
    const float a = float(double(area) / (double(run.NumPoints) / double(step)));
    run.SpacingRadius = float(std::sqrt(double(a) / double(3.14159f)));
    run.Spacing2 = float((2.0 * run.SpacingRadius) * (2.0 * run.SpacingRadius));
    const double density = settings.DensityFraction(), edge = settings.EdgeFraction();
    run.DistanceCutoff2 = float(double(run.Spacing2) * density * density);
    run.EdgeCutoff2 = float(double(run.Spacing2) * edge * edge);

    // Filing the points reports 0 ... 20 %, the sort passes 20 ... 100 %.
    if (observer != nullptr) observer(0, 100);
    GridXType& index = *run.PointIndex;
    index.New(run.NumPoints);
    FilePoints(run, data, step, observer);
    if (observer != nullptr) {
        observer(20, 100);
        index.Sort(
            [observer](long long passesDone, long long passes) { observer(20 + 80 * passesDone / passes, 100); });
    } else {
        index.Sort();
    }
    CopyEntryPositions(run, data);
    BuildCellTable(run);
    run.Stepper.Prepare(run);
    for (XpandScratch& worker : run.Workers) worker.Prepare(run);
    if (observer != nullptr) observer(100, 100);
    return run;
}
