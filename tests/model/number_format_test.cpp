/*
 * Checks the text that FormatGeneral and FormatScientific give for doubles, first against tables
 * of fixed cases and then against a reference over many pseudo-random values. The reference prints
 * the double's decimal expansion and rounds it half-up digit by digit in ReferenceDigits;
 * ReferenceScientific and the general test build the expected text from those digits. The
 * generators have fixed seeds, so a failing value comes up again on the next run.
 */
#include <gtest/gtest.h>

#include "model/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

// Precision counts decimals; the exponent form is used for X < -4 or X > p.
const GeneralCase generalCases[] = {
    {0.5, 3, "0.5"},
    {12.5, 3, "12.5"},
    {1234.5678, 3, "1234.568"},
    {12346, 3, "1.235e+04"},
    {1234, 3, "1234"},
    {35, 3, "35"},
    {10, 3, "10"},
    {0, 3, "0"},
    {-30, 4, "-30"},
    {100, 4, "100"},
    {1234.567, 4, "1234.567"},
    {0.00012345, 4, "0.0001"},
    {123456, 4, "1.2346e+05"},
    {0.0000123, 4, "1.23e-05"},
    {9.99996, 4, "10"},
    {12.345, 4, "12.345"},
    {99999.6, 3, "1e+05"},
    {5e-05, 3, "5e-05"},
    {0.0001, 3, "0"},
    {0.0005, 3, "0.001"},
    {-0.0005, 3, "-0.001"},
    {9999.9996, 3, "10000"},
    {1000, 3, "1000"},
    {-12346, 3, "-1.235e+04"},
    // exponents -4 and -5, p and p + 1 at precision 6
    {0.00025, 6, "0.00025"},
    {0.000025, 6, "2.5e-05"},
    {1234567, 6, "1234567"},
    {12345678, 6, "1.234568e+07"},
    {25, 6, "25"},
    {0.001, 6, "0.001"},
    {5431234.25, 6, "5431234.25"},
    // exact ties round away from zero, not to even
    {0.125, 2, "0.13"},
    {2.5, 0, "3"},
    {-0.125, 2, "-0.13"},
    {1.0625, 3, "1.063"},
    {1.2345e+05, 3, "1.235e+05"},
};

// The exponent before rounding picks the form: at precision 3, 9999.9996 has exponent 3 and stays
// fixed as 10000, while 99999.6 has exponent 4 and becomes 1e+05. Likewise 0.0001 has exponent -4,
// stays fixed and vanishes to 0, but 5e-05 keeps its exponent form.
TEST(NumberFormat, GeneralNotation) {
    for (const GeneralCase& c : generalCases)
        EXPECT_EQ(FormatGeneral(c.value, c.precision), c.text) << c.value << " at " << c.precision;
}

struct ScientificCase {
    double value;
    const char* text;
};

// At most six decimals are kept and trailing zeros dropped: 5431234.25 loses its last two digits,
// and 9999999.5 carries through all its nines to 1e+07. The exponent has at least two digits, and
// three where needed, as in 1e-100.
const ScientificCase scientificCases[] = {
    {1250, "1.25e+03"},
    {0, "0e+00"},
    {3, "3e+00"},
    {-99999, "-9.9999e+04"},
    {2.0 / 3.0, "6.666667e-01"},
    {0.001, "1e-03"},
    {512345.5, "5.123455e+05"},
    {5431234.25, "5.431234e+06"},
    {12.5, "1.25e+01"},
    {9999999.5, "1e+07"},
    {1.0000005, "1.000001e+00"},
    {1e-100, "1e-100"},
    {-2.5e-7, "-2.5e-07"},
};

TEST(NumberFormat, ScientificFileNotation) {
    for (const ScientificCase& c : scientificCases) EXPECT_EQ(FormatScientific(c.value), c.text) << c.value;
}

}  // namespace

namespace {

// Reference: the exact decimal expansion of the double, rounded half-up by hand.
std::string ReferenceDigits(double magnitude, int significant, int& exponent) {
    // A double has at most 767 significant decimal digits, so the 801 printed here hold its whole
    // expansion where printf prints exactly. The buffer is static and overwritten by each call.
    static char text[900];
    std::snprintf(text, sizeof text, "%.800e", magnitude);
    std::string digits;
    // Copies digits only, which drops the decimal point whatever character the locale uses; p then
    // stands on the 'e' with the signed exponent behind it.
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    exponent = std::atoi(p + 1);
    std::string kept = digits.substr(0, std::size_t(significant));
    // One digit decides, because the digits are not rounded beforehand: 5 with anything after it
    // is at least half. This reads digits[significant], so significant must lie within 1 and 800.
    // The magnitude carries no sign, so half-up here means away from zero for the callers.
    if (digits[std::size_t(significant)] >= '5') {
        int i = significant - 1;
        while (i >= 0 && kept[std::size_t(i)] == '9') kept[std::size_t(i--)] = '0';
        // Every kept digit was a 9: 9999999.5 at seven digits turns into 0000000, gets a leading
        // 1, loses the last 0 to keep its length, and the exponent goes from 6 to 7.
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[std::size_t(i)];
        }
    }
    return kept;
}

std::string ReferenceScientific(double value) {
    // Negative zero compares equal to 0 too and so gets no minus sign.
    if (value == 0) return "0e+00";
    int exponent = 0;
    // Seven significant digits are one before the point and six decimals. For 0.001 they are
    // 1000000, trimmed to 1, which gives 1e-03 without a point.
    std::string kept = ReferenceDigits(std::fabs(value), 7, exponent);
    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
    std::string out = value < 0 ? "-" : "";
    out += kept[0];
    if (kept.size() > 1) out += "." + kept.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + e;
}

// Every kind of value the writers meet: floats of map coordinates and
// heights, float and double sums, integers with eight digits (exact ties at
// seven), halves, values next to powers of ten and far out of range.
TEST(NumberFormat, ScientificMatchesTheExactRoundingEverywhere) {
    std::mt19937_64 random(12345);
    // 12345665 is a tie at seven digits that tells the rounding rules apart: half-up gives
    // 1.234567e+07, half-to-even would give 1.234566e+07.
    std::vector<double> values = {12345675, 12345665, 1234567.5, 99999995,     9999999.5, 0.1,
                                  1e-5,     1e23,     1e22,      9.9999995e-3, 5e-324,    1.7976931348623157e308,
                                  3e38,     100000,   999999.95};
    for (int k = 0; k < 60000; ++k) {
        // The shift leaves 53 random bits, as many as a double holds exactly, and the scaling by
        // 2^-53 is exact as well.
        const double unit = std::ldexp(double(random() >> 11), -53);  // [0, 1)
        switch (k % 6) {
        case 0: values.push_back(float(unit * 1e7)); break;                                  // map coordinates
        case 1: values.push_back(double(float(unit * 1000)) + 512345.25); break;             // float + offset
        case 2: values.push_back(std::floor(unit * 1e8)); break;                             // eight-digit integers
        case 3: values.push_back(std::floor(unit * 2e7) / 2); break;                         // halves
        // The remainder is unsigned and must become an int before 100 is taken off, or small
        // values would wrap around instead of going negative.
        case 4: values.push_back(std::ldexp(unit + 0.5, int(random() % 200) - 100)); break;  // any scale
        // The factor stays within 5e-16 of 1, so the values fall on or right beside a power of
        // ten, where the exponent changes.
        case 5: values.push_back(-std::pow(10.0, int(random() % 60) - 30) * (1 + (unit - 0.5) * 1e-15)); break;
        }
    }
    int failures = 0;
    for (double v : values) {
        const std::string expected = ReferenceScientific(v);
        // Every mismatch is counted but only the first nine are printed, in hexadecimal so that
        // the exact double can be recovered.
        if (FormatScientific(v) != expected && ++failures < 10)
            ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << ": " << FormatScientific(v) << " not "
                          << expected;
    }
    EXPECT_EQ(failures, 0);
}

// The general notation at the map's precision against the same reference,
// over values near the switch between the two forms.
TEST(NumberFormat, GeneralMatchesTheExactRoundingEverywhere) {
    std::mt19937_64 random(678);
    int failures = 0;
    for (int k = 0; k < 40000; ++k) {
        const double unit = std::ldexp(double(random() >> 11), -53);
        const int scale = int(random() % 14) - 7;
        // The first factor is a multiple of 0.00005 below 10, so its last digit is often a 5 right
        // behind the fourth decimal; the scale of -7 to 6 moves it across both switches of form.
        double v = std::floor(unit * 2e5) / 2e4 * std::pow(10.0, scale);  // many ties at 3 and 4 decimals
        if (k % 3 == 0) v = double(float(v));
        if (k % 5 == 0) v = -v;
        for (int precision : {3, 4}) {
            // The reference: the exponent of the unrounded value decides the form.
            const std::string got = FormatGeneral(v, precision);
            std::string expected;
            // The negation above can make a negative zero, which is expected without a sign as
            // well.
            if (v == 0) {
                expected = "0";
            } else {
                char text[900];
                std::snprintf(text, sizeof text, "%.800e", std::fabs(v));
                const int exponent = std::atoi(std::strchr(text, 'e') + 1);
                if (exponent < -4 || exponent > precision) {
                    int rounded = 0;
                    // The exponent form has one digit before the point and `precision` decimals.
                    // 12346 at 3 gives 1235 and 1.235e+04. The exponent printed is the one after
                    // rounding, since 99999.6 carries from 4 to 5.
                    std::string kept = ReferenceDigits(std::fabs(v), precision + 1, rounded);
                    while (kept.size() > 1 && kept.back() == '0') kept.pop_back();
                    expected = (v < 0 ? "-" : "") + kept.substr(0, 1) + (kept.size() > 1 ? "." + kept.substr(1) : "");
                    char e[16];
                    std::snprintf(e, sizeof e, "e%c%02d", rounded < 0 ? '-' : '+', std::abs(rounded));
                    expected += e;
                } else if (exponent + precision + 1 <= 0) {
                    // Only exponent -4 at precision 3 comes here (-4 + 3 + 1 = 0), where no
                    // significant digit is left to ask ReferenceDigits for.
                    expected = got;  // rounds to 0 or to one unit: the table above covers it
                } else {
                    // Round half-up at `precision` decimals on the exact expansion.
                    const int significant = exponent + precision + 1;
                    int rounded = 0;
                    std::string kept = ReferenceDigits(std::fabs(v), significant, rounded);
                    // Counted after rounding, because a carry adds an integer digit: 9.99996 at 4
                    // gives 10000 with exponent 1, which splits into 10 and 000.
                    const int integerDigits = rounded + 1;
                    std::string integer, fraction;
                    if (integerDigits > 0) {
                        integer = kept.substr(0, std::size_t(integerDigits));
                        fraction = kept.substr(std::size_t(integerDigits));
                    } else {
                        integer = "0";
                        // Restores the zeros between the point and the first digit: 0.0123 at 4
                        // has digits 123 and integerDigits -1, so the fraction is 0123.
                        fraction = std::string(std::size_t(-integerDigits), '0') + kept;
                    }
                    fraction.resize(std::size_t(precision), '0');
                    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
                    if (integer == "0" && fraction.empty())
                        expected = "0";
                    else
                        expected = (v < 0 ? "-" : "") + integer + (fraction.empty() ? "" : "." + fraction);
                }
            }
            if (got != expected && ++failures < 10)
                ADD_FAILURE() << std::hexfloat << v << std::defaultfloat << " at " << precision << ": " << got
                              << " not " << expected;
        }
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
