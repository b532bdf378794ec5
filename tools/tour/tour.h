// A player's way through the game's screens, by SDL's events alone. The routes are what such a
// player sets out to do; the rest of the class is the screen-by-screen work they share: waiting for
// a screen, moving over it, choosing on it, and a picture of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/virtual_hands.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/runtime.h"

namespace tour {

struct Options {
    std::string route = "friendly";
    std::string input = "keyboard";
    std::string saveDir;
    std::string out;
    uint64_t seed = 1;
    int width = 0;  // 0 is the screen's nominal size
    int height = 0;
    int quality = 0;
};

// The game waits on something that never comes; what says where, and for what.
class Stuck : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Tour {
public:
    explicit Tour(const Options& options);

    // Each runs its road to the end, throwing Stuck where it can't go on.
    void Friendly();

    const std::vector<std::string>& Errors() const { return errors; }

private:
    // The match, from the first frame it exists to the menus after it.
    void PlayTheMatch();

    // Screens.
    static std::string ActiveNode();
    void ReachNode(const std::string& node);
    void ReachProceed();

    // Hands.
    bool IsTouch() const;
    void Tap(const char* name);
    void Submit();
    void Lean(engine::Vec2 way);

    // Time.
    void Until(const std::function<bool()>& done, float seconds, const std::string& what);
    void Step(int frames);

    void Picture(std::string_view name);

    const Options& options;
    std::vector<std::string> errors;
    engine::LogListener errorListener;
    engine::Runtime runtime;
    std::unique_ptr<driver::VirtualHands> hands;
    int pictures = 0;
};

}  // namespace tour
