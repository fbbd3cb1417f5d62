/*
 * Derives one shared magnitude from the extents, gives each axis its own sign, and converts points
 * either way in double, rounding only the final coordinates.
 */
#include "platform/isotropic_mapping.h"

#include <algorithm>
#include <cmath>

namespace {

double Magnitude(const IsotropicMapping& m) {
    if (m.windowExtentX == 0 || m.windowExtentY == 0) return 0;
    return std::min(std::fabs(double(m.viewportExtentX) / m.windowExtentX),
                    std::fabs(double(m.viewportExtentY) / m.windowExtentY));
}

// With window 100 by 100 and viewport 300 by -200, the magnitude is 2 and the scales are 2 and -2.
double Sign(int viewportExtent, int windowExtent) { return (viewportExtent < 0) != (windowExtent < 0) ? -1.0 : 1.0; }

// Saturates instead of wrapping: 40000 becomes 32767.
std::int16_t Round16(double value) { return std::int16_t(std::clamp(std::lround(value), -32768L, 32767L)); }

}  // namespace

double IsotropicMapping::ScaleX() const { return Magnitude(*this) * Sign(viewportExtentX, windowExtentX); }
double IsotropicMapping::ScaleY() const { return Magnitude(*this) * Sign(viewportExtentY, windowExtentY); }

POINT IsotropicMapping::LogicalToDevice(POINT logical) const {
    return POINT{Round16(viewportOriginX + (logical.x - windowOriginX) * ScaleX()),
                 Round16(viewportOriginY + (logical.y - windowOriginY) * ScaleY())};
}

POINT IsotropicMapping::DeviceToLogical(POINT device) const {
    const double sx = ScaleX(), sy = ScaleY();
    // A zero extent leaves no inverse, so every point maps to the window origin instead of
    // dividing by zero.
    if (sx == 0 || sy == 0) return POINT{std::int16_t(windowOriginX), std::int16_t(windowOriginY)};
    return POINT{Round16(windowOriginX + (device.x - viewportOriginX) / sx),
                 Round16(windowOriginY + (device.y - viewportOriginY) / sy)};
}
