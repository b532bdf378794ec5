// The animator behaviours that serve neither a player nor a keeper: the referee's card, the screen
// wipe, and the decorative figures that start in their own time.

#include "engine/animation/animator.h"
#include "engine/physics/cloth.h"
#include "engine/core/random.h"
#include "match/referee.h"
#include "players/animator_behaviours.h"
#include "presentation/transition.h"

namespace game {
namespace {

constexpr float kLongestStartDelay = 2.0f;  // seconds

Cloth* FirstCloth(const SceneObject& object) { return object.GetInChildren<Cloth>(true); }

}  // namespace

void showCard_StateMachine::Begin(Animator& /*animator*/) {
    if (player->card) player->card->SetActive(true);
}

void WipeBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*info*/) {
    if (!transition) transition = animator.Object().GetInParents<Transition>();
}

// The wipe counts as closed, or open, only once its clip has been left.
void transitionClosing_StateMachine::OnStateUpdate(Animator& /*animator*/,
                                                   const AnimatorStateInfo& /*info*/) {
    if (transition) transition->isOpened = Transition::TransitionState::CLOSING;
}

void transitionClosing_StateMachine::OnStateExit(Animator& /*animator*/,
                                                 const AnimatorStateInfo& /*info*/) {
    if (transition) transition->isOpened = Transition::TransitionState::CLOSED;
}

void transitionOpening_StateMachine::OnStateUpdate(Animator& /*animator*/,
                                                   const AnimatorStateInfo& /*info*/) {
    if (transition) transition->isOpened = Transition::TransitionState::OPENING;
}

void transitionOpening_StateMachine::OnStateExit(Animator& /*animator*/,
                                                 const AnimatorStateInfo& /*info*/) {
    if (!transition) return;
    transition->isOpened = Transition::TransitionState::OPENED;
    transition->EnableAllChildren(false);
}

void AnimatorRandomTime::OnEnable() {
    if (Animator* animator = Object().Get<Animator>()) animator->SetEnabled(false);
    StartRoutine(StartLate());
}

void AnimatorRandomTime::OnDisable() {
    if (Cloth* cloth = FirstCloth(Object())) cloth->SetEnabled(false);
}

Routine AnimatorRandomTime::StartLate() {
    // Dressing draws from its own generator, so that the match plays the same without it.
    const float delay = DressingRandom().Range(0.0f, kLongestStartDelay);
    co_await Seconds(delay);
    if (Animator* animator = Object().Get<Animator>()) animator->SetEnabled(true);
    if (Cloth* cloth = FirstCloth(Object())) cloth->SetEnabled(true);
}

}  // namespace game
