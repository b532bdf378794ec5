#include "scenes/development_scenes.h"

#include <algorithm>
#include <array>

#include "devtools/debug_overlays.h"
#include "devtools/result_simulator.h"
#include "devtools/snapshot_manager.h"
#include "devtools/test_rigs.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/statemachine/graph.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "match/in_game_state.h"
#include "match/pitch_triggers.h"
#include "players/player.h"
#include "presentation/celebration.h"
#include "presentation/transition.h"
#include "scenes/celebrations.h"
#include "scenes/figures.h"
#include "scenes/match_props.h"
#include "scenes/match_scene.h"
#include "scenes/older_menus.h"
#include "scenes/sounds.h"
#include "team/keeper_practice.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kGoalLine = Globals::HEIGHT_FIELD / 2;
constexpr float kBallLift = 0.2f;  // where the ball rests on the grass
constexpr Vec3 kGroundSize{160, 1, 200};

// The keeper practice, at the end that the away side keeps in the first half.
constexpr Vec3 kPracticeKeeper{0, 0, -kGoalLine + 1.5f};
constexpr Vec3 kPracticeBall{-6, kBallLift, -kGoalLine + 20};
constexpr Vec3 kPracticeAim{2.8f, 1.4f, -kGoalLine};
// Wide of the spot and behind it, so that the shot, the keeper and the goal are all in the
// picture, and the ball clear of the radar.
constexpr Vec3 kPracticeCamera{-14, 3.5f, -kGoalLine + 28};
constexpr Vec3 kPracticeCameraLooksAt{0, 1, -kGoalLine};
constexpr float kPracticeCameraFieldOfView = 40;
constexpr float kOverTheMatchCameras = 10;  // drawn after, and so over, the match's own

// The shot loop, at the +z goal.
constexpr Vec3 kShotSpot{0, kBallLift, kGoalLine - 20};
constexpr Vec3 kShotTarget{2.2f, 1.2f, kGoalLine};
constexpr Vec3 kShooterFromBall{-0.6f, -kBallLift, -0.9f};
// High in the main stand, by the halfway line.
constexpr Vec3 kGroundViewerAt{-62, 28, 0};
constexpr Vec3 kGroundViewerAim{0, 0, 0};
constexpr float kGroundViewerFieldOfView = 50;

constexpr Vec3 kShotCamera{-4, 3.2f, kGoalLine - 30};
constexpr Vec3 kShotCameraLooksAt{0, 1, kGoalLine - 4};
constexpr Color kShooterKit{0.1f, 0.3f, 0.8f, 1};

// The penalty loop.
constexpr Vec3 kPenaltySpot{0, kBallLift, kGoalLine - 11};
constexpr Vec3 kPenaltyCamera{0, 4, kGoalLine - 26};
constexpr Vec3 kPenaltyCameraLooksAt{0, 0.5f, kGoalLine - 8};

// The side whose outfield men the movement test sends away, and the player it hurries.
constexpr int kHurriedPlayer = 9;
constexpr float kCameraField = 50;

const std::vector<DevelopmentScene> kScenes{
    {"DebugMatch",
     "a match with the controller's flags, the ball's owners, the keepers' dives, "
     "a time-scale slider and the frame time over it"},
    {"SnapshotMatch", "a match with a name field and buttons that save and load a snapshot"},
    {"ResultMatch",
     "a match that the result assigner ends 1-0 or 0-1, by its buttons or by action "
     "1 or 2 of the first device"},
    {"ShootOutTest",
     "a match taken to 119:00 of extra time, so that a level score goes to the "
     "shoot-out a minute later"},
    {"KeeperPractice",
     "the away keeper, alone on the pitch with the other keeper, faces the same "
     "shot every 8 seconds"},
    {"MovementTest",
     "a match in which the away side has only its keeper and one home player is "
     "always in a hurry"},
    {"ShotLoop", "a shooter fires the ball at the goal every 6.3 seconds"},
    {"PenaltyLoop", "a shot from a spot near the penalty mark, and the scene again 6 seconds on"},
    {"Result", "the empty scene that the test scenes' result buttons open"},
    {"CupWipe", "a match whose wipe is the older cup transition"},
    {"OlderMenus",
     "the settings controls that keep nothing, the older option panels, team choice and loading "
     "panel, the soft-key footer, the tab bar and the turning boxes, on five tabs"},
};

// The states of the match's graphs that close the wipe.
constexpr std::array kWipeStates{"Wipe",      "Replay Wipe", "End Replay",
                                 "Pens Wipe", "Home Wipe",   "Away Wipe"};

// Flies the cup wherever one of the match's graphs would close the wipe, of which the match has
// none; the cup's filling the screen moves the graph on instead.
class CupWipe : public Component {
public:
    Handle<CupTransition> cup;

private:
    void OnStart() override {
        for (StateMachine* graph : Object().GetAll<StateMachine>()) {
            graph->stateChanged.Subscribe(
                this, std::function<void(std::string_view, std::string_view)>(
                          [this](std::string_view, std::string_view entered) {
                              if (std::ranges::find(kWipeStates, entered) != kWipeStates.end()) {
                                  Fly();
                              }
                          }));
        }
    }

    void Fly() {
        if (!cup) return;
        cup->Object().Parent()->SetActive(true);
        cup->Object().Require<Animator>().Play("Fly", 0);
    }
};

// Both sides play themselves, between the match loader's default clubs unless others are set.
void FillMatchRecord() {
    InformationMatch& match = Communicator::match;
    // The match loader's own default clubs, named so that the tools can show them.
    if (match.localTeam.empty()) {
        match.localTeamCompetition = "International";
        match.localTeam = "Argentina";
    }
    if (match.visitTeam.empty()) {
        match.visitTeamCompetition = "International";
        match.visitTeam = "France";
    }
    match.isLocalCPU = true;
    match.isVisitCPU = true;
    match.typeSubCompetition = TypeSubCompetition::FRIENDLY;
}

DevelopmentMatch& BuildDevelopmentMatch() {
    FillMatchRecord();
    BuildMatchScene();
    return SceneObject::Create("Development").Add<DevelopmentMatch>();
}

void BuildDebugMatch() {
    BuildDevelopmentMatch();
    SceneObject& tools = SceneObject::Create("DebugTools");
    DebugManager& debug = tools.Add<DebugManager>();
    debug.showDebugGUI = debug.showTemporaryDebugGUI = debug.showDebugNOVUGUI = true;
    tools.Add<FPSDisplay>();
}

void BuildSnapshotMatch() {
    BuildDevelopmentMatch();
    SceneObject& tools = SceneObject::Create("SnapshotManager");
    SnapshotManager& snapshots = tools.Add<SnapshotManager>();
    tools.Add<SnapshotPanel>();
    tools.Add<FPSDisplay>();
    // Here the match is only the ground for a situation to come back to: it does not wait for the
    // loading cover to fade before the walk-out.
    for (StateMachine* graph : FindObject("Controller")->GetAll<StateMachine>()) {
        if (graph->Name() != "FSM") continue;
        Graph<SnapshotManager>(*graph, snapshots)
            .State("Fade")
            .OnEnter(&SnapshotManager::CHECK_IF_NEED_SKIP)
            .On("Continue", "Intro");
    }
}

void BuildResultMatch() {
    BuildDevelopmentMatch();
    SceneObject& tools = SceneObject::Create("ResultSimulator");
    tools.Add<ResultSimulator>();
    tools.CreateChild("WinButton").Add<WinButton>();
    tools.CreateChild("LoseButton").Add<LoseButton>();
}

void BuildCupWipe() {
    BuildDevelopmentMatch();
    InGameState_Script& match = *FindComponent<InGameState_Script>();
    Destroy(&match.transition->Object());
    match.transition = nullptr;
    match.Object().Add<CupWipe>().cup = &BuildCupTransition(match);
}

void BuildShootOutTest() {
    // Level after extra time, the match goes to penalties.
    BuildDevelopmentMatch().onReady = [](InGameState_Script&) {
        SceneObject::Create("TestPenaltyArray").Add<TestPenaltyArray>();
    };
}

void BuildKeeperPractice() {
    FillMatchRecord();
    BuildMatchSceneWith([](SceneObject& controller) -> InGameState_Script& {
        auto& practice = controller.Add<InGame_GK_Catching>();
        SceneObject& keeperSpot = SceneObject::Create("gkPos");
        keeperSpot.SetPosition(kPracticeKeeper);
        keeperSpot.SetForward(kForward);
        SceneObject& ballSpot = SceneObject::Create("ballPos");
        ballSpot.SetPosition(kPracticeBall);
        ballSpot.LookAt(kPracticeAim);
        practice.gkPos = &keeperSpot;
        practice.ballPos = &ballSpot;
        return practice;
    });
    // The match's cameras follow the ball about the pitch; this one stays on the practice.
    SceneObject& eye = SceneObject::Create("PracticeCamera");
    eye.SetPosition(kPracticeCamera);
    eye.LookAt(kPracticeCameraLooksAt);
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = kPracticeCameraFieldOfView;
    camera.depth = kOverTheMatchCameras;
    // Only the keepers stay on the pitch, so that nobody takes the ball off its spot; and a shot
    // that goes in or out brings no goal, corner, goal kick or throw-in to stop the practice.
    SceneObject::Create("Development").Add<DevelopmentMatch>().onReady =
        [](InGameState_Script& inGame) {
            for (const Handle<Team>& side : inGame.teams) {
                if (side) side->Object().Add<tempDisableTeam>();
            }
            for (Component* line : FindComponents<Corner_Script>()) line->SetEnabled(false);
            for (Component* line : FindComponents<Banda_Script>()) line->SetEnabled(false);
            for (Component* mouth : FindComponents<Goal_Script>()) mouth->SetEnabled(false);
        };
}

void BuildMovementTest() {
    BuildDevelopmentMatch().onReady = [](InGameState_Script& inGame) {
        if (inGame.visit) inGame.visit->Object().Add<tempDisableTeam>();
        if (inGame.local && std::ssize(inGame.local->arrayPlayers) > kHurriedPlayer) {
            inGame.local->arrayPlayers[kHurriedPlayer]->Object().Add<testPlayerMovement>();
        }
    };
}

// The pitch without a match: the training ground, a ground to bounce on and the +z goal.
void BuildPracticeGround(Vec3 cameraAt, Vec3 cameraLooksAt) {
    SceneObject& backdrop = SceneObject::Create("Backdrop");
    backdrop.Add<TrainingGroundBackdrop>();
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer("Pitch");
    ground.Add<BoxCollider>(kGroundSize, Vec3(0, -kGroundSize.y / 2, 0));
    BuildGoalFrame(SceneObject::Create("Goal"));

    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition(cameraAt);
    eye.LookAt(cameraLooksAt);
    eye.Add<Camera>().fieldOfView = kCameraField;
}

Sphere& PlaceBall(Vec3 at) {
    Sphere& ball = Instantiate(LoadTemplate("Ball"), at).Require<Sphere>();
    ball.Object().tag = "Ball";
    return ball;
}

void BuildShotLoop() {
    BuildPracticeGround(kShotCamera, kShotCameraLooksAt);
    Sphere& ball = PlaceBall(kShotSpot);

    SceneObject& shooter =
        Instantiate([](SceneObject& root) { BuildCoachFigure(root, kShooterKit); },
                    kShotSpot + kShooterFromBall);
    shooter.name = "Shooter";
    shooter.LookAt(Vec3(kShotTarget.x, 0, kShotTarget.z));
    if (Animator* animator = shooter.GetInChildren<Animator>()) {
        animator->SetController(ShooterAnimator());
    }
    shooter.Add<AudioSource>(ClipOf(Sound::Shot));

    SceneObject& target = SceneObject::Create("Target");
    target.SetPosition(kShotTarget);
    SceneObject& rig = SceneObject::Create("ShootTest");
    rig.SetPosition(kShotSpot);
    ShootTest& shot = rig.Add<ShootTest>();
    shot.player = &shooter;
    shot.positionTarget = &target;
    shot.sphere = &ball;
}

void BuildPenaltyLoop() {
    BuildPracticeGround(kPenaltyCamera, kPenaltyCameraLooksAt);
    Sphere& ball = PlaceBall(kPenaltySpot);
    SceneObject& side = SceneObject::Create("Team");
    side.Add<Team>();
    // The rig rides on the ball, so it fires wherever the ball has been put.
    ball.Object().Add<AudioSource>();
    test_Penalties& penalties = ball.Object().Add<test_Penalties>();
    penalties.goalTransform = FindObject("Goal");
    penalties.team = side.Get<Team>();
    static const AudioClip shot = ClipOf(Sound::Shot);
    penalties.shot_sound = &shot;
}

// Stands in for the scene that the result buttons open.
void BuildResultScene() {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.Add<Camera>();
}

}  // namespace

const std::vector<DevelopmentScene>& DevelopmentScenes() { return kScenes; }

void RegisterDevelopmentScenes() {
    const std::pair<std::string_view, void (*)()> builders[] = {
        {"DebugMatch", BuildDebugMatch},
        {"SnapshotMatch", BuildSnapshotMatch},
        {"ResultMatch", BuildResultMatch},
        {"ShootOutTest", BuildShootOutTest},
        {"KeeperPractice", BuildKeeperPractice},
        {"MovementTest", BuildMovementTest},
        {"ShotLoop", BuildShotLoop},
        {"PenaltyLoop", BuildPenaltyLoop},
        {"Result", BuildResultScene},
        {"CupWipe", BuildCupWipe},
        {"OlderMenus", BuildOlderMenus},
    };
    for (const auto& [name, build] : builders) Scenes::Register({std::string(name), build});
}

void DevelopmentMatch::OnUpdate() {
    auto* inGame = FindComponent<InGameState_Script>();
    if (!inGame) return;
    if (!leftIntro && inGame->IsState("Intro")) {
        leftIntro = true;
        inGame->SendEvent("KeyPressed");
    }
    if (!ready && inGame->allWasLoaded) {
        ready = true;
        if (onReady) onReady(*inGame);
    }
}

void GroundViewer::OnStart() {
    const auto cameras = FindComponents<Camera>();
    if (!cameras.empty()) return;
    SceneObject& eye = SceneObject::Create("GroundViewerEye");
    eye.SetPosition(kGroundViewerAt);
    eye.LookAt(kGroundViewerAim);
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = kGroundViewerFieldOfView;
}

void TrainingGroundBackdrop::OnStart() { Scenes::Load("Stadium_Train", LoadMode::Additive); }

}  // namespace game
