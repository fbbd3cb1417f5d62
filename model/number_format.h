// The two ways the program writes a real number as text.
//
// General notation at precision p (p decimals, not significant digits): with X
// the decimal exponent of the value, X < -4 or X > p gives the exponent form
// m.ddd e+XX, otherwise plain decimals; trailing zeros and a bare point are
// dropped.  Scientific file notation: always the exponent form with 6
// decimals, trailing zeros dropped.  Both round half-up on the exact value
// (ties away from zero), and a mantissa carried to 10 becomes 1 with the
// exponent raised.
#pragma once

#include <cstddef>
#include <string>

std::string FormatGeneral(double value, int precision);
// Appends FormatGeneral(value, precision) to out.
void AppendGeneral(std::string& out, double value, int precision);
std::string FormatScientific(double value);
// Appends FormatScientific(value) to out without a temporary string.
void AppendScientific(std::string& out, double value);
// Writes FormatScientific(value) into buffer (ScientificRoom characters, no
// NUL added); returns its length.
constexpr std::size_t ScientificRoom = 24;
std::size_t WriteScientific(char* buffer, double value);
