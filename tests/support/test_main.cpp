// Test main for code on the platform layer: one Qt application for all tests,
// headless unless a platform is chosen, with the modal-window guard on.

#include <cstdlib>

#include <gtest/gtest.h>

#include "Forms.h"
#include "ModalWatcher.h"

// Memory that fontconfig keeps until exit is no leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    Application->Initialize();
    vcl::testing::InstallModalGuard();
    return RUN_ALL_TESTS();
}
