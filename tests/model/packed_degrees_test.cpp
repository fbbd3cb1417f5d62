/*
 * Checks the conversion between decimal degrees and angles packed into one integer, with two
 * digits of minutes and four of hundredths of a second below the degrees. A packed value with a
 * part out of range comes back as 999.0. The splitting and the packing overloads of ConvertDecDeg
 * run on the same cases, so they have to agree.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/packed_degrees.h"

namespace {

TEST(PackedAngles, ConvertDegDecRefusesPartsOutOfRange) {
    const double expected = 45 + 30 / 60.0 + 1525 * 0.01 / 3600.0;
    EXPECT_DOUBLE_EQ(ConvertDegDec(45301525), expected);
    EXPECT_DOUBLE_EQ(ConvertDegDec(-45301525), -expected);
    EXPECT_DOUBLE_EQ(ConvertDegDec(45306000), 45.5 + 60 / 3600.0);  // 60.00 seconds are accepted
    EXPECT_DOUBLE_EQ(ConvertDegDec(720600000), 721.0);
    EXPECT_DOUBLE_EQ(ConvertDegDec(0), 0.0);
    // The limits broken here are 60 seconds, 60 minutes and 720 degrees; 4567890 fails as 4
    // degrees, 56 minutes, 78.90 seconds.
    const long invalid[] = {45306100, 45610000, 721000000, -721000000, 4567890, -45306001, -45610000};
    for (long v : invalid) EXPECT_EQ(ConvertDegDec(v), 999.0) << v;
}

TEST(PackedAngles, ConvertDecDegSplitsWithoutCarry) {
    struct Case {
        double degrees;
        int d, m, hundredths;
        long packed;
    };
    // The sign goes on every nonzero part, so -0.5 keeps it in the minutes as 0, -30, 0.
    const Case cases[] = {
        {45.5, 45, 30, 0, 45300000},
        {-0.5, 0, -30, 0, -300000},
        {45 + 30 / 60.0 + 1525 * 0.01 / 3600.0, 45, 30, 1525, 45301525},
        {-(45 + 30 / 60.0 + 1525 * 0.01 / 3600.0), -45, -30, -1525, -45301525},
        {10 + 59 / 60.0 + 59.999 / 3600.0, 10, 59, 6000, 10596000},  // rounds to 60.00 seconds, no carry
        {0.0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int d = -1, m = -1, h = -1;
        ConvertDecDeg(c.degrees, d, m, h);
        EXPECT_EQ(d, c.d) << c.degrees;
        EXPECT_EQ(m, c.m) << c.degrees;
        EXPECT_EQ(h, c.hundredths) << c.degrees;
        EXPECT_EQ(ConvertDecDeg(c.degrees), c.packed) << c.degrees;
    }
    // Whatever the value, the parts stay defined.
    for (double wild : {1e300, -1e300, std::nan("")}) {
        int d, m, h;
        ConvertDecDeg(wild, d, m, h);
        EXPECT_LE(std::abs(d), 32767);
    }
}

}  // namespace
