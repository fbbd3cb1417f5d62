// The window's coordinate system setting.
#include <utility>

#include "base/TESSORAL.h"

namespace {
// Holds one string for the whole program, empty at first, which is read or replaced below.
std::string coordinateSystem;
}

const std::string& CoordinateSystem() { return coordinateSystem; }

// Returns the previous setting, so that a caller can put it back.
std::string CoordinateSystem(const std::string& crs) { return std::exchange(coordinateSystem, crs); }
