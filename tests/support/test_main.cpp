// Test entry for suites on the headless backend.  Message boxes are not
// echoed unless TESSORAL_TEST_ECHO is set; each test installs its own fresh
// backend through support/headless_fixture.h when it inspects the records.
#include <gtest/gtest.h>

#include <cstdlib>

#include "files/gdal_loader.h"
#include "platform/headless/headless_backend.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    AddGdalPluginFolder(TESSORAL_BINARY_DIR);  // the plugin lies beside the programs
    HeadlessBackend& backend = InstallHeadlessBackend();
    backend.echo = std::getenv("TESSORAL_TEST_ECHO") != nullptr;
    return RUN_ALL_TESTS();
}
