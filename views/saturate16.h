// Logical coordinates and extents are 16-bit: values beyond stop at the limits.
#pragma once

#include <algorithm>
#include <cstdint>

inline std::int16_t Saturate16(long value) { return std::int16_t(std::clamp(value, -32768L, 32767L)); }
