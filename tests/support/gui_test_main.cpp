// Test entry for suites that drive the Qt backend.  They run offscreen
// unless QT_QPA_PLATFORM says otherwise (also when only listing the tests).
#include <gtest/gtest.h>

#include <cstdlib>

#include "files/gdal_loader.h"
#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    AddGdalPluginFolder(TESSORAL_BINARY_DIR);  // the plugin lies beside the programs
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    InstallQtBackend(argc, argv);
    const int result = RUN_ALL_TESTS();
    UninstallQtBackend();
    return result;
}
