// The window tests start the game program itself: its path is the first argument. With
// --pictures FOLDER they keep what they saw there.
#include <gtest/gtest.h>

#include <string>

#include "window/window_test.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--pictures" && i + 1 < argc) {
            window::picturesFolder = argv[++i];
        } else {
            window::gameProgram = argument;
        }
    }
    if (window::gameProgram.empty()) {
        fprintf(stderr, "usage: %s GAME [--pictures FOLDER]\n", argv[0]);
        return 2;
    }
    return RUN_ALL_TESTS();
}
