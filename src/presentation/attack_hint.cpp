#include "presentation/attack_hint.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/terms.h"
#include "input/control_names.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// Far enough along the attack from the centre spot to tell left from right on any camera.
constexpr float kLookAhead = 30;
// So that the line can be read after a kick-off the computer takes at once.
constexpr float kSecondsAfterKickOff = 3;
// The restarts other than the kick-off at which a person's taker waits for his pass. At a foul
// the state outlasts the kick, for the taker's clip, so the ball still on the spot tells.
constexpr std::string_view kRestartsAwaitingAPass[] = {"Throw Aim", "Corner Aim", "GK Aim"};
constexpr std::string_view kFoulRestarts[] = {"Foul", "FreeKick"};
constexpr float kBallOnTheSpot = 0.5f;

// The side whose restart play waits for, if it waits for one.
const Team* SideToRestart(const InGameState_Script& inGame) {
    if (inGame.IsState("Wait Kick Off")) {
        // As the kick-off's taker was chosen.
        const bool awayKicksOff = InGameState_Script::IsVisitantTurnThrow && inGame.visit;
        return awayKicksOff ? inGame.visit.Get() : inGame.local.Get();
    }
    const Player_Script* taker = InGameState_Script::candidateTosaque.Get();
    if (!taker) return nullptr;
    const auto isIn = [&](std::string_view state) { return inGame.IsState(state); };
    const bool onTheSpot =
        inGame.sphere && Distance(inGame.sphere->Position(),
                                  InGameState_Script::PointOfPossibleFault) < kBallOnTheSpot;
    const bool waits = std::ranges::any_of(kRestartsAwaitingAPass, isIn) ||
                       (onTheSpot && std::ranges::any_of(kFoulRestarts, isIn));
    return waits ? taker->MyTeam.Get() : nullptr;
}

}  // namespace

std::string AttackHint::TextFor(const Camera& camera, Vec3 attack) {
    const float centre = camera.WorldToScreen(kZero).x;
    const float ahead = camera.WorldToScreen(Flat(attack) * kLookAhead).x;
    return ui::Translate(ahead < centre ? "Hud/Attack Left" : "Hud/Attack Right");
}

void AttackHint::OnUpdate() {
    if (!label || !inGame) return;
    // The computer's kick-off leaves the waiting state within its first frame, while the ball is
    // still on the spot.
    if (inGame->IsState("Wait Kick Off") || inGame->IsState("First Pass")) {
        secondsLeft = kSecondsAfterKickOff;
    } else {
        secondsLeft = std::max(0.0f, secondsLeft - Time::Delta());
    }
    const Team* side = isLocal ? inGame->local.Get() : inGame->visit.Get();
    const Camera* camera = Camera::Main();
    const bool shows = side && side->isHuman && side->dirAttack && camera && secondsLeft > 0;
    label->text = shows ? TextFor(*camera, side->dirAttack->Forward()) : "";
}

std::string KickOffHint::TextFor(const InputDevice& device) {
    // Said so that it reads with every device's name for the button, a key, a pad's button or the
    // touch screen's "THE PASS BUTTON".
    return fmt::format("<b>{}</b> starts play", ControlNamesOf(device).pass);
}

void KickOffHint::OnUpdate() {
    if (!label || !inGame) return;
    const Team* side = isLocal ? inGame->local.Get() : inGame->visit.Get();
    const bool waits = side && side->isHuman && side == SideToRestart(*inGame);
    label->text = waits ? TextFor(Input::ActiveDevice()) : "";
}

}  // namespace game
