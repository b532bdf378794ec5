/*
 * Builds what the drills share, from sides and men to the ball, the pupil's controls and the
 * counter, and keeps play within a drill's limits. A drill makes its side first, since men are
 * built into it, and then a man, since the ball is dropped in front of him. MakeBall announces the
 * ball, and an enabled DrillLimit remembers it for the moment something leaves its trigger. A
 * finished drill ends in CelebrateAndMoveOn, which advances the step.
 */
#include "tutorial/drill_support.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/touch_pad.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "foundations/database.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/load_save_manager.h"
#include "input/player_actions.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/camera_manager.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game::drill {
namespace {

constexpr Color kTutorialRed{1, 0, 0, 1};
constexpr Color kKeeperGreen{0, 1, 0, 1};
constexpr Color kKeeperSocks{0, 0, 0, 1};
// The shape the tutorial's side stands in. A function, so that g++ 12 does not see through the
// name's length and warn falsely of the copy.
const std::string& Formation() {
    static const std::string formation = "4-3-3";
    return formation;
}

constexpr float kBallDropAhead = 3;
constexpr float kBallDropHeight = 10;
// A man who steps out of a drill's limits goes back by this many of his last physics steps.
constexpr float kStepsBack = 2;

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

void ShowPopup(std::string_view popupName, std::string title, std::string message,
               std::function<void()> action) {
    ui::Popup& popup = ui::Popup::Get(popupName);
    popup.SetTexts(std::move(title), std::move(message));
    popup.Show();
    popup.SetActions({std::move(action)});
}

void DestroyAllPlayers() {
    // Inactive men are included, because a plain search would leave them behind.
    for (Player_Script* player : FindComponents<Player_Script>(/*includeInactive=*/true)) {
        Destroy(&player->Object());
    }
}

void SetShown(TouchButtonControl* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

// Apart from the name, the fields keep their defaults: a side left bare is the visitor, not human,
// and has no rival.
Team& BareSide(SceneObject& drill, std::string_view name) {
    SceneObject& object = drill.CreateChild(std::string(name));
    Team& side = object.Add<Team>();
    side.nameTeam = name;
    return side;
}

Team& TutorialSide(SceneObject& drill) {
    Team& side = BareSide(drill, "EmptyTeam");
    side.abbreviation = "TUT";
    side.isLocal = true;
    side.isHuman = true;
    side.tacticsSettings = LoadSaveManager::Instance().Load<Tactic>(
        Database::kTacticKey, Database::TacticPath(Formation()), Location::Shipped);
    return side;
}

// Without withRotation he stands at the place but ignores the way it faces.
Player_Script& BuildMan(const std::string& name, SceneObject& at, bool withRotation, int number,
                        Team* side, PlayerManager::PlayerClass playerClass) {
    const std::vector<Color> kit(4, kTutorialRed);
    return PlayerManager::Instance().InstancePlayer(name, at.Position(),
                                                    withRotation ? at.Rotation() : kNoRotation, kit,
                                                    EEquipment::A, number, side, playerClass);
}

Player_Script& BuildKeeper(const std::string& name, SceneObject& at, int number, Team* side) {
    // The order of the list matters: the last of the four colours is the socks.
    const std::vector<Color> kit{kKeeperGreen, kKeeperGreen, kKeeperGreen, kKeeperSocks};
    return PlayerManager::Instance().InstancePlayer(name, at.Position(), at.Rotation(), kit,
                                                    EEquipment::A, number, side);
}

std::shared_ptr<Tarnwick::PlayerActions> MakePupilActions() {
    auto actions = Tarnwick::PlayerActions::CreateWithJoystickBindings();
    if (const InputDevice* touchScreen = Input::TouchScreen()) {
        // Added only when there is a touch screen, so the list holds no null device.
        actions->devices.push_back(touchScreen);
    }
    return actions;
}

void UseNormalCamera() { CameraManager::Instance().ChangeCamera(STYLE::NORMAL); }

// Without a canvas or a normal camera nothing changes.
void ShowInterfaceOverNormalCamera(TutorialManager& manager) {
    const TRWCamera* rig = CameraManager::Instance().cameraNormal.Get();
    if (manager.uiCanvas && rig) manager.uiCanvas->worldCamera = rig->_camera;
}

// Copies the position as it is now, so it has to be called again as he moves.
void FollowWithCamera(const Player_Script& player) {
    if (TRWCamera* rig = CameraManager::Instance().cameraNormal.Get()) {
        rig->target = player.Position();
    }
}

// Sends nothing to a man already in the state, so repeated calls do not make him enter it anew.
void KeepControlling(Player_Script& player) {
    if (!player.IsState("Controlling")) player.SendEvent("Controlling");
}

Sphere& MakeBall(SceneObject& drill, const Player_Script& player) {
    SceneObject& object = Instantiate(LoadTemplate("Ball"));
    Sphere& ball = object.Require<Sphere>();
    // Goes out before the ball is parented and placed, so a listener can keep the ball but must
    // not rely on its position yet.
    EventManagerInGame::InvokeLoadedBall(&ball);
    object.SetParent(&drill);
    // For a man at the origin facing +z the ball starts at (0, 10, 3), and falls in front of him.
    ball.SetPosition(player.Position() + player.Forward() * kBallDropAhead + kUp * kBallDropHeight);
    return ball;
}

// Steps follow the order of the TUTORIAL_STEP values, so reordering them reorders the drills. The
// current step must have another after it.
void GoToNextStep(TutorialManager& manager) {
    const int step = static_cast<int>(TutorialManager::GetTutorialStep());
    manager.SetTutorialStep(static_cast<TUTORIAL_STEP>(step + 1));
}

// The total of 3 is fixed in the text, so a count of 2 reads "2/3". The label swells to 1.5 times
// its size in 0.2 seconds and then shrinks back.
void ShowCount(TutorialManager& manager, int count) {
    if (!manager.scoreTutorialText) return;
    manager.scoreTutorialText->text = fmt::format("{}/3", count);
    SceneObject& label = manager.scoreTutorialText->Object();
    TweenScale(label, Vec3(kPulseScale), kPulseSeconds)
        .OnComplete([label = Handle<SceneObject>(&label)] {
            if (label) TweenScale(*label, kOne, kPulseSeconds);
        });
}

Routine CelebrateAndMoveOn(Handle<TutorialManager> manager, Handle<AudioSource> speaker,
                           int milliseconds) {
    if (speaker) speaker->Play();
    if (manager) manager->ShowFeedBack(kFullGreen, true);
    co_await RealMilliseconds(milliseconds);
    // Tested again after the wait, since the tutorial may have been closed meanwhile; then no step
    // is taken.
    if (manager) GoToNextStep(*manager);
}

void PutBackInside(Player_Script& player) {
    if (!player.locomotion) return;
    Vec3& velocity = player.locomotion->currentVelocity;
    // At a velocity of 5 and a physics step of 0.02 he goes back 5 * 0.02 * 2 = 0.2. This must
    // come before the next line, because velocity refers to the very field that it clears.
    player.SetPosition(player.Position() - velocity * Time::kPhysicsStep * kStepsBack);
    velocity = kZero;
}

}  // namespace game::drill

namespace game {

// Both pointers are tested first; otherwise a ball without an owner would match when there is no
// pupil.
bool IsPupilsBall(const Sphere* ball) {
    const Player_Script* pupil = TutorialManager::Pupil();
    return ball && pupil && ball->Owner() == pupil;
}

void DrillLimit::OnEnable() {
    EventManagerInGame::OnLoadedBall.Subscribe(this, &DrillLimit::OnLoadedBall);
}

void DrillLimit::OnDisable() { EventManagerInGame::OnLoadedBall.Unsubscribe(this); }

void DrillLimit::OnLoadedBall(Sphere* ball) { sphere = ball; }

void DrillLimit::OnTriggerExit(Collider& other) {
    if (other.Object().Layer() == LayerIndex("Player")) {
        // The collider may sit on a child such as the hips, so the man is looked for among its
        // parents. Any man is put back, not just the pupil.
        if (auto* man = other.Object().GetInParents<Player_Script>()) drill::PutBackInside(*man);
    }
    // A ball that leaves while somebody else, or nobody, owns it is not respawned from here.
    if (other.Object().tag == "Ball" && IsPupilsBall(sphere.Get())) DelayRespawnBall(other, false);
}

}  // namespace game
