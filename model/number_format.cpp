#include "model/number_format.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// The leading significant digits of |value| (value finite, non-zero):
// digits[0..count) with digits[0] != '0', and the decimal exponent of digits[0].
struct Decimal {
    char digits[800];
    int count;
    int exponent;
};

// Fills d with `wanted` significant digits of magnitude, correctly rounded by
// the C library (which prints the exact binary value when asked for enough digits).
void Digits(double magnitude, int wanted, Decimal& d) {
    char buffer[820];
    std::snprintf(buffer, sizeof buffer, "%.*e", wanted - 1, magnitude);
    int n = 0;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits[n++] = *p;  // skips the decimal point, whatever the locale's
    d.count = n;
    d.exponent = std::atoi(p + 1);
}

// Rounds |value| half-up to `keep` significant digits counted from the
// leading digit of exponent `exponent` (keep may be 0 or negative: then the
// result is 0 or one unit at that position).  Returns the kept digits as a
// string of length max(keep, 0) (or keep + 1 after a carry), and updates exponent
// on a carry.
std::string RoundHalfUp(double magnitude, int keep, int& exponent) {
    // 25 digits beyond the kept ones decide the rounding unless they show a
    // possible tie (5000... or 4999...), in which case the exact expansion is used.
    Decimal d;
    const int wanted = std::max(keep, 0) + 25;
    Digits(magnitude, wanted, d);
    auto tieSuspect = [&](const Decimal& dec) {
        if (keep < 0) return false;
        const int first = keep;
        if (first >= dec.count) return false;
        bool allZero = true, allNine = true;
        for (int i = first + 1; i < dec.count; ++i) {
            if (dec.digits[i] != '0') allZero = false;
            if (dec.digits[i] != '9') allNine = false;
        }
        return (dec.digits[first] == '5' && allZero) || (dec.digits[first] == '4' && allNine);
    };
    if (tieSuspect(d)) Digits(magnitude, 780, d);  // exact for every double

    exponent = d.exponent;
    if (keep < 0) return std::string();
    std::string kept(d.digits, d.digits + std::min(keep, d.count));
    kept.resize(std::size_t(keep), '0');
    const bool roundUp = keep < d.count && d.digits[keep] >= '5';
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && kept[std::size_t(i)] == '9') kept[std::size_t(i--)] = '0';
        if (i >= 0) {
            ++kept[std::size_t(i)];
        } else {
            kept.insert(kept.begin(), '1');
            ++exponent;
        }
    }
    return kept;
}

void StripZeros(std::string& fraction) {
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
}

void AppendExponentForm(std::string& out, bool negative, double magnitude, int decimals) {
    int exponent = 0;
    std::string kept = RoundHalfUp(magnitude, decimals + 1, exponent);
    if (kept.size() > std::size_t(decimals + 1)) kept.pop_back();  // carried to 10: 1.000 and exponent + 1
    if (negative) out += '-';
    out += kept[0];
    std::string fraction = kept.substr(1);
    StripZeros(fraction);
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    out += exp;
}

void AppendFixedForm(std::string& out, bool negative, double magnitude, int decimals, int exponent) {
    // Keep every digit down to 10^-decimals.
    const int keep = exponent + decimals + 1;
    int roundedExponent = exponent;
    std::string kept;
    if (keep >= 0) {
        kept = RoundHalfUp(magnitude, keep, roundedExponent);
    } else {
        kept.clear();
    }
    // kept holds digits from 10^roundedExponent down to 10^-decimals.
    const int totalDigits = roundedExponent + decimals + 1;
    if (kept.size() < std::size_t(std::max(totalDigits, 0))) kept.resize(std::size_t(totalDigits), '0');
    std::string integer, fraction;
    if (roundedExponent >= 0) {
        integer = kept.substr(0, std::size_t(roundedExponent + 1));
        fraction = kept.substr(std::size_t(roundedExponent + 1));
    } else {
        integer = "0";
        fraction = std::string(std::size_t(-roundedExponent - 1), '0') + kept;
        fraction.resize(std::size_t(decimals), '0');
    }
    StripZeros(fraction);
    if (integer == "0" && fraction.empty()) {  // rounds to zero
        out += '0';
        return;
    }
    if (negative) out += '-';
    out += integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
}

// Exponent of the leading digit of the unrounded value: 17 significant
// digits never carry a double across a power of ten.
int DecimalExponent(double magnitude) {
    Decimal d;
    Digits(magnitude, 17, d);
    return d.exponent;
}


// Fast paths: the value is scaled by a power of ten that is an exact double
// (one rounding), rounded half-up to an integer, and its digits written from
// that integer.  They give up (false) outside the range of exact powers and
// within 1e-14 of a power of ten, where the exact expansion above decides.
// Their results are the exact ones.

constexpr int PowerLow = -32;
constexpr double Powers[] = {1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32};
inline double Power10(int k) { return Powers[k - PowerLow]; }

// Decimal exponent of the leading digit of magnitude (finite, non-zero);
// false outside the table or within 1e-14 of a power of ten.
bool FastExponent(double magnitude, int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binary = int(bits >> 52 & 0x7FF) - 1023;  // magnitude in [2^binary, 2^(binary + 1))
    if (binary < -100 || binary > 100) return false;
    int k = (binary * 78913) >> 18;  // floor(log10(2^binary))
    if (magnitude >= Power10(k + 1)) ++k;
    if (k < PowerLow || k > 31) return false;
    const double low = Power10(k), high = Power10(k + 1);
    if (magnitude - low < low * 1e-14 || high - magnitude < high * 1e-14) return false;
    exponent = k;
    return true;
}

// magnitude x 10^scale rounded half-up; false when the scaling is not one
// operation with an exact power of ten or the result reaches 2^52.  The
// scaled value's fraction is exact; when it is exactly one half, the sign of
// the scaling's own rounding error (found with a fused multiply-add) tells
// whether the exact value lies above, on or below the tie.
bool FastRound(double magnitude, int scale, std::uint64_t& rounded) {
    if (scale < -22 || scale > 22) return false;
    const double power = Power10(scale < 0 ? -scale : scale);
    const double m = scale >= 0 ? magnitude * power : magnitude / power;
    if (!(m < 4503599627370496.0)) return false;
    const std::uint64_t truncated = std::uint64_t(m);
    const double whole = double(truncated);
    const double beyondHalf = (m - whole) - 0.5;
    bool up = beyondHalf > 0;
    if (beyondHalf == 0) {
        // exact value - m, or its sign for a quotient
        const double error = scale >= 0 ? std::fma(magnitude, power, -m) : std::fma(-m, power, magnitude);
        up = error >= 0;
    }
    rounded = truncated + (up ? 1 : 0);
    return true;
}

// The two decimal digits of each of 0 ... 99.
constexpr char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of n (at least `width`, zero-padded) at the end of
// buffer, two at a time; returns the first.
char* WriteDigits(std::uint64_t n, char* end, int width) {
    char* p = end;
    while (n >= 100) {
        const unsigned pair = unsigned(n % 100);
        n /= 100;
        p -= 2;
        p[0] = Pairs[2 * pair];
        p[1] = Pairs[2 * pair + 1];
    }
    if (n >= 10) {
        p -= 2;
        p[0] = Pairs[2 * n];
        p[1] = Pairs[2 * n + 1];
    } else {
        *--p = char('0' + n);
    }
    while (end - p < width) *--p = '0';
    return p;
}

// "e", the sign and at least two digits at p; returns the end.
char* WriteExponent(char* p, int exponent) {
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    const int e = std::abs(exponent);
    if (e >= 100) *p++ = char('0' + e / 100);
    *p++ = char('0' + e / 10 % 10);
    *p++ = char('0' + e % 10);
    return p;
}

constexpr std::uint64_t Tens[16] = {1,           10,           100,           1000,           10000,
                                    100000,      1000000,      10000000,      100000000,      1000000000,
                                    10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
                                    1000000000000000};

// m.ddd (decimals digits, trailing zeros dropped) e+XX.
bool FastExponentForm(std::string& out, bool negative, double magnitude, int decimals, int exponent) {
    std::uint64_t n = 0;
    if (decimals > 14 || !FastRound(magnitude, decimals - exponent, n)) return false;
    const std::uint64_t top = Tens[decimals];
    if (n == top * 10) {  // carried to 10
        n = top;
        ++exponent;
    }
    if (n < top || n >= top * 10) return false;
    // The digits land one place to the right of the sign; the first moves
    // left and the point takes its place: d.ddd
    char text[48];
    char* start = text + (negative ? 1 : 0);
    char* end = start + 2 + decimals;
    WriteDigits(n, end, decimals + 1);
    start[0] = start[1];
    start[1] = '.';
    while (end[-1] == '0') --end;  // trailing zeros of the decimals
    if (end[-1] == '.') --end;
    if (negative) text[0] = '-';
    end = WriteExponent(end, exponent);
    out.append(text, end);
    return true;
}

// Plain decimals: at most `decimals` of them, trailing zeros and a bare point dropped.
bool FastFixedForm(std::string& out, bool negative, double magnitude, int decimals, int exponent) {
    std::uint64_t n = 0;
    if (exponent + decimals + 1 <= 0 || exponent + decimals + 1 > 15 || !FastRound(magnitude, decimals, n))
        return false;
    if (n == 0) {
        out += '0';
        return true;
    }
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* first = WriteDigits(n, end, decimals + 1);
    char* point = end - decimals;
    while (end > point && end[-1] == '0') --end;
    if (negative) out += '-';
    out.append(first, point);
    if (end > point) {
        out += '.';
        out.append(point, end);
    }
    return true;
}
}  // namespace

void AppendGeneral(std::string& out, double value, int precision) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    if (value == 0) {
        out += '0';
        return;
    }
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const std::size_t size = out.size();
    int fastExponent = 0;
    if (FastExponent(magnitude, fastExponent)) {
        const bool done = (fastExponent < -4 || fastExponent > precision)
                              ? FastExponentForm(out, negative, magnitude, precision, fastExponent)
                              : FastFixedForm(out, negative, magnitude, precision, fastExponent);
        if (done) return;
        out.resize(size);
    }
    const int exponent = DecimalExponent(magnitude);
    if (exponent < -4 || exponent > precision)
        AppendExponentForm(out, negative, magnitude, precision);
    else
        AppendFixedForm(out, negative, magnitude, precision, exponent);
}

std::string FormatGeneral(double value, int precision) {
    std::string out;
    AppendGeneral(out, value, precision);
    return out;
}

std::size_t WriteScientific(char* buffer, double value) {
    auto literal = [buffer](const char* text) {
        const std::size_t size = std::strlen(text);
        std::memcpy(buffer, text, size);
        return size;
    };
    if (std::isnan(value)) return literal("nan");
    if (std::isinf(value)) return literal(value < 0 ? "-inf" : "inf");
    if (value == 0) return literal("0e+00");
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);

    // Seven significant digits: magnitude x 10^(6 - exponent) rounded to an
    // integer of seven digits (or 10^7 after a carry).  An exponent one off
    // (next to a power of ten) gives an integer outside that range, and the
    // exact expansion decides.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binary = int(bits >> 52 & 0x7FF) - 1023;
    int exponent = (binary * 78913) >> 18;  // floor(log10(2^binary))
    std::uint64_t n = 0;
    if (binary >= -100 && binary <= 100 && exponent + 1 <= 31) {
        if (magnitude >= Power10(exponent + 1)) ++exponent;
        if (FastRound(magnitude, 6 - exponent, n)) {
            if (n == 10000000) {
                n = 1000000;
                ++exponent;
            }
            if (n >= 1000000 && n < 10000000) {
                char* p = buffer;
                if (negative) *p++ = '-';
                const unsigned rest = unsigned(n % 1000000);
                *p++ = char('0' + n / 1000000);
                if (rest != 0) {
                    *p++ = '.';
                    std::memcpy(p, Pairs + 2 * (rest / 10000), 2);
                    std::memcpy(p + 2, Pairs + 2 * (rest / 100 % 100), 2);
                    std::memcpy(p + 4, Pairs + 2 * (rest % 100), 2);
                    p += 6;
                    while (p[-1] == '0') --p;
                }
                return std::size_t(WriteExponent(p, exponent) - buffer);
            }
        }
    }
    std::string exact;
    AppendExponentForm(exact, negative, magnitude, 6);
    std::memcpy(buffer, exact.data(), exact.size());
    return exact.size();
}

void AppendScientific(std::string& out, double value) {
    char buffer[ScientificRoom];
    out.append(buffer, WriteScientific(buffer, value));
}

std::string FormatScientific(double value) {
    std::string out;
    AppendScientific(out, value);
    return out;
}
