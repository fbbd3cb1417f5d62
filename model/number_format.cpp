#include "model/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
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
constexpr double Powers[] = {1e-32, 1e-31, 1e-30, 1e-29, 1e-28, 1e-27, 1e-26, 1e-25, 1e-24, 1e-23, 1e-22, 1e-21, 1e-20,
                             1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9,  1e-8,  1e-7,
                             1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,
                             1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,
                             1e20,  1e21,  1e22,  1e23,  1e24,  1e25,  1e26,  1e27,  1e28,  1e29,  1e30,  1e31,  1e32};
constexpr double Power10(int k) { return Powers[k - PowerLow]; }

// For each binary exponent b of the fast path: floor(log10(2^b)), one short
// of the decimal exponent at most, and the power of ten that tells.
constexpr int StepLow = -50, StepHigh = 70;
// With it the scales to seven digits, 10^(6 - exponent) and 10^(5 - exponent),
// where they are whole powers (else 0).
struct ExponentStep {
    double next;  // 10^(exponent + 1)
    double scale, scaleAbove;
    int exponent;
};
constexpr auto ExponentSteps = [] {
    struct Table {
        ExponentStep step[StepHigh - StepLow + 1];
    } table{};
    for (int b = StepLow; b <= StepHigh; ++b) {
        const int e = (b * 78913) >> 18;
        table.step[b - StepLow] = {Power10(e + 1), e <= 6 ? Power10(6 - e) : 0, e <= 5 ? Power10(5 - e) : 0, e};
    }
    return table;
}();

// Decimal exponent of the leading digit of magnitude (finite, non-zero);
// false outside the table, or within 1e-14 of a power of ten that is not an
// exact double (below 1 or beyond 1e22).
bool FastExponent(double magnitude, int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binary = int(bits >> 52 & 0x7FF) - 1023;  // magnitude in [2^binary, 2^(binary + 1))
    int k = 0;
    if (binary >= StepLow && binary <= StepHigh) [[likely]] {
        const ExponentStep& step = ExponentSteps.step[binary - StepLow];
        k = step.exponent + int(magnitude >= step.next);
    } else {
        if (binary < -100 || binary > 100) return false;
        k = (binary * 78913) >> 18;  // floor(log10(2^binary)): one short at most
        k += int(magnitude >= Power10(k + 1));
        if (k < PowerLow || k > 31) return false;
    }
    if (k < 0 || k > 21) [[unlikely]] {
        const double low = Power10(k), high = Power10(k + 1);
        if (magnitude - low < low * 1e-14 || high - magnitude < high * 1e-14) return false;
    }
    exponent = k;
    return true;
}

// magnitude x 10^scale rounded half-up; false when the scaling is not one
// operation with an exact power of ten or the result reaches 2^52.  From 1
// to 2^52 the scaled value m plus one half, rounded, never crosses an integer
// (halves are multiples of m's last place, and a sum that reaches the next
// power of two lies half a unit or more from the next integer), and
// m - (that integer) is exact: it is -0.5 exactly when m lies on a tie.  Then
// the sign of the scaling's own rounding error (found with a fused
// multiply-add) tells whether the exact value lies above, on or below it.
[[gnu::noinline]] bool AtOrAboveTie(double magnitude, double power, double m, bool divided) {
    // exact value - m, or its sign for a quotient
    const double error = divided ? std::fma(-m, power, magnitude) : std::fma(magnitude, power, -m);
    return error >= 0;
}

// m = magnitude x power (or / power when divided), one rounding, m from 1 to
// 2^52: m rounded half-up, as the exact value rounds.
inline std::uint64_t RoundScaled(double magnitude, double power, double m, bool divided) {
    const std::int64_t whole = std::int64_t(m + 0.5);  // below 2^52 signed conversions are one instruction
    std::uint64_t n = std::uint64_t(whole);
    if (m - double(whole) == -0.5 && !AtOrAboveTie(magnitude, power, m, divided)) [[unlikely]]
        --n;
    return n;
}

inline bool FastRound(double magnitude, int scale, std::uint64_t& rounded) {
    if (scale < -22 || scale > 22) return false;
    const double power = Power10(scale < 0 ? -scale : scale);
    const double m = scale >= 0 ? magnitude * power : magnitude / power;
    if (!(m < 4503599627370496.0)) return false;
    if (m >= 1) [[likely]] {
        rounded = RoundScaled(magnitude, power, m, scale < 0);
    } else {
        rounded = m >= 0.5 ? 1 : 0;
        if (m == 0.5 && !AtOrAboveTie(magnitude, power, m, scale < 0)) rounded = 0;
    }
    return true;
}

// The two decimal digits of each of 0 ... 99.
constexpr char Pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The two digits of n < 100 as they lie in memory, the first in the low byte.
inline std::uint16_t PairAt(unsigned n) {
    static_assert(std::endian::native == std::endian::little);
    std::uint16_t pair = 0;
    std::memcpy(&pair, Pairs + 2 * n, 2);
    return pair;
}

// The decimal digits of n (at least `width`, zero-padded) at the end of
// buffer, two at a time; returns the first.
char* WriteDigits(std::uint64_t n, char* end, int width) {
    char* p = end;
    while (n >= 100) {
        const unsigned pair = unsigned(n % 100);
        n /= 100;
        p -= 2;
        std::memcpy(p, Pairs + 2 * pair, 2);
    }
    if (n >= 10) {
        p -= 2;
        std::memcpy(p, Pairs + 2 * n, 2);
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
    if (e >= 100) [[unlikely]] {
        *p++ = char('0' + e / 100);
        std::memcpy(p, Pairs + 2 * (e % 100), 2);
    } else {
        std::memcpy(p, Pairs + 2 * e, 2);
    }
    return p + 2;
}

constexpr std::uint64_t Tens[16] = {
    1,         10,         100,         1000,         10000,         100000,         1000000,         10000000,
    100000000, 1000000000, 10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000, 1000000000000000};

// The eight decimal digits of n < 10^8 as characters, the first in the low
// byte: the digits come out of the fraction n / 10^6 held with 48 bits, a
// pair per multiplication by 100.
inline std::uint64_t EightDigits(std::uint64_t n) {
    constexpr std::uint64_t Fraction = (std::uint64_t(1) << 48) - 1;
    std::uint64_t t = n * 281474977u;  // ceil(2^48 / 10^6): exact for n < 10^8
    std::uint64_t digits = PairAt(unsigned(t >> 48));
    t = (t & Fraction) * 100;
    digits |= std::uint64_t(PairAt(unsigned(t >> 48))) << 16;
    t = (t & Fraction) * 100;
    digits |= std::uint64_t(PairAt(unsigned(t >> 48))) << 32;
    t = (t & Fraction) * 100;
    return digits | std::uint64_t(PairAt(unsigned(t >> 48))) << 48;
}

// The digits of a word of characters as non-zero bytes, zeros as zero bytes.
inline std::uint64_t NonZeroDigits(std::uint64_t digits) { return digits ^ 0x3030303030303030u; }

// Bytes that end with the last non-zero one (0 for a zero word).
inline int UsedBytes(std::uint64_t word) { return (std::bit_width(word) + 7) / 8; }

// "e-32" ... "e+32" as they lie in memory, the "e" in the low byte.
constexpr int ExponentLow = -32;
constexpr auto ExponentTexts = [] {
    struct Table {
        std::uint32_t text[65];
    } table{};
    for (int e = ExponentLow; e <= 32; ++e) {
        const int a = e < 0 ? -e : e;
        table.text[e - ExponentLow] = std::uint32_t('e') | std::uint32_t(e < 0 ? '-' : '+') << 8 |
                                      std::uint32_t('0' + a / 10) << 16 | std::uint32_t('0' + a % 10) << 24;
    }
    return table;
}();

// m.ddd (decimals digits, trailing zeros dropped) e+XX at `out`; its length,
// or 0 when the exact expansion must decide.
std::size_t FastExponentForm(char* out, bool negative, double magnitude, int decimals, int exponent) {
    std::uint64_t n = 0;
    if (decimals > 14 || !FastRound(magnitude, decimals - exponent, n)) return 0;
    const std::uint64_t top = Tens[decimals];
    if (n == top * 10) {  // carried to 10
        n = top;
        ++exponent;
    }
    if (n < top || n >= top * 10) return 0;
    if (decimals <= 6) {
        // The digits end a word of eight: the first, the point and the
        // decimals up to the last non-zero one (no point without them) in
        // one word, then the exponent over what lies beyond; all after the
        // sign, which is overwritten when there is none.
        const std::uint64_t digits = EightDigits(n);
        const std::uint64_t fraction = decimals == 0 ? 0 : digits >> (8 * (8 - decimals));
        const int kept = UsedBytes(decimals == 0 ? 0 : NonZeroDigits(digits) >> (8 * (8 - decimals)));
        const std::uint64_t mantissa =
            (digits >> (8 * (7 - decimals)) & 0xFF) | std::uint64_t('.') << 8 | fraction << 16;
        const int length = kept == 0 ? 1 : kept + 2;
        out[0] = '-';
        char* const start = out + (negative ? 1 : 0);
        std::memcpy(start, &mantissa, 8);
        std::memcpy(start + length, &ExponentTexts.text[exponent - ExponentLow], 4);
        return std::size_t(start + length + 4 - out);
    }
    // The digits land one place to the right of the sign; the first moves
    // left and the point takes its place: d.ddd
    char* start = out + (negative ? 1 : 0);
    char* end = start + 2 + decimals;
    WriteDigits(n, end, decimals + 1);
    start[0] = start[1];
    start[1] = '.';
    while (end[-1] == '0') --end;  // trailing zeros of the decimals
    if (end[-1] == '.') --end;
    if (negative) out[0] = '-';
    return std::size_t(WriteExponent(end, exponent) - out);
}

// Plain decimals at `out`: at most `decimals` of them, trailing zeros and a
// bare point dropped; the length, or 0 when the exact expansion must decide.
std::size_t FastFixedForm(char* out, bool negative, double magnitude, int decimals, int exponent) {
    std::uint64_t n = 0;
    if (exponent + decimals + 1 <= 0 || exponent + decimals + 1 > 15 || !FastRound(magnitude, decimals, n)) return 0;
    if (n == 0) {
        out[0] = '0';
        return 1;
    }
    if (n < 100000000 && decimals >= 1 && decimals <= 7) {
        // Eight digits with leading zeros: the integer digits from the first
        // non-zero one (at least the units), then the point and the decimals
        // up to the last non-zero one, each as a word; all after the sign,
        // which is overwritten when there is none.
        const std::uint64_t digits = EightDigits(n);
        const std::uint64_t nonZero = NonZeroDigits(digits);
        const int units = 7 - decimals;  // the byte of the units digit
        const int first = std::countr_zero(nonZero | std::uint64_t(1) << (8 * units)) / 8;
        const std::uint64_t integer = digits >> (8 * first);
        const std::uint64_t fraction = digits >> (8 * (8 - decimals));
        const int kept = UsedBytes(nonZero >> (8 * (8 - decimals)));
        out[0] = '-';
        char* p = out + (negative ? 1 : 0);
        std::memcpy(p, &integer, 8);
        p += units + 1 - first;
        if (kept != 0) {
            *p = '.';
            std::memcpy(p + 1, &fraction, 8);
            p += kept + 1;
        }
        return std::size_t(p - out);
    }
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* first = WriteDigits(n, end, decimals + 1);
    char* point = end - decimals;
    while (end > point && end[-1] == '0') --end;
    char* p = out;
    if (negative) *p++ = '-';
    std::memcpy(p, first, std::size_t(point - first));
    p += point - first;
    if (end > point) {
        *p++ = '.';
        std::memcpy(p, point, std::size_t(end - point));
        p += end - point;
    }
    return std::size_t(p - out);
}

// The text of nan, inf and 0 at `out`; its length, or 0 for any other value.
std::size_t WriteSpecial(char* out, double value, const char* zero) {
    const char* text = nullptr;
    if (std::isnan(value))
        text = "nan";
    else if (std::isinf(value))
        text = value < 0 ? "-inf" : "inf";
    else if (value == 0)
        text = zero;
    else
        return 0;
    const std::size_t size = std::strlen(text);
    std::memcpy(out, text, size);
    return size;
}

// Through the exact expansion, for any precision.
void AppendGeneralExactly(std::string& out, bool negative, double magnitude, int precision) {
    const int exponent = DecimalExponent(magnitude);
    if (exponent < -4 || exponent > precision)
        AppendExponentForm(out, negative, magnitude, precision);
    else
        AppendFixedForm(out, negative, magnitude, precision, exponent);
}

}  // namespace

namespace {

// Values the fast forms leave: nan, inf, 0 and those the exact expansion decides.
[[gnu::noinline]] std::size_t WriteGeneralExactly(char* buffer, double value, int precision) {
    if (const std::size_t size = WriteSpecial(buffer, value, "0")) return size;
    std::string exact;
    AppendGeneralExactly(exact, value < 0, std::fabs(value), precision);
    std::memcpy(buffer, exact.data(), exact.size());
    return exact.size();
}

}  // namespace

std::size_t WriteGeneral(char* buffer, double value, int precision) {
    const bool negative = value < 0;
    const double magnitude = std::fabs(value);
    int exponent = 0;
    if (FastExponent(magnitude, exponent)) [[likely]] {  // not for nan, inf and 0
        const std::size_t size = (exponent < -4 || exponent > precision)
                                     ? FastExponentForm(buffer, negative, magnitude, precision, exponent)
                                     : FastFixedForm(buffer, negative, magnitude, precision, exponent);
        if (size != 0) return size;
    }
    return WriteGeneralExactly(buffer, value, precision);
}

void AppendGeneral(std::string& out, double value, int precision) {
    if (precision >= 0 && precision <= GeneralFastPrecision) {
        char buffer[GeneralRoom];
        out.append(buffer, WriteGeneral(buffer, value, precision));
        return;
    }
    char special[8];
    if (const std::size_t size = WriteSpecial(special, value, "0")) {
        out.append(special, size);
        return;
    }
    AppendGeneralExactly(out, value < 0, std::fabs(value), precision);
}

std::string FormatGeneral(double value, int precision) {
    std::string out;
    AppendGeneral(out, value, precision);
    return out;
}

namespace {

// The exact expansion decides: values next to a power of ten or out of the
// fast path's range, nan, inf and 0.
[[gnu::noinline]] std::size_t WriteScientificExactly(char* buffer, double value) {
    if (const std::size_t size = WriteSpecial(buffer, value, "0e+00")) return size;
    std::string exact;
    AppendExponentForm(exact, value < 0, std::fabs(value), 6);
    std::memcpy(buffer, exact.data(), exact.size());
    return exact.size();
}

}  // namespace

std::size_t WriteScientific(char* buffer, double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = bits >> 63 != 0;
    const int binary = int(bits >> 52 & 0x7FF) - 1023;  // |value| in [2^binary, 2^(binary + 1))

    // Seven significant digits: |value| x 10^(6 - exponent) rounded half-up
    // to an integer of seven digits.  An exponent one off (next to a power of
    // ten) gives an integer outside that range, and so does a carry to 10^7:
    // the exact expansion decides those.  Within 2^-50 ... 2^70 the exponent
    // is -16 ... 21 and the scale 10^(6 - exponent) an exact double.
    if (binary < StepLow || binary > StepHigh) [[unlikely]]
        return WriteScientificExactly(buffer, value);
    const double magnitude = std::fabs(value);
    const ExponentStep& step = ExponentSteps.step[binary - StepLow];
    const bool above = magnitude >= step.next;
    const int exponent = step.exponent + int(above);
    const double scale = above ? step.scaleAbove : step.scale;
    std::uint64_t n = 0;
    if (scale != 0) [[likely]]
        n = RoundScaled(magnitude, scale, magnitude * scale, false);  // m from 10^6 on
    else
        FastRound(magnitude, 6 - exponent, n);  // a quotient
    if (n - 1000000 >= 9000000) [[unlikely]]
        return WriteScientificExactly(buffer, value);

    // d.dddddd in one word, with the decimals up to the last non-zero one
    // (and no point when all are zeros), then e+XX over what lies beyond it;
    // all after the sign, which is overwritten when there is none.
    const std::uint64_t digits = EightDigits(n);  // "0ddddddd"
    const std::uint64_t mantissa = (digits & ~std::uint64_t(0xFFFF)) | (digits >> 8 & 0xFF) | std::uint64_t('.') << 8;
    const int length = UsedBytes((NonZeroDigits(digits) & ~std::uint64_t(0xFFFF)) | 0x80);  // 1, or 3 ... 8
    buffer[0] = '-';
    char* const start = buffer + (negative ? 1 : 0);
    std::memcpy(start, &mantissa, 8);
    std::memcpy(start + length, &ExponentTexts.text[exponent - ExponentLow], 4);
    return std::size_t(start + length + 4 - buffer);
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

int ResolvedDecimals(double magnitude) {
    if (!(magnitude > 0) || !std::isfinite(magnitude)) magnitude = 1;
    const double spacing = std::ldexp(1.0, std::ilogb(magnitude) - 23);
    const int decimals = int(std::floor(-std::log10(spacing)));
    return std::clamp(decimals, 0, 9);
}

std::string FormatFixed(double value, int decimals, bool trimmed) {
    if (!std::isfinite(value)) return FormatGeneral(value, 0);
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, std::clamp(decimals, 0, 17));
    std::string text(buffer, result.ec == std::errc() ? result.ptr : buffer);
    if (trimmed && text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}
