// Conversions between decimal degrees and packed DDDMMSSss angles.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/packed_degrees.h"

double ConvertDegDec(long packed) {
    // Integer division and remainder truncate toward zero: every part keeps the sign.
    const long s = packed % 10000;
    if (std::labs(s) > 6000) return 999.0;
    const long m = (packed % 1000000) / 10000;
    if (std::labs(m) > 60) return 999.0;
    const long d = packed / 1000000;
    if (std::labs(d) > 720) return 999.0;
    return double(d) + double(m) / 60.0 + double(s) * 0.01 / 3600.0;
}

namespace {
// Truncation toward zero that stays defined for any input: NaN gives 0 and
// magnitudes beyond a 16-bit part are held at its limit.
int TruncatePart(double value) {
    if (!(value == value)) return 0;
    if (value > 32767.0) return 32767;
    if (value < -32767.0) return -32767;
    return int(value);
}
}  // namespace

void ConvertDecDeg(double degrees, int& d, int& m, int& hundredths) {
    d = TruncatePart(degrees);
    double r = (degrees - d) * 60.0;
    m = TruncatePart(r);
    r = (r - m) * 60.0;
    // Half away from zero; no carry into minutes: 60.00 seconds stay 6000.
    hundredths = r > 0 ? TruncatePart(r * 100.0 + 0.5) : TruncatePart(r * 100.0 - 0.5);
}

long ConvertDecDeg(double degrees) {
    int d = 0, m = 0, hundredths = 0;
    ConvertDecDeg(degrees, d, m, hundredths);
    const long long packed = 1000000LL * d + 10000LL * m + hundredths;
    if (packed > INT32_MAX) return INT32_MAX;
    if (packed < INT32_MIN) return INT32_MIN;
    return long(packed);
}
