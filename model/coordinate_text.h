// A coordinate as large surveys write it: the value origin + offset with the
// fewest significant digits from which subtracting the origin and rounding
// to float gives back the stored offset, in plain decimals (the exponent
// form only beyond 1e15 or below 1e-5).  No digit is noise, and none that
// the offset holds is lost.
#pragma once

#include <string>

std::string CoordinateText(float offset, double origin);
void AppendCoordinate(std::string& out, float offset, double origin);
// The value CoordinateText writes: a line laid at 500000 from a survey's own
// origin is 500000, not the float offset's nearest double.
double WrittenCoordinate(float offset, double origin);

// The text of a map coordinate (an offset from `origin`) in the mode's way:
// large surveys write CoordinateText, the default mode `usual(offset + origin)`.
template <class Usual>
std::string ModeCoordinate(bool large, float offset, double origin, Usual usual) {
    return large ? CoordinateText(offset, origin) : usual(double(offset) + origin);
}
