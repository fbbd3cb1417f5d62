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
// Writes FormatGeneral(value, precision) into buffer (GeneralRoom characters,
// no NUL added) for a precision of 0 ... GeneralFastPrecision; returns its length.
constexpr int GeneralFastPrecision = 15;
constexpr std::size_t GeneralRoom = 48;
std::size_t WriteGeneral(char* buffer, double value, int precision);
std::string FormatScientific(double value);
// Appends FormatScientific(value) to out without a temporary string.
void AppendScientific(std::string& out, double value);
// Writes FormatScientific(value) into buffer (ScientificRoom characters, no
// NUL added; the text has at most 14); returns its length.  Its usual path
// stores the room as two 8-byte words, so that a copy by two such words right
// after it is served from those stores.
constexpr std::size_t ScientificRoom = 16;
std::size_t WriteScientific(char* buffer, double value);

// Fixed notation with `decimals` decimals (0 ... 17), correctly rounded, no
// exponent; "-0.00" is written "0.00".  `trimmed` drops trailing zeros and
// a bare point.  Not the general notation's half-up rounding on ties: for
// the files and texts of our own that list many values.
std::string FormatFixed(double value, int decimals, bool trimmed = false);

// The decimals of a number whose last decimal single precision still
// resolves at `magnitude` (1e4: 3, 100: 5; 0 ... 9): the spacing of floats
// there, 2^(exponent - 23), is no finer than that decimal.
int ResolvedDecimals(double magnitude);
