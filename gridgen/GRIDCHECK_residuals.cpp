// Residuals against the grid: its height at each point, bilinear between the
// nodes of the cell of grid lines the point lies in.
#include <cmath>
#include <vector>

#include "gridgen/GRIDCHECK.h"
#include "gridgen/XPAND_position.h"

namespace {

// One axis of the grid's lines, and the pair of neighbouring lines that
// holds a coordinate.
class Axis {
public:
    template <class Line>
    Axis(int n, Line line) {
        for (int k = 0; k < n; ++k) lines.push_back(double(line(k)));
        for (int k = 1; k < n && ordered; ++k) ordered = lines[std::size_t(k - 1)] <= lines[std::size_t(k)];
    }

    // The lines k and k + 1 that hold v, and how far along from line k it
    // lies (0 ... 1; 0 between coinciding lines): false when no pair of
    // neighbouring lines holds it.  Lines in non-decreasing order (every grid
    // the program lays out) are bisected; others are tried pair by pair.  A
    // value beyond an outer line by a few units of single precision lies on
    // it: lines laid over the data in single precision may end that much
    // short of the outermost points.
    bool Bracket(double v, int& k, double& t) const {
        const int n = int(lines.size());
        if (n < 2) return false;
        if (ordered) {
            if (v < lines.front() && lines.front() - v <= Slack(v)) v = lines.front();
            if (v > lines.back() && v - lines.back() <= Slack(v)) v = lines.back();
            if (!(v >= lines.front() && v <= lines.back())) return false;
            int lo = 0, hi = n - 1;  // lines[lo] <= v <= lines[hi]
            while (hi - lo > 1) {
                const int mid = lo + (hi - lo) / 2;
                if (lines[std::size_t(mid)] <= v)
                    lo = mid;
                else
                    hi = mid;
            }
            k = lo;
        } else {
            k = -1;
            for (int i = 0; i + 1 < n && k < 0; ++i) {
                const double a = lines[std::size_t(i)], b = lines[std::size_t(i + 1)];
                if ((a <= v && v <= b) || (b <= v && v <= a)) k = i;
            }
            if (k < 0) return false;
        }
        const double a = lines[std::size_t(k)], b = lines[std::size_t(k + 1)];
        t = a == b ? 0 : (v - a) / (b - a);
        return true;
    }

private:
    // Four units in the last place of a float of v's magnitude.
    static double Slack(double v) {
        const float f = std::fabs(float(v));
        return 4.0 * double(std::nextafter(f, INFINITY) - f);
    }

    std::vector<double> lines;
    bool ordered = true;
};

class GridCells {
public:
    explicit GridCells(const SurfaceGrid& grid)
        : grid(grid),
          x(grid.xsize(), [&grid](int k) { return grid.x(k); }),
          y(grid.ysize(), [&grid](int k) { return grid.y(k); }) {}

    bool HeightAt(float px, float py, double& z) const {
        int i = 0, j = 0;
        double tx = 0, ty = 0;
        if (!x.Bracket(px, i, tx) || !y.Bracket(py, j, ty)) return false;
        const double wx[2] = {1 - tx, tx}, wy[2] = {1 - ty, ty};
        double sum = 0;
        for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 2; ++a) {
                const double w = wx[a] * wy[b];
                if (w == 0) continue;  // a node the point does not need
                const float node = grid.z(i + a, j + b);
                if (node < 0 || grid.filled(i + a, j + b)) return false;
                sum += w * double(node);
            }
        z = sum;
        return true;
    }

private:
    const SurfaceGrid& grid;
    Axis x, y;
};

PointCheck Residual(const GridCells& cells, const ScatData& data, long point) {
    float x = 0, y = 0;
    XpandPointPosition(data, point, x, y);
    double height = 0;
    if (!cells.HeightAt(x, y, height)) return {point, false, 0, 0};
    return {point, true, height, double(data.z(point)) - height};
}

}  // namespace

bool GridHeightAt(const SurfaceGrid& grid, float x, float y, double& z) { return GridCells(grid).HeightAt(x, y, z); }

PointCheck GridResidualOf(const XpandRun& run, const SurfaceGrid& grid, const ScatData& data, long entry) {
    return Residual(GridCells(grid), data, run.PointIndex->entry(entry).Point);
}

PointChecks GridResiduals(const XpandRun& run, const SurfaceGrid& grid, const ScatData& data) {
    const GridCells cells(grid);
    const std::vector<RunPoint> points = RunPointsInStoreOrder(run);
    PointChecks checks;
    checks.reserve(points.size());
    for (const RunPoint& p : points) checks.push_back(Residual(cells, data, p.point));
    return checks;
}
