// The presort's nearest node: a point is rejected when it lies beyond the
// distance cutoff of the grid's border along an axis; otherwise each axis
// gives its nearest grid line (gridgen/XPAND_lines.h).
#include <cmath>
#include <utility>
#include <vector>

#include "base/UTILITYS.h"
#include "gridgen/XPAND_lines.h"
#include "gridgen/XPAND_run.h"

// The last probe of the bisection whose probe of line k finds it below the
// value when below(k) holds; 0 when there are fewer than 3 lines.
template <class Below>
int XpandLines::Bisect(Below below) const {
    int lo = 0;
    int hi = Count() - 1;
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

void XpandLines::Prepare(std::vector<float> lines) {
    line = std::move(lines);
    const int n = Count();
    ordered = true;
    for (int k = 1; k < n; ++k) ordered = ordered && line[std::size_t(k)] >= line[std::size_t(k - 1)];
    lastProbe.resize(line.size() + 1);
    for (int c = 0; c <= n; ++c) lastProbe[std::size_t(c)] = Bisect([c](int k) { return k < c; });
    origin = n > 0 ? double(line[0]) : 0;
    const double span = n > 1 ? double(line[std::size_t(n - 1)]) - origin : 0;
    perLine = span > 0 && std::isfinite(span) ? double(n - 1) / span : 0;
}

int XpandLines::Nearest(float v) const {
    const int n = Count();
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

// The number of lines below v (lines in order).
int XpandLines::LinesBelow(float v) const {
    const int n = Count();
    const double guess = (double(v) - origin) * perLine;
    int c = guess >= 0 && guess <= n ? int(guess) : guess > n ? n : 0;
    while (c > 0 && !(At(c - 1) < v)) --c;
    while (c < n && At(c) < v) ++c;
    return c;
}

namespace {

// True when coordinate v lies beyond [low, high] by more than the distance
// cutoff; the difference is rounded to float before it is squared.
bool BeyondCutoff(float v, float low, float high, float cutoff2) {
    if (v < low) {
        const float d = low - v;
        if (double(d) * double(d) > cutoff2) return true;
    }
    if (v > high) {
        const float d = high - v;
        if (double(d) * double(d) > cutoff2) return true;
    }
    return false;
}

}  // namespace

int NearestNode(const XpandRun& run, float x, float y, int& ix, int& iy) {
    if (BeyondCutoff(x, run.GridXmin, run.GridXmax, run.DistanceCutoff2) ||
        BeyondCutoff(y, run.GridYmin, run.GridYmax, run.DistanceCutoff2))
        return 0;
    const int nx = run.NumXcoords;
    const int ny = run.NumYcoords;
    int test = run.xLines.Nearest(x);
    if (!(test >= 0 && test < nx)) DoAssert("test >= 0 && test < nx", XpandModule, __LINE__);
    ix = test;
    test = run.yLines.Nearest(y);
    if (!(test >= 0 && test < ny)) DoAssert("test >= 0 && test < ny", XpandModule, __LINE__);
    iy = test;
    return 1;
}
