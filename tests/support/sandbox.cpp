/*
 * Runs an engine over a temporary save folder and collects the errors and warnings it logs.
 * Durations in seconds become whole frames, which all go through Step. Errors not taken by
 * destruction become test failures; warnings do not.
 */
#include "support/sandbox.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "football-test-XXXXXX";
    // mkdtemp replaces the X's in place, so path then names the new folder.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

int FramesIn(float seconds) { return RoundToInt(seconds * Time::kFramesPerSecond); }

}  // namespace

Sandbox::Sandbox(uint64_t seed)
    : saveFolder(MakeTemporaryFolder()), listener([this](LogLevel level, const std::string& text) {
          if (level == LogLevel::Error) errors.push_back(text);
          if (level == LogLevel::Warning) warnings.push_back(text);
      }) {
    Storage::SetSaveFolder(saveFolder);
    Storage::TakeSetAside();  // what an earlier test damaged is not this one's to tell
    runtime.emplace(seed);
}

Sandbox::~Sandbox() {
    // Ends the engine first, so that errors logged while it shuts down are still reported below.
    runtime.reset();
    constexpr size_t kMostShown = 5;
    for (size_t i = 0; i < std::min(errors.size(), kMostShown); ++i) {
        ADD_FAILURE() << "logged error: " << errors[i];
    }
    std::error_code ignored;
    std::filesystem::remove_all(saveFolder, ignored);
}

void Sandbox::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step();
}

void Sandbox::Run(float seconds) { Step(FramesIn(seconds)); }

bool Sandbox::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after the last, so two frames allow three
    // tests.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

// emplace destroys the old runtime before building the new one; untaken errors are kept.
void Sandbox::Restart(uint64_t seed) { runtime.emplace(seed); }

std::vector<std::string> Sandbox::TakeErrors() { return std::exchange(errors, {}); }

std::vector<std::string> Sandbox::TakeWarnings() { return std::exchange(warnings, {}); }

}  // namespace engine
