// SPDX-License-Identifier: MIT
#include "adapters/sitetable.h"
#include <QApplication>
#include <gtest/gtest.h>

// The window tests need a QApplication; they run on the offscreen platform
// unless told otherwise.
int main(int argc, char** argv) {
    phodex::InstallProgramSites();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
