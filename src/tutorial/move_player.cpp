/*
 * The pop-up's button starts a task that builds the pupil's man, and from then on the camera
 * follows him while he runs the chain of arrows. An arrow's trigger volume reports to the arrow
 * above it in the scene tree, which marks itself done and makes the next one current, so progress
 * is held in the arrows' own flags and not in the drill. The end area reads the last arrow's flag
 * before it closes the drill. A screen-edge pointer reads the same flags late in the frame to find
 * what to point at.
 */
#include "tutorial/move_player.h"

#include "engine/audio/audio.h"
#include "engine/input/touch_pad.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphic.h"
#include "input/input_player_view.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/rotate_selector.h"
#include "team/team.h"
#include "tutorial/drill_support.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr int kAfterButtonMilliseconds = 400;
constexpr int kBeforeNextStepMilliseconds = 1000;
// A man counts at an arrow when he faces less than this far from its way.
constexpr float kWidestEntryAngle = 90;
// Below this product of lengths AngleBetween gives 0 and does not divide.
constexpr float kShortestLengths = 1e-15f;

// Of the picture's size: an arrow this near the edge counts as out of it.
constexpr float kPictureRim = 0.04f;

constexpr const char* kPupil = "Tomas Quillen";
constexpr int kPupilNumber = 10;

}  // namespace

// A collider on the tagged root itself does not count by that tag, nor does one two levels below
// it.
bool IsPartOfPlayer(const Collider& collider) {
    const SceneObject* parent = collider.Object().Parent();
    return parent && parent->tag == "Player";
}

// The drill

void Move_Player::OnCreate() { tutorialManager = Object().GetInParents<TutorialManager>(); }

void Move_Player::OnEnable() {
    if (tutorialManager && tutorialManager->scoreTutorialText) {
        tutorialManager->scoreTutorialText->text = "GO!";
    }
    drill::SetShown(touchButtonControlAction1.Get(), false);
    drill::SetShown(touchButtonControlAction2.Get(), false);
    drill::SetShown(touchButtonControlRightBumper.Get(), true);
    // The button may be pressed after the drill has gone, so the callback holds a Handle and tests
    // it instead of keeping a bare pointer.
    drill::ShowPopup("General PopUp", "LEARN TO MOVE PLAYERS", "Follow arrows to move players",
                     [self = Handle<Move_Player>(this)] {
                         if (self) self->LoadStuff();
                     });
}

// BuildDrill fills player after the pop-up, so a man built there gets his event from
// KeepControlling in OnUpdate.
void Move_Player::OnStart() {
    if (player) player->SendEvent("Controlling");
}

void Move_Player::OnUpdate() {
    if (!player) return;
    drill::FollowWithCamera(*player);
    drill::KeepControlling(*player);
}

void Move_Player::OnDisable() { drill::DestroyAllPlayers(); }

void Move_Player::LoadStuff() { StartTask(BuildDrill()); }

// The man is built with no side and given the bare one before his state machine is switched on.
Routine Move_Player::BuildDrill() {
    co_await RealMilliseconds(kAfterButtonMilliseconds);
    Team& side = drill::BareSide(Object(), "Team");
    Player_Script& man = drill::BuildMan(kPupil, *startPoint, false, kPupilNumber, nullptr);
    player = &man;
    man.MyTeam = &side;
    man.Object().SetParent(&Object());
    man.fsm->SetEnabled(true);
    drill::UseNormalCamera();

    co_await NextFrame();
    if (tutorialManager) drill::ShowInterfaceOverNormalCamera(*tutorialManager);
    // The list is shared by the drills, so the previous men are dropped first. It stays empty if
    // the man was destroyed during the frame's wait, which is why player is tested again.
    TutorialManager::playersTutorial.clear();
    if (player) TutorialManager::playersTutorial.emplace_back(player.Get());
    if (auto* view = FindComponent<InputPlayerView>()) view->Init();
    TutorialManager::playerActions = drill::MakePupilActions();
}

// The arrows

void CheckPassTutorial::OnStart() { audioSource = Object().Get<AudioSource>(); }

// The last arrow has no next, so the chain stops there with its done flag set.
void CheckPassTutorial::Success() {
    if (auto* manager = Object().GetInParents<TutorialManager>())
        manager->ShowFeedBack(drill::kFullGreen, true);
    if (audioSource) audioSource->Play();
    MarkDone();
    if (next) next->SetAsCurrent();
}

void CheckPassTutorial::MarkDone() {
    if (arrow) {
        // It comes to rest, and white.
        if (auto* beckon = arrow->Object().Get<TweenAnimation>()) beckon->Rewind();
        arrow->color = kWhite;
    }
    // Clearing current makes the trigger ignore a second run through this arrow.
    current = false;
    done = true;
}

void CheckPassTutorial::SetAsCurrent() {
    // The current arrow is the one that beckons.
    if (arrow) {
        if (auto* beckon = arrow->Object().Get<TweenAnimation>()) beckon->Restart();
    }
    current = true;
}

// Rounding can push the quotient just past 1, where acos gives no number, hence the clamp. For
// (1,0,1) and (0,0,1) it is 1 / 1.414 = 0.707, which is 45 degrees.
float CheckPassTriggerTutorial::AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = Length(a) * Length(b);
    if (lengths < kShortestLengths) return 0;
    return std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

void CheckPassTriggerTutorial::OnStart() {
    checkPassTutorial = Object().GetInParents<CheckPassTutorial>();
}

void CheckPassTriggerTutorial::OnTriggerEnter(Collider& other) {
    if (!checkPassTutorial || !checkPassTutorial->current || !IsPartOfPlayer(other)) return;
    // The facing is that of the collider's own object, not of the man's root. Running in at
    // exactly 90 degrees is refused, as the test is strict.
    if (AngleBetween(other.Object().Forward(), Object().Forward()) < kWidestEntryAngle) {
        checkPassTutorial->Success();
    }
}

// The end

void EndPointAreaTutorial::OnTriggerEnter(Collider& other) {
    // A man may have several colliders, so justEntered lets the first one in start the ending and
    // turns the others away.
    if (justEntered || !IsPartOfPlayer(other) || !lastCheckPass || !lastCheckPass->done) return;
    WaitAndFinsish();
}

void EndPointAreaTutorial::WaitAndFinsish() {
    justEntered = true;
    StartTask(drill::CelebrateAndMoveOn(Object().GetInParents<TutorialManager>(),
                                        Object().Get<AudioSource>(), kBeforeNextStepMilliseconds));
}

// The way back

std::optional<Vec3> NextArrowPointer::NextTarget(const Move_Player& drill) {
    if (!drill.IsEnabled() || !drill.Object().IsActive() || !drill.player) return std::nullopt;
    // With no arrow current the search falls through to the end area, until that has been entered.
    for (const CheckPassTutorial* check : drill.Object().GetAllInChildren<CheckPassTutorial>()) {
        if (check->current) return check->Position();
    }
    const EndPointAreaTutorial* end = drill.Object().GetInChildren<EndPointAreaTutorial>();
    if (!end || end->justEntered) return std::nullopt;
    return end->Position();
}

void NextArrowPointer::OnLateUpdate() {
    if (!pointer) return;
    const TRWCamera* rig = CameraManager::Instance().cameraNormal.Get();
    const std::optional<Vec3> target = drill ? NextTarget(*drill) : std::nullopt;
    bool lost = false;
    if (target && rig && rig->_camera) {
        const Vec3 seen = rig->_camera->WorldToViewport(*target);
        // A point behind the camera can still project inside the picture, so depth is tested too.
        // Across the picture x runs from 0 to 1: 0.95 is in view and 0.97 is lost.
        lost = seen.z <= 0 || seen.x < kPictureRim || seen.x > 1 - kPictureRim ||
               seen.y < kPictureRim || seen.y > 1 - kPictureRim;
        if (lost) RotateSelector::PointFromEdge(pointer->Object(), *rig->_camera, *target);
    }
    // Without a target or a camera lost stays false, which hides the pointer.
    if (pointer->IsEnabled() != lost) pointer->SetEnabled(lost);
}

}  // namespace game
