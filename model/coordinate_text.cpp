/*
 * Searches for the shortest text by printing the sum with one more digit at a time until GivesBack
 * accepts it. The result is then rewritten in plain decimals where its size allows, and tested
 * again.
 */
#include "model/coordinate_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool GivesBack(const char* text, float offset, double origin) {
    return float(std::strtod(text, nullptr) - origin) == offset;
}

}  // namespace

std::string CoordinateText(float offset, double origin) {
    const double value = origin + double(offset);
    char text[64];
    if (!std::isfinite(value)) {
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }
    int digits = 1;
    // Origin 500000 and offset 0.1f stop at 7 digits, giving 500000.1. Reaching 17 needs no test,
    // since 17 digits identify any double.
    for (; digits < 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
        if (GivesBack(text, offset, origin)) break;
    }
    // Needed when the loop runs out, as text then still holds the 16-digit attempt.
    std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
    const double rounded = std::strtod(text, nullptr);
    const double magnitude = std::fabs(rounded);
    if (rounded == 0 || (magnitude >= 1e-5 && magnitude < 1e15)) {
        // The same digits in plain decimals.
        const int exponent = rounded == 0 ? 0 : int(std::floor(std::log10(magnitude)));
        int decimals = digits - 1 - exponent;
        if (decimals < 0) decimals = 0;
        std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
        // log10 can be off by one at a power of ten: keep the shorter form
        // that still gives the offset back.
        if (decimals > 0) {
            char shorter[64];
            std::snprintf(shorter, sizeof shorter, "%.*f", decimals - 1, rounded);
            if (GivesBack(shorter, offset, origin)) return shorter;
        }
        if (GivesBack(text, offset, origin)) return text;
        // Reached when the sum has lost the offset: 500000 plus 1e-20 is just 500000, and no text
        // can give 1e-20 back.
        std::snprintf(text, sizeof text, "%.17g", value);
    }
    return text;
}

void AppendCoordinate(std::string& out, float offset, double origin) { out += CoordinateText(offset, origin); }

double WrittenCoordinate(float offset, double origin) {
    return std::strtod(CoordinateText(offset, origin).c_str(), nullptr);
}
