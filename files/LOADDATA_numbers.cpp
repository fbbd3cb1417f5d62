// The number grammar of point files, converted with std::from_chars once the
// text is known to be a plain decimal literal (no "inf", "nan" or hex forms).
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "files/LOADDATA_input.h"

namespace {

// Decimal exponent of the leading non-zero digit, roughly: negative when the
// literal lies below 1.  Used only to tell underflow from overflow.
bool BelowOne(const char* text, const char* stop, long exponent) {
    long position = 0;  // of the first non-zero digit, relative to the point
    const char* point = nullptr;
    bool seenPoint = false, seenDigit = false;
    long integerDigits = 0;
    for (const char* c = text; c < stop; ++c) {
        if (*c == '.') {
            seenPoint = true;
            point = c;
            continue;
        }
        if (!IsDigit(*c)) continue;
        if (!seenDigit && *c != '0') {
            seenDigit = true;
            position = seenPoint ? -(c - point) : 0;
        }
        if (!seenPoint && seenDigit) ++integerDigits;
    }
    if (!seenDigit) return true;
    return (integerDigits > 0 ? integerDigits - 1 + exponent : position + exponent) < 0;
}
}  // namespace

bool ParseReal(const char* text, std::size_t length, double& value) {
    const char* c = text;
    const char* const stop = text + length;
    const char* numberStart = text;
    if (c < stop && (*c == '+' || *c == '-')) {
        if (*c == '+') numberStart = c + 1;
        ++c;
    }
    const char* mantissa = c;
    int digits = 0;
    while (c < stop && IsDigit(*c)) ++c, ++digits;
    if (c < stop && *c == '.') {
        ++c;
        while (c < stop && IsDigit(*c)) ++c, ++digits;
    }
    if (digits == 0) return false;
    const char* mantissaEnd = c;
    long exponent = 0;
    if (c < stop && (*c == 'e' || *c == 'E')) {
        ++c;
        bool negative = false;
        if (c < stop && (*c == '+' || *c == '-')) negative = *c++ == '-';
        if (c == stop || !IsDigit(*c)) return false;
        while (c < stop && IsDigit(*c)) {
            if (exponent < 100000) exponent = exponent * 10 + (*c - '0');
            ++c;
        }
        if (negative) exponent = -exponent;
    }
    if (c != stop) return false;
    double result = 0;
    const auto [ptr, ec] = std::from_chars(numberStart, stop, result);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double is a zero; too large cannot be stored.
        if (!BelowOne(mantissa, mantissaEnd, exponent)) return false;
        result = *text == '-' ? -0.0 : 0.0;
    } else if (ec != std::errc() || ptr != stop) {
        return false;
    }
    if (!std::isfinite(result)) return false;
    value = result;
    return true;
}

bool ParseInteger(const char* text, std::size_t length, std::int32_t& value) {
    const char* c = text;
    const char* const stop = text + length;
    bool negative = false;
    if (c < stop && (*c == '+' || *c == '-')) negative = *c++ == '-';
    if (c == stop) return false;
    long long result = 0;
    for (; c < stop; ++c) {
        if (!IsDigit(*c)) return false;
        result = result * 10 + (*c - '0');
        if (result > 2147483648LL) return false;
    }
    if (negative) result = -result;
    if (result > std::numeric_limits<std::int32_t>::max()) return false;
    value = static_cast<std::int32_t>(result);
    return true;
}

bool ParseRealField(const char* text, std::size_t length, double& value) {
    std::size_t skip = 0;
    while (skip < length && IsSpace(text[skip])) ++skip;
    return ParseReal(text + skip, length - skip, value);
}
