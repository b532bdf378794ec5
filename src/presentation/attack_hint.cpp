#include "presentation/attack_hint.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/terms.h"
#include "input/control_names.h"
#include "match/in_game_state.h"
#include "team/team.h"

namespace game {
namespace {

// Far enough along the attack from the centre spot to tell left from right on any camera.
constexpr float kLookAhead = 30;
// So that the line can be read after a kick-off the computer takes at once.
constexpr float kSecondsAfterKickOff = 3;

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
    // The side that kicks off, as its taker was chosen.
    const bool awayKicksOff = InGameState_Script::IsVisitantTurnThrow && inGame->visit;
    const Team* kicking = awayKicksOff ? inGame->visit.Get() : inGame->local.Get();
    const bool waits = side && side == kicking && side->isHuman && inGame->IsState("Wait Kick Off");
    label->text = waits ? TextFor(Input::ActiveDevice()) : "";
}

}  // namespace game
