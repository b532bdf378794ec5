#include "soak/side_driver.h"

#include "driver/virtual_hands.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/selectable.h"
#include "foundations/communicator.h"
#include "frontend/view_choose_side.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace soak {
namespace {

using namespace game;
using driver::HandsOn;
using driver::VirtualHands;
using engine::PadControl;

constexpr PadControl kPass = PadControl::Action1;
constexpr PadControl kShoot = PadControl::Action2;

// The bot shoots from this near, and passes now and then or when somebody is in its way.
constexpr float kShootingRange = 20.0f;
constexpr float kCloseRange = 12.0f;     // where it shoots even with nobody in its way
constexpr float kShootingAngle = 40.0f;  // degrees off the way to goal that he may face
constexpr float kCrowdedAhead = 4.0f;
constexpr float kPassEveryFewSeconds = 0.2f;  // the chance of a pass in each second on the ball
// A shot rises with every instant the button is held: a short tap keeps it under the bar.
constexpr float kShotCharge = 0.2f;
constexpr float kInsidePost = 3.0f;  // metres from the middle of the goal
constexpr float kPassCharge = 0.2f;
constexpr float kStealReach = 1.6f;
constexpr float kSprintWhileStaminaAbove = 0.3f;
constexpr float kRestartPatience = 1.2f;  // seconds before a set piece is taken
constexpr float kRestartRepeat = 1.5f;

constexpr float kMonkeyShortestWhim = 0.1f;
constexpr float kMonkeyLongestWhim = 0.7f;
constexpr float kMonkeyPauseChance = 0.02f;     // of each whim
constexpr float kMonkeyMenuPressChance = 0.3f;  // of each whim in the pause menu
constexpr float kMonkeyLongestPause = 3.0f;     // before it heads back to the match
constexpr std::string_view kLeaveButton = "Leave";
constexpr std::string_view kResumeButton = "Proceed";

// A kick of the shoot-out is on; between the kicks, its result screen waits for a submit.
bool IsShootOutKick(const InGameState_Script& match) {
    const PenaltiesArray* shootOut = match.penaltiesArray.Get();
    return shootOut && (shootOut->IsState("Home Kick") || shootOut->IsState("Away Kick"));
}

// A held button, let go of after a while.
struct Press {
    PadControl button = kPass;
    float secondsLeft = 0;
};

// Both sides played by hands each keep to their own pad; the keyboard comes first in the list.
int PadIndexOf(bool isLocal) { return isLocal ? 1 : 2; }

// The stick as the camera sees the pitch: up is away from it.
engine::Vec2 StickToward(Vec3 direction) {
    Vec3 forward{0, 0, 1};
    const CameraManager& cameras = CameraManager::Instance();
    if (cameras.currentCamera) {
        const Vec3 seen = Flat(cameras.currentCamera->Object().Forward());
        if (!IsZero(seen)) forward = Normalized(seen);
    }
    const Vec3 right{forward.z, 0, -forward.x};
    const Vec3 flat = Normalized(Flat(direction));
    return {Dot(flat, right), Dot(flat, forward)};
}

class HandsDriver : public SideDriver {
public:
    HandsDriver(bool isLocal, uint64_t seed)
        : isLocal(isLocal),
          random(seed * 2 + (isLocal ? 0 : 1)),
          hands(VirtualHands::On(HandsOn::Pad)) {}

    void Act(const InGameState_Script& match) final {
        if (press.secondsLeft > 0) {
            press.secondsLeft -= Time::kFrame;
            if (press.secondsLeft <= 0) hands->Release(press.button);
        }
        const Team* side = isLocal ? match.local.Get() : match.visit.Get();
        if (side && match.sphere) Play(match, *side);
    }

protected:
    virtual void Play(const InGameState_Script& match, const Team& side) = 0;

    bool IsPressing() const { return press.secondsLeft > 0; }
    void PressFor(PadControl button, float seconds) {
        if (IsPressing()) return;
        hands->Hold(button);
        press = {button, seconds};
    }

    const bool isLocal;
    Random random;
    std::unique_ptr<VirtualHands> hands;

private:
    Press press;
};

// Runs at the ball, carries it toward the goal, passes when crowded and shoots in range.
class Bot : public HandsDriver {
public:
    using HandsDriver::HandsDriver;

private:
    void Play(const InGameState_Script& match, const Team& side) override {
        const Player_Script* controlled = side.InputPlayer;
        const Sphere& ball = *match.sphere;
        // Somebody else paused the game: the menu is his.
        if (InGameState_Script::isInPause) {
            hands->Lean({0, 0});
            Sprint(false);
            return;
        }
        if (!match.IsState("Playing")) {
            hands->Lean({0, 0});
            Sprint(false);
            TakeRestart(match);
            return;
        }
        secondsStopped = 0;
        if (!controlled) return;
        Sprint(controlled->stamina > kSprintWhileStaminaAbove);
        if (ball.Owner() == controlled) {
            Carry(match, side, *controlled);
        } else {
            hands->Lean(StickToward(ball.Position() - controlled->Position()));
            const Player_Script* owner = ball.Owner();
            if (owner && !owner->IsTeamMateOf(*controlled) &&
                Distance(owner->Position(), controlled->Position()) < kStealReach) {
                PressFor(kPass, kPassCharge);
            }
        }
    }

    void Carry(const InGameState_Script& match, const Team& side, const Player_Script& carrier) {
        if (!side.goalTarget) return;
        const Vec3 goal = side.goalTarget->Position();
        const Vec3 toGoal = goal - carrier.Position();
        const float distance = Length(Flat(toGoal));
        const bool isCrowded = IsCrowded(match, carrier);
        // In range it goes on toward the keeper while nobody is in the way.
        const bool facesGoal = Angle(Flat(carrier.Forward()), Flat(toGoal)) < kShootingAngle;
        if (facesGoal && (distance < kCloseRange || (distance < kShootingRange && isCrowded))) {
            Shoot(side, carrier, goal);
            return;
        }
        hands->Lean(StickToward(toGoal));
        if (distance >= kShootingRange &&
            (isCrowded || random.Chance(kPassEveryFewSeconds * Time::kFrame))) {
            PressFor(kPass, kPassCharge);
        }
    }

    bool IsCrowded(const InGameState_Script& match, const Player_Script& carrier) const {
        return std::ranges::any_of(match.allPlayers, [&](const Player_Script* other) {
            if (!other || other->IsTeamMateOf(carrier) || !other->Object().IsActive()) return false;
            const Vec3 seen = carrier.Object().ToLocalPoint(other->Position());
            return seen.z > 0 && Length(seen) < kCrowdedAhead;
        });
    }

    // At the post away from the keeper, or the one on the shooter's own side.
    void Shoot(const Team& side, const Player_Script& shooter, Vec3 goal) {
        const Vec3 across = Normalized(Cross(kUp, Flat(goal - shooter.Position())));
        const Player_Script* keeper = side.rivalTeam ? side.rivalTeam->myGoalKeeper.Get() : nullptr;
        const float keeperSide = keeper ? Dot(keeper->Position() - goal, across) : 0;
        const float postSide = keeperSide != 0 ? -Sign(keeperSide) : 1;
        hands->Lean(StickToward(goal + across * postSide * kInsidePost - shooter.Position()));
        PressFor(kShoot, kShotCharge);
    }

    // A person's set pieces wait for his press.
    void TakeRestart(const InGameState_Script& match) {
        secondsStopped += Time::kFrame;
        if (secondsStopped < kRestartPatience) return;
        secondsStopped -= kRestartRepeat;
        // The pass button also leaves the intro, the replay and the break screens.
        const bool isKick = PenaltiesArray::IsInPenaltyArray ? IsShootOutKick(match)
                                                             : InGameState_Script::isInPenalty;
        PressFor(isKick ? kShoot : kPass, kPassCharge);
    }

    void Sprint(bool sprinting) {
        if (sprinting == isSprinting) return;
        isSprinting = sprinting;
        hands->Set(PadControl::RightBumper, sprinting);
    }

    float secondsStopped = 0;
    bool isSprinting = false;
};

// Leans and presses at random, and now and then pauses the game and comes back to it. In the pause
// menu it presses only the command button, which resumes: it never picks an item there.
class Monkey : public HandsDriver {
public:
    using HandsDriver::HandsDriver;

private:
    static constexpr PadControl kAnyButton[] = {PadControl::Action1,    PadControl::Action2,
                                                PadControl::Action3,    PadControl::Action4,
                                                PadControl::LeftBumper, PadControl::RightBumper};

    void Play(const InGameState_Script& /*match*/, const Team& /*side*/) override {
        secondsToWhim -= Time::kFrame;
        if (secondsToWhim > 0) return;
        secondsToWhim = random.Range(kMonkeyShortestWhim, kMonkeyLongestWhim);
        if (InGameState_Script::isInPause) return PlayWithThePauseMenu();
        secondsPaused = 0;
        if (random.Chance(kMonkeyPauseChance)) {
            hands->LetGo();
            hands->Tap(PadControl::Command);
            return;
        }
        hands->Lean(random.Chance(0.2f) ? engine::Vec2{0, 0} : random.InsideUnitCircle());
        PressFor(random.Pick(kAnyButton), random.Range(0.0f, kMonkeyLongestWhim));
    }

    // Walks about the menu and changes what it finds, but never presses the way out of the match.
    // After a while it heads for the resume button, at the bottom right.
    void PlayWithThePauseMenu() {
        secondsPaused += secondsToWhim;
        hands->Lean({0, 0});
        const ui::Selectable* chosen = ui::Selection::Current();
        const std::string_view name = chosen ? std::string_view(chosen->Object().name) : "";
        const bool isBored = secondsPaused > kMonkeyLongestPause;
        const bool mayPress = isBored ? name == kResumeButton : name != kLeaveButton;
        if (mayPress && (isBored || random.Chance(kMonkeyMenuPressChance))) {
            PressFor(PadControl::Action1, Time::kFrame);
            if (isBored) secondsPaused = 0;
            return;
        }
        static constexpr engine::Vec2 kWays[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        static constexpr engine::Vec2 kTowardResume[] = {{0, -1}, {1, 0}};
        hands->Lean(isBored ? random.Pick(kTowardResume) : random.Pick(kWays));
    }

    float secondsPaused = 0;
    float secondsToWhim = 0;
};

}  // namespace

std::unique_ptr<SideDriver> EnterSide(SideInput input, bool isLocal, uint64_t seed) {
    InformationMatch& match = Communicator::match;
    (isLocal ? match.isLocalCPU : match.isVisitCPU) = input == SideInput::Cpu;
    if (input == SideInput::Cpu) return nullptr;

    const SideController pad{
        .index = PadIndexOf(isLocal),
        .side = isLocal ? SideController::Side::LEFT : SideController::Side::RIGHT,
        .type = SideController::TypeController::GAMEPAD};
    (isLocal ? VIEW_ChooseSide::indexInputDeviceLocal : VIEW_ChooseSide::indexInputDeviceVisit) = {
        std::make_shared<SideController>(pad), nullptr};
    if (input == SideInput::Bot) return std::make_unique<Bot>(isLocal, seed);
    return std::make_unique<Monkey>(isLocal, seed);
}

}  // namespace soak
