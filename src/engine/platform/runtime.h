// The engine while it runs: it steps the frames, and leaves nothing behind when it ends, so that
// one process can run many games, one after the other. It needs no window, GL or sound device.
#pragma once

#include <cstdint>

namespace engine {

class Runtime {
public:
    explicit Runtime(uint64_t seed);
    // Gives every component the quit notice, then destroys all objects.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // One logic frame. Drawing is apart from it, and only observes.
    void Step();
};

}  // namespace engine
