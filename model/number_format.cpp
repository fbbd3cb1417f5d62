#include "model/number_format.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstdlib>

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

}  // namespace

std::string FormatGeneral(double value, int precision) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    if (value == 0) return "0";
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    const int exponent = DecimalExponent(magnitude);
    std::string out;
    if (exponent < -4 || exponent > precision)
        AppendExponentForm(out, negative, magnitude, precision);
    else
        AppendFixedForm(out, negative, magnitude, precision, exponent);
    return out;
}

void AppendScientific(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "nan";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-inf" : "inf";
        return;
    }
    if (value == 0) {
        out += "0e+00";
        return;
    }
    AppendExponentForm(out, value < 0, std::fabs(value), 6);
}

std::string FormatScientific(double value) {
    std::string out;
    AppendScientific(out, value);
    return out;
}
