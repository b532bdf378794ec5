#include "players/animator_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/cloth.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object_pool.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "match/referee.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/replay_manager.h"
#include "presentation/transition.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"

namespace game {
namespace {

// Clips that are only shown say nothing to the game while a goal is replayed.
bool IsReplaying() { return ReplayManager::itIsReplaying; }

// Balls that a player stops by coming to rest on them.
constexpr float kRestOnBallDistance = 0.5f;

// A fall carries him on with the speed at which he was brought down, and loses it this fast.
constexpr float kFallSlowing = 2.0f;

// The slide of a tackle: a capsule along the ground, and a burst that eases off at the first man
// he meets.
constexpr float kSlideRadius = 0.44f;
constexpr float kSlideHeight = 1.65f;
constexpr Vec3 kSlideCentre{0, 0.12f, 0};
constexpr float kFreeSlide = 16.5f;
constexpr float kBlockedSlide = 5.0f;
constexpr float kMudFrom = 0.1f, kMudUntil = 0.6f;  // of the clip
constexpr double kMudInterval = 0.05;
constexpr float kMudPitch = -90.0f;  // the decal lies flat

constexpr float kLungeSpeedFactor = 2.0f;
constexpr float kSlowestLunge = 1.0f;

// A header lifts him by the clip's curve times this share of his jumping.
constexpr float kHeaderLift = 1.5f;
// His capsule is put this far below the pitch while he is in the air.
constexpr float kCapsuleOutOfPlay = 20.0f;
constexpr float kRunUpFrom = 0.2f, kRunUpUntil = 0.8f;  // of the clip

// A keeper who has no dive under way is put back on the ground.
constexpr float kKeeperStandingHeight = 0.1f;
constexpr float kReselectableAfterGoalKick = 0.5f;

// Decorative figures start within this many seconds of each other.
constexpr float kLongestStartDelay = 2.0f;

void TurnAlong(Player_Script& player, Vec3 forward) {
    player.Object().LookAt(player.Position() + forward);
}

InGameState_Script* MatchOf(const Player_Script& player) {
    return player.sphere ? player.sphere->inGame.Get() : nullptr;
}

bool IsMatchInPlay(const Player_Script& player) {
    const InGameState_Script* inGame = MatchOf(player);
    return inGame && inGame->IsState("Playing");
}

}  // namespace

// Binding and the replay guard

template <class Character>
void CharacterBehaviour<Character>::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (IsReplaying()) return;
    if (!player) player = animator.Object().template Get<Character>();
    if (player) Begin(animator);
}

template <class Character>
void CharacterBehaviour<Character>::OnStateUpdate(Animator& animator,
                                                  const AnimatorStateInfo& info) {
    if (!IsReplaying() && player) Play(animator, info);
}

template <class Character>
void CharacterBehaviour<Character>::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    if (!player) return;
    if (!IsReplaying()) End(animator);
    AlwaysEnd(animator);
}

template class CharacterBehaviour<Player_Script>;
template class CharacterBehaviour<GoalKeeper_Script>;
template class CharacterBehaviour<Referee_Script>;

// Running

void walkRun_StateMachine::Begin(Animator&) {
    if (Communicator::gameOptions.IsInCinematic) return;
    player->Object().SetPosition(WithY(player->Position(), 0));
}

void walkRun_StateMachine::Play(Animator& animator, const AnimatorStateInfo&) {
    if (Communicator::gameOptions.IsInCinematic) return;
    // The blend reads sideways movement only while he strafes, and the keeper's hands show
    // whether he holds the ball.
    if (player->locomotion) animator.SetBool("strafe", player->locomotion->strafe());
    if (const auto* keeper = dynamic_cast<const GoalKeeper_Script*>(player.Get())) {
        animator.SetBool("holding", keeper->HoldsBall());
        animator.SetLayerWeight("Holding", keeper->HoldsBall() ? 1 : 0);
    }
}

// The arms are his own again in whatever he does next.
void walkRun_StateMachine::AlwaysEnd(Animator& animator) { animator.SetLayerWeight("Holding", 0); }

bool walkRun_StateMachine::OnStateMove(Animator&, const AnimatorStateInfo&) {
    if (IsReplaying() || Communicator::gameOptions.IsInCinematic || !player) return false;
    const auto* keeper = dynamic_cast<const GoalKeeper_Script*>(player.Get());
    if (keeper && keeper->stateJumping == JUMPING_STATE::NONE &&
        player->Position().y > kKeeperStandingHeight) {
        player->Object().SetPosition(WithY(player->Position(), 0));
    }
    return false;
}

// The unguarded turn: its flag must come right even while a replay shows it.
void turnAround_StateMachine::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (!player) player = animator.Object().Get<Player_Script>();
    if (player) player->turnEnded = false;
}

void turnAround_StateMachine::AlwaysEnd(Animator&) { player->turnEnded = true; }

void idle_StateMachine::Begin(Animator&) {
    Sphere* ball = player->sphere;
    if (!ball || ball->Owner() != player.Get() || !ball->rb) return;
    if (Distance(player->Position(), ball->rb->Position()) < kRestOnBallDistance) {
        ball->rb->velocity = kZero;
    }
}

void standUp_StateMachine::Play(Animator&, const AnimatorStateInfo&) {
    if (player->locomotion) player->locomotion->currentVelocity = kZero;
}

// Falls

void fall_StateMachine::Begin(Animator& animator) {
    animator.applyRootMotion = true;
    animator.SetInteger("caer", 0);
}

void fall_StateMachine::Play(Animator&, const AnimatorStateInfo&) {
    if (!player->locomotion) return;
    const float dt = Time::Delta();
    Vec3& carried = player->locomotion->lastCurrentVelocity;
    carried = Lerp(carried, kZero, Clamp01(kFallSlowing * dt));
    const Vec3 at = player->Position();
    player->Object().SetPosition({at.x + carried.x * dt, carried.y * dt, at.z + carried.z * dt});
}

// In place of root motion: he goes down where he stands.
bool fall_StateMachine::OnStateMove(Animator&, const AnimatorStateInfo&) {
    if (!player) return false;
    player->SetPosition(WithY(player->Position(), 0));
    return true;
}

void fall_StateMachine::AlwaysEnd(Animator& animator) {
    if (player->locomotion) player->locomotion->lastCurrentVelocity = kZero;
    animator.applyRootMotion = false;
}

void sad_StateMachine::Begin(Animator& animator) { animator.SetInteger("sad", 0); }

void jumpCelebration_StateMachine::Begin(Animator&) { player->isOnFloor = false; }

void jumpCelebration_StateMachine::AlwaysEnd(Animator&) { player->isOnFloor = true; }

// Kicks

pass_StateMachine::pass_StateMachine() : KickBehaviour(InGameState_Script::isInPass) {}

shoot_StateMachine::shoot_StateMachine() : KickBehaviour(InGameState_Script::isInShoot) {}

void KickBehaviour::Begin(Animator&) {
    player->SetCollidersEnabled(false);
    isUnderWay = true;
}

void KickBehaviour::End(Animator&) {
    isUnderWay = false;
    player->SetCollidersEnabled(true);
}

void saquebanda_StateMachine::Begin(Animator&) { player->saqueBandaEnded = false; }

void saquebanda_StateMachine::End(Animator&) { player->saqueBandaEnded = true; }

// Tackles

void tackle_StateMachine::Begin(Animator& animator) {
    hasCollided = false;
    CapsuleCollider* capsule = player->mainCapsuleCollider;
    if (!hasShape && capsule) {
        originalRadius = capsule->Radius();
        height = capsule->Height();
        center = capsule->Center();
        hasShape = true;
    }
    player->tackleEnded = false;
    InGameState_Script::TimeTouchBallInTackle = 0;
    InGameState_Script::TimeTouchPlayerTackle = 0;
    transformForward = Flat(player->Forward());
    animator.applyRootMotion = false;
    if (capsule) {
        capsule->SetRadius(kSlideRadius);
        capsule->SetHeight(kSlideHeight);
        capsule->SetCenter(kSlideCentre);
    }
}

void tackle_StateMachine::Play(Animator& animator, const AnimatorStateInfo& info) {
    TurnAlong(*player, transformForward);
    if (player->isCollidingWith) hasCollided = true;
    const float slide = hasCollided ? kBlockedSlide : kFreeSlide;
    const float dt = Time::Delta();
    const Vec3 step = transformForward * animator.GetFloat("tackle_displacement") * slide * dt;
    player->Object().SetPosition(player->Position() + step);

    if (info.normalizedTime > kMudFrom && info.normalizedTime < kMudUntil) {
        timeToInstanceAgain += dt;
        if (timeToInstanceAgain > kMudInterval) {
            timeToInstanceAgain -= kMudInterval;
            LeaveMud();
        }
    }
}

void tackle_StateMachine::LeaveMud() {
    if (prefabBarro.empty()) return;
    TakeFromPool(prefabBarro, player->Position(), Euler(kMudPitch, 0, 0));
}

void tackle_StateMachine::End(Animator&) {
    player->tackleEnded = true;
    if (CapsuleCollider* capsule = player->mainCapsuleCollider; capsule && hasShape) {
        capsule->SetRadius(originalRadius);
        capsule->SetHeight(height);
        capsule->SetCenter(center);
    }
    hasCollided = false;
}

void robabalon_StateMachine::Begin(Animator&) {
    player->tackleEnded = false;
    transformForward = Flat(player->Forward());
}

void robabalon_StateMachine::Play(Animator& animator, const AnimatorStateInfo&) {
    TurnAlong(*player, transformForward);
    const float running = player->locomotion ? Length(player->locomotion->currentVelocity) : 0;
    const float speed = Clamp(animator.GetFloat("robo_balon_avance") * kLungeSpeedFactor * running,
                              kSlowestLunge, Globals::MAX_SPEED_PLAYER);
    player->Object().SetPosition(player->Position() + transformForward * speed * Time::Delta());
}

void robabalon_StateMachine::End(Animator&) { player->tackleEnded = true; }

// Headers

void headShotJump_StateMachine::Begin(Animator&) {
    if (!IsMatchInPlay(*player)) return;
    player->isOnFloor = false;
    distanceToJump = player->playerSpecs.Air * kHeaderLift;
    if (CapsuleCollider* capsule = player->mainCapsuleCollider) {
        capsule->SetCenter(capsule->Center() - kUp * kCapsuleOutOfPlay);
        isAloft = true;
    }
}

void headShotJump_StateMachine::Play(Animator& animator, const AnimatorStateInfo& info) {
    if (info.normalizedTime > kRunUpFrom && info.normalizedTime < kRunUpUntil) {
        player->Object().SetPosition(player->Position() +
                                     player->Forward() * speedBeforeJump * Time::Delta());
    }
    player->yposJumpHeading = animator.GetFloat("JumpCurve") * distanceToJump;
}

// Whatever the match has done since the take-off, he lands exactly as he left: a whistle in
// mid-jump must not leave his capsule under the pitch.
void headShotJump_StateMachine::AlwaysEnd(Animator&) {
    if (!isAloft) return;
    isAloft = false;
    if (CapsuleCollider* capsule = player->mainCapsuleCollider) {
        capsule->SetCenter(capsule->Center() + kUp * kCapsuleOutOfPlay);
    }
    player->Object().SetPosition(WithY(player->Position(), player->floorYpos));
    player->isOnFloor = true;
    distanceToJump = 0;
}

// Keepers

void jump_StateMachine::Begin(Animator& animator) {
    player->stateJumping = JUMPING_STATE::START;
    if (player->locomotion && player->locomotion->cc) player->locomotion->cc->SetEnabled(false);
    animator.applyRootMotion = true;
}

void jump_StateMachine::Play(Animator&, const AnimatorStateInfo&) {
    player->stateJumping = JUMPING_STATE::JUMPING;
}

void jump_StateMachine::End(Animator& animator) {
    animator.SetFloat("JumpX", 0);
    animator.SetFloat("JumpY", 0);
    animator.applyRootMotion = false;
    if (player->locomotion && player->locomotion->cc) player->locomotion->cc->SetEnabled(true);
    player->stateJumping = JUMPING_STATE::END_JUMP;
}

void DistributionBehaviour::Begin(Animator&) {
    if (!inGame && player->sphere) inGame = player->sphere->inGame;
    player->SetCollidersEnabled(false);
    wasThrown = false;
}

void DistributionBehaviour::End(Animator&) {
    wasThrown = true;
    player->SetCollidersEnabled(true);
    player->SendEvent("FINISHED");
    // Only a match waiting on the keeper's hands hears the end of his throw: sent anywhere else, it
    // would dismiss a break screen or end a free kick untaken.
    if (inGame && inGame->IsState("Pass Hand")) inGame->SendEvent("Continue");
}

void dropKick_StateMachine::Begin(Animator& animator) {
    DistributionBehaviour::Begin(animator);
    animator.applyRootMotion = true;
}

void dropKick_StateMachine::End(Animator& animator) {
    DistributionBehaviour::End(animator);
    animator.applyRootMotion = false;
}

void saquePuerta_StateMachine::Begin(Animator& animator) { animator.applyRootMotion = true; }

void saquePuerta_StateMachine::AlwaysEnd(Animator& animator) {
    animator.applyRootMotion = false;
    player->cantBeOwner = false;
    player->timeToBeSelectable = kReselectableAfterGoalKick;
}

bool extraDelta_StateMachine::OnStateMove(Animator& animator, const AnimatorStateInfo&) {
    if (IsReplaying() || !player) return false;
    player->Object().SetPosition(player->Position() + animator.deltaPosition() * extraDelta);
    return true;
}

// The referee

void showCard_StateMachine::Begin(Animator&) {
    if (player->card) player->card->SetActive(true);
}

// The wipe

void WipeBehaviour::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (!transition) transition = animator.Object().GetInParents<Transition>();
}

void transitionClosing_StateMachine::OnStateUpdate(Animator&, const AnimatorStateInfo&) {
    if (transition) transition->isOpened = Transition::TransitionState::CLOSING;
}

void transitionClosing_StateMachine::OnStateExit(Animator&, const AnimatorStateInfo&) {
    if (transition) transition->isOpened = Transition::TransitionState::CLOSED;
}

void transitionOpening_StateMachine::OnStateUpdate(Animator&, const AnimatorStateInfo&) {
    if (transition) transition->isOpened = Transition::TransitionState::OPENING;
}

void transitionOpening_StateMachine::OnStateExit(Animator&, const AnimatorStateInfo&) {
    if (!transition) return;
    transition->isOpened = Transition::TransitionState::OPENED;
    transition->EnableAllChildren(false);
}

// Decorative figures

void AnimatorRandomTime::OnEnable() {
    if (Animator* animator = Object().Get<Animator>()) animator->SetEnabled(false);
    StartRoutine(StartLate());
}

void AnimatorRandomTime::OnDisable() {
    if (Cloth* cloth = Object().GetInChildren<Cloth>(true)) cloth->SetEnabled(false);
}

Routine AnimatorRandomTime::StartLate() {
    // Dressing: the rules' random numbers must not depend on how many flags wave.
    const float delay = DressingRandom().Range(0.0f, kLongestStartDelay);
    co_await Seconds(delay);
    if (Animator* animator = Object().Get<Animator>()) animator->SetEnabled(true);
    if (Cloth* cloth = Object().GetInChildren<Cloth>(true)) cloth->SetEnabled(true);
}

}  // namespace game
