/*
 * Builds the match's cup transition and goal overlay, and the trophy scene, out of shared parts
 * such as the cup, the confetti and the pop animation. The builders create objects, wire their
 * references and leave the effects inactive, so that activating an object is what fires it. In the
 * trophy scene a timeline then drives the celebration manager by elapsed seconds, while the cup
 * transition is driven by an animator whose cues call back into CupTransition.
 */
#include "scenes/celebrations.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scene_loader.h"
#include "foundations/communicator.h"
#include "foundations/team_loader.h"
#include "match/in_game_state.h"
#include "players/animators.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "presentation/celebration.h"
#include "presentation/props.h"
#include "presentation/stadium.h"
#include "scenes/figures.h"
#include "scenes/loaders.h"
#include "scenes/sounds.h"
#include "scenes/stadiums.h"
#include "scenes/widgets.h"

namespace game {
namespace {

constexpr int kOverlayOrder = 40;  // over the match's own displays
constexpr float kBannerHeight = 220;
constexpr float kWordSize = 190;

constexpr float kRaiseAt = 3;  // seconds into the scene
constexpr Vec3 kPlinth{0.75f, 0, 0.45f};
constexpr float kFadeAt = 10;
constexpr const char* kStandInWinners = "International/Argentina";

// The cup transition's flight, ahead of the camera.
constexpr float kFlightSeconds = 1.6f;
constexpr float kCoveredAt = 0.5f;  // of the flight: the diamond covers the picture
constexpr float kCupFarthest = 9;   // metres
constexpr float kCupNearest = 2;
constexpr float kCupDrop = 0.3f;  // its middle is this far above its foot
constexpr float kCupRiseAfter = 1.4f;
constexpr float kCupTurns = 2;
constexpr float kDiamondAhead = 2.6f;
// Turned by 45 degrees, the square reaches 4.24 from its centre along each axis and covers points
// where |x| + |y| is at most that. At 2.6 ahead, a 16:9 picture with a vertical field of view of
// 60 degrees has corners at 2.67 and 1.50, a sum of 4.17, so it is just covered. A wider view
// needs a larger diamond or a nearer one.
constexpr float kDiamondSize = 6;

// The scene's time line: the captain lifts the cup, and later the picture fades out. From its
// start to the fade it is a cinematic.
class TrophyTimeline : public Component {
public:
    Handle<CelebrationSceneManager> manager;
    Handle<CinematicManager> cinematic;

private:
    void OnStart() override { StartRoutine(Run()); }
    // Left in the middle, it must not leave the next match's players standing still.
    void OnDisable() override { SetCinematic(false); }

    Routine Run() {
        SetCinematic(true);
        co_await Seconds(kRaiseAt);
        if (manager) manager->SignalRaiseTrophy();
        // The waits add up: 3 s have already passed, so 7 more bring the fade to second 10.
        co_await Seconds(kFadeAt - kRaiseAt);
        SetCinematic(false);
        if (manager) manager->FadeOut();
    }

    void SetCinematic(bool isCinematic) {
        if (cinematic) cinematic->SetCinematicMode(isCinematic);
    }
};

const std::vector<Color> kConfettiColours = {palette::kAccent, kWhite, palette::kGold,
                                             palette::kHome, Rgb(0xFF5FA2)};

// A curtain of paper that falls across the view of a camera 25 m behind it.
void BuildConfetti(SceneObject& effect, int burst, float rate, float width) {
    ParticleSystem::Settings paper;
    paper.duration = 3.5f;
    paper.burst = burst;
    paper.rate = rate;
    paper.lifetime = {3, 4.5f};
    paper.size = {0.22f, 0.4f};
    paper.speed = {0.2f, 1.5f};
    paper.spread = 80;
    paper.area = {width, 4, 6};
    paper.gravity = {0, -2.2f, 0};
    paper.drag = 0.6f;
    paper.spin = 360;
    paper.flutter = 2.5f;
    paper.colors = kConfettiColours;
    // Paper stays opaque for the first 80% of its life and then fades, so a piece that lives 3 s
    // starts to vanish at 2.4 s.
    paper.alphaOverLife = {{0.8f, 1}, {1, 0}};
    paper.playsOnEnable = true;
    effect.Add<ParticleSystem>(paper);
}

// A burst of gold glints, over in less than the half second its object lasts once fired.
void BuildGlint(SceneObject& effect) {
    ParticleSystem::Settings glints;
    glints.burst = 70;
    glints.lifetime = {0.2f, 0.45f};
    glints.size = {0.1f, 0.2f};
    glints.speed = {1.5f, 3.5f};
    glints.spread = 180;
    glints.area = {0.3f, 0.4f, 0.3f};
    glints.colors = {kWhite, palette::kGold, kWhite};
    glints.alphaOverLife = {{0.3f, 1}, {1, 0}};
    glints.playsOnEnable = true;
    effect.Add<ParticleSystem>(glints);
    effect.Add<DestroyObj>();
    // Because the particles play on enable, the object has to be inactive until the moment of the
    // burst. The longest glint lives 0.45 s, which must stay below the object's own half second.
    effect.SetActive(false);
}

TweenAnimation& Pop(SceneObject& object, float delay) {
    // The delay is captured by value because the component keeps the function after Pop has
    // returned. OutBack overshoots full size before it settles, which gives the bounce.
    return object.Add<TweenAnimation>([delay](SceneObject& target) -> Tween& {
        return TweenScale(target, kOne, 0.45f).From(Vec3(0.2f)).SetEase(Ease::OutBack).Delay(delay);
    });
}

// The stand that the winners are posed on: a front row low, a back row raised, facing the
// camera at +x.
std::vector<Handle<SceneObject>> BuildPodium(SceneObject& root) {
    MeshBuilder steps;
    // Boxes are given by centre and size, so this step's top is at 0.2 + 0.4 / 2 = 0.4 and the
    // next one's at 0.45 + 0.9 / 2 = 0.9. The places below use those same heights; change them
    // together or the winners float or sink.
    steps.Tint(palette::kPanel).Box({0, 0.2f, 0}, {2.2f, 0.4f, 12});
    steps.Tint(palette::kRaised).Box({-1.6f, 0.45f, 0}, {1.4f, 0.9f, 11});
    MaterialPtr paint = Material::Lit();
    paint->gloss = 0.2f;
    SceneObject& podium = root.CreateChild("Podium");
    AddMesh(podium, steps.Build(), paint);

    std::vector<Handle<SceneObject>> places;
    const auto place = [&](Vec3 at) {
        SceneObject& spot = podium.CreateChild("Place", at);
        spot.SetForward(kRight);
        places.emplace_back(&spot);
    };
    // The captain's place is the first: in the middle of the front row.
    place({0.2f, 0.4f, 0});
    // The front row fills outwards from the captain in pairs, so a short squad still stands around
    // the middle.
    for (float z : {-1.6f, 1.6f, -3.2f, 3.2f, -4.8f, 4.8f}) place({0.2f, 0.4f, z});
    // The back row stands at z -2.7, -0.9, 0.9, 2.7 and 4.5, each in a gap between two front
    // places. With the seven in front that makes twelve places.
    for (int i = 0; i < 5; ++i) place({-1.6f, 0.9f, (i - 2) * 1.8f + 0.9f});
    return places;
}

SceneObject& BuildCup(SceneObject& root, Vec3 at) {
    SceneObject& cup = root.CreateChild("cup", at);
    MeshBuilder silverware;
    silverware.Tint(palette::kGold);
    // The profile lists radius and height from the foot upwards, so the cup's origin is at the
    // bottom of its base and callers place it by its foot. The last point returns to the axis at
    // 0.6, below the lip at 0.64, which leaves a shallow hollow on top.
    silverware.Lathe({{0, 0},
                      {0.16f, 0},
                      {0.16f, 0.06f},
                      {0.07f, 0.1f},
                      {0.05f, 0.3f},
                      {0.09f, 0.36f},
                      {0.2f, 0.48f},
                      {0.22f, 0.62f},
                      {0.2f, 0.64f},
                      {0, 0.6f}},
                     20);
    for (float side : {-1.0f, 1.0f}) {
        silverware.Tube({side * 0.2f, 0.6f, 0}, {side * 0.32f, 0.5f, 0}, 0.025f, 0.025f, 6);
        silverware.Tube({side * 0.32f, 0.5f, 0}, {side * 0.2f, 0.4f, 0}, 0.025f, 0.025f, 6);
    }
    MaterialPtr gold = Material::Lit();
    gold->gloss = 0.9f;
    AddMesh(cup, silverware.Build(), gold).castsShadows = true;
    return cup;
}

// The cup comes in turning, and once the picture is covered it rises on out of sight while the
// diamond closes.
void FlyCup(SceneObject& transition, float phase) {
    // The pose is copied from the rig at each call, so the local offsets below stay ahead of the
    // camera even while it moves. With no rig the transition keeps its last place.
    if (const TRWCamera* rig = CameraManager::Instance().currentCamera.Get()) {
        transition.SetPosition(rig->Position());
        transition.SetRotation(rig->Object().Rotation());
    }
    // The two halves of the flight get their own 0 to 1 progress. At phase 0.25, coming is 0.5 and
    // going is 0; at phase 0.75, coming stays at 1 and going is 0.5.
    const float coming = Clamp01(phase / kCoveredAt);
    const float going = Clamp01((phase - kCoveredAt) / (1 - kCoveredAt));
    if (SceneObject* cup = transition.FindChild("cup")) {
        // OutQuad brings the cup in fast and slows it near the camera: at phase 0.25 the eased
        // value is 0.75, and the cup is already 3.75 ahead.
        const float ahead = Lerp(kCupFarthest, kCupNearest, Eased(Ease::OutQuad, coming));
        // The height stays at -0.3 until the picture is covered, then climbs to 1.1 by the end.
        cup->SetLocalPosition({0, -kCupDrop + kCupRiseAfter * Eased(Ease::InSine, going), ahead});
        cup->SetLocalRotation(AngleAxis(360 * kCupTurns * phase, kUp));
    }
    if (SceneObject* diamond = transition.FindChild("Diamond")) {
        // Both branches give 1 at the halfway point, so the diamond does not jump when it turns
        // from opening to closing.
        const float open =
            phase < kCoveredAt ? Eased(Ease::InSine, coming) : 1 - Eased(Ease::InSine, going);
        diamond->SetLocalScale(Vec3(open, open, 1));
    }
}

const AnimatorController& CupTransitionController() {
    // The controller is built on the first call and shared by later ones, so its cues are added
    // once.
    static const AnimatorController& controller = []() -> AnimatorController& {
        static AnimatorController c("CupTransition");
        c.State("Fly")
            .Lasts(kFlightSeconds)
            .Animate(FlyCup)
            .Cue(0.01f, "OnStartCupTransition")
            .Cue(kFlightSeconds * kCoveredAt, "OnCupFillScreen")
            .Cue(kFlightSeconds, "OnCupTransitionEnd");
        return c;
    }();
    return controller;
}

}  // namespace

CupTransition& BuildCupTransition(InGameState_Script& inGame) {
    SceneObject& holder = SceneObject::Create("CupTransitionHolder");
    SceneObject& object = holder.CreateChild("CupTransition");
    CupTransition& transition = object.Add<CupTransition>();
    if (const TRWCamera* normal = CameraManager::Instance().cameraNormal.Get()) {
        transition.camera = &normal->Object();
    }
    transition.transitionAudio = ClipOf(Sound::Wipe);
    transition.EventFillScreen.Subscribe(&inGame, &InGameState_Script::OnTransitionCupFill);

    SceneObject& diamond = object.CreateChild("Diamond", {0, 0, kDiamondAhead});
    diamond.SetLocalRotation(AngleAxis(45, kForward));
    MeshBuilder cover;
    const float half = kDiamondSize / 2;
    cover.Tint(palette::kPanel).Box(kZero, {kDiamondSize, kDiamondSize, 0.01f});
    // The gold edges lie slightly nearer the camera than the panel, so they are not hidden in its
    // plane.
    cover.Tint(palette::kGold).Box({0, half, -0.01f}, {kDiamondSize, 0.06f, 0.01f});
    cover.Tint(palette::kGold).Box({0, -half, -0.01f}, {kDiamondSize, 0.06f, 0.01f});
    cover.Tint(palette::kGold).Box({half, 0, -0.01f}, {0.06f, kDiamondSize, 0.01f});
    cover.Tint(palette::kGold).Box({-half, 0, -0.01f}, {0.06f, kDiamondSize, 0.01f});
    MaterialPtr flat = Material::Unlit(kWhite, nullptr, Blend::Alpha);
    flat->order = 100;
    AddMesh(diamond, cover.Build(), flat);
    // Flat at the start, so that the diamond does not show before the first call of FlyCup.
    diamond.SetLocalScale(Vec3(0, 0, 1));
    // BuildCup turns shadows on for the trophy scene; here the cup flies before the camera and
    // would cast one on the pitch.
    BuildCup(object, {0, 0, kCupFarthest}).Get<MeshRenderer>()->castsShadows = false;

    Animator& flight = object.Add<Animator>(CupTransitionController());
    // The names must match the cues in CupTransitionController letter for letter, since the
    // strings are the sole link between them.
    flight.Listen("OnStartCupTransition", transition, &CupTransition::OnStartCupTransition);
    flight.Listen("OnCupFillScreen", transition, &CupTransition::OnCupFillScreen);
    flight.Listen("OnCupTransitionEnd", transition, &CupTransition::OnCupTransitionEnd);
    // Switched off last, once the listeners are connected. The holder has to be activated for the
    // flight to be seen.
    holder.SetActive(false);
    return transition;
}

CelebrationManager& BuildGoalCelebration() {
    SceneObject& object = SceneObject::Create("CelebrationManager");
    CelebrationManager& manager = object.Add<CelebrationManager>();

    SceneObject& overlay = widgets::Canvas("GoalCelebration", kOverlayOrder);
    ui::Image& band =
        widgets::Box(overlay, "Band", ui::Centred({0, 0}, {2400, kBannerHeight}),
                     Color(palette::kPanel.r, palette::kPanel.g, palette::kPanel.b, 0.85f));
    // The band unfolds from zero height in 0.3 s. The word is its child and waits 0.15 s, so it
    // starts to pop when the band is halfway through its time.
    band.Object().Add<TweenAnimation>([](SceneObject& target) -> Tween& {
        return TweenScale(target, kOne, 0.3f).From(Vec3(1, 0, 1));
    });
    widgets::Box(band.Object(), "Edge", ui::At(ui::kTop, {0, 0}, {2400, 8}), palette::kAccent);
    widgets::Box(band.Object(), "EdgeBelow", ui::At(ui::kBottom, {0, 0}, {2400, 8}),
                 palette::kAccent);
    ui::Text& word = widgets::Heading(
        band.Object(), "Goal", ui::Centred({0, 0}, {1200, kBannerHeight}), "GOAL!", kWordSize);
    word.color = palette::kAccent;
    Pop(word.Object(), 0.15f);

    SceneObject& confetti = overlay.CreateChild("Confetti");
    BuildConfetti(confetti.CreateChild("Paper", {0, 5, 0}), 260, 90, 30);
    Celebration& celebration = overlay.Add<Celebration>();
    celebration.confetti = &confetti;
    // Band, word and paper hang below this one object, so activating it starts them together.
    overlay.SetActive(false);
    manager.celebration1 = &celebration;
    return manager;
}

void BuildTrophyScene() {
    Stadium& stadium = BuildCelebrationStadium();
    SceneObject& root = stadium.Object();
    SceneObject& director = SceneObject::Create("CelebrationSceneManager");
    AddPlayerManager();
    AddTeamLoader(director);
    CelebrationSceneManager& manager = director.Add<CelebrationSceneManager>();
    manager.stadium = &stadium;
    // Opened on its own, with no competition won, the cup goes to a stand-in side.
    if (Communicator::currentCompetition.namePlayerTeam.empty()) {
        manager.forceTeam = true;
        manager.teamWinner = kStandInWinners;
    }
    manager.positionsPlayersOnStand = BuildPodium(root);
    manager.playerAnimatorController = &LoadAnimatorController(kTrophyAnimator);
    // It turns on a plinth at the captain's left hand until he takes it, and glints as he does.
    MeshBuilder plinth;
    plinth.Tint(kWhite).Box({0, 0.45f, 0}, {0.4f, 0.9f, 0.4f});
    SceneObject& stand = root.CreateChild("Plinth", kPlinth);
    AddMesh(stand, plinth.Build(), Material::Lit(kWhite));
    SceneObject& turntable = stand.CreateChild("Turntable", {0, 0.9f, 0});
    turntable.Add<rotatetrophy>();
    // The cup is a child of the turntable, so it turns with it, and the glint, as a child of the
    // cup, goes where the cup goes.
    SceneObject& cup = BuildCup(turntable, kZero);
    SceneObject& glint = cup.CreateChild("Glint", {0, 0.4f, 0});
    BuildGlint(glint);
    // The glint goes into the list first, ahead of the two curtains added below.
    manager.confetti.emplace_back(&glint);

    for (float side : {-1.0f, 1.0f}) {
        SceneObject& effect = root.CreateChild("Confetti", {0, 14, side * 5});
        BuildConfetti(effect, 400, 120, 20);
        // The paper is thrown upwards from 14 up, and its gravity then brings it down.
        effect.SetForward(kUp);
        effect.SetActive(false);
        manager.confetti.emplace_back(&effect);
    }

    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({11, 2.4f, 0});
    eye.LookAt({0, 1.5f, 0});
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 45;
    camera.nearPlane = 0.1f;
    eye.Add<AudioSource>();

    SceneObject& canvas = widgets::Canvas("Congratulations", kOverlayOrder);
    SceneObject& message = canvas.CreateChild("Message");
    widgets::Panel(message, "Card", ui::TopBand(40, 150, 260));
    widgets::Heading(message, "Champions", ui::TopBand(50, 90), "CHAMPIONS!", 90).color =
        palette::kGold;
    widgets::Label(message, "Line", ui::TopBand(135, 40), "The trophy is yours", 30);
    message.SetActive(false);
    manager.canvasCongratulations = &message;
    // The fade hangs on the canvas and not on the message, so it can show while the message is
    // inactive.
    manager.fadeImage = &widgets::Cover(canvas, "Fade", 0);
    manager.sceneLoader = &director.Add<ui::SceneLoader>("MainMenu");
    TrophyTimeline& timeline = director.Add<TrophyTimeline>();
    timeline.manager = &manager;
    timeline.cinematic = &director.Add<CinematicManager>();
}

}  // namespace game
