// A running engine for one test, with a save folder of its own. The test fails if an error is
// logged that it has not taken.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/runtime.h"

namespace engine {

class Sandbox {
public:
    explicit Sandbox(uint64_t seed = 1);
    ~Sandbox();

    void Step(int frames = 1);
    // Unscaled seconds.
    void Run(float seconds);
    // False if the condition has not come true within the unscaled seconds.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    // Quits and starts again with the same save folder.
    void Restart(uint64_t seed = 1);

    const std::string& SaveFolder() const { return saveFolder; }
    // What was logged since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

private:
    std::string saveFolder;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    LogListener listener;
    std::optional<Runtime> runtime;
};

}  // namespace engine
