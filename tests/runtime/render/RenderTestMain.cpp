#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // The offscreen back end needs no display; SDL still wants a video driver to start.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
