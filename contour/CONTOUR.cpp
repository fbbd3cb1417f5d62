// The contour tracer's report of a broken check, and its instance over the
// LineSink interface.
#include "contour/CONTOUR.h"

#include <cstdio>
#include <cstdlib>

void ContourAssertFailed(const char* expression, int line) {
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression, "CONTOUR", line);
    std::fflush(stderr);
    std::abort();
}

template void Contour<LineSink>(const SurfaceGrid& grid, float level, LineSink& sink);
