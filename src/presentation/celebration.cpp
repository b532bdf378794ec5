/*
 * Runs the goal overlay, the cup that covers a change of picture, and the trophy scene. In the
 * trophy scene OnStart loads the winning team, waits a frame, then strips the players of their
 * match components, poses them and starts their animations. The lifter gets a PlayerCelebrator,
 * which freezes his animator until SignalRaiseTrophy lets it run; his animation then raises
 * GrabTrophy, which moves the cup to his hand and fires the confetti. The players' order in
 * arrayPlayers decides both who lifts and who stands where.
 */
#include "presentation/celebration.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scene_loader.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"
#include "foundations/team_loader.h"
#include "match/scorer_manager.h"
#include "players/player.h"
#include "players/player_ik.h"
#include "players/player_locomotion.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/replay_manager.h"
#include "presentation/stadium.h"
#include "team/goal_keeper.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kOverlaySeconds = 5;
constexpr float kConfettiAbove = 2;   // m, along the camera's up
constexpr float kConfettiAhead = 25;  // m, along the camera's view
constexpr float kFadeSeconds = 1;
constexpr float kPoseDelay = 0.1f;
constexpr float kTrophyTurnRate = 90;    // degrees a second
constexpr float kLogoRollRate = 2;       // degrees a second
constexpr Vec3 kGrip{0, -0.05f, 0.05f};  // the cup's foot in the lifter's hand
constexpr float kSettleSeconds = 0.25f;

constexpr std::string_view kCheers[] = {"Cheering", "Rallying", "Standing Clap"};

template <class T>
void DestroyComponent(SceneObject& object) {
    if (T* found = object.Get<T>()) Destroy(found);
}

}  // namespace

void Celebration::OnCreate() {
    for (TweenAnimation* animation : Object().GetAllInChildren<TweenAnimation>(true)) {
        tween.emplace_back(animation);
    }
}

void Celebration::OnEnable() {
    // Restarting on each activation makes the overlay play from its beginning every time, since
    // the same object is used again for the next goal.
    for (const Handle<TweenAnimation>& animation : tween) {
        if (animation) animation->Restart();
    }
    const TRWCamera* rig = CameraManager::Instance().currentCamera.Get();
    if (confetti && rig) {
        confetti->SetPosition(rig->Object().Position());
        // The rotation has to be set before the next statement, which reads Up and Forward from
        // it. For an unrotated rig at the origin, with z as forward, the confetti ends at (0, 2,
        // 25). It is placed once and doesn't follow the camera afterwards.
        confetti->SetRotation(rig->Object().Rotation());
        confetti->SetPosition(confetti->Position() + confetti->Up() * kConfettiAbove +
                              confetti->Forward() * kConfettiAhead);
    }
    StartRoutine(EndLater());
}

Routine Celebration::EndLater() {
    co_await Seconds(kOverlaySeconds);
    EndsCelebration();
}

void CelebrationManager::SetActiveCelebration(int number) {
    if (number != 0 || !celebration1) return;
    if (Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME) return;
    celebration1->Object().SetActive(true);
}

void CupTransition::OnCreate() {}

void CupTransition::OnStartCupTransition() {
    if (!camera) return;
    if (auto* source = camera->Get<AudioSource>()) source->Play(transitionAudio);
}

void CupTransition::OnCupTransitionEnd() {
    // Listeners are told first, while the cup's parent is still active.
    EventEndTransition.Raise();
    if (SceneObject* parent = Object().Parent()) parent->SetActive(false);
}

void CinematicManager::SetCinematicMode(bool isCinematic) {
    Communicator::gameOptions.IsInCinematic = isCinematic;
}

// Scaled by the frame's time, so a full turn takes four seconds at any frame rate.
void rotatetrophy::OnUpdate() { Object().Rotate(AngleAxis(kTrophyTurnRate * Time::Delta(), kUp)); }

void intro_rotate_sphere::OnUpdate() {
    if (!logo) return;
    // The axis is read afresh each frame, so the roll follows the logo if that turns. A full roll
    // takes three minutes.
    const Quat roll = AngleAxis(kLogoRollRate * Time::Delta(), logo->Right());
    Object().SetRotation(roll * Object().Rotation());
}

void CelebrationSceneManager::OnStart() { StartRoutine(BuildTheWinners()); }

// Destroys the whole objects of the two managers, not just the components, so anything else on
// them goes too. Existing may find none, in which case there is nothing to remove.
void CelebrationSceneManager::OnDisable() {
    if (ScorerManager* scores = ScorerManager::Existing()) Destroy(&scores->Object());
    if (ReplayManager* replay = ReplayManager::Existing()) Destroy(&replay->Object());
}

Routine CelebrationSceneManager::BuildTheWinners() {
    teamLoader = Object().Get<TeamLoader>();
    if (!teamLoader) co_return;
    // With forceTeam the teamWinner already set is kept. Otherwise it is put together as folder
    // and club, for example "Cup/Lions", the form that the split below relies on.
    if (!forceTeam) {
        teamWinner =
            Helper::CheckCompetitionExceptions(Communicator::currentCompetition.competitionName) +
            "/" + Communicator::currentCompetition.namePlayerTeam;
    }
    Team& side = teamLoader->LoadTeamForCelebration(teamWinner);

    const std::vector<std::string> parts = Split(teamWinner, '/');
    // Anything but exactly two parts leaves the flags as they are. Both materials get the same
    // shield, because only the winners are celebrated here.
    if (parts.size() == 2 && stadium) {
        const Sprite shield = Helper::LoadShield(parts[0], parts[1]);
        for (const MaterialPtr& flags : {stadium->localFlags, stadium->visitFlags}) {
            if (flags && shield) flags->SetMainTexture(shield.texture);
        }
    }
    // The reference must not be used across the wait, as the team could be destroyed meanwhile;
    // the handle lets the routine find that out.
    Handle<Team> winners(&side);
    co_await NextFrame();
    if (winners) ModifyPlayersForCelebration(*winners);
}

// Works on players in the order in which the hierarchy yields them, so that order has to match the
// squad for index 9 to be the captain. With fewer than ten players nobody lifts the cup.
void CelebrationSceneManager::ModifyPlayersForCelebration(Team& side) {
    arrayPlayers.clear();
    for (Player_Script* player : side.Object().GetAllInChildren<Player_Script>(true)) {
        arrayPlayers.emplace_back(player);
    }
    for (size_t index = 0; index < arrayPlayers.size(); ++index) {
        Player_Script& player = *arrayPlayers[index];
        SceneObject& body = player.Object();
        if (index == kCupLifter) playerCelebrator = &body.Add<PlayerCelebrator>();
        if (auto* keeper = body.Get<GoalKeeper_Script>()) keeper->SetEnabled(false);
        // Without these components, neither physics nor locomotion can move the players off the
        // places they are given below.
        DestroyComponent<RigidBody>(body);
        DestroyComponent<Player_Locomotion>(body);
        DestroyComponent<AudioSource>(body);
        DestroyComponent<Entity4Record>(body);
        DestroyComponent<PlayerIK>(body);
        if (player.animator && playerAnimatorController) {
            // The controller has to be swapped before StartRandomAnimations plays its states.
            player.animator->SetController(*playerAnimatorController);
            player.animator->Rebind();
        }
    }
    // The routine waits before it plays anything, so the players have been placed by the time
    // their poses start.
    StartRoutine(StartRandomAnimations());

    // Stops at the shorter list: surplus players stay where they were loaded, and surplus places
    // stay empty.
    for (size_t place = 0; place < positionsPlayersOnStand.size() && place < arrayPlayers.size();
         ++place) {
        if (!positionsPlayersOnStand[place]) continue;
        arrayPlayers[place]->Object().SetPosition(positionsPlayersOnStand[place]->Position());
        arrayPlayers[place]->Object().SetRotation(positionsPlayersOnStand[place]->Rotation());
    }
    // The captain stands at the front of the stand, where the first of them would have.
    if (arrayPlayers.size() > kCupLifter && positionsPlayersOnStand.size() > kCupLifter) {
        const SceneObject& front = *positionsPlayersOnStand[0];
        const SceneObject& last = *positionsPlayersOnStand[kCupLifter];
        // The lifter and player 0 trade places: player 9 goes to place 0 and player 0 to place 9,
        // while the others keep theirs.
        arrayPlayers[kCupLifter]->Object().SetPosition(front.Position());
        arrayPlayers[kCupLifter]->Object().SetRotation(front.Rotation());
        arrayPlayers[0]->Object().SetPosition(last.Position());
        arrayPlayers[0]->Object().SetRotation(last.Rotation());
    }
}

Routine CelebrationSceneManager::StartRandomAnimations() {
    co_await Seconds(kPoseDelay);
    for (size_t index = 0; index < arrayPlayers.size(); ++index) {
        // Handles are checked here because a player may have gone during the delay.
        const Handle<Player_Script>& player = arrayPlayers[index];
        if (!player || !player->animator) continue;
        // The lifter's animator stands still until the signal, so his lift starts at its start.
        if (index == kCupLifter) {
            player->animator->Play("Trophy", 0);
        } else {
            // A random starting point keeps players with the same cheer out of step. Drawing it in
            // its own statement also fixes the order of the two random draws, which C++ would
            // leave open between the arguments of one call.
            const float from = DressingRandom().Value();
            player->animator->Play(AnimatorId(DressingRandom().Pick(kCheers)), from);
        }
    }
}

// Undoes the zero speed that PlayerCelebrator::OnStart set. The congratulations appear even when
// there is no lifter.
void CelebrationSceneManager::SignalRaiseTrophy() {
    if (playerCelebrator) {
        if (auto* animator = playerCelebrator->Object().GetInChildren<Animator>())
            animator->speed = 1;
    }
    if (canvasCongratulations) canvasCongratulations->SetActive(true);
}

void CelebrationSceneManager::FadeOut() {
    if (!fadeImage) return;
    fadeImage->Object().SetActive(true);
    // The callback runs when the fade is over, so it captures its own copy of the handle rather
    // than this object, and checks that the loader still exists.
    const Handle<ui::SceneLoader> loader = sceneLoader;
    TweenAlpha(*fadeImage, 1, kFadeSeconds).OnComplete([loader] {
        if (loader) loader->LoadSceneAsync();
    });
}

void CelebrationSceneManager::FireConfetti() {
    for (const Handle<SceneObject>& effect : confetti) {
        if (effect) effect->SetActive(true);
    }
}

void PlayerCelebrator::OnStart() {
    trophy = FindObject("cup");
    leftHandPos = Helper::SearchHierarchyForBone(Object(), "mixamorig:LeftHand");
    // Skeletons differ in whether their bones carry the prefix, so the plain name is tried second.
    if (!leftHandPos) leftHandPos = Helper::SearchHierarchyForBone(Object(), "LeftHand");
    celebrationSceneManager = FindComponent<CelebrationSceneManager>();
    auto* animator = Object().GetInChildren<Animator>();
    if (!animator) return;
    // Speed 0 holds the pose, so the "GrabTrophy" event can't come before the signal sets the
    // speed back to 1.
    animator->speed = 0;
    animator->Listen("GrabTrophy", *this, &PlayerCelebrator::GrabTrophy);
}

void PlayerCelebrator::GrabTrophy() {
    trophyGrabbed = true;
    if (trophy && leftHandPos) {
        // Keeping the world pose leaves the cup where it is at the moment of the change of parent;
        // otherwise it would jump before the tween starts.
        trophy->SetParent(leftHandPos.Get(), /*keepWorldPose=*/true);
        // From where it stood, the cup settles into the grip.
        TweenLocalPosition(*trophy, kGrip, kSettleSeconds);
    }
    // Fired even if the cup or the hand wasn't found, so the show goes on without them.
    if (celebrationSceneManager) celebrationSceneManager->FireConfetti();
}

}  // namespace game
