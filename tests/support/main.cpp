#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    // Tests never open a window or a sound card, whatever the machine has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    engine::SetPrintedLogLevel(engine::LogLevel::Silent);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
