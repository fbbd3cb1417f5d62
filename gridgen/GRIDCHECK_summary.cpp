// The summary of a set of checks, summed in the order of the points.
#include <cmath>

#include "gridgen/GRIDCHECK.h"

// Reduces the checks to counts, mean, root mean square and largest residual in one pass, leaving
// points without a height out of all but the first count.
CheckSummary SummariseChecks(const PointChecks& checks) {
    CheckSummary summary;
    double sum = 0, squares = 0;
    for (const PointCheck& check : checks) {
        ++summary.points;
        if (!check.found) continue;
        ++summary.found;
        sum += check.residual;
        squares += check.residual * check.residual;
        const double size = std::fabs(check.residual);
        // The test for -1 lets the first residual in even when it is 0.
        if (summary.largestPoint < 0 || size > summary.largest) {
            summary.largest = size;
            summary.largestPoint = check.point;
        }
    }
    if (summary.found > 0) {
        summary.mean = sum / double(summary.found);
        summary.rms = std::sqrt(squares / double(summary.found));
    }
    return summary;
}
