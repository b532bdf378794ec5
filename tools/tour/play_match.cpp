// The match itself: a sensible bot plays the home side on its pad, from the first frame of the
// match to the menus after it.
#include "engine/scene/scenes.h"
#include "match/in_game_state.h"
#include "soak/side_driver.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;

constexpr float kLongestMatch = 40 * 60;  // simulated seconds, breaks and extra time included
constexpr uint64_t kMatchSeed = 1;
// Open play is pictured once the scoreboard has faded in after the kick-off.
constexpr float kOpenPlayBeforePicture = 3;

}  // namespace

void Tour::PlayTheMatch() {
    const auto player = soak::EnterSide(soak::SideInput::Bot, true, kMatchSeed);
    bool pictured = false;
    float inPlay = 0;
    Until(
        [&] {
            const auto* match = FindComponent<game::InGameState_Script>();
            if (!match) return Scenes::IsOpen("MainMenu");
            player->Act(*match);
            inPlay = match->IsState("Playing") ? inPlay + Time::kFrame : 0;
            if (!pictured && inPlay >= kOpenPlayBeforePicture) {
                pictured = true;
                Picture("match-open-play");
            }
            return false;
        },
        kLongestMatch, "the match to end");
}

}  // namespace tour
