// Xpand node estimation: the ring search, the octant tables, the acceptance
// test and the inverse-distance-squared average.
//
// Notation.  The node is N = (xIndex, yIndex) at (xn, yn).  A "cell" (ci, cj)
// holds the points whose nearest node is (ci, cj); it is listed from the
// point index.  Ring s is the square of cells at index distance s from N,
// handled as four sides:
//
//        A: row yIndex + s, columns xIndex - s ... xIndex + s (corners included)
//   C: column xIndex - s        D: column xIndex + s
//      rows yIndex - s + 1 ... yIndex + s - 1 (corners excluded)
//        B: row yIndex - s, columns xIndex - s ... xIndex + s
//
// Each side grows until it leaves the grid, lies farther (squared, along its
// axis) than ScanRatio times the nearest squared distance found, or farther
// than the distance cutoff.  Octants of an offset (dx, dy): 4 if dy < 0, +2
// if dx < 0, +1 if |dy| > |dx|; counter-clockwise from +x they run
// 0 1 3 2 6 7 5 4.  Each octant keeps its nearest point.
#include <cmath>
#include <cstring>

#include "gridgen/XPAND_settings.h"
#include "gridgen/XPAND_state.h"

namespace XpandState {

namespace {

// The octants counter-clockwise, repeated so that every run of four
// neighbours appears once.
constexpr int OctantRing[11] = {0, 1, 3, 2, 6, 7, 5, 4, 0, 1, 3};

void Clear(Tally& t) {
    for (int o = 0; o < 8; ++o) {
        t.OctantPoint[o] = -1;
        t.OctantDist2[o] = 0;
    }
    t.NearestDist2 = 0;
    t.PointsConsidered = 0;
}

// Point p, index entry k, examined from the node (xn, yn).
void Consider(Tally& t, const ScatData& data, float xn, float yn, long p, long k) {
    const float dx = (EntryXY ? EntryXY[k].x : data.x(p)) - xn;
    const float dy = (EntryXY ? EntryXY[k].y : data.y(p)) - yn;
    int octant = dy < 0 ? 4 : 0;
    if (dx < 0) octant += 2;
    if (std::fabs(dy) > std::fabs(dx)) octant += 1;
    const float d2 = float(double(dx) * double(dx) + double(dy) * double(dy));
    if (t.PointsConsidered == 0 || d2 < t.NearestDist2) t.NearestDist2 = d2;
    ++t.PointsConsidered;
    if (t.OctantPoint[octant] == -1 || d2 < t.OctantDist2[octant]) {
        t.OctantPoint[octant] = std::int32_t(p);
        t.OctantDist2[octant] = d2;
    }
}

// The tally of `later` examined after that of `t`, as if its points had been
// examined one by one: a point replaces an octant's nearest only when it is
// strictly nearer, so a run's nearest per octant (the first of the equally
// near) decides against what was found before it.
void Merge(Tally& t, const Tally& later) {
    if (later.PointsConsidered == 0) return;
    if (t.PointsConsidered == 0 || later.NearestDist2 < t.NearestDist2) t.NearestDist2 = later.NearestDist2;
    t.PointsConsidered += later.PointsConsidered;
    for (int o = 0; o < 8; ++o) {
        if (later.OctantPoint[o] == -1) continue;
        if (t.OctantPoint[o] == -1 || later.OctantDist2[o] < t.OctantDist2[o]) {
            t.OctantPoint[o] = later.OctantPoint[o];
            t.OctantDist2[o] = later.OctantDist2[o];
        }
    }
}

bool SamePosition(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct NodeSearch {
    const SurfaceGrid& grid;
    const ScatData& data;
    float xn, yn;
    Tally t;

    // The points of cell (ci, cj) in index order; the n-th is entry first + n.
    // A crowded cell is tallied once per node position and merged whole.
    void ScanCell(int ci, int cj) {
        if (Cells.empty()) {
            long p = PointIndex.Search(ci, cj, 0);
            if (p == -1) return;
            const long first = PointIndex.lastFound();
            for (int n = 0; p != -1; p = PointIndex.Search(ci, cj, ++n)) {
                Consider(t, data, xn, yn, p, first + n);
                ++TotalScanned;
            }
            return;
        }
        const CellEntries& cell = Cells[std::size_t(ci) * std::size_t(NumYcoords) + std::size_t(cj)];
        if (cell.count == 0) return;
        const long end = long(cell.first) + cell.count;
        if (cell.memo < 0) {
            for (long k = cell.first; k < end; ++k) Consider(t, data, xn, yn, PointIndex.entry(k).Point, k);
        } else {
            CellMemo& memo = CellMemos[std::size_t(cell.memo)];
            if (!memo.valid || !SamePosition(memo.xn, xn) || !SamePosition(memo.yn, yn)) {
                Clear(memo.tally);
                for (long k = cell.first; k < end; ++k)
                    Consider(memo.tally, data, xn, yn, PointIndex.entry(k).Point, k);
                memo.xn = xn;
                memo.yn = yn;
                memo.valid = true;
            }
            Merge(t, memo.tally);
        }
        TotalScanned += cell.count;
    }

    // The first cell from (ci, cj) on along its row, or column, that may
    // hold points: every cell without the cell table.
    static int NextInRow(int cj, int ci) {
        return RowNext.empty() ? ci : RowNext[std::size_t(cj) * std::size_t(NumXcoords + 1) + std::size_t(ci)];
    }
    static int NextInColumn(int ci, int cj) {
        return ColumnNext.empty() ? cj : ColumnNext[std::size_t(ci) * std::size_t(NumYcoords + 1) + std::size_t(cj)];
    }

    // A side stops when its grid line, at squared distance d2 from the node
    // along one axis, is beyond the scan ratio or the distance cutoff.
    bool SideStops(float offset) const {
        const float d2 = offset * offset;
        if (t.PointsConsidered > 0 && double(t.NearestDist2) * double(ScanRatio) < double(d2)) return true;
        return d2 > DistanceCutoff2;
    }

    void Search() {
        Clear(t);
        const int x0 = xIndex;
        const int y0 = yIndex;
        const int nx = NumXcoords;
        const int ny = NumYcoords;
        ScanCell(x0, y0);

        bool stopped[4] = {false, false, false, false};  // A, B, C, D
        for (int s = 1;; ++s) {
            for (int side = 0; side < 4; ++side) {
                if (stopped[side]) continue;
                const bool isRow = side < 2;
                const int line = side == 0 ? y0 + s : side == 1 ? y0 - s : side == 2 ? x0 - s : x0 + s;
                if (line < 0 || line >= (isRow ? ny : nx)) {
                    stopped[side] = true;
                    continue;
                }
                const float offset = isRow ? grid.y(line) - yn : grid.x(line) - xn;
                if (SideStops(offset)) {
                    stopped[side] = true;
                    continue;
                }
                if (isRow) {
                    const int last = x0 + s < nx - 1 ? x0 + s : nx - 1;
                    for (int ci = NextInRow(line, x0 - s > 0 ? x0 - s : 0); ci <= last; ci = NextInRow(line, ci + 1))
                        ScanCell(ci, line);
                } else {
                    const int last = y0 + s - 1 < ny - 1 ? y0 + s - 1 : ny - 1;
                    for (int cj = NextInColumn(line, y0 - s + 1 > 0 ? y0 - s + 1 : 0); cj <= last;
                         cj = NextInColumn(line, cj + 1))
                        ScanCell(line, cj);
                }
            }
            if (stopped[0] && stopped[1] && stopped[2] && stopped[3]) {
                TotalShells += s;
                return;
            }
        }
    }

    // Inside the data: near enough to a point, or without a half-plane of
    // four neighbouring empty octants.
    bool Accepted() const {
        if (t.PointsConsidered == 0) return false;
        if (t.NearestDist2 > DistanceCutoff2) return false;
        if (t.NearestDist2 < EdgeCutoff2) return true;
        int empty = 0;
        for (const int octant : OctantRing) {
            if (t.OctantPoint[octant] != -1) {
                empty = 0;
            } else if (++empty == 4) {
                return false;
            }
        }
        return true;
    }

    float Estimate() const {
        float weights = 0;
        float weighted = 0;
        for (int o = 0; o < 8; ++o) {
            if (t.OctantPoint[o] == -1) continue;
            const float z = data.z(t.OctantPoint[o]);
            if (t.OctantDist2[o] == 0) return z;
            const double w = 1.0 / double(t.OctantDist2[o]);
            weights = float(weights + w);
            weighted = float(weighted + w * double(z));
        }
        if (std::isfinite(weights) && std::isfinite(weighted) && weights > 0)
            return float(double(weighted) / double(weights));
        return WideEstimate();
    }

    // The same average when the single-precision sums leave the float range:
    // a point a hair's breadth from the node (a squared distance near the
    // smallest float) makes its weight overflow, and points beyond the float
    // range make every weight 0.  Double sums hold the first case; in the
    // second all points are equally (infinitely) far and count alike.
    float WideEstimate() const {
        double weights = 0;
        double weighted = 0;
        double sum = 0;
        int count = 0;
        for (int o = 0; o < 8; ++o) {
            if (t.OctantPoint[o] == -1) continue;
            const double z = data.z(t.OctantPoint[o]);
            const double w = 1.0 / double(t.OctantDist2[o]);
            weights += w;
            weighted += w * z;
            sum += z;
            ++count;
        }
        if (weights > 0 && std::isfinite(weights)) return float(weighted / weights);
        return float(sum / count);
    }
};

}  // namespace

int EstimateNode(const SurfaceGrid& grid, const ScatData& data, float& z) {
    NodeSearch node{grid, data, grid.x(xIndex), grid.y(yIndex), {}};
    node.Search();
    if (!node.Accepted()) return 0;
    z = node.Estimate();
    return 1;
}

}  // namespace XpandState
