// Xpand node estimation (notation in gridgen/XPAND_estimate.h), and the same
// search at any position (gridgen/XPAND_position.h).
#include "gridgen/XPAND_estimate.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "gridgen/XPAND_position.h"

namespace {

// The octants counter-clockwise, repeated so that every run of four
// neighbours appears once.
constexpr int OctantRing[11] = {0, 1, 3, 2, 6, 7, 5, 4, 0, 1, 3};

void Clear(XpandTally& t) {
    for (int o = 0; o < 8; ++o) {
        t.OctantPoint[o] = -1;
        t.OctantDist2[o] = 0;
    }
    t.NearestDist2 = 0;
    t.PointsConsidered = 0;
}

// The tally of `later` examined after that of `t`, as if its points had been
// examined one by one: a point replaces an octant's nearest only when it is
// strictly nearer, so a run's nearest per octant (the first of the equally
// near) decides against what was found before it.
void Merge(XpandTally& t, const XpandTally& later) {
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

// One search: the run and the points it reads, the scratch it writes, the
// centre cell, the position distances are measured from, and the index entry
// left out (-1 for none).
struct RingSearch {
    const XpandRun& run;
    const ScatData& data;
    XpandScratch& scratch;
    int x0, y0;
    float xn, yn;
    long leftOut;
    XpandTally t;
    int shell = 0;  // the ring at which the search stopped

    // Point p, index entry k, filed into the tally.
    void Consider(XpandTally& into, long p, long k) const {
        float x = 0, y = 0;
        XpandEntryPosition(run, data, k, x, y);
        const float dx = x - xn;
        const float dy = y - yn;
        int octant = dy < 0 ? 4 : 0;
        if (dx < 0) octant += 2;
        if (std::fabs(dy) > std::fabs(dx)) octant += 1;
        const float d2 = float(double(dx) * double(dx) + double(dy) * double(dy));
        if (into.PointsConsidered == 0 || d2 < into.NearestDist2) into.NearestDist2 = d2;
        ++into.PointsConsidered;
        if (into.OctantPoint[octant] == -1 || d2 < into.OctantDist2[octant]) {
            into.OctantPoint[octant] = std::int32_t(p);
            into.OctantDist2[octant] = d2;
        }
    }

    // The entries first ... end - 1 into the tally, but the one left out.
    void ConsiderEntries(XpandTally& into, long first, long end) const {
        const GridXType& index = *run.PointIndex;
        if (leftOut >= first && leftOut < end) {
            for (long k = first; k < leftOut; ++k) Consider(into, index.entry(k).Point, k);
            first = leftOut + 1;
        }
        for (long k = first; k < end; ++k) Consider(into, index.entry(k).Point, k);
    }

    // The points of cell (ci, cj) in index order.  A crowded cell is tallied
    // once per position and merged whole, unless it holds the entry left out
    // (its memo holds every point of the cell).
    void ScanCell(int ci, int cj) {
        if (run.Cells.empty()) {
            const GridXType& index = *run.PointIndex;
            const long first = index.FirstOf(ci, cj);
            if (first < 0) return;
            long end = first + 1;
            while (end < index.count() && index.entry(end).NodeKey == index.entry(first).NodeKey) ++end;
            ConsiderEntries(t, first, end);
            scratch.TotalScanned += end - first;
            return;
        }
        const XpandRun::CellEntries& cell = run.Cells[std::size_t(ci) * std::size_t(run.NumYcoords) + std::size_t(cj)];
        if (cell.count == 0) return;
        const long end = long(cell.first) + cell.count;
        if (cell.memo < 0 || std::size_t(cell.memo) >= scratch.CellMemos.size() ||
            (leftOut >= cell.first && leftOut < end)) {
            ConsiderEntries(t, cell.first, end);
        } else {
            XpandCellMemo& memo = scratch.CellMemos[std::size_t(cell.memo)];
            if (!memo.valid || !SamePosition(memo.xn, xn) || !SamePosition(memo.yn, yn)) {
                Clear(memo.tally);
                ConsiderEntries(memo.tally, cell.first, end);
                memo.xn = xn;
                memo.yn = yn;
                memo.valid = true;
            }
            Merge(t, memo.tally);
        }
        scratch.TotalScanned += cell.count;
    }

    // The first cell from (ci, cj) on along its row, or column, that may
    // hold points: every cell without the cell table.
    int NextInRow(int cj, int ci) const {
        return run.RowNext.empty() ? ci
                                   : run.RowNext[std::size_t(cj) * std::size_t(run.NumXcoords + 1) + std::size_t(ci)];
    }
    int NextInColumn(int ci, int cj) const {
        return run.ColumnNext.empty()
                   ? cj
                   : run.ColumnNext[std::size_t(ci) * std::size_t(run.NumYcoords + 1) + std::size_t(cj)];
    }

    // A side stops when its grid line, at squared distance d2 from the
    // position along one axis, is beyond the scan ratio or the distance cutoff.
    bool SideStops(float offset) const {
        const float d2 = offset * offset;
        if (t.PointsConsidered > 0 && double(t.NearestDist2) * double(run.Settings.ScanRatio()) < double(d2))
            return true;
        return d2 > run.DistanceCutoff2;
    }

    void Search() {
        Clear(t);
        const int nx = run.NumXcoords;
        const int ny = run.NumYcoords;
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
                const float offset = isRow ? run.yLines.At(line) - yn : run.xLines.At(line) - xn;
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
                scratch.TotalShells += s;
                shell = s;
                return;
            }
        }
    }

    // Inside the data: near enough to a point, or without a half-plane of
    // four neighbouring empty octants.  `emptyEnd`, for an empty half-plane,
    // is where in OctantRing its fourth octant lies.
    XpandRule Decide(int* emptyEnd = nullptr) const {
        if (t.PointsConsidered == 0) return XpandRule::NoPoint;
        if (t.NearestDist2 > run.DistanceCutoff2) return XpandRule::BeyondDistanceCutoff;
        if (t.NearestDist2 < run.EdgeCutoff2) return XpandRule::WithinEdgeCutoff;
        int empty = 0;
        for (int at = 0; at < int(std::size(OctantRing)); ++at) {
            if (t.OctantPoint[OctantRing[at]] != -1) {
                empty = 0;
            } else if (++empty == 4) {
                if (emptyEnd != nullptr) *emptyEnd = at;
                return XpandRule::EmptyHalfPlane;
            }
        }
        return XpandRule::Surrounded;
    }
    bool Accepted() const { return XpandRuleEstimates(Decide()); }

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
    // a point a hair's breadth from the position (a squared distance near
    // the smallest float) makes its weight overflow, and points beyond the
    // float range make every weight 0.  Double sums hold the first case; in
    // the second all points are equally (infinitely) far and count alike.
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

void XpandScratch::Prepare(const XpandRun& run) {
    CellMemos.assign(std::size_t(run.CrowdedCells), XpandCellMemo{0, 0, false, {}});
    TotalScanned = 0;
    TotalShells = 0;
}

int XpandEstimateNode(const XpandRun& run, const ScatData& data, int ix, int iy, XpandScratch& scratch, float& z) {
    RingSearch search{run, data, scratch, ix, iy, run.xLines.At(ix), run.yLines.At(iy), -1, {}};
    search.Search();
    if (!search.Accepted()) return 0;
    z = search.Estimate();
    return 1;
}

XpandFindings XpandSearchAt(const XpandRun& run, const ScatData& data, const XpandPlace& place, XpandScratch& scratch) {
    RingSearch search{run, data, scratch, place.ix, place.iy, place.x, place.y, place.leftOut, {}};
    search.Search();
    XpandFindings found;
    found.tally = search.t;
    found.shell = search.shell;
    int emptyEnd = 0;
    found.rule = search.Decide(&emptyEnd);
    if (found.rule == XpandRule::EmptyHalfPlane)
        for (int k = 0; k < 4; ++k) found.emptyOctants[k] = OctantRing[emptyEnd - 3 + k];
    found.estimated = XpandRuleEstimates(found.rule);
    if (found.estimated) {
        for (int o = 0; o < 8 && found.onPosition < 0; ++o)
            if (found.tally.OctantPoint[o] != -1 && found.tally.OctantDist2[o] == 0) found.onPosition = o;
        found.z = search.Estimate();
    }
    return found;
}
