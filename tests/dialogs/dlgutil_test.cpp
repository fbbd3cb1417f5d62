// The number fields: what a field's text reads as, the two conversion
// messages, and the notation numbers are shown in.
#include "dialogs/DLGUTIL.h"
#include "dialogs/dialogs_fixture.h"

namespace {

struct Reading {
    const char* text;
    int result;  // 0 valid, 1 refused with the message
    double value;
};

}  // namespace

// Leading blanks are accepted but trailing ones are not, and an empty field reads as zero.
// Infinity, nan and numbers beyond the double range are refused like letters.
TEST_F(DialogsTest, PlainFieldsReadWholeNumbersOnly) {
    const Reading cases[] = {
        {"12.5", 0, 12.5},     {"  12.5", 0, 12.5}, {"", 0, 0.0},       {"-3e2", 0, -300.0}, {"0x10", 0, 16.0},
        {"12.5 ", 1, 0.0},     {"12,5", 1, 0.0},    {"abc", 1, 0.0},    {"nan", 1, 0.0},     {"inf", 1, 0.0},
        {"-infinity", 1, 0.0}, {"1e999", 1, 0.0},   {"-1e400", 1, 0.0},
    };
    for (const Reading& c : cases) {
        platform->boxes.clear();
        // Starting from -1 shows that a refused text still sets the value, to 0.
        double value = -1;
        EXPECT_EQ(ReadFloatField(c.text, value), c.result) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        if (c.result) {
            ASSERT_EQ(platform->boxes.size(), 1u) << c.text;
            EXPECT_EQ(platform->boxes[0].caption, "floating point conversion failure");
            EXPECT_EQ(platform->boxes[0].text,
                      std::string("Error interpreting floating point number '") + c.text + "'. Try again. ");
            EXPECT_EQ(platform->boxes[0].style, MB_OK | MB_TASKMODAL);  // no icon
            EXPECT_EQ(platform->beeps.back(), MB_ICONEXCLAMATION);
        } else {
            EXPECT_TRUE(platform->boxes.empty()) << c.text;
        }
    }
}

// Packed degrees hold the degrees in millions and the minutes in ten-thousands: 49300000 is 49
// degrees 30 minutes, or 49.5. 49700000 fails because it would have 70 minutes. Unlike plain
// fields, trailing text such as N is accepted and an empty field is refused.
TEST_F(DialogsTest, NosCoordinatesArePackedDegrees) {
    NOSData = 1;
    const Reading cases[] = {
        {"49300000", 0, 49.5}, {"-123300000", 0, -123.5}, {" 49300000 N", 0, 49.5},
        {"49700000", 1, 0.0},  {"x49300000", 1, 0.0},     {"", 1, 0.0},
        {"721000000", 1, 0.0}, {"99999999999", 1, 0.0},
    };
    for (const Reading& c : cases) {
        platform->boxes.clear();
        double value = -1;
        EXPECT_EQ(ReadFloatFieldXY(c.text, value), c.result) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        if (c.result) {
            ASSERT_EQ(platform->boxes.size(), 1u) << c.text;
            EXPECT_EQ(platform->boxes[0].caption, "NOS number conversion failure");
            EXPECT_EQ(platform->boxes[0].text,
                      std::string("Error interpreting NOS number '") + c.text + "'. Try again. ");
        }
    }
    EXPECT_EQ(FloatFieldTextXY(49.5), "49300000");
    // With NOSData off, the same functions work in plain notation, so 49300000 is now the number
    // itself.
    NOSData = 0;
    EXPECT_EQ(FloatFieldTextXY(49.5), "49.5");
    double value = 0;
    EXPECT_EQ(ReadFloatFieldXY("49300000", value), 0);
    EXPECT_EQ(value, 49300000.0);
}

TEST_F(DialogsTest, NumbersShowInGeneralNotationAtPrecisionFour) {
    const std::pair<double, const char*> cases[] = {
        {0.5, "0.5"},
        {12.345, "12.345"},
        {1234.567, "1234.567"},
        {9.99996, "10"},
        {123456, "1.2346e+05"},
        {0.00012345, "0.0001"},
        {0.0000123, "1.23e-05"},
        {100, "100"},
        {-30, "-30"},
        {0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(FloatFieldText(value), text) << value;
}
