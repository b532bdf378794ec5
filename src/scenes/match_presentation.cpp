#include "scenes/match_presentation.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view.h"
#include "frontend/break_screens.h"
#include "input/input_manager_corvin.h"
#include "match/in_game_state.h"
#include "players/animator_behaviours.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/canvas_in_game.h"
#include "presentation/label_head_manager.h"
#include "presentation/replay_manager.h"
#include "presentation/transition.h"
#include "scenes/sounds.h"
#include "scenes/widgets.h"

namespace game {

namespace {

// The broadcast rigs look down on the pitch from the +x side.
constexpr float kBroadcastYaw = 270;
constexpr float kBroadcastPitch = 39;
constexpr float kNearPlane = 0.1f;

struct RigLook {
    const char* name;
    float fieldOfView;
    Vec3 position;
};

constexpr RigLook kIdleLook{"CameraIdle", 50, {22, 3, 0}};
constexpr RigLook kNormalLook{"CameraNormal", 40, {11, 9, 0}};
constexpr RigLook kZoomLook{"CameraZoom", 40, {15, 12, 0}};
constexpr RigLook kTvLook{"CameraTV", 20, {60, 28, 0}};
constexpr RigLook kPenaltyLook{"CameraPenalty", 18, {0, 3, 40}};
constexpr RigLook kDebugLook{"CameraDebug", 60, {30, 20, 0}};

// How far each following rig may go, and how high it flies.
struct RigReach {
    Vec3 offset;
    float height;
    float minX, maxX, minZ, maxZ;
};
constexpr RigReach kNormalReach{{11, 9, 0}, 18, -14, 56, -52, 52};
constexpr RigReach kZoomReach{{15, 12, 0}, 12, -22, 52, -55, 55};

constexpr Vec2 kBackButtonOffset{-widgets::kMargin, -widgets::kMargin};

// The wipe sweeps across in a second and takes as long to open again.
constexpr float kWipeSeconds = 1.2f;

template <class Rig>
Rig& AddRig(SceneObject& cameras, InGameState_Script* inGame, const RigLook& look) {
    SceneObject& object = cameras.CreateChild(look.name, look.position);
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = look.fieldOfView;
    camera.nearPlane = kNearPlane;
    Rig& rig = object.Add<Rig>();
    rig._camera = &camera;
    rig.audioSource = &object.Add<AudioSource>();
    rig.audioSource2 = &object.Add<AudioSource>();
    rig.inGame = inGame;
    return rig;
}

void Reach(FollowCamera& rig, const RigReach& reach) {
    rig.targetOffsetPos = reach.offset;
    rig.altura_zoom = reach.height;
    rig.limitsXnegative = reach.minX;
    rig.limitsXpositive = reach.maxX;
    rig.limitsZnegative = reach.minZ;
    rig.limitsZposition = reach.maxZ;
    rig.Object().SetRotation(Euler(kBroadcastPitch, kBroadcastYaw, 0));
}

// Opened, then closing on "Close", closed, opening on "Open", and opened again.
const AnimatorController& WipeAnimator() {
    static const AnimatorController controller = [] {
        AnimatorController wipe("Animators/Wipe");
        wipe.Triggers({"Close", "Open"});
        wipe.State("Idle");
        wipe.State("Closing")
            .Lasts(kWipeSeconds)
            .With<transitionClosing_StateMachine>()
            .Then("Closed");
        wipe.State("Closed").To("Opening", Triggered("Open"));
        wipe.State("Opening")
            .Lasts(kWipeSeconds)
            .With<transitionOpening_StateMachine>()
            .Then("Idle");
        wipe.FromAny("Closing", Triggered("Close"));
        return wipe;
    }();
    return controller;
}

Transition& AddWipe(SceneObject& canvas, InGameState_Script& inGame) {
    SceneObject& object = SceneObject::Create("Wipe");
    object.Add<AudioSource>(ClipOf(Sound::Wipe));
    Transition& wipe = object.Add<Transition>();
    Animator& animator = object.Add<Animator>();
    animator.SetController(WipeAnimator());
    wipe.animator = &animator;
    wipe.inGame = &inGame;

    // The panel that covers the picture while the wipe is closed.
    ui::Image& cover = widgets::Cover(canvas, "WipePanel", 1);
    cover.color = palette::kNight;
    wipe.objectsToDisable.push_back(&cover.Object());
    cover.Object().SetActive(false);
    wipe.light = &object.CreateChild("Gleam");
    wipe.orig = &object.CreateChild("From", {-2, 0, 0});
    wipe.dest = &object.CreateChild("To", {2, 0, 0});
    return wipe;
}

// A break screen: a title, a line of text and the button that moves the match on.
template <class Screen>
ui::View& AddBreakScreen(SceneObject& canvas, InGameState_Script& inGame, const char* name,
                         const char* title) {
    const widgets::ScreenFrame frame = widgets::Frame(canvas, name, title, {}, "InGame");
    Screen& screen = frame.object.Add<Screen>();
    screen.uiView = &frame.view;
    screen.inGame = &inGame;
    ui::Button& proceed = widgets::ProceedButton(frame, ui::Translate("Hint/Continue"));
    if constexpr (std::is_base_of_v<IntervalScreen, Screen>) {
        proceed.onClick.Subscribe(&screen, &Screen::OnClickContinue);
    } else {
        proceed.onClick.Subscribe(&screen, &Screen::OnClickMainMenu);
    }
    return frame.view;
}

void AddScreens(SceneObject& canvas, InGameState_Script& inGame, SceneObject& shootOut) {
    ui::NavigationGraph& navigation = canvas.Add<ui::NavigationGraph>();
    navigation.AddNode("Empty", widgets::View(canvas, "Empty", "InGame"));
    const struct {
        const char* event;
        ui::View& view;
    } screens[] = {
        {"ShowHalfTime", AddBreakScreen<VIEW_HalfTime>(canvas, inGame, "HalfTime", "Half time")},
        {"ShowHalfExtraTime",
         AddBreakScreen<VIEW_HalfExtraTime>(canvas, inGame, "HalfExtraTime", "Extra time")},
        {"ShowEndExtraTime",
         AddBreakScreen<VIEW_EndExtraTime>(canvas, inGame, "EndExtraTime", "End of extra time")},
        {"ShowEndGame", AddBreakScreen<VIEW_EndGame>(canvas, inGame, "EndGame", "Full time")},
        {"ShowResult", AddBreakScreen<VIEW_Result>(canvas, inGame, "Result", "Penalties")},
        {"ShowReplay", widgets::View(canvas, "Replay", "InGame")},
        {"ShowIntro", widgets::View(canvas, "Intro", "InGame")},
    };
    for (const auto& screen : screens) {
        navigation.AddNode(screen.event, screen.view).On("Empty", "Empty");
        navigation.OnAny(screen.event, screen.event);
    }
    ui::View& shootOutView = *shootOut.Get<ui::View>();
    navigation.AddNode("ShowPenalties", shootOutView).On("Empty", "Empty");
    navigation.OnAny("ShowPenalties", "ShowPenalties");
}

}  // namespace

CameraManager& AddCameras(InGameState_Script* inGame) {
    SceneObject& object = SceneObject::Create("CameraManager");
    CameraManager& cameras = object.Add<CameraManager>();
    cameras.cameraIdle = &AddRig<CameraIdle>(object, inGame, kIdleLook);
    cameras.cameraIdle->Object().SetForward({-1, 0, 0});
    CameraNormal& normal = AddRig<CameraNormal>(object, inGame, kNormalLook);
    Reach(normal, kNormalReach);
    cameras.cameraNormal = &normal;
    CameraZoom& zoom = AddRig<CameraZoom>(object, inGame, kZoomLook);
    Reach(zoom, kZoomReach);
    cameras.cameraZoom = &zoom;
    cameras.cameraTV = &AddRig<CameraTV>(object, inGame, kTvLook);
    cameras.cameraPenalty = &AddRig<PenaltyCamera>(object, inGame, kPenaltyLook);
    cameras.cameraDebug = &AddRig<NOVUCameraDebug>(object, inGame, kDebugLook);
    // Only the idle rig shows until the match starts.
    for (TRWCamera* rig :
         {cameras.cameraNormal.Get(), cameras.cameraZoom.Get(), cameras.cameraTV.Get(),
          cameras.cameraPenalty.Get(), cameras.cameraDebug.Get()}) {
        rig->Object().SetActive(false);
    }
    cameras.currentCamera = cameras.cameraIdle;
    return cameras;
}

void AddMatchPresentation(InGameState_Script& inGame,
                          const std::function<void(const MatchHud&)>& addScoreboard) {
    CameraManager& cameras = AddCameras(&inGame);

    SceneObject& canvas = widgets::Canvas("CANVAS_InGame");
    SceneObject& play = ui::AddElement(canvas, "Play");
    ui::View& shootOutView = widgets::View(canvas, "ShootOut", "InGame");
    const MatchHud hud{play, shootOutView.Object()};
    addScoreboard(hud);
    CANVAS_InGame& inGameCanvas = canvas.Add<CANVAS_InGame>();
    inGame.uiCanvas = canvas.Get<ui::Canvas>();
    cameras.uiCanvas = inGame.uiCanvas;

    ui::Image& fade = widgets::Cover(canvas, "Fade", 1);
    inGame.fade = &fade;
    inGameCanvas.fade = &fade.Object();
    // Free training has no end of its own: the player leaves it by this button.
    ui::Button& leave = widgets::Button(
        canvas, "BackFreeGame", ui::At(ui::kTopRight, kBackButtonOffset, widgets::kButtonSize),
        ui::Translate("Hint/Back"));
    leave.onClick.Subscribe(&inGame, &InGameState_Script::ExitToMenu);
    inGameCanvas.backButtonFreeGame = &leave.Object();
    inGame.transition = &AddWipe(canvas, inGame);
    AddScreens(canvas, inGame, shootOutView.Object());

    ReplayManager& replay = SceneObject::Create("ReplayManager").Add<ReplayManager>();
    for (TRWCamera* rig : {cameras.cameraNormal.Get(), cameras.cameraZoom.Get(),
                           cameras.cameraTV.Get(), cameras.cameraPenalty.Get()}) {
        rig->Object().Add<Entity4Record>().isCamera = true;
        replay.includeCameras.push_back(rig);
    }
    SceneObject::Create("LabelHeadManager").Add<LabelHeadManager>().inGame = &inGame;
    SceneObject::Create("InputManagerCorvin").Add<InputManagerCorvin>().inGame = &inGame;
}

}  // namespace game
