#include "scenes/tutorial_scene.h"

#include <optional>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/touch_pad.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "engine/ui/controls.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "foundations/player_manager.h"
#include "frontend/save_notice.h"
#include "input/input_player_view.h"
#include "input/menu_input.h"
#include "match/pitch_triggers.h"
#include "players/player_graph.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/goal_net.h"
#include "presentation/non_walkable_manager.h"
#include "scenes/figures.h"
#include "scenes/match_markers.h"
#include "scenes/match_presentation.h"
#include "scenes/match_props.h"
#include "scenes/match_scene.h"
#include "scenes/sounds.h"
#include "scenes/widgets.h"
#include "team/collision_manager.h"
#include "team/keeper_graph.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/drill_controls.h"
#include "tutorial/move_player.h"
#include "tutorial/passing_ball.h"
#include "tutorial/shooting_ball.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

using widgets::kGap;
using widgets::kMargin;

// The broadcast rig looks up the drills from behind, far enough down the pitch to see what comes
// and low enough that the man sits in the middle of the picture: a man running back towards it
// stays above the hints, though it trails after him. It stands at twice the offset once there is a
// ball.
constexpr Vec3 kCameraOffset{0, 8, -14};
constexpr float kCameraPitch = 26;

// A ball that jumps further than this in a frame has been put back by a drill.
constexpr float kBallPutBack = 4;

constexpr float kLineWidth = 0.12f;
constexpr float kLineHeight = 0.015f;

// The move drill: a gentle slalom of arrows up the pitch towards the end area. Each arrow points
// up the pitch, away from the camera, and lies a few steps to one side of the last, so that the
// next one is always in sight ahead and is run through the way it points.
constexpr Vec3 kMoveStart{0, 0, -26};
// None lies straight ahead of the man at the start or at the last arrow, where his marker and name
// would hide it.
constexpr std::array kCheckPoints{Vec3{-3, 0, -17}, Vec3{3, 0, -8}, Vec3{-3, 0, 1}, Vec3{3, 0, 10}};
constexpr Vec3 kCheckPointSize{6, 3, 3};
constexpr float kArrowSize = 2.6f;
constexpr float kArrowLift = 0.03f;
constexpr float kArrowBeckon = 1.25f;
constexpr float kArrowBeckonSeconds = 0.45f;
constexpr float kArrowToComeAlpha = 0.3f;
constexpr Vec3 kEndArea{0, 0, 19};
constexpr Vec3 kEndAreaSize{6, 3, 4};
constexpr float kConeSpacing = 3.6f;  // just outside the arrow's volume

// The pass drill: the pupil's box, and the patch in which the receiver wanders.
constexpr Vec3 kPassBoxSize{40, 6, 40};
constexpr Vec3 kPassStart{0, 0, -10};
constexpr Vec3 kReceiverArea{0, 0, 8};
constexpr Vec3 kReceiverAreaSize{20, 2, 8};
constexpr Vec3 kReceiverStart{0, 0, 8};

// The shooting drill: a corridor towards the goal at z 60, at the scale the resets give it.
constexpr Vec3 kCorridorAt{0, 1, 46};
constexpr Vec3 kCorridorSize{16, 8, 60};
constexpr Vec3 kCorridorScale{0.5f, 0.5f, 0.35f};
constexpr Vec3 kShooterStart{0, 0, 40};
constexpr Vec3 kKeeperStart{0, 0, 59};
constexpr float kGoalLine = 60;
constexpr float kPostX = 4;
constexpr Vec3 kMouthCentre{0, 1.4f, 61.4f};
constexpr Vec3 kMouthSize{7.8f, 2.8f, 2};
constexpr Vec3 kAreaCentre{0, 4, 51.5f};
constexpr Vec3 kAreaSize{44, 10, 19};
constexpr Vec3 kKeeperBox{0, 0, 58};
constexpr Vec3 kKeeperBoxSize{5, 1, 2};
constexpr Vec3 kGoalMarkerAt{0, 3.9f, kGoalLine};
constexpr float kGoalMarkerWordsLift = 1.1f;
constexpr float kGoalMarkerWordsSize = 0.9f;
constexpr float kGoalMarkerChevronSize = 1.4f;
constexpr float kGoalMarkerBob = 0.4f;
constexpr Color kGoalMarkerOutline{0, 0, 0, 0.6f};

// The interface.
// A read-out on the shade of the hints, far from the skip button, so that it is never taken for a
// second button: no raised card, no rim, its figures at the left.
constexpr Vec2 kCountSize{150, 64};
constexpr float kCountTextSize = 50;
constexpr float kCountPadding = 18;
constexpr float kShadeAlpha = 0.55f;
constexpr Vec2 kThumbSize{160, 160};
constexpr Vec2 kThumbPlace{400, 60};  // beside the play, not over it
constexpr float kThumbHoldSeconds = 0.7f;
constexpr float kThumbFadeSeconds = 0.5f;
constexpr float kThumbPop = 1.25f;
constexpr Vec2 kSkipSize{180, 60};
constexpr float kTopGap = 24;
constexpr Vec2 kHintSize{720, 40};  // between the on-screen stick and buttons
constexpr float kHintFromBottom = 16;
constexpr float kPointerSize = 56;

// When a drill puts the ball back at the start, the view cuts back with it rather than gliding
// home from the far end, a glide that would bring the man up from under the hints.
class CameraCutsWithTheBall : public Component {
public:
    Handle<CameraNormal> rig;

private:
    void OnLateUpdate() override {
        const Sphere* ball = rig ? rig->sphere.Get() : nullptr;
        if (!ball) return;
        const Vec3 at = ball->Position();
        if (last && Distance(*last, at) > kBallPutBack) {
            // Where the rig settles over a ball at rest: its offset counts twice with a ball.
            rig->Object().SetPosition(Flat(at) + rig->targetOffsetPos * 2.0f);
            rig->currentVelocity = kZero;
        }
        last = at;
    }

    std::optional<Vec3> last;
};

SceneObject& Marker(SceneObject& parent, std::string name, Vec3 position, Vec3 facing = kForward) {
    SceneObject& marker = parent.CreateChild(std::move(name), position);
    marker.SetForward(facing);
    return marker;
}

BoxCollider& TriggerBox(SceneObject& object, Vec3 size, Vec3 centre = kZero) {
    BoxCollider& box = object.Add<BoxCollider>(size, centre);
    box.isTrigger = true;
    return box;
}

// A painted outline round a rectangle on the grass, centred on `object`.
void PaintOutline(SceneObject& object, Vec2 size, Color color, float width = kLineWidth) {
    MeshBuilder lines;
    lines.Tint(color);
    const float x = size.x / 2, z = size.y / 2;
    lines.Box({0, kLineHeight / 2, z}, {size.x + width, kLineHeight, width});
    lines.Box({0, kLineHeight / 2, -z}, {size.x + width, kLineHeight, width});
    lines.Box({x, kLineHeight / 2, 0}, {width, kLineHeight, size.y});
    lines.Box({-x, kLineHeight / 2, 0}, {width, kLineHeight, size.y});
    AddMesh(object.CreateChild("Lines"), lines.Build(), Material::Unlit());
}

MeshPtr ConeMesh() {
    MeshBuilder cone;
    cone.Tint(Rgb(0xFF7A1A)).Box({0, 0.01f, 0}, {0.4f, 0.02f, 0.4f});
    cone.Tube({0, 0, 0}, {0, 0.5f, 0}, 0.15f, 0.03f);
    return cone.Build();
}

void PlaceCone(SceneObject& parent, Vec3 at, const MeshPtr& mesh) {
    SceneObject& cone = parent.CreateChild("Cone", at);
    cone.Add<ConeTutorial>();
    AddMesh(cone, mesh, Material::Lit()).castsShadows = true;
}

// The arrow lies on the grass and points the way to run. Only the current one beckons, in full
// colour; those still to come lie faint, and a passed one turns white.
CheckPassTutorial& BuildCheckPoint(SceneObject& parent, int index, Vec3 at, Vec3 from) {
    const Vec3 way = Normalized(at - from);
    SceneObject& point = Marker(parent, fmt::format("CheckPass{}", index + 1), at, way);
    point.Add<AudioSource>(ClipOf(Sound::TutorialCheckPoint));
    CheckPassTutorial& check = point.Add<CheckPassTutorial>();
    check.current = index == 0;

    SceneObject& arrow = point.CreateChild("Arrow", {0, kArrowLift, 0});
    arrow.SetLocalRotation(Euler(90, 0, 0));
    SpriteRenderer& sprite = arrow.Add<SpriteRenderer>();
    sprite.sprite = widgets::Icon("arrow");
    sprite.size = Vec2(kArrowSize);
    sprite.color =
        check.current ? palette::kAccent : WithAlpha(palette::kAccent, kArrowToComeAlpha);
    arrow.Add<TweenAnimation>(
        [](SceneObject& object) -> Tween& {
            return TweenBetween<float>(
                       object, 0, 1, kArrowBeckonSeconds,
                       [&object](float beckon) {
                           object.SetLocalScale(Vec3(Lerp(1.0f, kArrowBeckon, beckon)));
                           if (auto* shown = object.Get<SpriteRenderer>()) {
                               shown->color = palette::kAccent;
                           }
                       })
                .SetEase(Ease::InOutSine)
                .Loop(kForever, LoopMode::Yoyo);
        },
        /*autoPlay=*/index == 0);
    check.arrow = &sprite;

    SceneObject& volume = point.CreateChild("Trigger");
    TriggerBox(volume, kCheckPointSize, {0, kCheckPointSize.y / 2, 0});
    volume.Add<CheckPassTriggerTutorial>();
    return check;
}

void BuildMoveDrill(SceneObject& step, const TouchPadButtons& pad) {
    Move_Player& drill = step.Add<Move_Player>();
    drill.touchButtonControlAction1 = &pad.action1;
    drill.touchButtonControlAction2 = &pad.action2;
    drill.touchButtonControlRightBumper = &pad.rightBumper;
    drill.startPoint = &Marker(step, "StartPoint", kMoveStart);

    CheckPassTutorial* previous = nullptr;
    Vec3 from = kMoveStart;
    const MeshPtr cone = ConeMesh();
    for (int i = 0; i < std::ssize(kCheckPoints); ++i) {
        CheckPassTutorial& check = BuildCheckPoint(step, i, kCheckPoints[i], from);
        if (previous) previous->next = &check;
        previous = &check;
        // Cones either side of each gate.
        const Vec3 across = Cross(kUp, Normalized(kCheckPoints[i] - from));
        for (float side : {-1.0f, 1.0f}) {
            PlaceCone(step, kCheckPoints[i] + across * (side * kConeSpacing), cone);
        }
        from = kCheckPoints[i];
    }

    SceneObject& end = Marker(step, "EndPointArea", kEndArea);
    TriggerBox(end, kEndAreaSize, {0, kEndAreaSize.y / 2, 0});
    end.Add<AudioSource>(ClipOf(Sound::TutorialEnd));
    end.Add<EndPointAreaTutorial>().lastCheckPass = previous;
    PaintOutline(end, {kEndAreaSize.x, kEndAreaSize.z}, palette::kAccent, kLineWidth * 2);
    SceneObject& flag = end.CreateChild("Flag", {0, kArrowLift, 0});
    flag.SetLocalRotation(Euler(90, 0, 0));
    SpriteRenderer& goalMark = flag.Add<SpriteRenderer>();
    goalMark.sprite = widgets::Icon("check");
    goalMark.size = Vec2(kArrowSize);
    goalMark.color = palette::kAccent;
}

void BuildPassDrill(SceneObject& step, const TouchPadButtons& pad) {
    Passing_Ball& drill = step.Add<Passing_Ball>();
    step.Add<AudioSource>(ClipOf(Sound::TutorialEnd));
    drill.touchButtonControlAction1 = &pad.action1;
    drill.touchButtonControlAction2 = &pad.action2;
    drill.touchButtonControlRightBump = &pad.rightBumper;
    drill.startPoint = &Marker(step, "StartPoint", kPassStart);
    drill.startPointPassed = &Marker(step, "StartPointPassed", kReceiverStart, -kForward);

    SceneObject& box = step.CreateChild("SafeArea");
    TriggerBox(box, kPassBoxSize, {0, kPassBoxSize.y / 2, 0});
    box.Add<SafeArea_Tutorial>();
    PaintOutline(box, {kPassBoxSize.x, kPassBoxSize.z}, palette::kAccent);

    SceneObject& patch = step.CreateChild("SafeAreaPassed", kReceiverArea);
    drill.safeAreaPassed = &TriggerBox(patch, kReceiverAreaSize, {0, kReceiverAreaSize.y / 2, 0});
    PaintOutline(patch, {kReceiverAreaSize.x, kReceiverAreaSize.z}, palette::kHome);
}

// The goal at the far end, with what a shot and a keeper look for. It is the one the pupil's
// side attacks, so it carries the other side's tag.
struct TutorialGoal {
    Goal_Script& goal;
    Area_Script& area;
};

TutorialGoal BuildGoal() {
    const std::string tag(Team::kVisitTag);
    SceneObject& end = SceneObject::Create("Goal");
    NetCloth& net = BuildGoalFrame(end);

    SceneObject& left = Marker(end, "PostLeft", {-kPostX, 0, kGoalLine}, -kForward);
    SceneObject& right = Marker(end, "PostRight", {kPostX, 0, kGoalLine}, -kForward);
    SceneObject& aim = Marker(end, "GoalTarget", {0, 0, kGoalLine}, -kForward);
    aim.tag = tag;
    GoalTarget& target = aim.Add<GoalTarget>();
    target.poleLeft = &left;
    target.poleRight = &right;

    SceneObject& area = end.CreateChild("Area", kAreaCentre);
    area.tag = tag;
    area.CreateChild("Penalty", Vec3(0, -kAreaCentre.y, 49 - kAreaCentre.z));
    TriggerBox(area, kAreaSize);
    Area_Script& areaScript = area.Add<Area_Script>();

    SceneObject& keeperBox = end.CreateChild("KeeperBox", kKeeperBox);
    TriggerBox(keeperBox, kKeeperBoxSize);

    SceneObject& mouth = end.CreateChild("Mouth", kMouthCentre);
    mouth.tag = tag;
    mouth.SetLayer("TriggerGoal");
    TriggerBox(mouth, kMouthSize);
    Goal_Script& goal = mouth.Add<Goal_Script>();
    goal.net = &net;
    goal.littleArea = keeperBox.Get<BoxCollider>();
    goal.audioSourceGoal = &mouth.Add<AudioSource>(ClipOf(Sound::CrowdGoal));
    return {goal, areaScript};
}

// Over the crossbar, a word and a bobbing chevron: this is the goal to aim at.
void BuildGoalMarker(SceneObject& step) {
    SceneObject& marker = step.CreateChild("GoalMarker", kGoalMarkerAt);
    WorldText& words = marker.CreateChild("Words", {0, kGoalMarkerWordsLift, 0}).Add<WorldText>();
    words.text = "SHOOT HERE";
    words.size = kGoalMarkerWordsSize;
    words.color = palette::kAccent;
    words.outline = kGoalMarkerOutline;

    SceneObject& chevron = marker.CreateChild("Chevron");
    chevron.SetLocalRotation(Euler(0, 0, 180));  // the arrow's picture points up
    SpriteRenderer& sprite = chevron.Add<SpriteRenderer>();
    sprite.sprite = widgets::Icon("up");
    sprite.size = Vec2(kGoalMarkerChevronSize);
    sprite.color = palette::kAccent;
    TweenLocalPosition(chevron, {0, -kGoalMarkerBob, 0}, kArrowBeckonSeconds)
        .SetEase(Ease::InOutSine)
        .Loop(kForever, LoopMode::Yoyo);
}

void BuildShootingDrill(SceneObject& step, const TouchPadButtons& pad, const TutorialGoal& goal) {
    Shooting_Ball& drill = step.Add<Shooting_Ball>();
    step.Add<AudioSource>(ClipOf(Sound::TutorialEnd));
    drill.touchButtonControlAction1 = &pad.action1;
    drill.touchButtonControlAction2 = &pad.action2;
    drill.touchButtonControlRightBumper = &pad.rightBumper;
    drill.startPoint = &Marker(step, "StartPoint", kShooterStart);
    drill.startPointGK = &Marker(step, "StartPointGK", kKeeperStart, -kForward);
    drill.goalScript = &goal.goal;
    drill.areaScript = &goal.area;

    SceneObject& corridor = step.CreateChild("Corridor", kCorridorAt);
    corridor.SetLocalScale(kCorridorScale);
    TriggerBox(corridor, kCorridorSize);
    drill.safeArea = &corridor.Add<SafeAreaShooting_Tutorial>();
    // Its lines sit on the grass and scale and turn with it.
    SceneObject& lines = corridor.CreateChild("Outline", {0, -kCorridorAt.y / kCorridorScale.y, 0});
    PaintOutline(lines, {kCorridorSize.x, kCorridorSize.z}, palette::kAccent,
                 kLineWidth / kCorridorScale.x);
    BuildGoalMarker(step);
}

// The thumb that flashes up at a success or a failure.
Handle<TweenAnimation> BuildThumb(SceneObject& canvas, const char* name, const char* icon) {
    ui::Image& disc =
        widgets::Box(canvas, name, ui::Centred(kThumbPlace, kThumbSize), kWhite, kThumbSize.x / 2);
    SceneObject& object = disc.Object();
    widgets::Picture(object, "Icon", ui::Fill(36), widgets::Icon(icon));
    object.Add<ui::Group>().alpha = 0;
    TweenAnimation& flash = object.Add<TweenAnimation>(
        [](SceneObject& thumb) -> Tween& {
            ui::Group& group = thumb.Require<ui::Group>();
            TweenSequence& sequence = NewSequence(thumb);
            sequence.Append(TweenBetween<float>(thumb, 0, 1, kThumbFadeSeconds / 2,
                                                [&group](float a) { group.alpha = a; }));
            sequence.Join(TweenScale(thumb, kOne, kThumbFadeSeconds).From(Vec3(kThumbPop)));
            sequence.AppendInterval(kThumbHoldSeconds);
            sequence.Append(TweenBetween<float>(thumb, 1, 0, kThumbFadeSeconds,
                                                [&group](float a) { group.alpha = a; }));
            sequence.Unscaled();
            return sequence;
        },
        /*autoPlay=*/false);
    object.SetActive(false);
    return &flash;
}

struct TutorialInterface {
    SceneObject& canvas;
    TouchPadButtons pad;
};

TutorialInterface BuildInterface(TutorialManager& manager) {
    SceneObject& canvas = widgets::Canvas("TutorialCanvas");
    // The pop-ups and the skip button answer the pad, the keyboard and the pointer.
    canvas.Add<EventSystemPadCorvin>();
    // A tutorial that starts again because its progress was damaged says why.
    canvas.Add<SaveNotice>();
    TutorialPresentation presentation = AddTutorialPresentation(canvas);
    manager.uiCanvas = canvas.Get<ui::Canvas>();
    CameraNormal& rig = static_cast<CameraNormal&>(*presentation.cameras.cameraNormal);
    rig.targetOffsetPos = kCameraOffset;
    rig.Object().SetPosition(kMoveStart + kCameraOffset);
    rig.Object().SetRotation(Euler(kCameraPitch, 0, 0));
    canvas.Add<CameraCutsWithTheBall>().rig = &rig;

    // The drills teach moving, passing and shooting only, and the skip button stands in for the
    // pause button.
    if (SceneObject* pad = canvas.FindDescendant("TouchPad")) {
        for (const char* unused : {"Loft", "Jump", "Pause"}) {
            if (SceneObject* control = pad->FindChild(unused)) control->SetActive(false);
        }
    }

    // The player's panel stands over the line of hints, on the grass nearest the camera, between
    // the touch pad's stick and buttons: the arrows, the cones, the boxes and the goal come into
    // view up the picture, where a panel in a top corner would lie over them.
    ui::Element& panel = presentation.playerView.Object().Require<ui::Element>();
    panel.SetLayout(ui::At(ui::kBottom, {0, kHintFromBottom + kHintSize.y + kGap}, panel.size));

    // In the top left corner, clear of the play and of the goal beyond it.
    const ui::Layout countPlace = ui::At(ui::kTopLeft, {kMargin, -kTopGap}, kCountSize);
    SceneObject& countCard =
        widgets::Box(canvas, "CountCard", countPlace, WithAlpha(palette::kNight, kShadeAlpha),
                     widgets::kCornerRadius)
            .Object();
    ui::Text& count = widgets::Heading(countCard, "Count", ui::Inset(kCountPadding, 0, 0, 0), "",
                                       kCountTextSize, ui::Align::Left);
    count.color = palette::kAccent;
    manager.scoreTutorialText = &count;

    manager.fadeAnimations.push_back(BuildThumb(canvas, "handup", "check"));
    manager.fadeAnimations.push_back(BuildThumb(canvas, "handdown", "cross"));

    ui::Button& skip = widgets::Button(
        canvas, "Skip", ui::At(ui::kTopRight, {-kMargin, -kTopGap}, kSkipSize), "SKIP", "fast");
    // Never selected: the pass button is also submit.
    skip.takesSelection = false;
    skip.onClick.Subscribe(&manager, &TutorialManager::OnSkipTutorial);

    // On a band of shade, so that an arrow or a man passing under it never runs through its words.
    const ui::Layout hintPlace = ui::At(ui::kBottom, {0, kHintFromBottom}, kHintSize);
    SceneObject& shade =
        widgets::Box(canvas, "ControlsShade", hintPlace, WithAlpha(palette::kNight, kShadeAlpha),
                     widgets::kCornerRadius)
            .Object();
    ui::Text& hint = widgets::Label(canvas, "Controls", hintPlace, "", 24);
    hint.hasShadow = true;
    // One line, which shrinks rather than wraps.
    hint.wraps = false;
    DrillControls& controls = canvas.Add<DrillControls>();
    controls.label = &hint;
    controls.hiddenByPopups = {&countCard, &shade};
    controls.tutorialManager = &manager;

    // Over the play, under the pop-ups: the way back to an arrow out of sight.
    NextArrowPointer& way = canvas.Add<NextArrowPointer>();
    way.pointer = &widgets::Picture(canvas, "NextArrowPointer",
                                    ui::Around(ui::kBottomLeft, {0, 0}, Vec2(kPointerSize)),
                                    widgets::Icon("right"), palette::kAccent);
    way.pointer->SetEnabled(false);

    // Last, so that it covers everything until the fade-in.
    manager.fade = &widgets::Cover(canvas, "Fade", 1);
    return {canvas, presentation.touchPad};
}

void AddSceneManagers() {
    PlayerManager& players = AddPlayerManager();
    players.player = OutfieldGraph;
    players.goalkeeper = KeeperGraph;
    SceneObject::Create("CollisionManager").Add<CollisionManager>();
    SceneObject::Create("NonWalkableManager").Add<NonWalkableManager>();
}

}  // namespace

void BuildTutorialScene() {
    AddSceneManagers();
    BuildGround();
    const TutorialGoal goal = BuildGoal();

    SceneObject& controller = SceneObject::Create("TutorialManager");
    controller.Add<AudioSource>();
    TutorialManager& manager = controller.Add<TutorialManager>();
    manager.success = ClipOf(Sound::TutorialSuccess);
    manager.fail = ClipOf(Sound::TutorialFail);
    const TutorialInterface ui = BuildInterface(manager);
    BuildPassMarker(manager);

    SceneObject& welcome = controller.CreateChild("Init");
    welcome.Add<Init_Tutorial>();
    SceneObject& moving = controller.CreateChild("Move_Player");
    BuildMoveDrill(moving, ui.pad);
    ui.canvas.Require<NextArrowPointer>().drill = moving.Get<Move_Player>();
    SceneObject& passing = controller.CreateChild("Passing_Ball");
    BuildPassDrill(passing, ui.pad);
    SceneObject& shooting = controller.CreateChild("Shooting_Ball");
    BuildShootingDrill(shooting, ui.pad, goal);
    for (SceneObject* step : {&welcome, &moving, &passing, &shooting}) step->SetActive(false);
    manager.init = &welcome;
    manager.Move_Player = &moving;
    manager.Passing_Ball = &passing;
    manager.Shooting_Ball = &shooting;
}

}  // namespace game
