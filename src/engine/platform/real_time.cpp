#include "engine/platform/real_time.h"

#include <chrono>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/runtime.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
// After a longer stall, such as a scene's load, the game goes on from where it was instead of
// racing.
constexpr int kMostFramesCaughtUp = 8;
// A frame may be this early, so that a 60 Hz display gets exactly one for each of its own.
constexpr auto kSlack = kFrame / 4;

}  // namespace

void RunInRealTime(Runtime& runtime) {
    // Only a game played in real time is heard; without a sound device it plays on in silence.
    if (!Audio::OpenDevice()) LogInfo("There is no sound device: the game plays silently");

    Clock::time_point due = Clock::now();
    while (!Input::QuitRequested()) {
        std::this_thread::sleep_until(due - kSlack);
        const Clock::time_point now = Clock::now();
        due = std::max(due, now - kMostFramesCaughtUp * kFrame);
        do {
            runtime.Step();
            due += kFrame;
        } while (due + kSlack <= now);
        Window::Present();
    }
}

}  // namespace engine
