/*
 * Builds in code the props that several scenes share: a complete goal, the ball's look, and small
 * templates for mud, shadow and running dust. BuildGoalFrame is the main path: it makes the frame,
 * then hangs the visible net, the solid panels and the net's sounds on one "Net" object.
 * Everything about the net follows one side profile, so the woven sheet, the side nets and the
 * colliders agree on where it lies. What the eye sees and what the ball hits are separate objects
 * throughout. All goal positions are in the space of the end passed in, so a caller can turn the
 * finished end round to make the opposite goal.
 */
#include "scenes/match_props.h"

#include "engine/audio/audio.h"
#include "engine/physics/cloth.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "match/pitch_triggers.h"
#include "players/animator_behaviours.h"
#include "players/character_base.h"
#include "presentation/goal_net.h"
#include "presentation/props.h"
#include "scenes/sounds.h"
#include "scenes/stadium_art.h"

namespace game {
namespace {

// The goal, in the space of its end: the line at z = 60, inner edges of the posts at x = +-4 and
// of the bar at y = 3.
constexpr float kGoalLine = 60;
constexpr float kHalfMouth = 4;
constexpr float kBarHeight = 3;
constexpr float kPostRadius = 0.06f;
// The net's profile from the side: from the bar back over the roof, then down to the pegs.
constexpr Vec2 kBar{kGoalLine, kBarHeight};  // (z, y)
// As in kBar, x holds the depth and y the height, so code that builds a Vec3 from these points
// must swap them.
constexpr Vec2 kRoofBack{61.8f, 2.5f};
constexpr Vec2 kPegs{62.6f, 0};
constexpr float kMesh = 0.14f;  // metres a square of the weave
// Cells come out nearly square: 8 m over 24 columns is 0.33 m, and about 4.49 m of profile over 12
// rows is 0.37 m.
constexpr int kNetColumns = 24;
constexpr int kNetRows = 12;
constexpr float kDeadSlab = 62.2f;

// Posts throw the ball back, the net nearly swallows it, and the slab behind a goal gives no
// bounce at all.
constexpr Surface kPostSurface{.bounce = 0.6f, .slide = 0.9f};
constexpr Surface kNetSurface{.bounce = 0.08f, .slide = 0.3f};
constexpr Surface kDeadSurface{.bounce = 0, .slide = 0.1f};

// Used for drawing only. The ball's collider is made elsewhere and needs the same radius, or the
// ball will seem to float or sink.
constexpr float kBallRadius = 0.19f;

// A point on the profile, from the bar (0) to the pegs (1), in equal lengths.
Vec2 AlongProfile(float t) {
    // The roof is about 1.87 m long and the back 2.62 m. For t = 0.25 the point is 1.12 m along,
    // still on the roof and 0.60 of the way over it, which gives z = 61.08 and y = 2.70.
    const float roof = glm::length(kRoofBack - kBar), back = glm::length(kPegs - kRoofBack);
    const float at = t * (roof + back);
    return at < roof ? Lerp(kBar, kRoofBack, at / roof)
                     : Lerp(kRoofBack, kPegs, (at - roof) / back);
}

float ProfileLength() { return glm::length(kRoofBack - kBar) + glm::length(kPegs - kRoofBack); }

// How far back the net reaches at a height.
float DepthAt(float y) {
    // The slope changes at the roof's back bar, so each stretch has its own blend. Height 1.25 is
    // halfway up the back and gives 62.2; height 2.75 is halfway up the roof and gives 60.9.
    return y <= kRoofBack.y
               ? Lerp(kPegs.x, kRoofBack.x, y / kRoofBack.y)
               : Lerp(kRoofBack.x, kBar.x, (y - kRoofBack.y) / (kBarHeight - kRoofBack.y));
}

MaterialPtr NetMaterial() {
    MaterialPtr net = Material::Unlit(Color(1, 1, 1, 0.95f), NetWeave(), Blend::Alpha);
    // The net is a single sheet seen both from the pitch and from behind the goal.
    net->doubleSided = true;
    return net;
}

// Roof and back in one sheet that swings; pinned to the bar, the pegs, the roof's back bar and
// the side edges.
void WeaveBackNet(SceneObject& net, const MaterialPtr& material) {
    MeshData data;
    std::vector<Vec3> rest;
    std::vector<bool> pinned;
    // The row nearest the fold between roof and back: 1.87 / 4.49 * 12 = 4.99, so row 5. Pinning
    // it keeps the fold in shape while the sheet swings on either side.
    const int roofRow = int(std::round(glm::length(kRoofBack - kBar) / ProfileLength() * kNetRows));
    for (int row = 0; row <= kNetRows; ++row) {
        const Vec2 side = AlongProfile(float(row) / kNetRows);
        for (int column = 0; column <= kNetColumns; ++column) {
            const float x = Lerp(-kHalfMouth, kHalfMouth, float(column) / kNetColumns);
            const Vec3 point{x, side.y, side.x};
            // Rest points and mesh vertices are pushed in step, so one index means the same point
            // in the cloth and in the mesh. Keep it so, since both use the same triangles.
            rest.push_back(point);
            pinned.push_back(row == 0 || row == kNetRows || row == roofRow || column == 0 ||
                             column == kNetColumns);
            Vertex vertex;
            vertex.position = point;
            vertex.normal = kForward;
            // Texture coordinates count squares of the weave, about 57 across and 32 down. Rows
            // are equally spaced along the profile, so the squares keep their size over the fold.
            vertex.uv =
                Vec2((x + kHalfMouth) / kMesh, float(row) / kNetRows * ProfileLength() / kMesh);
            data.vertices.push_back(vertex);
        }
    }
    // Each row holds one point more than there are columns, so row 1 starts at index 25.
    const auto at = [](int row, int column) { return uint32_t(row * (kNetColumns + 1) + column); };
    for (int row = 0; row < kNetRows; ++row) {
        for (int column = 0; column < kNetColumns; ++column) {
            const uint32_t a = at(row, column), b = at(row + 1, column),
                           c = at(row + 1, column + 1), d = at(row, column + 1);
            data.indices.insert(data.indices.end(), {a, b, c, a, c, d});
        }
    }
    Cloth& cloth = net.Add<Cloth>();
    // This must come before the mesh is made, because that moves `data` away and its indices with
    // it.
    cloth.Weave(rest, data.indices, pinned);
    cloth.springiness = 40;
    cloth.damping = 4;
    ClothMesh& shown = net.Add<ClothMesh>();
    shown.cloth = &cloth;
    shown.mesh = Mesh::From(std::move(data));
    MeshRenderer& renderer = AddMesh(net, shown.mesh, material);
    // The cloth bulges past the rest shape.
    renderer.localBounds = Bounds{{-kHalfMouth - 0.5f, -0.2f, kGoalLine - 0.5f},
                                  {kHalfMouth + 0.5f, kBarHeight + 0.5f, kPegs.x + 1.5f}};
}

// The two sides stay still: the ball rarely reaches them hard.
void HangSideNets(SceneObject& net, const MaterialPtr& material) {
    MeshBuilder sides;
    for (float x : {-kHalfMouth, kHalfMouth}) {
        sides.UvRect({0, 0}, {(kPegs.x - kGoalLine) / kMesh, kBarHeight / kMesh});
        // u runs from the goal line back to the net and v from the ground up. At the top the depth
        // shrinks to the goal line itself, so the sheet closes to a point at the bar.
        sides.Surface(8, 8, [x](float u, float v) {
            const float y = v * kBarHeight;
            return Vec3(x, y, Lerp(kGoalLine, DepthAt(y), u));
        });
    }
    SceneObject& object = net.CreateChild("SideNets");
    AddMesh(object, sides.Build(), material);
}

// A solid panel from a to b (in the goal's side view) across the whole mouth.
void AddPanel(SceneObject& net, const char* name, Vec2 from, Vec2 to, Surface surface) {
    const Vec2 middle = (from + to) / 2.0f;
    SceneObject& panel = net.CreateChild(name, {0, middle.y, middle.x});
    // The box's long side is its local z, so turning forward along the slope lays the panel from
    // one point to the other.
    panel.SetForward(Vec3(0, to.y - from.y, to.x - from.x));
    BoxCollider& box =
        panel.Add<BoxCollider>(Vec3(2 * kHalfMouth + 0.2f, 0.1f, glm::length(to - from)));
    box.surface = surface;
    // Only the ball should be held by the net; players can pass through.
    box.stopsCharacters = false;
}

void BuildNetColliders(SceneObject& net) {
    // The panels sit slightly outside the drawn net, leaving the cloth room in front of them.
    AddPanel(net, "Roof", kBar + Vec2(0, 0.1f), kRoofBack + Vec2(0.05f, 0.05f), kNetSurface);
    AddPanel(net, "Back", kRoofBack + Vec2(0.05f, 0.05f), kPegs + Vec2(0.05f, 0), kNetSurface);
    for (float x : {-kHalfMouth - 0.1f, kHalfMouth + 0.1f}) {
        // A plain box as deep as the pegs, so above the ground it reaches further back than the
        // sloping side net.
        SceneObject& side = net.CreateChild("Side", {x, kBarHeight / 2, (kGoalLine + kPegs.x) / 2});
        BoxCollider& box = side.Add<BoxCollider>(Vec3(0.1f, kBarHeight, kPegs.x - kGoalLine));
        box.surface = kNetSurface;
        box.stopsCharacters = false;
    }
}

void BuildFrame(SceneObject& end) {
    SceneObject& frame = end.CreateChild("Frame", {0, 0, kGoalLine});
    AudioSource& ring = frame.Add<AudioSource>();
    // A hard hit shakes how the frame looks, and only that: the ball meets the posts where they
    // stand, so that the shake's random swing never decides where it goes next.
    SceneObject& look = frame.CreateChild("Look");
    const std::vector<AudioClip> clips = ClipsOf(Sound::Post);

    MeshBuilder white;
    // Centre lines lie one radius outside the mouth, at 4.06 and 3.06, which leaves the opening
    // exactly 8 by 3 m.
    const float post = kHalfMouth + kPostRadius;
    const float bar = kBarHeight + kPostRadius;
    white.Tint(kWhite);
    for (float x : {-post, post})
        white.Capsule({x, 0, 0}, {x, bar, 0}, kPostRadius, kPostRadius, 10);
    white.Capsule({-post, bar, 0}, {post, bar, 0}, kPostRadius, kPostRadius, 10);
    MaterialPtr paint = Material::Lit(kWhite);
    paint->gloss = 0.5f;
    AddMesh(look, white.Build(), paint).castsShadows = true;

    // The stanchions that hold the net up behind the goal.
    MeshBuilder steel;
    steel.Tint(Rgb(0x8a9099));
    for (float x : {-post, post}) {
        // The frame already stands on the goal line, so depths from the profile have it subtracted
        // here.
        steel.Tube({x, bar, 0}, {x, kRoofBack.y, kRoofBack.x - kGoalLine}, 0.025f, 0.025f, 5);
        steel.Tube({x, kRoofBack.y, kRoofBack.x - kGoalLine}, {x, 0, kPegs.x - kGoalLine}, 0.025f,
                   0.025f, 5);
    }
    steel.Tube({-post, kRoofBack.y, kRoofBack.x - kGoalLine},
               {post, kRoofBack.y, kRoofBack.x - kGoalLine}, 0.025f, 0.025f, 5);
    // Drawn only, with no collider, and under "Look" so that the stanchions shake along with the
    // posts.
    SceneObject& stanchions = look.CreateChild("Stanchions");
    AddMesh(stanchions, steel.Build(), Material::Lit());

    // Colliders go on the frame, not on "Look". All three parts share one audio source and one
    // look, so a hit on any of them sounds from the same place and shakes the whole goal.
    const auto addPart = [&](const char* name, Vec3 at, float length, Axis axis) {
        SceneObject& part = frame.CreateChild(name, at);
        CapsuleCollider& solid = part.Add<CapsuleCollider>(kPostRadius, length, kZero, axis);
        solid.surface = kPostSurface;
        MaterialSound& sound = part.Add<MaterialSound>();
        sound.clip = clips;
        sound.source = &ring;
        sound.frameGoal = &look;
    };
    addPart("PostLeft", {-post, bar / 2, 0}, bar + kPostRadius, Axis::Y);
    addPart("PostRight", {post, bar / 2, 0}, bar + kPostRadius, Axis::Y);
    addPart("Bar", {0, bar, 0}, 2 * post, Axis::X);
}

// The painting is deferred and may run after this function returns, so the lambda captures
// nothing.
TexturePtr BallPanels() {
    return Texture::Deferred(
        [] {
            Image image(256, 128, kWhite);
            Painter painter(image);
            const Color navy = Rgb(0x15203f), lime = Rgb(0xb8f23c);
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 6; ++column) {
                    // Odd rows shift by half a column, about 21 pixels, to stagger the stars.
                    // Every third star along a row is lime.
                    const Vec2 centre((column + 0.5f * (row % 2)) * 256 / 6.0f, 22 + row * 42);
                    painter.Fill(Shape::Star(centre, 15, 11, 5), (row + column) % 3 ? navy : lime);
                }
            }
            return image;
        },
        {Wrap::Repeat, Filter::Trilinear});
}

}  // namespace

// The returned component belongs to the "Net" object and lives as long as it does.
NetCloth& BuildGoalFrame(SceneObject& end) {
    BuildFrame(end);
    SceneObject& net = end.CreateChild("Net");
    const MaterialPtr material = NetMaterial();
    WeaveBackNet(net, material);
    HangSideNets(net, material);
    BuildNetColliders(net);
    // The source must be added before NetSound, which is given it on the next line.
    net.Add<AudioSource>(ClipOf(Sound::Net));
    net.Add<NetSound>().audioSource = net.Get<AudioSource>();

    SceneObject& slab = net.CreateChild("ColliderWhenGoal", {0, kBarHeight / 2, kDeadSlab});
    slab.Add<BoxCollider>(Vec3(2 * kHalfMouth, kBarHeight, 0.2f)).surface = kDeadSurface;
    // Starts switched off, as it stands inside the goal; NetCloth holds the pointer to it.
    slab.SetActive(false);

    NetCloth& cloth = net.Add<NetCloth>();
    cloth.colliderWhenGoal = &slab;
    // Where no loader announces the ball, as on a practice ground, the net finds it itself.
    net.Add<GoalMark>();
    return cloth;
}

BallLook DressBall(SceneObject& ball) {
    SceneObject& visual = ball.CreateChild("Visual");
    MeshBuilder sphere;
    sphere.Sphere(kZero, kBallRadius, 16);
    MaterialPtr leather = Material::Lit(kWhite, BallPanels());
    leather->gloss = 0.4f;
    AddMesh(visual, sphere.Build(), leather).castsShadows = true;

    TrailRenderer& trail = ball.CreateChild("Trail").Add<TrailRenderer>();
    trail.seconds = 0.25f;
    // The trail narrows and fades to nothing along its length, so it has no hard end.
    trail.width = {{0, 0.16f}, {1, 0}};
    trail.color = {{0, Color(1, 1, 1, 0.45f)}, {1, Color(1, 1, 1, 0)}};
    trail.material = Material::Unlit(kWhite, nullptr, Blend::Alpha);

    BlobShadow& shadow = ball.Add<BlobShadow>();
    shadow.radius = 0.3f;
    shadow.opacity = 0.55f;
    return {visual, trail};
}

void BuildMudMark(SceneObject& root) {
    root.name = kMudMark;
    ParticleSystem::Settings clods;
    clods.burst = 14;
    clods.lifetime = {0.5f, 0.9f};
    clods.size = {0.05f, 0.12f};
    clods.speed = {1.5f, 3};
    clods.spread = 40;
    clods.gravity = {0, -9.81f, 0};
    clods.colors = {Rgb(0x5a3f28), Rgb(0x3f7a2f), Rgb(0x6b4e30)};
    // The whole burst of 14 clods comes as soon as the object is enabled, with no call to play it.
    clods.playsOnEnable = true;
    root.Add<ParticleSystem>(clods);
    root.Add<ParticleSystemEnds>();
}

void BuildFakeShadow(SceneObject& root) {
    root.name = kFakeShadow;
    root.Add<BlobShadow>();
    root.Add<Sombra_Script>();
}

void BuildRunDust(SceneObject& root) {
    // At 30 a second for 0.3 s this gives about nine puffs. playsOnEnable is left unset, so
    // whoever owns the dust starts it.
    ParticleSystem::Settings dust;
    dust.duration = 0.3f;
    dust.rate = 30;
    dust.lifetime = {0.4f, 0.7f};
    dust.size = {0.15f, 0.35f};
    dust.speed = {0.6f, 1.4f};
    dust.spread = 35;
    dust.drag = 2;
    dust.colors = {Color(0.55f, 0.6f, 0.42f, 0.5f), Color(0.62f, 0.58f, 0.45f, 0.45f)};
    dust.sizeOverLife = {{0, 0.6f}, {1, 1.4f}};
    root.Add<ParticleSystem>(dust);
}

}  // namespace game
