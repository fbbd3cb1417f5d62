// The presort's nearest node: a point is rejected when it lies beyond the
// distance cutoff of the grid's border along an axis; otherwise each axis
// gives its nearest grid line.
//
// The nearest line is defined by a bisection over the lines: its last probe
// m, then m + 1 or m - 1 if strictly nearer than m.  A value half-way between
// two lines thus stays with the line probed last.  When the lines are in
// non-decreasing order, every probe's outcome depends only on c, the number
// of lines below the value, so the last probe is tabulated per c once for the
// grid; c itself is found from an estimate by spacing and a short walk.  This
// gives the bisection's answer without its chain of unpredictable branches,
// which would dominate filing millions of scattered points.  Lines out of
// order use the bisection itself.
#include <cmath>
#include <vector>

#include "base/UTILITYS.h"
#include "gridgen/XPAND_state.h"

namespace XpandState {

namespace {

class LineLocator {
public:
    template <class Line>
    void Prepare(int n, Line lineAt) {
        line.resize(std::size_t(n > 0 ? n : 0));
        for (int k = 0; k < n; ++k) line[std::size_t(k)] = lineAt(k);
        ordered = true;
        for (int k = 1; k < n; ++k) ordered = ordered && line[std::size_t(k)] >= line[std::size_t(k - 1)];
        lastProbe.resize(line.size() + 1);
        for (int c = 0; c <= n; ++c) lastProbe[std::size_t(c)] = Bisect([c](int k) { return k < c; });
        origin = n > 0 ? double(line[0]) : 0;
        const double span = n > 1 ? double(line[std::size_t(n - 1)]) - origin : 0;
        perLine = span > 0 && std::isfinite(span) ? double(n - 1) / span : 0;
    }

    int Nearest(float v) const {
        const int n = int(line.size());
        if (n == 0) return 0;
        const int m = ordered ? lastProbe[std::size_t(LinesBelow(v))] : Bisect([&](int k) { return At(k) < v; });
        // m + 1 if strictly nearer than the float-rounded distance d of m, and
        // from there back to m if that is nearer still; otherwise m - 1 if
        // strictly nearer than d.  The three distances do not depend on each
        // other, so they are taken side by side and the answer selected
        // without branches.
        const double dm = std::fabs(double(v) - double(At(m)));
        const float d = float(dm);
        const int up = int(m < n - 1) & int(std::fabs(double(v) - double(At(m < n - 1 ? m + 1 : m))) < d);
        const int back = int(dm < d);
        const int down = int(m > 0) & int(std::fabs(double(v) - double(At(m > 0 ? m - 1 : m))) < d);
        return m + up * (1 - back) - (1 - up) * down;
    }

private:
    float At(int k) const { return line[std::size_t(k)]; }

    // The last probe of the bisection whose probe of line k finds it below
    // the value when below(k) holds; 0 when there are fewer than 3 lines.
    template <class Below>
    int Bisect(Below below) const {
        int lo = 0;
        int hi = int(line.size()) - 1;
        int m = 0;
        while (hi - lo > 1) {
            m = lo + (hi - lo) / 2;
            if (below(m))
                lo = m;
            else
                hi = m;
        }
        return m;
    }

    // The number of lines below v (lines in order).
    int LinesBelow(float v) const {
        const int n = int(line.size());
        const double guess = (double(v) - origin) * perLine;
        int c = guess >= 0 && guess <= n ? int(guess) : guess > n ? n : 0;
        while (c > 0 && !(At(c - 1) < v)) --c;
        while (c < n && At(c) < v) ++c;
        return c;
    }

    std::vector<float> line;
    std::vector<int> lastProbe;  // per number of lines below the value
    bool ordered = true;
    double origin = 0;
    double perLine = 0;  // lines per unit of coordinate, 0 when unknown
};

LineLocator xLines;
LineLocator yLines;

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

}  // namespace

void PrepareNearestNode(const SurfaceGrid& grid) {
    xLines.Prepare(NumXcoords, [&grid](int k) { return grid.x(k); });
    yLines.Prepare(NumYcoords, [&grid](int k) { return grid.y(k); });
}

int NearestNode(float x, float y, int& ix, int& iy) {
    if (BeyondCutoff(x, GridXmin, GridXmax) || BeyondCutoff(y, GridYmin, GridYmax)) return 0;
    const int nx = NumXcoords;
    const int ny = NumYcoords;
    int test = xLines.Nearest(x);
    if (!(test >= 0 && test < nx)) DoAssert("test >= 0 && test < nx", Module, __LINE__);
    ix = test;
    test = yLines.Nearest(y);
    if (!(test >= 0 && test < ny)) DoAssert("test >= 0 && test < ny", Module, __LINE__);
    iy = test;
    return 1;
}

}  // namespace XpandState
