// A person's control of his side's player, and the computer's presses of the same buttons. Both
// fill the side's charges, final times and requests; the player in control turns the requests into
// events of his graph.
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "input/player_actions.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "players/animators.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/camera_manager.h"
#include "presentation/replay_manager.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {

// One of the side's kick buttons: its charge, its final time, its request and its control.
struct KickButton {
    float Team::*charge;
    void (Team::*setFinalTime)(float);
    void (Team::*setRequest)(bool);
    bool (Team::*isRequested)() const;
    InputAction Tarnwick::PlayerActions::*action;
};

namespace {

using Match = InGameState_Script;

constexpr KickButton kPassButton{&Team::timePassButtonPressed, &Team::SetFinalTimePassButtonPressed,
                                 &Team::SetRequiredPass, &Team::RequiredPass,
                                 &Tarnwick::PlayerActions::Pass};
constexpr KickButton kShootButton{&Team::timeShootButtonPressed,
                                  &Team::SetFinalTimeShootButtonPressed, &Team::SetRequiredShoot,
                                  &Team::RequiredShoot, &Tarnwick::PlayerActions::Shoot};
constexpr KickButton kAirPassButton{
    &Team::timeAirPassButtonPressed, &Team::SetFinalTimeAirPassButtonPressed,
    &Team::SetRequiredAirPass, &Team::RequiredAirPass, &Tarnwick::PlayerActions::AirPass};

// An unheld charge in open play drains slowly for a pass or a shot, so that a press that the input
// lock swallowed is not lost at once; everywhere else it drains at the rate it was built.
constexpr float kSlowDrain = 0.25f;
constexpr float kFullDrain = 1.0f;

constexpr float kStickDeadZone = 0.1f;
constexpr float kStrideAhead = 2.0f;  // where he walks to when he has no ball to run onto
constexpr float kHoldPerBar = 0.5f;   // seconds of a simulated press for a full bar
constexpr float kPressAfterglow = 0.5f;

// The requests in the order in which their windows are closed.
struct RequestWindow {
    float Team::*remaining;
    bool (Team::*isRequested)() const;
    void (Team::*setRequest)(bool);
};
constexpr RequestWindow kRequestWindows[] = {
    {&Team::timeSincePassRequired, &Team::RequiredPass, &Team::SetRequiredPass},
    {&Team::timeSinceAirPassRequired, &Team::RequiredAirPass, &Team::SetRequiredAirPass},
    {&Team::timeSinceShootRequired, &Team::RequiredShoot, &Team::SetRequiredShoot},
    {&Team::timeSinceJumpRequired, &Team::RequiredJump, &Team::SetRequiredJump},
};

void ClampCharge(Team& side, const KickButton& button) {
    side.*button.charge = Clamp(side.*button.charge, 0, Globals::MAX_TIME_PULSING_BUTTON);
}

}  // namespace

// Human control in open play

bool Player_Script::IsInputLocked() const { return timeToAllowInputAgain > 0; }

bool Player_Script::AnyRequested(Buttons buttons) const {
    return std::ranges::any_of(buttons, [this](const KickButton* button) {
        return (MyTeam.Get()->*button->isRequested)();
    });
}

void Player_Script::ChargeButton(const KickButton& button, float decay) {
    Team& side = *MyTeam;
    float& charge = side.*button.charge;
    const InputAction& control = side.playerActions.get()->*button.action;
    if (control.WasReleased()) {
        (side.*button.setFinalTime)(charge);
        charge = 0;
        if (side.InputPlayer || Communicator::tutorial.isTutorial) {
            (side.*button.setRequest)(true);
            timeToAllowInputAgain = Globals::TIME_TO_ALLOW_INPUT_AGAIN;
        }
    } else if (control.IsPressed()) {
        charge += Time::Delta();
    } else {
        charge -= decay * Time::Delta();
    }
}

void Player_Script::InputCaseControlling() {
    if (ReplayManager::itIsReplaying || IsInputLocked()) return;
    if (!MyTeam || !MyTeam->playerActions) return;
    Team& side = *MyTeam;
    const Tarnwick::PlayerActions& actions = *side.playerActions;

    needRunFast = actions.Run.IsPressed();
    side.SetRequiresRunFast(needRunFast);

    // The lock is read once, so buttons let go in the same frame raise all their requests.
    if (!AnyRequested({&kPassButton, &kShootButton, &kAirPassButton})) {
        ChargeButton(kPassButton, kSlowDrain);
        ChargeButton(kShootButton, kSlowDrain);
        if (actions.Jump.WasReleased() && (side.InputPlayer || Communicator::tutorial.isTutorial)) {
            side.SetRequiredJump(true);
            timeToAllowInputAgain = Globals::TIME_TO_ALLOW_INPUT_AGAIN;
        }
        ChargeButton(kAirPassButton, kFullDrain);
    }
    for (const KickButton* button : {&kPassButton, &kShootButton, &kAirPassButton}) {
        ClampCharge(side, *button);
    }
}

void Player_Script::RefreshInputDependingCameraStyle() {
    const bool readsDevice = Communicator::tutorial.isTutorial || !MyTeam;
    const Vec2 stick = readsDevice ? Input::ActiveDevice().LeftStick()
                                   : Vec2{MyTeam->fHorizontal, MyTeam->fVertical};
    if (Length(stick) <= kStickDeadZone) {
        // At a foul the taker looks along the aiming arrow.
        directionInputPlayer = Match::isInFault ? Flat(ArrowSelector::NewDir) : kZero;
        return;
    }

    const Vec3 push{stick.x, 0, stick.y};
    const CameraManager* cameras = CameraManager::Existing();
    if (!cameras || !cameras->currentCamera) {
        directionInputPlayer = push;  // with no camera, up is along +z
        return;
    }
    switch (cameras->styleCamera) {
        case STYLE::NORMAL:
        case STYLE::ZOOM:
        case STYLE::TV: {
            // Up on the stick is away from the viewer, whatever the camera's pitch.
            const Vec3 angles = EulerAngles(cameras->currentCamera->Object().Rotation());
            directionInputPlayer = Euler(0, angles.y, angles.z) * push;
            break;
        }
        default: break;  // the set-piece cameras leave the aim alone
    }
}

void Player_Script::Case_Controlling() {
    const bool isControlled =
        Communicator::tutorial.isTutorial || (MyTeam && MyTeam->InputPlayer == this);
    if (!isControlled) {
        if (locomotion) locomotion->Idle(Position() + Forward(), true);
        return;
    }
    InputCaseControlling();
    RefreshInputDependingCameraStyle();
    WalkByStick();
    if (!MyTeam || !sphere) return;

    Team& side = *MyTeam;
    if (side.RequiredPass()) {
        const Player_Script* owner = sphere->Owner();
        if (owner == this) {
            side.isAirPass = false;
            side.timeDuringPreparingPass = 0;
            StartRoutine(PassNextFrame());
        } else if (owner && !IsTeamMateOf(*owner)) {
            side.SetRequiredPass(false);
            side.isAirPass = false;
            SendEvent("Roba Balon");
            return;
        } else {
            SendEvent("Pass");
        }
    }
    if (side.RequiredAirPass() && OwnsBall()) {
        side.SetRequiredAirPass(false);
        side.isAirPass = true;
        side.timeDuringPreparingPass = 0;
        SendEvent("Pass");
        return;
    }
    AnswerOtherRequests();
}

void Player_Script::WalkByStick() {
    if (!locomotion) return;
    const bool runsOntoBall = OwnsBall() && !Match::gluedBall;
    const Vec3 destination = runsOntoBall
                                 ? Flat(sphere->Position())
                                 : Position() + kStrideAhead * Normalized(directionInputPlayer);
    locomotion->GoTo(destination, Length(directionInputPlayer), needRunFast);
}

// The pass is asked for a frame late, which lets the side's own update see the request first.
Routine Player_Script::PassNextFrame() {
    co_await NextFrame();
    if (MyTeam) MyTeam->SetRequiredPass(false);
    bestCandidatePlayer = nullptr;
    SendEvent("Pass");
}

void Player_Script::AnswerOtherRequests() {
    Team& side = *MyTeam;
    const Player_Script* owner = sphere->Owner();
    if (!Match::isInPenalty && side.RequiredShoot() && !animator->IsInState("Tackle") && owner &&
        owner != this) {
        side.SetRequiredShoot(false);
        PlaySound(skid);
        SendEvent("Tackle");
        return;
    }
    if (side.RequiredShoot() && (!owner || owner == this)) {
        side.SetRequiredShoot(false);
        side.timeDuringPreparingShoot = 0;
        SendEvent("Shoot");
        return;
    }
    if (side.RequiredJump()) StartHeader();
}

void Player_Script::StartHeader() {
    Team& side = *MyTeam;
    side.SetRequiredJump(false);
    side.timeDuringPreparingJump = 0;
    const bool hasMarker = inGame && inGame->ballFloorSelector;
    targetPosHead =
        hasMarker ? inGame->ballFloorSelector->Object().Position() : Sphere::sphere_flat;
    if (!side.isHuman) return;
    side.SetRequiredPass(false);
    side.SetRequiredShoot(false);
    bHittedBallWithHead = false;
    isOnFloor = false;
    // A ball at his head already is met standing; any other he jumps for.
    typeCabezazo = IsBallAtHead() ? std::string(kStandingHeaderState) : "jumping";
    SendEvent("Cabecea");
}

// The side's windows and charges

void Player_Script::CheckRequires() {
    Team& side = *MyTeam;
    bool anyLapsed = false;
    for (const RequestWindow& window : kRequestWindows) {
        if ((side.*window.isRequested)()) side.*window.remaining -= Time::Delta();
        anyLapsed = anyLapsed || side.*window.remaining < 0;
    }
    if (anyLapsed) StartRoutine(WithdrawLapsedRequests());
}

// Each lapsed request is withdrawn a frame after it is found, one after another. A request raised
// anew in the meantime has a new window, and stays.
Routine Player_Script::WithdrawLapsedRequests() {
    for (const RequestWindow& window : kRequestWindows) {
        if (!MyTeam || MyTeam.Get()->*window.remaining >= 0) continue;
        co_await NextFrame();
        if (MyTeam && MyTeam.Get()->*window.remaining < 0)
            (MyTeam.Get()->*window.setRequest)(false);
    }
}

void Player_Script::DecayComputerCharges() {
    Team& side = *MyTeam;
    bool holdsPass = false;
    bool holdsAirPass = false;
    bool holdsShot = false;
    for (const Player_Script* player : side.arrayPlayers) {
        if (!player) continue;
        holdsPass = holdsPass || player->CPUisGoingToPass || player->CPUisGoingSaqueBanda ||
                    player->CPUisGoingCorner;
        holdsAirPass = holdsAirPass || player->CPUisGoingToAirPass;
        holdsShot = holdsShot || player->CPUisGoingToShoot;
    }
    const auto drain = [&side](const KickButton& button) {
        side.*button.charge -= Time::Delta();
        ClampCharge(side, button);
    };
    if (!holdsPass) drain(kPassButton);
    if (!holdsAirPass) drain(kAirPassButton);
    if (!holdsShot) drain(kShootButton);
}

// A person taking a restart

void Player_Script::ChargeSetPiece(Buttons buttons, bool listening) {
    if (listening) {
        for (const KickButton* button : buttons) ChargeButton(*button, kFullDrain);
    }
    for (const KickButton* button : buttons) ClampCharge(*MyTeam, *button);
}

void Player_Script::InputSaque_KickOff() {
    if (ReplayManager::itIsReplaying) return;
    ChargeSetPiece({&kPassButton}, MyTeam->isHuman && MyTeam->playerActions);
}

void Player_Script::InputFreeKick() {
    if (ReplayManager::itIsReplaying || IsInputLocked()) return;
    RefreshInputDependingCameraStyle();
    const Buttons buttons{&kPassButton, &kShootButton, &kAirPassButton};
    ChargeSetPiece(buttons, MyTeam->isHuman && MyTeam->playerActions && !AnyRequested(buttons));
}

void Player_Script::InputFault() {
    if (ReplayManager::itIsReplaying || IsInputLocked()) return;
    RefreshInputDependingCameraStyle();
    const Buttons buttons{&kPassButton, &kAirPassButton};
    ChargeSetPiece(buttons, MyTeam->isHuman && MyTeam->playerActions && !AnyRequested(buttons));
}

void Player_Script::inputCabezazo() {
    if (ReplayManager::itIsReplaying) return;
    RefreshInputDependingCameraStyle();
    const Buttons buttons{&kPassButton, &kShootButton};
    ChargeSetPiece(buttons, MyTeam->isHuman && MyTeam->playerActions && !AnyRequested(buttons));
}

// The restarts below call these only for a person's taker.

void Player_Script::InputSaque_PenaltyShooter() {
    if (ReplayManager::itIsReplaying || IsInputLocked()) return;
    RefreshInputDependingCameraStyle();
    const Buttons buttons{&kShootButton};
    ChargeSetPiece(buttons, MyTeam->playerActions && !AnyRequested(buttons));
}

void Player_Script::InputSaque_Puerta() {
    if (ReplayManager::itIsReplaying) return;
    const Buttons buttons{&kPassButton};
    ChargeSetPiece(buttons, MyTeam->playerActions && !AnyRequested(buttons));
}

void Player_Script::InputSaque_Banda() {
    if (ReplayManager::itIsReplaying || IsInputLocked()) return;
    const Buttons buttons{&kPassButton};
    ChargeSetPiece(buttons, MyTeam->playerActions && !AnyRequested(buttons));
}

void Player_Script::InputCorner() {
    if (ReplayManager::itIsReplaying || IsInputLocked()) return;
    const Buttons buttons{&kPassButton, &kAirPassButton};
    ChargeSetPiece(buttons, MyTeam->playerActions && !AnyRequested(buttons));
}

void Player_Script::InputDropKick() {
    if (ReplayManager::itIsReplaying || IsInputLocked()) return;
    RefreshInputDependingCameraStyle();
    const Buttons buttons{&kPassButton, &kShootButton};
    ChargeSetPiece(buttons, MyTeam->isHuman && MyTeam->playerActions && !AnyRequested(buttons));
}

// The computer's presses

// Holds the button for half the bar in seconds, then lets go. An open-play press is abandoned as
// soon as play stops, leaving `released` false. A ball that has merely run a step ahead meanwhile
// is still kicked: the kick walks him onto it, and calls itself off if a rival has taken it.
Routine Player_Script::HoldButton(const KickButton& button, float barForce, bool needsOpenPlay,
                                  bool& released) {
    released = false;
    Handle<Team> side = MyTeam;
    side.Get()->*button.charge = 0;
    float elapsed = 0;
    while (elapsed < barForce * kHoldPerBar) {
        side.Get()->*button.charge += Time::Delta();
        elapsed += Time::Delta();
        if (needsOpenPlay && !IsMatchPlaying()) co_return;
        co_await NextFrame();
        if (!side) co_return;
    }
    (side.Get()->*button.setFinalTime)(side.Get()->*button.charge);
    side.Get()->*button.charge = 0;
    released = true;
}

Routine Player_Script::SimulatePassInput(float barForce, std::string nameEvent) {
    bool released = false;
    Routine hold = HoldButton(kPassButton, barForce, true, released);
    co_await hold;
    if (released) {
        SendEvent(nameEvent);
        co_await Seconds(kPressAfterglow);
    }
    CPUisGoingToPass = false;
}

Routine Player_Script::SimulateShootInput(float barForce, std::string nameEvent, Vec3 dirFinal) {
    bool released = false;
    Routine hold = HoldButton(kShootButton, barForce, true, released);
    co_await hold;
    if (released) {
        directionInputPlayer = dirFinal;
        SendEvent(nameEvent);
        co_await Seconds(kPressAfterglow);
    }
    CPUisGoingToShoot = false;
}

Routine Player_Script::SimulatePassFoulInput(float barForce, std::string nameEvent) {
    bool released = false;
    Routine hold = HoldButton(kPassButton, barForce, false, released);
    co_await hold;
    SendEvent(nameEvent);
    co_await Seconds(kPressAfterglow);
    if (inGame) inGame->SendEvent("Continue");
    CPUisGoingToPass = false;
}

Routine Player_Script::SimulateShootFreeKickInput(float barForce, std::string nameEvent,
                                                  Vec3 dirFinal) {
    bool released = false;
    Routine hold = HoldButton(kShootButton, barForce, false, released);
    co_await hold;
    directionInputPlayer = dirFinal;
    SendEvent(nameEvent);
    if (inGame) {
        StartRoutine(inGame->WaitAndJumpBarrier());
        inGame->SendEvent("Continue");
    }
    co_await Seconds(kPressAfterglow);
    CPUisGoingToShoot = false;
}

Routine Player_Script::SimulateShootPenaltyInput(float barForce, std::string nameEvent) {
    bool released = false;
    Routine hold = HoldButton(kShootButton, barForce, false, released);
    co_await hold;
    if (inGame) inGame->SendEvent("Continue");
    SendEvent(nameEvent);
    co_await Seconds(kPressAfterglow);
    CPUisGoingToShoot = false;
}

Routine Player_Script::SimulateCornerInput(float barForce, std::string nameEvent) {
    bool released = false;
    Routine hold = HoldButton(kPassButton, barForce, false, released);
    co_await hold;
    animator->Play("saque_corner");
    if (inGame) inGame->SendEvent(nameEvent);
    co_await Seconds(kPressAfterglow);
    CPUisGoingCorner = false;
}

// The throw-in's states clear CPUisGoingSaqueBanda themselves.
Routine Player_Script::SimulateSaqueBandaInput(float barForce, std::string nameEvent) {
    bool released = false;
    Routine hold = HoldButton(kPassButton, barForce, false, released);
    co_await hold;
    animator->SetTrigger("saque_banda");
    if (inGame) inGame->SendEvent(nameEvent);
}

}  // namespace game
