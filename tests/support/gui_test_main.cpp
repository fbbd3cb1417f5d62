// Test entry for suites that drive the Qt backend (QT_QPA_PLATFORM=offscreen).
#include <gtest/gtest.h>

#include "platform/qt/qt_backend.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    InstallQtBackend(argc, argv);
    return RUN_ALL_TESTS();
}
