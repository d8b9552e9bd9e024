// SPDX-License-Identifier: MIT
// The main of every GoogleTest program: the program's site families are
// installed first, as the programs themselves do.
#include "adapters/sitetable.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    phodex::InstallProgramSites();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
