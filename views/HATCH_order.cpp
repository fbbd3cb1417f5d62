// The traversal table of the hidden-surface mesh.
//
// Seen from above, the first cells drawn are those farthest from the eye,
// and the index whose direction changes the depth most is the outer one.
#include <cmath>

#include "views/HATCH.h"

const HatchOrderType HatchOrder[8] = {
    {1, 0, 1, 0, 0, -1, HatchRowsOuter},      // 0:   0 to under 45
    {1, 0, 1, 0, 0, -1, HatchColumnsOuter},   // 1:  45 to under 90
    {1, 0, 1, 1, 0, 1, HatchColumnsOuter},    // 2:  90 to under 135
    {1, 0, 1, 1, 0, 1, HatchRowsOuter},       // 3: 135 to under 180
    {0, 0, -1, 1, 0, 1, HatchRowsOuter},      // 4: 180 to under 225
    {0, 0, -1, 1, 0, 1, HatchColumnsOuter},   // 5: 225 to under 270
    {0, 0, -1, 0, 0, -1, HatchColumnsOuter},  // 6: 270 to under 315
    {0, 0, -1, 0, 0, -1, HatchRowsOuter},     // 7: 315 to under 360
};

int HatchOctant(float turn) {
    if (!std::isfinite(turn)) return 0;
    double angle = std::fmod(double(turn), 360.0);
    if (angle < 0) angle += 360.0;
    return int(angle / 45.0) % 8;
}

HatchOrderType HatchOrderRow(int octant, int nx, int ny) {
    HatchOrderType row = HatchOrder[((octant % 8) + 8) % 8];
    // Ascending runs end (exclusive) at the size, descending ones start at the last cell.
    if (row.istep > 0)
        row.iend = std::int16_t(nx);
    else
        row.istart = std::int16_t(nx - 1);
    if (row.jstep > 0)
        row.jend = std::int16_t(ny);
    else
        row.jstart = std::int16_t(ny - 1);
    return row;
}
