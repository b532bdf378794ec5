/*
 * Drives the ball, the match clock and the players directly from components of a test scene,
 * mostly by routines that OnStart begins. The two loops repeat by different means: the shot
 * routine starts its own successor, while the penalty routine reloads the active scene. The jump
 * to extra time writes to the match once and ends. The movement and side rigs repeat their effect
 * in every update, because what they set can be undone between frames.
 */
#include "devtools/test_rigs.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/my_random.h"
#include "match/in_game_state.h"
#include "match/scorer_time_hud.h"
#include "players/animators.h"
#include "players/player.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// The shot loop
constexpr float kAimErrorSide = 0.3f;
constexpr float kAimErrorRise = 0.4f;
constexpr float kShotSpeed = 20;
constexpr float kMostSpin = 1000;  // of the torque on each axis
// At or below this length the way to the target counts as zero, since normalizing it would divide
// by almost nothing.
constexpr float kNoDistance = 0.00001f;
constexpr float kSecondsStanding = 2;
constexpr float kSecondsToContact = 0.3f;
constexpr float kSecondsInFlight = 4;

// The penalty loop
constexpr float kScatterSide = 10;
constexpr float kScatterDepth = 5;
constexpr float kSecondsBeforeShot = 2;
constexpr float kSecondsBeforeAgain = 4;
constexpr float kOnTheSpot = 0.5f;
constexpr float kMissWide = 3;
constexpr float kMissLow = -3;
constexpr float kMissHigh = 6;
constexpr float kLeastAngle = 1;
constexpr float kMostAngle = 25;

// 119:00
constexpr float kLastMinuteOfExtraTime = 7140;

void PlayClip(SceneObject* body, std::string_view clip) {
    if (Animator* animator = body ? body->Get<Animator>() : nullptr) animator->Play(clip);
}

}  // namespace

// The states are declared inside the initializer of a static, so later calls return the finished
// controller without declaring them again. An Animator keeps a pointer to its controller, which is
// why this one has to outlive the call.
const AnimatorController& ShooterAnimator() {
    static AnimatorController controller("Animators/ShotRig", &FigureClips());
    static const bool built = [] {
        controller.State("reposo").Plays("Idle");
        controller.State("tiro").Plays("Shoot_Right").Then("reposo");
        return true;
    }();
    (void)built;
    return controller;
}

// ShootTest

void ShootTest::OnStart() { StartRoutine(Shoot()); }

// Written in every update, so the scale of 1 that Shoot sets lasts only until the next one, and a
// new `scaleTime` takes effect in mid-shot.
void ShootTest::OnUpdate() { Time::SetScale(scaleTime); }

// Needs `sphere` and `positionTarget` to be set; `player` may be empty, and then the shot has no
// figure and no sound. Starting the next turn is the last act, so the turns don't overlap.
Routine ShootTest::Shoot() {
    Time::SetScale(1);
    PlayClip(player.Get(), "reposo");
    sphere->rb->Stop();
    sphere->SetPosition(Position());
    if (random) {
        offset = Vec3(MyRandom::Range(-kAimErrorSide, kAimErrorSide),
                      MyRandom::Range(0.0f, kAimErrorRise), 0);
    }
    // The direction is settled here, 2.3 s before the ball leaves, so a target that moves
    // meanwhile is shot at where it stood.
    const Vec3 toTarget = positionTarget->Position() - Position();
    const Vec3 direction = Length(toTarget) > kNoDistance ? Normalized(toTarget) : kZero;
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    co_await Seconds(kSecondsStanding);

    PlayClip(player.Get(), "tiro");
    co_await Seconds(kSecondsToContact);

    if (AudioSource* kick = player ? player->Get<AudioSource>() : nullptr) kick->Play();
    // The error is added to a unit vector, so it turns the shot by the same angle at any distance.
    // It also adds speed: (0, 0, 1) with an error of (0.3, 0.4, 0) has length 1.12 and leaves at
    // about 22.4 instead of 20.
    sphere->rb->velocity = (direction + offset) * kShotSpeed;
    const float spinX = MyRandom::Range(-kMostSpin, kMostSpin);
    const float spinY = MyRandom::Range(-kMostSpin, kMostSpin);
    const float spinZ = MyRandom::Range(-kMostSpin, kMostSpin);
    sphere->rb->AddTorque({spinX, spinY, spinZ});
    Time::SetScale(1);
    co_await Seconds(kSecondsInFlight);

    // The next turn launches the ball by its velocity, so the body must be back under physics if
    // something held it during the flight.
    sphere->rb->isKinematic = false;
    StartRoutine(Shoot());
}

// test_Penalties

void test_Penalties::OnStart() {
    // A tagged ball takes precedence over the one set in the scene. Without one, the set ball is
    // kept.
    if (SceneObject* ball = FindObjectWithTag("Ball")) sphere = ball->Get<Sphere>();
    if (sphere) {
        // An offset from where the ball already stands, at most 10 sideways and 5 in depth, with
        // its height unchanged.
        const Vec3 scatter{MyRandom::Range(-kScatterSide, kScatterSide), 0,
                           MyRandom::Range(-kScatterDepth, kScatterDepth)};
        sphere->Object().SetPosition(sphere->Position() + scatter);
    }
    StartRoutine(Penalty(kSecondsBeforeShot));
}

Routine test_Penalties::Penalty(float firstWait) {
    co_await Seconds(firstWait);
    _eventShoot(0);
    co_await Seconds(kSecondsBeforeAgain);
    // The new copy of the scene runs OnStart again, with a new scatter, and that is what keeps the
    // loop going.
    Scenes::Load(Scenes::Active().index);
}

void test_Penalties::_eventShoot(int) {
    // Only a ball less than 0.5 from the rig is shot; otherwise sound, owner and aim are left
    // alone.
    if (!sphere || Distance(sphere->Position(), Position()) >= kOnTheSpot) return;
    if (AudioSource* source = Object().Get<AudioSource>()) {
        source->SetVolume(1);
        if (shot_sound) source->Play(*shot_sound);
    }
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    // Drawn one by one, because the order in which a constructor's arguments are evaluated isn't
    // fixed and the same random sequence should give the same aim.
    const float x = MyRandom::Range(-kMissWide, kMissWide);
    const float y = MyRandom::Range(kMissLow, kMissHigh);
    const float z = MyRandom::Range(-kMissWide, kMissWide);
    offset = Vec3(x, y, z);
    angle = MyRandom::Range(kLeastAngle, kMostAngle);
    const Vec3 aim = (goalTransform ? goalTransform->Position() : kZero) + offset;
    // The side is told where the shot goes; no component of the game takes the message up.
    LogInfo("OnShootMessage ({:.2f}, {:.2f}, {:.2f}) to {}: nothing below it receives it", aim.x,
            aim.y, aim.z, team ? team->Object().name : std::string("no side"));
}

// TestPenaltyArray

void TestPenaltyArray::OnStart() { StartRoutine(JumpToLastMinute()); }

Routine TestPenaltyArray::JumpToLastMinute() {
    // The wait lets the scene's objects finish their own start first, which could otherwise
    // overwrite the values set below.
    co_await NextFrame();
    inGame = FindComponent<InGameState_Script>();
    if (!inGame) {
        LogWarning("There is no match to take to the end of extra time");
        co_return;
    }
    // Called before the fields are set, so that the values below stand whatever it does to them.
    inGame->CHANGE_STUFF_FOR_EXTRATIME_SECOND_HALF();
    inGame->isInExtraTime = true;
    inGame->matchTime = MatchTime::EXTRA_TIME_SECOND_HALF;
    if (inGame->scorerTime) {
        inGame->scorerTime->currentTimeMatch = kLastMinuteOfExtraTime;
        inGame->scorerTime->UPDATE_TIMER();
    }
}

// testPlayerMovement

void testPlayerMovement::OnCreate() {
    inGame = FindComponent<InGameState_Script>();
    Player_Script* own = Object().Get<Player_Script>();
    if (!inGame || !inGame->local || !own) return;
    // Joined once: a second entry would count him twice in every search of the side.
    auto& players = inGame->local->arrayPlayers;
    if (std::ranges::find(players, Handle<Player_Script>(own)) == players.end()) {
        players.emplace_back(own);
    }
    Animator* animator = Object().Get<Animator>();
    if (!animator || !animator->controller()) return;
    // Other animators may share the original, so the parameter is added to a copy. The copy is a
    // member because the animator goes on pointing to it.
    hurried = std::make_unique<AnimatorController>(*animator->controller());
    hurried->Floats({"hurry"});
    animator->SetController(*hurried);
}

void testPlayerMovement::OnUpdate() {
    // SetController rebinds, which zeroes the parameters, so the value is written again in every
    // update. An animator without the parameter ignores it.
    if (Animator* animator = Object().Get<Animator>()) animator->SetFloat("hurry", 1);
}

// tempDisableTeam

void tempDisableTeam::OnStart() {
    // The list is taken once, so players who are put below this object later are not held away.
    players.clear();
    for (Player_Script* player : Object().GetAllInChildren<Player_Script>(true)) {
        players.emplace_back(player);
    }
}

void tempDisableTeam::OnUpdate() {
    for (const Handle<Player_Script>& player : players) {
        // Moved in every update, as their own movement would bring them back. A keeper is told by
        // his type, and a player who has been destroyed is skipped.
        if (player && !dynamic_cast<const GoalKeeper_Script*>(player.Get())) {
            player->SetPosition(kFarAway);
        }
    }
}

// WinButton and LoseButton

void WinButton::OnStart() { Object().SetActive(false); }

void WinButton::OnClick() {
    Preferences::SetInt("ScoreLocal", 1);
    Preferences::SetInt("ScoreVisit", 0);
    Scenes::Load("Result");
}

void LoseButton::OnStart() { Object().SetActive(false); }

void LoseButton::OnClick() { Scenes::Load("Result"); }

}  // namespace game
