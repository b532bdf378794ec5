#include "scenes/match_presentation.h"

#include <span>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio.h"
#include "engine/input/touch_pad.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "engine/ui/scene_loader.h"
#include "engine/ui/terms.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "frontend/break_screens.h"
#include "frontend/view_pause.h"
#include "input/input_manager_corvin.h"
#include "input/input_player_view.h"
#include "input/menu_input.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/scorer_manager.h"
#include "players/animator_behaviours.h"
#include "players/player.h"
#include "presentation/attack_hint.h"
#include "presentation/camera_manager.h"
#include "presentation/canvas_in_game.h"
#include "presentation/label_head_manager.h"
#include "presentation/radar.h"
#include "presentation/replay_manager.h"
#include "presentation/rotate_selector.h"
#include "presentation/transition.h"
#include "scenes/celebrations.h"
#include "scenes/sounds.h"
#include "scenes/widgets.h"
#include "team/team.h"

namespace game {
namespace {

using widgets::kGap;
using widgets::kMargin;

// The rigs, as the match has them framed.
constexpr float kNearPlane = 0.1f;
constexpr float kRigYaw = 270, kRigPitch = 39;  // along the pitch, looking down on it
constexpr float kDebugView = 40;
constexpr Vec3 kTvPlace{60, 28, 0};
constexpr float kTvView = 20;
constexpr Vec3 kIdlePlace{22, 3, 0};
constexpr float kIdleView = 50;
// Close enough that the crests high on the stand behind the goal stay above the picture rather
// than show cut in half by its top edge.
constexpr float kPenaltyView = 15.5f;

constexpr float kWipeSeconds = 1;
constexpr float kWipeReach = 4;        // m either side of the camera's line of sight
constexpr float kWipeDistance = 1.5f;  // from the camera, for which the panel is sized

constexpr Vec2 kRadarSize{184, 128};  // about the pitch's map, which the radar sizes
constexpr float kRadarRim = 8;        // of the card round the map
constexpr float kDot = 12;
constexpr std::string_view kShirtColour = "Color_16C4EE0E";  // of the kit's material
constexpr Color kVisitingPerson = Rgb(0xFF5FA2);
constexpr float kKnobSize = 96;  // of the touch stick's knob, inside its ring of 220
constexpr float kTouchButton = 104;
constexpr float kTouchButtonStep = 120;  // a button and the gap to the next
constexpr float kPauseButton = 88;
constexpr float kPauseFromTop = 16;  // over the away side's panel
constexpr int kDotsASide = 11;
constexpr Vec2 kPanelSize{340, 86};
constexpr float kPanelsFromTop = 120;  // under the scoreboard
constexpr float kAttackHintHeight = 28;
constexpr float kKickOffHintHeight = 32;

// The players' panels, home and away, then the lines beside them: the goal each side attacks and
// the pass that starts its kick-off.
using MatchHudPieces = std::array<SceneObject*, 6>;
constexpr float kIntroHintFromBottom = 30;
constexpr float kDimming = 0.55f;
// The marker's ring lies this far over the grass: level with it, it flickers in and out.
constexpr float kRingOverGrass = 0.03f;

// A rig on its own object, with a camera and the two sound sources that play match sounds.
template <class Rig>
Rig& AddRig(SceneObject& parent, const char* name, Vec3 at, float view, InGameState_Script* inGame,
            bool recorded) {
    SceneObject& object = parent.CreateChild(name, at);
    object.SetRotation(Euler(kRigPitch, kRigYaw, 0));
    Camera& camera = object.Add<Camera>();
    camera.fieldOfView = view;
    camera.nearPlane = kNearPlane;
    object.Add<AudioSource>();
    object.CreateChild("Sounds").Add<AudioSource>();
    Rig& rig = object.Add<Rig>();
    rig.inGame = inGame;
    if (recorded) object.Add<Entity4Record>().isCamera = true;
    object.SetActive(false);
    return rig;
}

// How a following rig frames the play: its offset from the target, its height in play, how far it
// looks down, its view angle and the box that it keeps inside. The normal rig counts its offset
// twice and the zoom rig once; either way the rig looks down the line to its target, so that the
// play stays in the middle of the picture, clear of the scoreboard and the players' panels at its
// top. The normal rig stands about 26 m from play, where a player is a tenth of the picture's
// height, and looks down low enough that most team-mates around the ball stay in view; the zoom
// rig stands closer, about 14 m. The boxes hold the normal rig's view a few metres inside the
// lines, where the play is, and let the zoom rig follow the ball nearer them.
struct Framing {
    Vec3 offset;
    float height;
    float pitch;
    float view;
    float xFrom, xTo, zFrom, zTo;
};
constexpr Framing kNormalFraming{{11.4f, 6.05f, 0}, 12.1f, 28, 37, -11, 57, -52, 52};
constexpr Framing kZoomFraming{{12, 7.8f, 0}, 7.8f, 33, 37, -24, 48, -55, 55};

template <class Rig>
Rig& AddFollowRig(SceneObject& parent, const char* name, const Framing& framing,
                  InGameState_Script* inGame) {
    Rig& rig = AddRig<Rig>(parent, name, framing.offset * 2.0f, framing.view, inGame, true);
    rig.Object().SetRotation(Euler(framing.pitch, kRigYaw, 0));
    rig.targetOffsetPos = framing.offset;
    rig.altura_zoom = framing.height;
    rig.limitsXnegative = framing.xFrom;
    rig.limitsXpositive = framing.xTo;
    rig.limitsZnegative = framing.zFrom;
    rig.limitsZposition = framing.zTo;
    return rig;
}

const AnimatorController& WipeController() {
    static const AnimatorController& controller = []() -> AnimatorController& {
        static AnimatorController c("Wipe");
        c.Triggers({"Close", "Open"});
        // The panel slides in from the right and goes on out to the left.
        // The wipe stands closer to the camera in the intro: the panel keeps its size on screen.
        const auto slide = [](float from, float to) {
            return [from, to](SceneObject& wipe, float phase) {
                SceneObject* panel = wipe.FindChild("Panel");
                if (!panel) return;
                const TRWCamera* rig = CameraManager::Instance().currentCamera.Get();
                const float scale =
                    rig ? Length(wipe.Position() - rig->Position()) / kWipeDistance : 1;
                panel->SetLocalScale(Vec3(scale));
                panel->SetLocalPosition({Lerp(from, to, phase) * scale, 0, 0});
            };
        };
        c.State("Idle").Loops().To("Closing", Triggered("Close"));
        c.State("Closing")
            .Lasts(kWipeSeconds)
            .Animate(slide(2 * kWipeReach, 0))
            .With<transitionClosing_StateMachine>()
            .Then("Closed");
        c.State("Closed").Loops().To("Opening", Triggered("Open"));
        c.State("Opening")
            .Lasts(kWipeSeconds)
            .Animate(slide(0, -2 * kWipeReach))
            .With<transitionOpening_StateMachine>()
            .Then("Idle");
        return c;
    }();
    return controller;
}

// A navy panel with a lime edge, which follows the camera and covers the picture.
Transition& BuildWipe(InGameState_Script& inGame) {
    SceneObject& wipe = SceneObject::Create("Wipe");
    wipe.Add<AudioSource>(ClipOf(Sound::Wipe));
    Transition& transition = wipe.Add<Transition>();
    transition.inGame = &inGame;
    transition.animator = &wipe.Add<Animator>(WipeController());

    SceneObject& panel = wipe.CreateChild("Panel", {2 * kWipeReach, 0, 0});
    MeshBuilder cover;
    cover.Tint(palette::kPanel).Box({0, 0, 0.02f}, {2 * kWipeReach, 3, 0.01f});
    cover.Tint(palette::kAccent).Box({-kWipeReach, 0, 0}, {0.12f, 3, 0.01f});
    cover.Tint(palette::kAccent).Box({kWipeReach, 0, 0}, {0.12f, 3, 0.01f});
    // Blended, so that it is drawn after the sky as well as over everything else.
    MaterialPtr flat = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    flat->depthTest = false;
    flat->order = 100;
    AddMesh(panel, cover.Build(), flat);
    transition.objectsToDisable.emplace_back(&panel);
    panel.SetActive(false);

    SceneObject& light = panel.CreateChild("Gleam");
    MeshBuilder gleam;
    gleam.Tint(Color(1, 1, 1, 0.25f)).Box(kZero, {0.5f, 3, 0.01f});
    MaterialPtr glow = Material::Unlit(kWhite, nullptr, Blend::Additive);
    glow->depthTest = false;
    glow->order = 101;
    AddMesh(light, gleam.Build(), glow);
    transition.light = &light;
    transition.orig = &panel.CreateChild("SweepFrom", {-kWipeReach, 0, 0});
    transition.dest = &panel.CreateChild("SweepTo", {kWipeReach, 0, 0});
    inGame.transition = &transition;
    return transition;
}

// Who a marker or a side's dots are for: the computer, a person, a second person on his side, or
// the visiting person when people play on both sides.
enum class Whose { Computer, Person, SecondOnTheSide, Visitor };

// A person's colour is lime, the tutorial's, on either side. When people play on both sides the
// visitor's is pink, so that each finds his own; gold, the colour of a kick's charge and of the
// aiming arrow, is left to a second person on one side.
Color ColourOf(Whose whose) {
    switch (whose) {
        case Whose::Computer: return WithAlpha(palette::kMuted, 0.75f);
        case Whose::Person: return palette::kAccent;
        case Whose::SecondOnTheSide: return palette::kGold;
        case Whose::Visitor: return kVisitingPerson;
    }
    return palette::kAccent;
}

Whose WhoseSide(bool isPersons, bool isLocal, bool homeIsPersons) {
    if (!isPersons) return Whose::Computer;
    return !isLocal && homeIsPersons ? Whose::Visitor : Whose::Person;
}

// Dresses the radar's dots as the players are dressed, once the match is loaded: each dot in its
// player's shirt, and ringed in his marker's colour on a person's side, so that the dots tell the
// sides apart as the pitch does and show at a glance which are one's own.
class RadarKits : public Component {
public:
    Handle<Radar> radar;

private:
    static constexpr float kRim = 2.5f;

    // From the start, as the radar listens: everything may be loaded before the interface is first
    // enabled.
    void OnCreate() override {
        EventManagerInGame::OnAllLoadActionsFinish.Subscribe(this, &RadarKits::Dress);
    }
    void OnDestroy() override { EventManagerInGame::OnAllLoadActionsFinish.Unsubscribe(this); }

    void Dress() {
        if (!radar || !radar->inGame) return;
        const Team* home = radar->inGame->local;
        const bool homeIsPersons = home && home->isHuman;
        DressSide(home, radar->players1, homeIsPersons);
        DressSide(radar->inGame->visit, radar->players2, homeIsPersons);
    }

    static void DressSide(const Team* side, const std::vector<Handle<SceneObject>>& dots,
                          bool homeIsPersons) {
        if (!side) return;
        const Whose whose = WhoseSide(side->isHuman, side->isLocal, homeIsPersons);
        for (size_t i = 0; i < side->arrayPlayers.size() && i < dots.size(); ++i) {
            const Player_Script* player = side->arrayPlayers[i].Get();
            const auto* body =
                player ? player->Object().GetInChildren<SkinnedMeshRenderer>() : nullptr;
            ui::Image& dot = dots[i]->Require<ui::Image>();
            if (body && body->material) {
                dot.color = WithAlpha(body->material->GetColor(kShirtColour), dot.color.a);
            }
            if (dots[i]->FindChild("Rim")) continue;
            const bool isPersons = whose != Whose::Computer;
            widgets::Outline(*dots[i], "Rim", ui::Fill(-kRim),
                             isPersons ? ColourOf(whose) : WithAlpha(palette::kNight, 0.8f),
                             isPersons ? kRim : kRim / 2, kDot);
        }
    }
};

// In a penalty shoot-out both sides stand bunched in the centre circle, and their dots would
// make one blot on the radar: it has nothing to tell there, and is put away until play.
class RadarAwayInShootOut : public Component {
    void OnLateUpdate() override {
        Object().Require<ui::Group>().alpha = PenaltiesArray::IsInPenaltyArray ? 0 : 1;
    }
};

// One dot a player over a small drawing of the pitch, on a card that the drawing sizes.
Radar& BuildRadar(SceneObject& play, InGameState_Script& inGame) {
    SceneObject& frame = ui::AddElement(play, "Radar", ui::At(ui::kBottom, {0, kGap}, kRadarSize));
    frame.Add<ui::Group>();
    frame.Add<RadarAwayInShootOut>();
    SceneObject& pitch = ui::AddElement(frame, "Pitch", ui::Centred({0, 0}, {0, 0}));
    widgets::Box(pitch, "Back", ui::Fill(-kRadarRim), Color(0.04f, 0.08f, 0.2f, 0.6f), 8);
    widgets::Box(pitch, "Grass", ui::Fill(), Color(0.2f, 0.45f, 0.2f, 0.45f));
    widgets::Outline(pitch, "Lines", ui::Fill(), Color(1, 1, 1, 0.55f), 2);
    widgets::Box(pitch, "Halfway", ui::Between({0.5f, 0}, {0.5f, 1}), Color(1, 1, 1, 0.55f))
        .Object()
        .Require<ui::Element>()
        .size = {2, 0};

    Radar& radar = frame.Add<Radar>();
    radar.inGame = &inGame;
    radar.pitch = pitch.Get<ui::Element>();
    // Until the sides are dressed, the dots are in the colours of the menus' home and away.
    const auto dots = [&](const char* name, Color colour, std::vector<Handle<SceneObject>>& list) {
        for (int i = 0; i < kDotsASide; ++i) {
            ui::Image& dot =
                widgets::Box(pitch, name, ui::Centred({0, 0}, {kDot, kDot}), colour, kDot);
            list.emplace_back(&dot.Object());
        }
    };
    dots("Home", palette::kHome, radar.players1);
    dots("Away", palette::kAway, radar.players2);
    radar.ball = &widgets::Box(pitch, "Ball", ui::Centred({0, 0}, {8, 8}), kWhite, 8).Object();
    frame.Add<RadarKits>().radar = &radar;
    inGame.radar = &radar;
    return radar;
}

// A thin bar that shows a share, filled from the left; it takes no input. Its slider stands on an
// empty child, beside the track and the fill: a slider that takes no input fades what is drawn
// under it, as a button that can't be pressed does, and the bar must show at full strength.
ui::Slider& Bar(SceneObject& parent, std::string name, const ui::Layout& layout, Color colour) {
    SceneObject& bar = ui::AddElement(parent, std::move(name), layout);
    widgets::Box(bar, "Track", ui::Fill(), Color(0, 0, 0, 0.35f), 4);
    ui::Image& fill = widgets::Box(bar, "Fill", ui::Fill(), colour, 4);
    ui::Slider& slider = ui::AddElement(bar, "Value", ui::Fill()).Add<ui::Slider>();
    slider.fill = &fill;
    slider.interactable = false;
    slider.takesSelection = false;
    return slider;
}

// A side's controlled player: his name, his stamina and the charge of his kick.
InputPlayerView& BuildPlayerPanel(SceneObject& parent, bool isLocal) {
    const Vec2 corner = isLocal ? ui::kTopLeft : ui::kTopRight;
    SceneObject& panel =
        ui::AddElement(parent, isLocal ? "PlayerHome" : "PlayerAway",
                       ui::At(corner, {isLocal ? kMargin : -kMargin, -kPanelsFromTop}, kPanelSize));
    panel.Add<ui::Group>();
    widgets::Panel(panel, "Card", ui::Fill());
    InputPlayerView& view = panel.Add<InputPlayerView>();
    view.isLocal = isLocal;
    view.shield = &widgets::Picture(panel, "Shield", ui::At(ui::kLeft, {8, 0}, {64, 64}));
    view.text = &widgets::Label(panel, "Name", ui::At(ui::kTopLeft, {80, -8}, {250, 30}), "", 24,
                                ui::Align::Left);
    view.sliderEnergy =
        &Bar(panel, "Energy", ui::At(ui::kBottomLeft, {80, 30}, {240, 12}), palette::kAccent);
    view.forceAction =
        &Bar(panel, "Force", ui::At(ui::kBottomLeft, {80, 12}, {240, 10}), palette::kGold);
    return view;
}

// Next to a side's panel, before each kick-off: the goal that side plays towards.
SceneObject& BuildAttackHint(SceneObject& parent, InGameState_Script& inGame, bool isLocal) {
    const Vec2 corner = isLocal ? ui::kTopLeft : ui::kTopRight;
    const float top = kPanelsFromTop + kPanelSize.y + kGap;
    SceneObject& line = ui::AddElement(
        parent, isLocal ? "AttackHome" : "AttackAway",
        ui::At(corner, {isLocal ? kMargin : -kMargin, -top}, {kPanelSize.x, kAttackHintHeight}));
    AttackHint& hint = line.Add<AttackHint>();
    hint.inGame = &inGame;
    hint.isLocal = isLocal;
    hint.label = &widgets::Heading(line, "Text", ui::Fill(), "", kAttackHintHeight,
                                   isLocal ? ui::Align::Left : ui::Align::Right);
    hint.label->color = palette::kAccent;
    hint.label->hasShadow = true;
    return line;
}

// Next to a side's goal to attack, while play waits for its person's kick-off: the pass that
// starts play.
SceneObject& BuildKickOffHint(SceneObject& parent, InGameState_Script& inGame, bool isLocal) {
    const Vec2 corner = isLocal ? ui::kTopLeft : ui::kTopRight;
    const float top = kPanelsFromTop + kPanelSize.y + kGap + kAttackHintHeight + kGap / 2;
    SceneObject& line = ui::AddElement(parent, isLocal ? "KickOffHome" : "KickOffAway",
                                       ui::At(corner, {isLocal ? kMargin : -kMargin, -top},
                                              {kPanelSize.x * 2, kKickOffHintHeight}));
    KickOffHint& hint = line.Add<KickOffHint>();
    hint.inGame = &inGame;
    hint.isLocal = isLocal;
    hint.label = &widgets::Label(line, "Text", ui::Fill(), "", 26,
                                 isLocal ? ui::Align::Left : ui::Align::Right);
    hint.label->hasShadow = true;
    return line;
}

// The marker over the controlled player, with his name, his ring and his stick arrow. A person's
// marker is the full one in his colour; the computer's is smaller and pale, so that a glance finds
// one's own man.
RotateSelector& BuildMarker(SceneObject& canvas, bool isLocal, bool second, Whose whose) {
    const bool isPersons = whose != Whose::Computer;
    const Color colour = ColourOf(second && isPersons ? Whose::SecondOnTheSide : whose);
    const float size = isPersons ? 1 : 0.7f;
    const float ringWidth = isPersons ? 1.25f : 1.12f;  // its outer over its inner radius
    SceneObject& marker = SceneObject::Create(isLocal ? "SelectorLocal" : "SelectorVisit");
    RotateSelector& selector = marker.Add<RotateSelector>();
    selector.isLocalTeam = isLocal;
    selector.isSecondHumanInSameTeam = second;

    MeshBuilder triangle;
    triangle.Tint(colour).Triangle(Vec3(-0.22f, 0.3f, 0) * size, Vec3(0.22f, 0.3f, 0) * size,
                                   {0, 0, 0});
    MaterialPtr bright = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    bright->doubleSided = true;
    selector.rendr_triangle = &AddMesh(marker.CreateChild("Triangle"), triangle.Build(), bright);

    selector.nameUnderTriangle = {0, -0.25f, 0};
    selector.nameOverTriangle = {0, 0.3f * size + 0.22f, 0};
    selector.nameBesideTriangle = {0.22f * size + 0.08f, 0.15f * size, 0};
    SceneObject& name = marker.CreateChild("Name", selector.nameUnderTriangle);
    WorldText& text = name.Add<WorldText>();
    text.size = 0.28f * size;
    text.outline = Rgb(0x0A1430, 0.85f);
    if (!isPersons) text.color = WithAlpha(kWhite, 0.8f);
    name.SetLocalRotation(AngleAxis(180, kUp));

    MaterialPtr ground = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    ground->doubleSided = true;
    SceneObject& ring = SceneObject::Create("FloorCircle");
    MeshBuilder circle;
    const float inner = 0.55f * (isPersons ? 1 : 0.85f);
    const Color ringColour = WithAlpha(colour, isPersons ? 0.8f : 0.5f);
    for (int i = 0; i < 24; ++i) {
        const float a = glm::radians(15.0f * i), b = glm::radians(15.0f * (i + 1));
        const Vec3 inA{std::sin(a) * inner, std::cos(a) * inner, 0}, outA = inA * ringWidth;
        const Vec3 inB{std::sin(b) * inner, std::cos(b) * inner, 0}, outB = inB * ringWidth;
        circle.Tint(ringColour).Quad(inA, outA, outB, inB);
    }
    // The ring is turned to lie flat, which points its own -z up.
    AddMesh(ring.CreateChild("Circle", {0, 0, -kRingOverGrass}), circle.Build(), ground);
    selector.rendr_floorcircle = &ring;

    SceneObject& arrow = SceneObject::Create("Direction");
    MeshBuilder pointer;
    pointer.Tint(WithAlpha(colour, 0.7f))
        .Triangle({-0.25f, 0.02f, 0.9f}, {0, 0.02f, 1.5f}, {0.25f, 0.02f, 0.9f});
    AddMesh(arrow, pointer.Build(), ground);
    selector.rendr_direction = &arrow;

    ui::Image& edge =
        widgets::Picture(canvas, "OffScreen", ui::At(ui::kBottomLeft, {0, 0}, Vec2(40 * size)),
                         widgets::Icon("right"), colour);
    selector.canvasimage = &edge;
    return selector;
}

// The set-piece arrow: a long arrow on the grass from the taker's feet, and the arc of the
// directions he may aim at, drawn fresh for each restart. Seen from behind the penalty taker his
// body hides the grass for several metres, so the arrow reaches well past the arc.
void DressAimingArrow(ArrowSelector& selector) {
    constexpr float kShaft = 0.22f, kHead = 0.6f;
    constexpr float kLength = 7.0f, kHeadLength = 1.4f;
    constexpr float kAboveGrass = 0.03f;
    const Color colour = WithAlpha(palette::kGold, 0.9f);
    MeshBuilder arrow;
    const float neck = kLength - kHeadLength;
    arrow.Tint(colour)
        .Quad({-kShaft / 2, kAboveGrass, 0}, {-kShaft / 2, kAboveGrass, neck},
              {kShaft / 2, kAboveGrass, neck}, {kShaft / 2, kAboveGrass, 0})
        .Triangle({-kHead / 2, kAboveGrass, neck}, {0, kAboveGrass, kLength},
                  {kHead / 2, kAboveGrass, neck});
    MaterialPtr ground = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    ground->doubleSided = true;
    AddMesh(selector.Object().CreateChild("Arrow"), arrow.Build(), ground);

    selector.linePrefab = [](SceneObject& object) {
        object.name = "AimArc";
        LineRenderer& line = object.Add<LineRenderer>();
        line.width = Curve{{0, 0.12f}};
        line.color = Gradient{{0, WithAlpha(kWhite, 0.35f)},
                              {0.5f, WithAlpha(kWhite, 0.8f)},
                              {1, WithAlpha(kWhite, 0.35f)}};
    };
}

// Who plays each side is known when the match scene is built.
void BuildMarkers(SceneObject& canvas, InGameState_Script& inGame) {
    const InformationMatch& match = Communicator::match;
    for (int second = 0; second < 2; ++second) {
        inGame.localSelectors[second] = &BuildMarker(
            canvas, true, second == 1, WhoseSide(!match.isLocalCPU, true, !match.isLocalCPU));
        inGame.visitSelectors[second] = &BuildMarker(
            canvas, false, second == 1, WhoseSide(!match.isVisitCPU, false, !match.isLocalCPU));
    }
}

// Returns what holds the controls, which goes under the wipe.
SceneObject& BuildReplayControls(SceneObject& canvas, ui::NavigationGraph& graph,
                                 ReplayManager& replay) {
    SceneObject& screen = ui::AddElement(canvas, "ShowReplay");
    ui::View& view = screen.Add<ui::View>();
    view.category = "InGame";
    view.name = "ShowReplay";
    SceneObject& object = ui::AddElement(screen, "Content");
    SceneObject& tag =
        ui::AddElement(object, "Tag", ui::At(ui::kTopLeft, {kMargin, -kMargin}, {220, 60}));
    widgets::Box(tag, "Back", ui::Fill(), palette::kAccent, widgets::kCornerRadius);
    widgets::Heading(tag, "Replay", ui::Fill(), "REPLAY", 44).color = palette::kOnAccent;

    // Each button says what it does under its icon: the last one is the way back to the match.
    constexpr float kButton = 96, kCaptionWidth = 170, kCaptionHeight = 30;
    SceneObject& bar = ui::AddElement(
        object, "Controls",
        ui::At(ui::kBottom, {0, kMargin}, {3 * kCaptionWidth, kButton + kCaptionHeight}));
    const auto control = [&](const char* name, int place, const char* icon,
                             const char* caption) -> ui::Button& {
        const float x = place * kCaptionWidth;
        ui::Button& button =
            widgets::IconButton(bar, name, ui::At(ui::kTop, {x, 0}, Vec2(kButton)), icon);
        ui::Text& words =
            widgets::Label(bar, fmt::format("{}Caption", name),
                           ui::At(ui::kBottom, {x, 0}, {kCaptionWidth, kCaptionHeight}),
                           ui::Translate(caption), 22);
        words.hasShadow = true;
        return button;
    };
    ui::Button& rewind = control("Rewind", -1, "rewind", "Replay/Rewind");
    ui::Button& play = control("PlayPause", 0, "pause", "Replay/Pause");
    ui::Button& leave = control("Leave", 1, "fast", "Replay/Leave");
    for (ui::Button* button : {&rewind, &play, &leave}) button->takesSelection = true;
    view.defaultSelection = &leave;
    const Handle<ReplayManager> manager = &replay;
    rewind.onClick.Subscribe(&replay,
                             std::function<void()>([manager] { manager->OnRewindButton(); }));
    play.onClick.Subscribe(&replay,
                           std::function<void()>([manager] { manager->OnPlayPauseButton(); }));
    leave.onClick.Subscribe(&replay,
                            std::function<void()>([manager] { manager->OnLeaveReplayButton(); }));
    replay.playPauseButton = play.Object().GetInChildren<ui::Image>();
    replay.pauseButton = widgets::Icon("pause");
    replay.playButton = widgets::Icon("play");
    // The buttons answer the keys and the pad as well as the pointer, as the menus' do.
    widgets::KeyHints(object, ui::At(ui::kBottomLeft, {kMargin, kMargin + 28}, {480, 40}),
                      {{widgets::Keys::LeftRight, ui::Translate("Hint/Move")},
                       {widgets::Keys::Submit, ui::Translate("Hint/Select")}});
    graph.AddNode("ShowReplay", view).On("Empty", "Play");
    return object;
}

// Darkens the match behind a screen, under everything else of it.
void Dim(const widgets::ScreenFrame& frame) {
    widgets::Cover(frame.object, "Dim", kDimming).Object().SetSiblingIndex(0);
}

// The clubs, their shields and the score, for the break screens. Each name has the room between
// the score and its shield, with a margin to either, for the longest club's name; a longer one
// shrinks.
void BuildScoreLine(SceneObject& body, CANVAS_InGame& hud) {
    constexpr float kShieldAt = 505, kShieldSize = 110;
    constexpr float kNameAt = 290, kNameWidth = 270, kNameSize = 44;
    constexpr float kGoalsAt = 80, kGoalsWidth = 100;
    SceneObject& line = ui::AddElement(body, "Score", ui::TopBand(40, 150));
    for (bool home : {true, false}) {
        const float side = home ? -1 : 1;
        ui::Image& shield =
            widgets::Picture(line, "Shield", ui::Centred({side * kShieldAt, 0}, Vec2(kShieldSize)));
        ui::Text& name = widgets::Heading(
            line, "Club", ui::Centred({side * kNameAt, 0}, {kNameWidth, 60}), "", kNameSize);
        ui::Text& score = widgets::Heading(
            line, "Goals", ui::Centred({side * kGoalsAt, 0}, {kGoalsWidth, 120}), "0", 110);
        score.color = palette::kAccent;
        (home ? hud.localShields : hud.visitShields).emplace_back(&shield);
        (home ? hud.localTeamNames : hud.visitTeamNames).emplace_back(&name);
        (home ? hud.localScores : hud.visitScores).emplace_back(&score);
    }
    widgets::Heading(line, "Dash", ui::Centred({0, 0}, {40, 120}), "-", 90);
}

template <class Screen>
Screen& BuildBreak(SceneObject& canvas, ui::NavigationGraph& graph, CANVAS_InGame& hud,
                   InGameState_Script& inGame, const char* node, const char* title) {
    const widgets::ScreenFrame frame =
        widgets::Frame(canvas, node, title, {{widgets::Keys::Submit, "Continue"}}, "InGame");
    Dim(frame);
    widgets::Panel(frame.body, "Card", ui::TopBand(0, 230));
    BuildScoreLine(frame.body, hud);
    Screen& screen = frame.object.Add<Screen>();
    screen.inGame = &inGame;
    const Handle<Screen> self = &screen;
    if constexpr (std::is_same_v<Screen, VIEW_Result>) {
        ui::Button& menu = widgets::ProceedButton(frame, "Main menu");
        menu.onClick.Subscribe(&screen, std::function<void()>([self] { self->OnClickMainMenu(); }));
        frame.view.defaultSelection = &menu;
    } else {
        ui::Button& go = widgets::ProceedButton(frame, "Continue");
        go.onClick.Subscribe(&screen, std::function<void()>([self] { self->OnClickContinue(); }));
        frame.view.defaultSelection = &go;
    }
    graph.AddNode(node, frame.view).On("Empty", "Play");
    return screen;
}

// The options one under another, and the two buttons side by side below them. Left to the nearest
// control, the way from the last option led to one button or the other as the window's shape moved
// them.
void LinkPauseControls(const widgets::OptionRows& rows, ui::Button& resume, ui::Button& leave) {
    const std::array<ui::Selectable*, 5> column{&rows.quality, &rows.replays, &rows.bulletTime,
                                                &rows.stadiumDetails, &rows.inverseKinematics};
    for (size_t i = 0; i + 1 < column.size(); ++i) {
        column[i]->downNeighbour = column[i + 1];
        column[i + 1]->upNeighbour = column[i];
    }
    column.back()->downNeighbour = &resume;
    for (ui::Button* button : {&resume, &leave}) button->upNeighbour = column.back();
    resume.leftNeighbour = &leave;
    leave.rightNeighbour = &resume;
    leave.downNeighbour = &resume;
}

void BuildPause(SceneObject& canvas, ui::NavigationGraph& graph, InGameState_Script& inGame,
                ui::Image& fade) {
    const widgets::ScreenFrame frame = widgets::Frame(canvas, "Pause", "PAUSE",
                                                      {{widgets::Keys::Move, "Choose"},
                                                       {widgets::Keys::Submit, "Change"},
                                                       {widgets::Keys::Cancel, "Resume"}},
                                                      "InGame");
    Dim(frame);
    VIEW_Pause& pause = frame.object.Add<VIEW_Pause>();
    pause.inGame = &inGame;
    pause.fade = &fade;
    pause.sceneLoader = &frame.object.Add<ui::SceneLoader>("MainMenu");

    const widgets::OptionRows rows =
        widgets::Options(frame.body, ui::At(ui::kTop, {0, 0}, {640, 392}));
    pause.scrollBar = &rows.scrollBar;
    pause.labelQuality = rows.quality.label;
    pause.labelsQualitySettings.push_back(rows.quality.label);
    pause.togglesReplays.emplace_back(&rows.replays);
    pause.togglesBulletTime.emplace_back(&rows.bulletTime);
    pause.togglesStadiumDetails.emplace_back(&rows.stadiumDetails);
    pause.togglesIK.emplace_back(&rows.inverseKinematics);

    const Handle<VIEW_Pause> self = &pause;
    rows.quality.onPrevious.Subscribe(
        &pause, std::function<void()>([self] { self->OnClickQualitySettingsLeft(); }));
    rows.quality.onNext.Subscribe(
        &pause, std::function<void()>([self] { self->OnClickQualitySettingsRight(); }));
    rows.replays.onChanged.Subscribe(
        &pause,
        std::function<void(ui::Toggle&)>([self](ui::Toggle& t) { self->OnClickReplays(t); }));
    rows.bulletTime.onChanged.Subscribe(
        &pause,
        std::function<void(ui::Toggle&)>([self](ui::Toggle& t) { self->OnClickBulletTime(t); }));
    rows.inverseKinematics.onChanged.Subscribe(
        &pause, std::function<void(ui::Toggle&)>([self](ui::Toggle& t) { self->OnClickIK(t); }));
    rows.stadiumDetails.onChanged.Subscribe(
        &pause, std::function<void(ui::Toggle&)>(
                    [](ui::Toggle& t) { Communicator::gameOptions.stadiumDetails = t.IsOn(); }));
    frame.view.onShowStarted.Subscribe(&pause,
                                       std::function<void()>([self] { self->OnShowView(); }));

    ui::Button& resume = widgets::ProceedButton(frame, "Resume");
    resume.onClick.Subscribe(&pause, std::function<void()>([self] { self->OnClickResume(); }));
    ui::Button& leave =
        widgets::Button(frame.body, "Leave", ui::At(ui::kBottomLeft, {0, 0}, widgets::kButtonSize),
                        "Main menu", "home");
    leave.onClick.Subscribe(&pause, std::function<void()>([self] { self->OnClickGotoMainMenu(); }));
    frame.view.defaultSelection = &resume;
    LinkPauseControls(rows, resume, leave);
    graph.AddNode("Pause", frame.view).On("Empty", "Play");
}

// An empty view that stands for a phase in which only the match's own displays show.
void AddPlainNode(SceneObject& canvas, ui::NavigationGraph& graph, const char* node) {
    SceneObject& object = ui::AddElement(canvas, node);
    ui::View& view = object.Add<ui::View>();
    view.category = "InGame";
    view.name = node;
    graph.AddNode(node, view).On("Empty", "Play");
}

// Shows its content only while the match graph is in one state.
class ShownInState : public Component {
public:
    Handle<InGameState_Script> inGame;
    std::string state;
    Handle<SceneObject> content;

private:
    void OnUpdate() override {
        if (!inGame || !content) return;
        const bool shows = inGame->IsState(state);
        if (content->IsActiveSelf() != shows) content->SetActive(shows);
    }
};

// The walk-out waits for a button, and nothing else on the screen says so.
void BuildIntroHint(SceneObject& canvas, InGameState_Script& inGame) {
    SceneObject& object = ui::AddElement(canvas, "IntroHint");
    SceneObject& hints = widgets::KeyHints(
        object, ui::At(ui::kBottomLeft, {kMargin, kIntroHintFromBottom}, {400, 40}),
        {{widgets::Keys::Submit, ui::Translate("Hint/Skip")}});
    auto& shown = object.Add<ShownInState>();
    shown.inGame = &inGame;
    shown.state = "Intro";
    shown.content = &hints;
    hints.SetActive(false);
}

// The screens that cover the match, over which its own displays fade out.
constexpr const char* kReplayScreen = "ShowReplay";
constexpr const char* kCoveringScreens[] = {
    kReplayScreen, "ShowHalfTime", "ShowHalfExtraTime", "ShowEndExtraTime", "ShowEndGame",
    "ShowResult",  "Pause"};
constexpr float kHudFadePerSecond = 6;

bool IsPlayCovered() {
    return std::ranges::any_of(
        kCoveringScreens, [](const char* screen) { return ui::View::IsShown("InGame", screen); });
}

// Whether the wipe's panel is on its way into the picture, stands across it, or has not yet gone
// out of it on the left. Drawn in the world, the panel is under everything on the canvas: what
// must not float on it has to be gone before its edge comes in, and comes back only once it has
// gone out.
bool IsWipeAcross(const SceneObject& panel) {
    if (!panel.IsActiveSelf()) return false;
    const TRWCamera* rig = CameraManager::Instance().currentCamera.Get();
    if (!rig || !rig->_camera) return true;
    const Camera& camera = *rig->_camera;
    // Where the panel's right edge stands, at the distance for which it is sized.
    const float rightEdge = panel.LocalPosition().x / panel.LocalScale().x + kWipeReach;
    const float halfWidth =
        kWipeDistance * std::tan(camera.fieldOfView * kDegToRad / 2) * camera.Aspect();
    return rightEdge > -halfWidth;
}

// The match's own displays fade out under the screens that cover the match, and go under the
// wipe, where they would float on its plain panel.
class HudFader : public Component {
public:
    Handle<SceneObject> wipePanel;
    bool underScreens = true;  // or under the wipe alone

private:
    bool IsCovered() const {
        return (underScreens && IsPlayCovered()) || (wipePanel && IsWipeAcross(*wipePanel));
    }

    // A screen that comes up while it is covered starts unseen.
    void OnEnable() override {
        if (IsCovered()) Object().Require<ui::Group>().alpha = 0;
    }

    void OnLateUpdate() override {
        ui::Group& group = Object().Require<ui::Group>();
        const float step = kHudFadePerSecond * Time::UnscaledDelta();
        group.alpha = std::clamp(group.alpha + (IsCovered() ? -step : step), 0.0f, 1.0f);
    }
};

// Places the pad's controls where their pictures are, and shows the pad once a finger has
// touched the screen.
class TouchPadLayout : public Component {
public:
    std::vector<std::pair<Handle<TouchControl>, Handle<SceneObject>>> controls;
    Handle<SceneObject> pictures;

private:
    void OnLateUpdate() override {
        // The pad may take the very first finger, which then never shows among the pointers.
        touched |= Input::TouchScreen() != nullptr;
        for (const Pointer& pointer : Input::Pointers()) touched |= pointer.id != Pointer::kMouse;
        if (pictures && pictures->IsActiveSelf() != touched) pictures->SetActive(touched);
        // A pop-up's buttons, or the replay's, may lie within the stick's wide reach: while they
        // are up, fingers are theirs. The pad's own buttons still answer the pause screen.
        const bool popupIsUp =
            ui::Popup::AnyVisible() || ui::View::IsShown("InGame", kReplayScreen);
        // The pictures stand side by side in one frame, which is placed on the screen only once.
        const SceneObject* frame = nullptr;
        ui::Placement framePlacement;
        for (const auto& [control, picture] : controls) {
            if (!control || !picture) continue;
            // A control that a drill has put away is not drawn either.
            if (picture->IsActiveSelf() != control->Object().IsActiveSelf()) {
                picture->SetActive(control->Object().IsActiveSelf());
            }
            const SceneObject* parent = picture->Parent();
            if (parent && parent != frame) {
                frame = parent;
                framePlacement = ui::PlacementOf(*parent);
            }
            const ui::ScreenBox box = parent && !picture->Get<ui::Canvas>()
                                          ? framePlacement.OfChild(*picture).Box()
                                          : ui::ScreenBoxOf(*picture);
            control->centre = box.Centre();
            control->radius = popupIsUp ? 0 : box.Size().x / 2;
        }
    }

    bool touched = false;
};

// The stick's knob follows the thumb: it sits on the stick's base, leant as far as the thumb
// leans, and rests in the middle of the ring when no thumb is on it.
class TouchStickKnob : public Component {
public:
    Handle<TouchStickControl> stick;

private:
    void OnLateUpdate() override {
        if (!stick || !Object().Parent()) return;
        ui::MoveOnto(Object(), stick->Base() + stick->Lean() * stick->radius);
    }
};

TouchPadButtons BuildTouchPad(SceneObject& canvas) {
    SceneObject& pad = ui::AddElement(canvas, "TouchPad");
    pad.Add<TouchManager>();
    pad.Add<VirtualPadHelper>();
    TouchPadLayout& layout = pad.Add<TouchPadLayout>();
    SceneObject& pictures = ui::AddElement(pad, "Pictures");
    layout.pictures = &pictures;

    const Color ghost(1, 1, 1, 0.22f);
    ui::Image& stickPicture = widgets::Box(
        pictures, "Stick", ui::At(ui::kBottomLeft, {kMargin, kMargin}, {220, 220}), ghost, 110);
    TouchStickControl& stick = pad.CreateChild("Stick").Add<TouchStickControl>();
    layout.controls.emplace_back(&stick, &stickPicture.Object());
    ui::Image& knob =
        widgets::Box(stickPicture.Object(), "Knob", ui::Centred({0, 0}, {kKnobSize, kKnobSize}),
                     Color(1, 1, 1, 0.45f), kKnobSize / 2);
    knob.Object().Add<TouchStickKnob>().stick = &stick;

    // Each button wears its icon and, under it, the word for what it does.
    const auto button = [&](const char* name, PadControl control, const ui::Layout& place,
                            const char* icon, const char* caption) -> TouchButtonControl& {
        const bool captioned = *caption;
        const float size = captioned ? kTouchButton : kPauseButton;
        // Over the bright stands a white ghost would vanish.
        const Color plate = captioned ? ghost : WithAlpha(palette::kPanel, 0.6f);
        SceneObject& face = widgets::Box(pictures, name, place, plate, size / 2).Object();
        if (captioned) {
            widgets::Picture(face, "Icon", ui::Inset(28, 14, 28, 36), widgets::Icon(icon));
            widgets::Label(face, "Caption", ui::BottomBand(12, 22), ui::Translate(caption), 18)
                .hasShadow = true;
        } else {
            widgets::Picture(face, "Icon", ui::Fill(24), widgets::Icon(icon));
        }
        TouchButtonControl& touch = pad.CreateChild(name).Add<TouchButtonControl>(control);
        layout.controls.emplace_back(&touch, &face);
        return touch;
    };
    // The buttons keep to the bottom corner, below the height at which the goal on the right
    // stands in the picture; the pause button goes to the top corner, over the stand.
    const auto corner = [](int column, int row) {
        return ui::At(ui::kBottomRight,
                      {-kMargin - column * kTouchButtonStep, kMargin + row * kTouchButtonStep},
                      Vec2(kTouchButton));
    };
    TouchButtonControl& pass =
        button("Pass", PadControl::Action1, corner(1, 0), "ball", "Pad/Pass");
    TouchButtonControl& shoot =
        button("Shoot", PadControl::Action2, corner(0, 1), "goal", "Pad/Shoot");
    TouchButtonControl& sprint =
        button("Sprint", PadControl::RightBumper, corner(0, 0), "fast", "Pad/Sprint");
    button("Loft", PadControl::Action3, corner(1, 1), "up", "Pad/Loft");
    button("Jump", PadControl::Action4, corner(2, 0), "star", "Pad/Jump");
    button("Pause", PadControl::Command,
           ui::At(ui::kTopRight, {-kMargin, -kPauseFromTop}, Vec2(kPauseButton)), "pause", "");
    return {pass, shoot, sprint};
}

// Where a piece of the match's display stands while the touch pad is away, and while it shows.
class PlacedAroundTouchPad : public Component {
public:
    ui::Layout withoutPad, withPad;
    Handle<SceneObject> pad;  // the pad's pictures, shown once a finger has touched the screen

private:
    void OnLateUpdate() override {
        const bool padShows = pad && pad->IsActiveSelf();
        if (placed && padShows == placedForPad) return;
        Object().Require<ui::Element>().SetLayout(padShows ? withPad : withoutPad);
        placed = true;
        placedForPad = padShows;
    }

    bool placed = false, placedForPad = false;
};

// The players' panels and the lines next to them go to the bottom corners of the picture: the
// ground nearest the camera, where the fewest men are seen, far fewer than under the far side of
// the pitch at the top. The lines stand over the panels, from the bottom up. While the touch pad
// shows, its stick and buttons have the bottom corners, and the panels go back under the
// scoreboard, the lines under them.
void PlaceClearOfPlay(SceneObject& play, const MatchHudPieces& pieces) {
    const Handle<SceneObject> pad = play.GetInChildren<TouchPadLayout>()->pictures;
    const auto place = [&](SceneObject& piece, const ui::Layout& withoutPad) {
        PlacedAroundTouchPad& placing = piece.Add<PlacedAroundTouchPad>();
        placing.pad = pad;
        const ui::Element& element = piece.Require<ui::Element>();
        placing.withPad = {element.anchorMin, element.anchorMax, element.pivot,
                           Vec2(piece.LocalPosition()), element.size};
        placing.withoutPad = withoutPad;
    };
    const float hint = kGap + kPanelSize.y + kGap / 2;
    for (const bool isLocal : {true, false}) {
        const Vec2 corner = isLocal ? ui::kBottomLeft : ui::kBottomRight;
        const float side = isLocal ? kMargin : -kMargin;
        place(*pieces[isLocal ? 0 : 1], ui::At(corner, {side, kGap}, kPanelSize));
        place(*pieces[isLocal ? 2 : 3],
              ui::At(corner, {side, hint}, {kPanelSize.x, kAttackHintHeight}));
        place(*pieces[isLocal ? 4 : 5], ui::At(corner, {side, hint + kAttackHintHeight + kGap / 2},
                                               {kPanelSize.x * 2, kKickOffHintHeight}));
    }
}

// The match's own displays over the pitch, which the names over the players' heads keep clear of:
// the scoreboard and its clock, the radar, the players' panels and the lines beside them, the way
// back from free training and, once it shows, the touch pad.
std::vector<Handle<SceneObject>> DisplaysOverPlay(SceneObject& play, const Radar& radar,
                                                  const MatchHudPieces& pieces,
                                                  SceneObject& leave) {
    std::vector<Handle<SceneObject>> displays{&radar.Object(), pieces[0], pieces[1], &leave};
    if (const ScorerManager* scoreboard = play.GetInChildren<ScorerManager>()) {
        displays.insert(displays.end(), {&scoreboard->Object(), scoreboard->boxTimer});
    }
    // Each line only while it says something.
    for (SceneObject* line : std::span(pieces).subspan(2)) {
        displays.emplace_back(&line->GetInChildren<ui::Text>()->Object());
    }
    for (SceneObject* control : play.GetInChildren<TouchPadLayout>()->pictures->Children()) {
        displays.emplace_back(control);
    }
    return displays;
}

// Where a camera can stand around the ground: the gantry, the tunnel and high behind each goal.
void BuildCameraSpots() {
    constexpr Vec3 kBehindGoal{0, 12, 70};
    SceneObject& spots = SceneObject::Create("CameraSpots");
    spots.CreateChild("Gantry", kTvPlace);
    spots.CreateChild("Tunnel", kIdlePlace);
    spots.CreateChild("BehindNorthGoal", kBehindGoal);
    spots.CreateChild("BehindSouthGoal", kBehindGoal * Vec3(1, 1, -1));
    // It knows the spots below it from the moment it is made.
    spots.Add<StopCamerasManager>();
}

}  // namespace

CameraManager& AddCameras(InGameState_Script* inGame) {
    SceneObject& object = SceneObject::Create("CameraManager");
    CameraManager& cameras = object.Add<CameraManager>();
    cameras.cameraIdle =
        &AddRig<CameraIdle>(object, "CameraIdle", kIdlePlace, kIdleView, inGame, false);
    cameras.cameraIdle->Object().SetForward(-kRight);
    cameras.cameraIdle->Object().SetActive(true);

    cameras.cameraNormal =
        &AddFollowRig<CameraNormal>(object, "CameraNormal", kNormalFraming, inGame);
    cameras.cameraZoom = &AddFollowRig<CameraZoom>(object, "CameraZoom", kZoomFraming, inGame);

    cameras.cameraTV = &AddRig<CameraTV>(object, "CameraTV", kTvPlace, kTvView, inGame, true);
    cameras.cameraTV->Object().LookAt(kZero);
    cameras.cameraPenalty =
        &AddRig<PenaltyCamera>(object, "CameraPenalty", kIdlePlace, kPenaltyView, inGame, true);
    cameras.cameraDebug =
        &AddRig<NOVUCameraDebug>(object, "CameraDebug", kTvPlace, kDebugView, inGame, false);
    return cameras;
}

void AddMatchPresentation(InGameState_Script& inGame,
                          const std::function<void(const MatchHud&)>& addScoreboard) {
    CameraManager& cameras = AddCameras(&inGame);

    SceneObject& canvas = widgets::Canvas("CANVAS_InGame");
    // The pause, replay and break screens answer the pad and the keyboard as the menus do.
    canvas.Add<EventSystemPadCorvin>();
    inGame.uiCanvas = canvas.Get<ui::Canvas>();
    cameras.uiCanvas = inGame.uiCanvas;
    SceneObject& play = ui::AddElement(canvas, "Play");
    play.Add<ui::Group>();
    HudFader& fader = play.Add<HudFader>();
    SceneObject& shootOut = ui::AddElement(canvas, "ShootOut");
    addScoreboard({play, shootOut});

    CANVAS_InGame& hud = canvas.Add<CANVAS_InGame>();
    canvas.Add<BarManager>();
    SceneObject& hudChanges = canvas.CreateChild("HudChanges");
    hudChanges.Add<AudioSource>();
    hudChanges.Add<SwitchHUDChangesInGame>();
    const Radar& radar = BuildRadar(play, inGame);
    SceneObject& homePanel = BuildPlayerPanel(play, true).Object();
    SceneObject& awayPanel = BuildPlayerPanel(play, false).Object();
    SceneObject& homeHint = BuildAttackHint(play, inGame, true);
    SceneObject& awayHint = BuildAttackHint(play, inGame, false);
    SceneObject& homeKickOff = BuildKickOffHint(play, inGame, true);
    SceneObject& awayKickOff = BuildKickOffHint(play, inGame, false);
    BuildTouchPad(play);
    const MatchHudPieces pieces{&homePanel, &awayPanel,   &homeHint,
                                &awayHint,  &homeKickOff, &awayKickOff};
    PlaceClearOfPlay(play, pieces);
    // The pointer to a marked player off the picture is one of the match's own displays.
    BuildMarkers(play, inGame);
    if (inGame.ArrowSelector) DressAimingArrow(*inGame.ArrowSelector);

    SceneObject& navigation = SceneObject::Create("Navigation");
    ui::NavigationGraph& graph = navigation.Add<ui::NavigationGraph>();
    SceneObject& playObject = ui::AddElement(canvas, "PlayView");
    ui::View& playView = playObject.Add<ui::View>();
    playView.category = "InGame";
    playView.name = "Play";
    graph.AddNode("Play", playView).On("Empty", "Play");
    for (const char* node : {"ShowIntro", "ShowPenalties"}) AddPlainNode(canvas, graph, node);

    ReplayManager& replay = SceneObject::Create("ReplayManager").Add<ReplayManager>();
    for (TRWCamera* rig : {cameras.cameraNormal.Get(), cameras.cameraZoom.Get(),
                           cameras.cameraTV.Get(), cameras.cameraPenalty.Get()}) {
        replay.includeCameras.emplace_back(rig);
    }
    SceneObject& replayControls = BuildReplayControls(canvas, graph, replay);

    BuildBreak<VIEW_HalfTime>(canvas, graph, hud, inGame, "ShowHalfTime", "HALF TIME");
    BuildBreak<VIEW_HalfExtraTime>(canvas, graph, hud, inGame, "ShowHalfExtraTime",
                                   "EXTRA TIME: HALF TIME");
    BuildBreak<VIEW_EndExtraTime>(canvas, graph, hud, inGame, "ShowEndExtraTime",
                                  "END OF EXTRA TIME");
    BuildBreak<VIEW_EndGame>(canvas, graph, hud, inGame, "ShowEndGame", "FULL TIME");
    BuildBreak<VIEW_Result>(canvas, graph, hud, inGame, "ShowResult", "RESULT");

    ui::Image& fade = widgets::Cover(canvas, "Fade", 1);
    hud.fade = &fade.Object();
    inGame.fade = &fade;
    BuildPause(canvas, graph, inGame, fade);
    BuildIntroHint(canvas, inGame);
    graph.OnAny("Pause", "Pause");
    for (const char* node : {"ShowIntro", "ShowReplay", "ShowHalfTime", "ShowHalfExtraTime",
                             "ShowEndExtraTime", "ShowEndGame", "ShowPenalties", "ShowResult"}) {
        graph.OnAny(node, node);
    }

    ui::Button& leave = widgets::IconButton(
        play, "BackFreeGame", ui::At(ui::kTopLeft, {kMargin, -kMargin}, {72, 72}), "back");
    hud.backButtonFreeGame = &leave.Object();
    // Free training has no end: this is the way back to the menus.
    const Handle<InGameState_Script> match = &inGame;
    leave.onClick.Subscribe(&inGame, std::function<void()>([match] {
        if (match && match->sceneLoader) match->sceneLoader->LoadSceneAsync();
    }));

    BuildCameraSpots();
    SceneObject& managers = SceneObject::Create("PresentationManagers");
    LabelHeadManager& labels = managers.Add<LabelHeadManager>();
    labels.inGame = &inGame;
    labels.displays = DisplaysOverPlay(play, radar, pieces, leave.Object());
    managers.Add<InputManagerCorvin>().inGame = &inGame;
    BuildGoalCelebration();
    const Handle<SceneObject> wipePanel = BuildWipe(inGame).objectsToDisable.front();
    fader.wipePanel = wipePanel;
    for (SceneObject* underWipe : {&shootOut, &replayControls}) {
        underWipe->Add<ui::Group>();
        HudFader& shade = underWipe->Add<HudFader>();
        shade.wipePanel = wipePanel;
        shade.underScreens = false;
    }
}

TutorialPresentation AddTutorialPresentation(SceneObject& canvas) {
    CameraManager& cameras = AddCameras(nullptr);
    cameras.uiCanvas = canvas.Get<ui::Canvas>();
    BuildMarker(canvas, true, false, Whose::Person);
    SceneObject::Create("ReplayManager").Add<ReplayManager>();
    SceneObject::Create("InputManagerCorvin").Add<InputManagerCorvin>();
    InputPlayerView& view = BuildPlayerPanel(canvas, true);
    return {cameras, view, BuildTouchPad(canvas)};
}

}  // namespace game
