// Shared set-up of the point reader tests: a fresh backend, default input
// options, the start-up state and a scratch folder for generated files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/LOADDATA.h"
#include "model/GRID.h"
#include "platform/user.h"
#include "shell/TESSORAL.h"
#include "support/headless_fixture.h"
#include "support/test_paths.h"

// Tests derive from this class or use it under another name, and pass its null window to the
// loaders and as the key into platform->titles.
class ReaderFixture : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // These options are kept outside the fixture and would carry over from one test to the
        // next, so they are set here and put back in TearDown.
        KeepEveryNth(1);
        IgnoreZzero(1);
        GridSizeRatio(4);
        SetStartupState(window);
        // Cleared after the start-up state is set, so that a title found later comes from the load
        // under test.
        platform->titles.clear();
        folder = ScratchFolder();
    }
    void TearDown() override {
        KeepEveryNth(1);
        IgnoreZzero(1);
    }

    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = folder + "/" + name;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(WriteWholeFile(path, content));
        return path;
    }

    // The read-failure box text for a reader's message start.
    static std::string Failure(const std::string& start, const std::string& file, long record) {
        return start + file + " at line number " + std::to_string(record) + ". Input terminated. ";
    }

    HWND window = nullptr;
    std::string folder;
};

// The texts ending in "from file " are completed by Failure; the Message texts are compared whole,
// down to the two blanks in Message5.
inline const std::string MetricFailure = "Error reading scattered data points from file ";
inline const std::string NOSFailure = "Error reading scattered NOS formatted data points from file ";
inline const std::string DCAFailure = "Error reading DCA formatted data points from file ";
inline const std::string Message2 = "Cannot open file to input scattered data points. ";
inline const std::string Message3 = "Too many input Data points - input truncated. ";
inline const std::string Message5 = "The input data had less than 3 data points and was  ignored.";
inline const std::string Message17 =
    "The input data does not appear to be in NOS latitude/longitude format - try loading it as Metric data. ";
