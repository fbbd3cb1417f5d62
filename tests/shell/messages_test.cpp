/*
 * Checks the texts, icons, buttons and beeps of the program's message boxes, and the string lookup
 * by number. NotifyUser and DoAssert are called directly, without a main window, and the headless
 * backend records the boxes and beeps they cause. Those lists grow with each call, so a test with
 * several calls either clears them in between or expects the whole sequence.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/UTILITYS.h"
#include "platform/resource_lookup.h"
#include "platform/user.h"
#include "resources/message_ids.h"
#include "support/headless_fixture.h"

namespace {

using MessagesTest = HeadlessTest;

// The number stands beside the enumerator so that renumbering the enum fails the test; LoadString
// below takes the same number as its id.
struct NumberedText {
    Message message;
    int number;
    const char* text;
};

// Texts are compared character by character, so double spaces and trailing blanks count. The
// numbers have gaps, and the next test relies on 10 being one of them.
const NumberedText messages[] = {
    {Message::HelpNotAvailable, 1,
     "Tessoral displays scattered data point or grids representing a surface as a contour map or a 3d surface. It is "
     "still under development. The help facility is not implemented yet. "},
    {Message::CannotOpenPointFile, 2, "Cannot open file to input scattered data points. "},
    {Message::TooManyPoints, 3, "Too many input Data points - input truncated. "},
    {Message::TooFewPoints, 5, "The input data had less than 3 data points and was  ignored."},
    {Message::TooManyTimers, 6,
     "Too many clocks or timers - you must close this dialog box manually at the end of grid generation. "},
    {Message::NoRangeInXorY, 7, "Input data spans no range in x or y - ignored. "},
    {Message::GridTooLarge, 8, "The grid dimensions are too large.  "},
    {Message::NoPointsToGenerate, 9, "Cannot generate a grid. There are no data points. "},
    {Message::CannotOpenOutputFile, 11, "Error - Cannot open output file. "},
    {Message::CannotOpenGridFile, 12, "Cannot open file to input a grid. "},
    {Message::LineStoreFull, 16,
     "Out of memory storage for contour line segments (not all contour segments will be redrawn) . Use a smaller grid "
     "size or fewer contour lines. "},
    {Message::NotNOSFormat, 17,
     "The input data does not appear to be in NOS latitude/longitude format - try loading it as Metric data. "},
    {Message::ContourIncrementNotPositive, 19,
     "The increment for generation of the contour lines should be greater than zero. "},
    {Message::GridIncrementNotPositive, 20,
     "The increment for the x or y grid coordinate should be greater than zero. "},
    {Message::GridSizeRatioOutOfRange, 21, "The Automatic Grid Size ratio must be a number between 1 and 20. "},
    {Message::EndBelowStart, 22, "The ending value should be greater than the starting value. "},
    {Message::NoInfoOnHiddenSurface, 23,
     "Right button information is not available in 3d hidden grid mode. Use the transparent grid option instead. "},
    {Message::NoInputData, 24, "There is no input data - command ignored. "},
    {Message::GridNotGenerated, 25, "The grid has not been generated yet. Command ignored. "},
    {Message::SampleTooLarge, 29,
     "The sample size entered will result in less than 3 data points being eligible for grid generation. Value "
     "ignored. "},
    {Message::GridLineCountOutOfRange, 30,
     "The number of grid lines in the x or y direction is less than 3 or very large.  "},
    {Message::ERMapperExtension, 34, "ER Mapper Files must have the file extension .ERS "},
};

TEST_F(MessagesTest, EveryNumberedMessageShowsItsExactText) {
    for (const NumberedText& m : messages) {
        EXPECT_EQ(int(m.message), m.number);
        platform->boxes.clear();
        platform->beeps.clear();
        NotifyUser(m.message);
        ASSERT_EQ(platform->boxes.size(), 1u);
        EXPECT_EQ(platform->boxes[0].text, m.text) << "message " << m.number;
        EXPECT_EQ(platform->boxes[0].caption, "Tessoral");
        // The style packs icon and buttons into one value, so each part is masked out before
        // comparing; MB_OK is 0 and cannot be tested as a bit. The beep is a separate value, here
        // the question sound with an asterisk box.
        EXPECT_EQ(platform->boxes[0].style & MB_ICONMASK, MB_ICONASTERISK);
        EXPECT_EQ(platform->boxes[0].style & MB_BUTTONMASK, MB_OK);
        EXPECT_EQ(platform->beeps, std::vector<UINT>{MB_ICONQUESTION});
    }
}

TEST_F(MessagesTest, NumbersWithoutTextAreReportedByNumber) {
    // 10 falls in a gap of the table; 0, 99 and -3 lie outside its range of 1 to 34. Nothing is
    // cleared between the calls, so four boxes are expected in this order.
    for (int number : {0, 10, 99, -3}) NotifyUser(Message(number));
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{
                              "Missing message number 0 should appear here (internal error).",
                              "Missing message number 10 should appear here (internal error).",
                              "Missing message number 99 should appear here (internal error).",
                              "Missing message number -3 should appear here (internal error).",
                          }));
}

TEST_F(MessagesTest, LoadStringTruncatesToTheBuffer) {
    char buffer[8];
    // Eight bytes hold 7 characters and the terminator, so message 2 is cut after "Cannot " and
    // the result, 7, does not count the terminator.
    EXPECT_EQ(LoadString(nullptr, 2, buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "Cannot ");
    EXPECT_EQ(LoadString(nullptr, 10, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(MessagesTest, AssertionReportNamesLineFileAndCondition) {
    // The arguments run condition, file, line, while the text starts with the line. No answer is
    // queued here, and DoAssert has to return for the checks below to run.
    DoAssert("!DoGenerateGrid", "TESSORAL", 399);
    ASSERT_EQ(platform->boxes.size(), 1u);
    EXPECT_EQ(platform->boxes[0].text, "at line 399 in file TESSORAL: \"!DoGenerateGrid\"");
    EXPECT_EQ(platform->boxes[0].caption, "Assertion Failure");
    EXPECT_EQ(platform->boxes[0].style & MB_ICONMASK, MB_ICONHAND);
    EXPECT_EQ(platform->boxes[0].style & MB_BUTTONMASK, MB_OKCANCEL);
    EXPECT_EQ(platform->beeps, std::vector<UINT>{0});
}

TEST_F(MessagesTest, CancelInAnAssertionReportEndsTheProgramWith255) {
    // The block runs in a child process, so neither the queued answer nor the exit touches the
    // other tests. If DoAssert returned after Cancel, std::exit(0) would end the child with 0
    // instead of 255 and fail the test.
    EXPECT_EXIT(
        {
            platform->boxAnswers.push_back(IDCANCEL);
            DoAssert("x > 0", "XPAND", 12);
            std::exit(0);
        },
        ::testing::ExitedWithCode(255), "");
}

}  // namespace
