#include <gtest/gtest.h>

#include "model/number_format.h"

namespace {

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

// Precision counts decimals; the exponent form is used for X < -4 or X > p.
const GeneralCase generalCases[] = {
    {0.5, 3, "0.5"},           {12.5, 3, "12.5"},           {1234.5678, 3, "1234.568"},
    {12346, 3, "1.235e+04"},   {1234, 3, "1234"},           {35, 3, "35"},
    {10, 3, "10"},             {0, 3, "0"},                 {-30, 4, "-30"},
    {100, 4, "100"},           {1234.567, 4, "1234.567"},   {0.00012345, 4, "0.0001"},
    {123456, 4, "1.2346e+05"}, {0.0000123, 4, "1.23e-05"},  {9.99996, 4, "10"},
    {12.345, 4, "12.345"},     {99999.6, 3, "1e+05"},       {5e-05, 3, "5e-05"},
    {0.0001, 3, "0"},          {0.0005, 3, "0.001"},        {-0.0005, 3, "-0.001"},
    {9999.9996, 3, "10000"},   {1000, 3, "1000"},           {-12346, 3, "-1.235e+04"},
    // exponents -4 and -5, p and p + 1 at precision 6
    {0.00025, 6, "0.00025"},   {0.000025, 6, "2.5e-05"},    {1234567, 6, "1234567"},
    {12345678, 6, "1.234568e+07"}, {25, 6, "25"},           {0.001, 6, "0.001"},
    {5431234.25, 6, "5431234.25"},
    // exact ties round away from zero, not to even
    {0.125, 2, "0.13"},        {2.5, 0, "3"},               {-0.125, 2, "-0.13"},
    {1.0625, 3, "1.063"},      {1.2345e+05, 3, "1.235e+05"},
};

TEST(NumberFormat, GeneralNotation) {
    for (const GeneralCase& c : generalCases)
        EXPECT_EQ(FormatGeneral(c.value, c.precision), c.text) << c.value << " at " << c.precision;
}

struct ScientificCase {
    double value;
    const char* text;
};

const ScientificCase scientificCases[] = {
    {1250, "1.25e+03"},    {0, "0e+00"},          {3, "3e+00"},           {-99999, "-9.9999e+04"},
    {2.0 / 3.0, "6.666667e-01"}, {0.001, "1e-03"}, {512345.5, "5.123455e+05"}, {5431234.25, "5.431234e+06"},
    {12.5, "1.25e+01"},    {9999999.5, "1e+07"},  {1.0000005, "1.000001e+00"}, {1e-100, "1e-100"},
    {-2.5e-7, "-2.5e-07"},
};

TEST(NumberFormat, ScientificFileNotation) {
    for (const ScientificCase& c : scientificCases) EXPECT_EQ(FormatScientific(c.value), c.text) << c.value;
}

}  // namespace
