#include "scenes/figures.h"

#include <array>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/physics/cloth.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundations/player_manager.h"
#include "players/animators.h"
#include "players/player_graph.h"
#include "presentation/goal_net.h"
#include "scenes/match_props.h"
#include "scenes/photo_booth.h"
#include "scenes/sounds.h"
#include "team/keeper_graph.h"

namespace game {
namespace {

// What the kit shader paints a vertex with is told by the red of its colour; the green darkens it.
enum class Paint { Skin, Hair, Shirt, Shorts, Socks, Boots, EyeWhite, Dark, Lips, Trim };
constexpr float kPaintSteps = 16;

// How hard a pass is struck (m/s), and the share of that which goes upward, by its length (m).
// A ground pass keeps a small hop, so that the flight prediction sees where it will roll.
constexpr std::array kGroundPassLengths{2.0f, 5.0f, 10.0f, 15.0f, 20.0f, 25.0f, 30.0f};
constexpr std::array kGroundPassSpeeds{6.0f, 8.0f, 12.5f, 17.0f, 21.5f, 26.0f, 30.0f};
constexpr std::array kGroundPassRise{0.4f, 0.3f, 0.19f, 0.14f, 0.11f, 0.09f, 0.08f};
constexpr std::array kLoftedPassLengths{5.0f, 10.0f, 20.0f, 30.0f, 45.0f, 60.0f, 80.0f, 120.0f};
constexpr std::array kLoftedPassSpeeds{5.7f, 8.7f, 14.1f, 18.2f, 23.8f, 27.7f, 32.4f, 40.6f};
constexpr std::array kLoftedPassRise{0.8f, 0.7f, 0.55f, 0.5f, 0.45f, 0.45f, 0.45f, 0.45f};

template <size_t N>
Curve PassCurve(const std::array<float, N>& lengths, const std::array<float, N>& values) {
    Curve curve;
    for (size_t i = 0; i < N; ++i) curve.keys.push_back({lengths[i], values[i]});
    return curve;
}

Color PaintOf(Paint paint, float shade = 1) {
    return Color((static_cast<int>(paint) + 0.25f) / kPaintSteps, shade, 0, 1);
}

// The shirt's texture: the torso below, the sleeves in the strip at the top.
constexpr Vec2 kTorsoUvMin{0, 0}, kTorsoUvMax{1, 0.75f};
constexpr Vec2 kSleeveUvMin{0, 0.8f}, kSleeveUvMax{1, 1};

// A build, from the twelve bodies.
struct Build {
    float stature;  // of the height
    float girth;    // of the waist and belly
    float shoulders;
    float limbs;  // thickness of arms and legs
};
constexpr float kSmall = 0.94f, kTall = 1.06f;
constexpr Build kFat{1, 1.28f, 1.04f, 1.12f};
constexpr Build kFit{1, 0.96f, 1.04f, 1.0f};
constexpr Build kSlim{1, 0.84f, 0.92f, 0.86f};
constexpr Build kStrong{1, 1.06f, 1.16f, 1.2f};
constexpr Build kAverage{1, 1, 1, 1};

struct BodyTemplate {
    const char* name;
    float stature;
    Build build;
};
// In the order of the manager's table.
constexpr std::array<BodyTemplate, 12> kBodies{{
    {"Default", 1, kAverage},
    {"Default_Fat", 1, kFat},
    {"Default_Slim", 1, kSlim},
    {"Default_Strong", 1, kStrong},
    {"Small_Fat", kSmall, kFat},
    {"Small_Fit", kSmall, kFit},
    {"Small_Slim", kSmall, kSlim},
    {"Small_Strong", kSmall, kStrong},
    {"Tall_Fat", kTall, kFat},
    {"Tall_Fit", kTall, kFit},
    {"Tall_Slim", kTall, kSlim},
    {"Tall_Strong", kTall, kStrong},
}};
constexpr const char* kBodyFolder = "Assets/_Game/Prefabs/Players/";
constexpr const char* kHairFolder = "Assets/_Game/Prefabs/Hairs/";
constexpr const char* kBeardAddress = "Assets/_Game/Prefabs/Beards/Beard";
constexpr const char* kPlainKitAddress = "Assets/_Game/Resources_moved/EquipationA.psd";

// The head is large, as it is on a phone's screen: hair sits this far above the head bone.
// A figure is modelled in full for close-ups, and with half the sides round each limb for the
// distance, where the full one would be under a pixel a facet. Heights are of his bounding box,
// which is half as tall again as he is: the normal camera shows him a tenth of the screen high.
constexpr int kFullDetail = 1, kDistantDetail = 2;
constexpr int kFewestSides = 5;
constexpr float kDetailedFromPixels = 320;
// What a figure wears on his head or hands measures a fraction of his box.
constexpr float kWornDetailedFromPixels = kDetailedFromPixels / 8;

int SidesAt(int full, int detail) { return std::max(full / detail, kFewestSides); }

constexpr float kHeadRadius = 0.165f;
constexpr float kHeadCentreAbove = 0.17f;  // of the head bone
constexpr float kHeadTopAbove = 0.34f;     // where the hair is put
constexpr float kHeadTopEndScale = 0.01f;  // headers measure in hundredths of this bone

// Skeleton

using Bones = std::vector<SceneObject*>;

Bones BuildSkeleton(SceneObject& root, float stature) {
    const Skeleton& skeleton = FigureClips().skeleton;
    Bones bones;
    for (const Skeleton::Bone& bone : skeleton.bones) {
        SceneObject& parent = bone.parent < 0 ? root : *bones[bone.parent];
        SceneObject& made = parent.CreateChild(bone.name, bone.offset * stature);
        made.SetLocalRotation(bone.rest);
        bones.push_back(&made);
    }
    SceneObject& head = *bones[skeleton.IndexOf("Head")];
    SceneObject& top = head.CreateChild("HeadTop_End", kUp * kHeadTopAbove * stature);
    top.SetLocalScale(kOne * kHeadTopEndScale);
    return bones;
}

// Models a figure around its skeleton, in the space of the object that draws it.
class Modeller {
public:
    // A detail of 1 is the full figure; 2 goes round every limb in half the sides.
    Modeller(const SceneObject& space, const Bones& bones, int detail)
        : space(space), bones(bones), detail(detail) {}

    int Sides(int full) const { return SidesAt(full, detail); }

    int Bone(std::string_view name) const { return FigureClips().skeleton.IndexOf(name); }
    Vec3 At(std::string_view name) const {
        return space.ToLocalPoint(bones[Bone(name)]->Position());
    }
    MeshBuilder& On(std::string_view name, Paint paint, float shade = 1) {
        return mesh.Skin(BoneWeights::One(Bone(name))).Tint(PaintOf(paint, shade));
    }

    MeshBuilder mesh;

private:
    const SceneObject& space;
    const Bones& bones;
    int detail;
};

using Ring = MeshBuilder::Ring;

void ModelTorso(Modeller& m, const Build& build) {
    const Vec3 hips = m.At("Hips"), chest = m.At("Spine1"), neck = m.At("Neck1");
    const float w = build.girth, s = build.shoulders;
    // The shirt, from the waistband to the collar, fuller at the belly of a heavy man. Heights run
    // from the hips to the neck.
    const struct {
        float height;
        Vec2 radii;
    } kRings[] = {
        {-0.04f, {0.165f * w, 0.115f * w}}, {0.18f, {0.17f * w, 0.125f * w}},
        {0.45f, {0.175f * s, 0.12f * w}},   {0.75f, {0.195f * s, 0.12f}},
        {0.92f, {0.17f * s, 0.105f}},       {1.0f, {0.075f, 0.07f}},
    };
    std::vector<Ring> rings;
    for (const auto& ring : kRings) rings.push_back({Lerp(hips, neck, ring.height), ring.radii});
    const size_t first = m.mesh.VertexCount();
    m.mesh.UvRect(kTorsoUvMin, kTorsoUvMax);
    m.On("Spine", Paint::Shirt).Loft(rings, m.Sides(16));
    // The waist goes with the hips, and the chest bends the shirt gradually above it.
    constexpr float kWaist = 0.1f, kChestBend = 0.6f;
    m.mesh.Adjust(first, [&](Vertex& vertex) {
        const float along = InverseLerp(hips.y, neck.y, vertex.position.y);
        const float share = Clamp01((along - kWaist) / kChestBend);
        vertex.skin = along < kWaist ? BoneWeights::One(m.Bone("Hips"))
                                     : BoneWeights::Two(m.Bone("Spine"), m.Bone("Spine1"), share);
    });
    m.mesh.UvRect({0, 0}, {1, 1});
    m.On("Spine1", Paint::Trim)
        .Tube(Lerp(chest, neck, 0.93f), neck + kUp * 0.02f, 0.08f, 0.065f, m.Sides(12));

    // Shorts.
    m.On("Hips", Paint::Shorts)
        .Ellipsoid(hips + Vec3(0, -0.05f, -0.005f), Vec3(0.175f * w, 0.12f, 0.125f * w),
                   m.Sides(14));
    for (const std::string side : {"Left", "Right"}) {
        const Vec3 top = m.At(side + "UpLeg"), knee = m.At(side + "Leg");
        m.On(side + "UpLeg", Paint::Shorts)
            .Tube(top + kUp * 0.02f, Lerp(top, knee, 0.5f), 0.105f * build.limbs,
                  0.095f * build.limbs, m.Sides(12));
    }
}

// A tracksuit covers what a kit leaves bare.
enum class Dressing { Kit, Tracksuit };

void ModelLegs(Modeller& m, const Build& build, Dressing dressing) {
    const Paint thigh = dressing == Dressing::Kit ? Paint::Skin : Paint::Shorts;
    const Paint shin = dressing == Dressing::Kit ? Paint::Socks : Paint::Shorts;
    const float l = build.limbs;
    for (const char* side : {"Left", "Right"}) {
        const std::string s(side);
        const Vec3 hip = m.At(s + "UpLeg"), knee = m.At(s + "Leg"), ankle = m.At(s + "Foot");
        m.On(s + "UpLeg", thigh)
            .Capsule(Lerp(hip, knee, 0.45f), knee, 0.085f * l, 0.065f * l, m.Sides(10));
        // Socks over the shin pads, up to just under the knee.
        m.On(s + "Leg", thigh).Sphere(knee, 0.066f * l, m.Sides(10));
        m.On(s + "Leg", shin)
            .Capsule(Lerp(knee, ankle, 0.12f), ankle, 0.07f * l, 0.048f, m.Sides(10));
        m.On(s + "Leg", shin, 0.8f)
            .Tube(Lerp(knee, ankle, 0.1f), Lerp(knee, ankle, 0.18f), 0.074f * l, 0.072f * l,
                  m.Sides(10));
        // Boots reach forward of the ankle.
        m.On(s + "Foot", Paint::Boots)
            .Ellipsoid(ankle + Vec3(0, -0.035f, 0.06f), Vec3(0.055f, 0.05f, 0.13f), m.Sides(10));
        m.On(s + "Foot", Paint::Trim)
            .Box(ankle + Vec3(0, -0.075f, 0.07f), Vec3(0.1f, 0.012f, 0.23f));
    }
}

void ModelArms(Modeller& m, const Build& build, Dressing dressing) {
    const Paint bare = dressing == Dressing::Kit ? Paint::Skin : Paint::Shirt;
    const float l = build.limbs;
    for (const char* side : {"Left", "Right"}) {
        const std::string s(side);
        const Vec3 shoulder = m.At(s + "Arm"), elbow = m.At(s + "ForeArm"),
                   wrist = m.At(s + "Hand");
        // Short sleeves, then bare arms.
        m.mesh.UvRect(kSleeveUvMin, kSleeveUvMax);
        m.On(s + "Arm", Paint::Shirt)
            .Capsule(shoulder, Lerp(shoulder, elbow, 0.55f), 0.078f * l, 0.068f * l, m.Sides(12));
        m.mesh.UvRect({0, 0}, {1, 1});
        m.On(s + "Arm", Paint::Trim)
            .Tube(Lerp(shoulder, elbow, 0.5f), Lerp(shoulder, elbow, 0.58f), 0.07f * l, 0.069f * l,
                  m.Sides(12));
        m.mesh.UvRect(kSleeveUvMin, kSleeveUvMax);
        m.On(s + "Arm", bare)
            .Capsule(Lerp(shoulder, elbow, 0.5f), elbow, 0.058f * l, 0.05f * l, m.Sides(10));
        m.On(s + "ForeArm", bare).Capsule(elbow, wrist, 0.05f * l, 0.04f, m.Sides(10));
        m.mesh.UvRect({0, 0}, {1, 1});
        // A mitten of a hand with a thumb.
        const Vec3 down = Normalized(wrist - elbow);
        const float outward = s == "Left" ? -1.0f : 1.0f;
        m.On(s + "Hand", Paint::Skin)
            .Ellipsoid(wrist + down * 0.07f, Vec3(0.03f, 0.075f, 0.05f), m.Sides(10));
        m.On(s + "Hand", Paint::Skin)
            .Capsule(wrist + down * 0.03f + Vec3(-0.01f * outward, 0, 0.045f),
                     wrist + down * 0.07f + Vec3(-0.015f * outward, 0, 0.06f), 0.016f, 0.014f,
                     m.Sides(6));
    }
}

void ModelHead(Modeller& m) {
    const Vec3 neck = m.At("Neck1"), head = m.At("Head");
    m.On("Neck1", Paint::Skin).Capsule(neck, head + kUp * 0.05f, 0.058f, 0.058f, m.Sides(10));
    const Vec3 centre = head + kUp * kHeadCentreAbove;
    const float r = kHeadRadius;
    // A rounded skull with a fuller jaw.
    m.On("Head", Paint::Skin).Ellipsoid(centre, Vec3(r * 0.93f, r, r * 0.97f), m.Sides(18));
    m.On("Head", Paint::Skin)
        .Ellipsoid(centre + Vec3(0, -0.07f, 0.035f), Vec3(r * 0.78f, r * 0.62f, r * 0.8f),
                   m.Sides(14));
    // Ears.
    for (float x : {-1.0f, 1.0f}) {
        m.On("Head", Paint::Skin, 0.9f)
            .Ellipsoid(centre + Vec3(x * r * 0.93f, -0.01f, -0.01f), Vec3(0.022f, 0.042f, 0.03f),
                       m.Sides(8));
    }
    // Eyes under their brows, a nose and a mouth.
    const float front = r * 0.9f;
    for (float x : {-1.0f, 1.0f}) {
        const Vec3 eye = centre + Vec3(x * 0.058f, 0.012f, front);
        m.On("Head", Paint::EyeWhite).Ellipsoid(eye, Vec3(0.03f, 0.026f, 0.02f), m.Sides(10));
        m.On("Head", Paint::Dark)
            .Ellipsoid(eye + Vec3(0, -0.002f, 0.014f), Vec3(0.016f, 0.018f, 0.01f), m.Sides(8));
        m.On("Head", Paint::Hair, 0.7f)
            .Box(eye + Vec3(x * 0.004f, 0.042f, 0.008f), Vec3(0.06f, 0.014f, 0.02f));
    }
    m.On("Head", Paint::Skin, 0.92f)
        .Ellipsoid(centre + Vec3(0, -0.035f, r * 0.98f), Vec3(0.022f, 0.04f, 0.03f), m.Sides(8));
    // The mouth sits on the jaw, which reaches further forward than the skull.
    m.On("Head", Paint::Lips)
        .Ellipsoid(centre + Vec3(0, -0.088f, 0.155f), Vec3(0.042f, 0.012f, 0.014f), m.Sides(8));
}

// Every copy of a body has the same shape about its own root, so one mesh serves them all.
MeshPtr ModelBody(const SceneObject& skin, const Bones& bones, const BodyTemplate& body,
                  Dressing dressing, int detail) {
    static std::map<std::tuple<const BodyTemplate*, Dressing, int>, MeshPtr> modelled;
    MeshPtr& mesh = modelled[{&body, dressing, detail}];
    if (mesh) return mesh;
    Modeller m(skin, bones, detail);
    ModelTorso(m, body.build);
    ModelLegs(m, body.build, dressing);
    ModelArms(m, body.build, dressing);
    ModelHead(m);
    return mesh = m.mesh.Build();
}

void BuildBody(SceneObject& root, const BodyTemplate& body, Dressing dressing = Dressing::Kit) {
    const Bones bones = BuildSkeleton(root, body.stature);
    root.Add<Animator>();

    SceneObject& skin = root.CreateChild("Body");
    auto& renderer = skin.Add<SkinnedMeshRenderer>();
    renderer.mesh = ModelBody(skin, bones, body, dressing, kFullDetail);
    renderer.distantMesh = ModelBody(skin, bones, body, dressing, kDistantDetail);
    renderer.distantBelowPixels = kDetailedFromPixels;
    renderer.material = Material::Lit();
    // Whatever a clip does, he stays inside this box.
    renderer.localBounds = Bounds{{-1.4f, -0.3f, -1.4f}, {1.4f, 2.4f, 1.4f}};
    renderer.Bind(bones);
}

// Hair and beard lie on the head bone, unskinned. Their origin is the top of the head.

using HairStyle = void (*)(MeshBuilder&, int detail);

Vec3 SkullCentre() { return Vec3(0, kHeadCentreAbove - kHeadTopAbove, 0); }

// Close over the skull, leaving the face free.
void Cap(MeshBuilder& hair, float thickness, float fringe, int detail) {
    const Vec3 c = SkullCentre() + Vec3(0, 0.012f + thickness * 0.3f, -0.03f);
    hair.Ellipsoid(c,
                   Vec3(kHeadRadius * 0.96f + thickness, kHeadRadius + thickness,
                        kHeadRadius + thickness * 0.5f),
                   SidesAt(16, detail));
    if (fringe > 0) {
        hair.Ellipsoid(SkullCentre() + Vec3(0, 0.09f, 0.08f), Vec3(0.13f, 0.05f + fringe, 0.085f),
                       SidesAt(12, detail));
    }
}

void Tupe(MeshBuilder& hair, int detail) {
    Cap(hair, 0.012f, 0.01f, detail);
    hair.Ellipsoid(SkullCentre() + Vec3(0.05f, 0.125f, 0.07f), Vec3(0.11f, 0.04f, 0.08f),
                   SidesAt(10, detail));
}
void Scalp(MeshBuilder& hair, int detail) { Cap(hair, 0.003f, 0, detail); }
void Normal(MeshBuilder& hair, int detail) { Cap(hair, 0.016f, 0.012f, detail); }
void Long(MeshBuilder& hair, int detail) {
    Cap(hair, 0.02f, 0.015f, detail);
    // Down to the shoulders at the back and sides.
    hair.Ellipsoid(SkullCentre() + Vec3(0, -0.1f, -0.07f), Vec3(0.16f, 0.17f, 0.12f),
                   SidesAt(14, detail));
}
void Modern(MeshBuilder& hair, int detail) {
    Cap(hair, 0.008f, 0, detail);
    hair.Ellipsoid(SkullCentre() + Vec3(0, 0.15f, 0.05f), Vec3(0.12f, 0.07f, 0.12f),
                   SidesAt(12, detail));
}
void Crest(MeshBuilder& hair, int detail) {
    Cap(hair, 0.002f, 0, detail);
    hair.Ellipsoid(SkullCentre() + Vec3(0, 0.15f, -0.01f), Vec3(0.035f, 0.09f, 0.17f),
                   SidesAt(10, detail));
}
void Afro(MeshBuilder& hair, int detail) {
    hair.Ellipsoid(SkullCentre() + Vec3(0, 0.12f, -0.06f), Vec3(0.22f, 0.2f, 0.2f),
                   SidesAt(18, detail));
}

// Shapes that many figures wear are modelled once at each detail.
using Modelling = void (*)(MeshBuilder&, int detail);
MeshPtr Modelled(Modelling model, int detail = kFullDetail) {
    static std::map<std::pair<Modelling, int>, MeshPtr> made;
    MeshPtr& mesh = made[{model, detail}];
    if (!mesh) {
        MeshBuilder builder;
        model(builder, detail);
        mesh = builder.Build();
    }
    return mesh;
}

// Drawn in full only as close as the body is.
MeshRenderer& AddWorn(SceneObject& root, Modelling model) {
    MeshRenderer& renderer = AddMesh(root, Modelled(model), Material::Lit());
    renderer.distantMesh = Modelled(model, kDistantDetail);
    renderer.distantBelowPixels = kWornDetailedFromPixels;
    return renderer;
}

template <HairStyle style>
void HairOf(MeshBuilder& hair, int detail) {
    hair.Tint(PaintOf(Paint::Hair));
    style(hair, detail);
}

struct HairTemplate {
    const char* name;
    Modelling style;
};
constexpr std::array<HairTemplate, 7> kHairs{{
    {"Afro", HairOf<Afro>},
    {"Crest", HairOf<Crest>},
    {"Long", HairOf<Long>},
    {"Modern", HairOf<Modern>},
    {"Normal", HairOf<Normal>},
    {"Scalp", HairOf<Scalp>},
    {"Tupe", HairOf<Tupe>},
}};

void BuildHair(SceneObject& root, Modelling style) { AddWorn(root, style); }

// The beard is put a little lower than the hair: its origin is at cheek height.
void ModelBeard(MeshBuilder& beard, int detail) {
    beard.Tint(PaintOf(Paint::Hair, 0.9f));
    const Vec3 chin(0, -0.22f, 0.07f);
    beard.Ellipsoid(chin, Vec3(0.13f, 0.085f, 0.1f), SidesAt(14, detail));
    beard.Ellipsoid(chin + Vec3(0, 0.06f, 0.035f), Vec3(0.07f, 0.02f, 0.04f), SidesAt(8, detail));
}

void BuildBeard(SceneObject& root) { AddWorn(root, ModelBeard); }

// Padded keeper's gloves.
void ModelGlove(MeshBuilder& glove, int detail) {
    glove.Tint(Rgb(0xf4f4f0))
        .Ellipsoid(Vec3(0, -0.07f, 0), Vec3(0.045f, 0.09f, 0.065f), SidesAt(10, detail));
    glove.Tint(Rgb(0x1b5fd1))
        .Tube(Vec3(0, 0.0f, 0), Vec3(0, -0.035f, 0), 0.05f, 0.052f, SidesAt(10, detail));
}

void BuildGlove(SceneObject& root) { AddWorn(root, ModelGlove); }

// Plain shirts with a trim, and no number.
MaterialPtr OfficialsKit(Color shirt, Color trim, Color shorts, Color socks) {
    MaterialPtr kit = Material::WithShader("kit");
    kit->SetTexture("Texture2D_3FBA7C28", Texture::Load(kPlainKitAddress));
    kit->SetColor("Color_16C4EE0E", shirt);
    kit->SetColor("Color_F2E9B7F3", trim);
    kit->SetColor("Color_337A32A2", shorts);
    kit->SetColor("Color_FBA93126", socks);
    kit->SetInt("Boolean_6B2C52C", 0);
    kit->SetColor("Color_7B7FAE87", Rgb(0xd8a27c));
    kit->SetColor("Color_2C37EF80", Rgb(0x2a1c14));
    return kit;
}

// The colours of a figure painted by the "livery" shader, one texel for each paint.
MaterialPtr Livery(Color skin, Color hair, Color shorts, Color socks) {
    Image strip(int(kPaintSteps), 1, kLiveryTrim);
    const std::pair<Paint, Color> paints[] = {
        {Paint::Skin, skin},
        {Paint::Hair, hair},
        {Paint::Shirt, kLiveryShirt},
        {Paint::Shorts, shorts},
        {Paint::Socks, socks},
        {Paint::Boots, Rgb(0x101012)},
        {Paint::EyeWhite, Rgb(0xf5f5f0)},
        {Paint::Dark, Rgb(0x120d0d)},
        {Paint::Lips, skin * Color(0.72f, 0.45f, 0.42f, 1)},
    };
    for (const auto& [paint, colour] : paints) strip.Set(static_cast<int>(paint), 0, colour);
    MaterialPtr livery = Material::WithShader("livery");
    livery->SetMainTexture(Texture::FromImage(std::move(strip), {Wrap::Clamp, Filter::Nearest}));
    return livery;
}

// A sheet pinned along the pole, that the wind swings; `size` is its length and height.
void HangFlag(SceneObject& flag, Vec2 size, const MaterialPtr& material) {
    constexpr int kColumns = 6, kRows = 4;
    MeshData data;
    std::vector<Vec3> rest;
    std::vector<bool> pinned;
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 uv(float(column) / kColumns, 1 - float(row) / kRows);
            const Vec3 point{uv.x * size.x, (uv.y - 1) * size.y, 0};
            rest.push_back(point);
            pinned.push_back(column == 0);
            data.vertices.push_back({.position = point, .normal = -kForward, .uv = uv});
        }
    }
    const auto at = [](int row, int column) { return uint32_t(row * (kColumns + 1) + column); };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const uint32_t a = at(row, column), b = at(row + 1, column),
                           c = at(row + 1, column + 1), d = at(row, column + 1);
            data.indices.insert(data.indices.end(), {a, d, c, a, c, b});
        }
    }
    Cloth& cloth = flag.Add<Cloth>();
    cloth.Weave(rest, data.indices, pinned);
    cloth.wind = Vec3(2.5f, 0.5f, 1.5f);
    cloth.springiness = 12;
    cloth.damping = 2;
    cloth.sleepsOutOfView = true;
    ClothMesh& shown = flag.Add<ClothMesh>();
    shown.cloth = &cloth;
    shown.mesh = Mesh::From(std::move(data));
    MeshRenderer& renderer = AddMesh(flag, shown.mesh, material);
    renderer.localBounds = Bounds{{-0.5f, -size.y - 0.8f, -1}, {size.x + 0.5f, 0.8f, 1}};
    renderer.shaderTime = 0;  // the cloth swings by itself
}

void GiveHair(SceneObject& root, Modelling style) {
    SceneObject& head = *root.FindDescendant("Head");
    BuildHair(head.CreateChild("Hair", kUp * kHeadTopAbove), style);
}

void Dress(SceneObject& root, const MaterialPtr& kit) {
    for (Renderer* renderer : root.GetAllInChildren<Renderer>(true)) renderer->material = kit;
}

}  // namespace

void RegisterFigureTemplates() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    for (const BodyTemplate& body : kBodies) {
        RegisterTemplate(std::string(kBodyFolder) + body.name,
                         [&body](SceneObject& root) { BuildBody(root, body); });
    }
    for (const HairTemplate& hair : kHairs) {
        RegisterTemplate(std::string(kHairFolder) + hair.name,
                         [&hair](SceneObject& root) { BuildHair(root, hair.style); });
    }
    RegisterTemplate(kBeardAddress, BuildBeard);
}

PlayerManager& AddPlayerManager() {
    PlayerManager::furnish = FurnishPlayerManager;
    return SceneObject::Create("PlayerManager").Add<PlayerManager>();
}

void FurnishPlayerManager(PlayerManager& manager) {
    RegisterFigureTemplates();
    manager.passForce = PassCurve(kGroundPassLengths, kGroundPassSpeeds);
    manager.passHeight = PassCurve(kGroundPassLengths, kGroundPassRise);
    manager.airPassForce = PassCurve(kLoftedPassLengths, kLoftedPassSpeeds);
    manager.airPassHeight = PassCurve(kLoftedPassLengths, kLoftedPassRise);
    manager.clothShader = "kit";
    manager.glove = BuildGlove;
    manager.smokeRun = BuildRunDust;
    manager.playerAni = &LoadAnimatorController(kOutfieldAnimator);
    manager.goalkeeperAni = &LoadAnimatorController(kKeeperAnimator);
    manager.player = OutfieldGraph;
    manager.goalkeeper = KeeperGraph;
    manager.photoBoothPrefab = BuildPhotoBooth;
    manager.pass_sound = ClipsOf(Sound::Pass);
    manager.shot_sound = ClipsOf(Sound::Shot);
    manager.hurtClips = ClipsOf(Sound::Hurt);
    manager.control_sound = ClipOf(Sound::Control);
    manager.skid = ClipOf(Sound::Skid);
    manager.head_sound = ClipOf(Sound::Header);
}

void BuildRefereeFigure(SceneObject& root) {
    BuildBody(root, kBodies[0]);
    GiveHair(root, HairOf<Normal>);
    Dress(root, OfficialsKit(Rgb(0x151515), Rgb(0xf2d21b), Rgb(0x151515), Rgb(0x151515)));
    root.Require<Animator>().SetController(LoadAnimatorController(kRefereeAnimator));

    // The card, in his right hand until he raises it.
    SceneObject& hand = *root.FindDescendant("RightHand");
    SceneObject& card = hand.CreateChild("Card", Vec3(0, 0.1f, 0.04f));
    AddMesh(card, Mesh::Cube(), Material::Lit(Rgb(0xffeb04)));
    card.SetLocalScale(Vec3(0.07f, 0.1f, 0.005f));
    card.SetActive(false);

    SceneObject& hips = *root.FindDescendant("Hips");
    hips.Add<CapsuleCollider>(0.3f, 1.7f, Vec3(0, 0.05f, 0));
    RigidBody& body = root.Add<RigidBody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.reportsKinematicContacts = true;
}

void BuildFlagBearerFigure(SceneObject& root, int look, const MaterialPtr& flag) {
    constexpr Color kSkins[] = {Rgb(0xd8a27c), Rgb(0x8d5a3b), Rgb(0xf0c8a8), Rgb(0xb98058)};
    constexpr Color kHairColours[] = {Rgb(0x2a1c14), Rgb(0x0e0b0a), Rgb(0x8a5a2b), Rgb(0x4a3a30)};
    constexpr float kPoleLength = 2.6f;
    constexpr Vec2 kFlagSize{1.9f, 1.25f};

    BuildBody(root, kBodies[(3 * look + 1) % kBodies.size()]);
    GiveHair(root, kHairs[(2 * look + 3) % kHairs.size()].style);
    Dress(root,
          Livery(kSkins[look % std::size(kSkins)],
                 kHairColours[(look + 1) % std::size(kHairColours)], Rgb(0x1b1f27), kLiveryShirt));
    Animator& animator = root.Require<Animator>();
    animator.SetController(LoadAnimatorController(kFlagBearerAnimator));
    // Nothing in the match reads his bones or his clips' events.
    animator.sleepsOutOfView = true;

    // The pole runs across his fist, and most of it stands above.
    SceneObject& hand = *root.FindDescendant("RightHand");
    SceneObject& pole = hand.CreateChild("Pole", {0, 0.05f, 0.03f});
    pole.SetLocalRotation(Euler(180, 0, 0));
    MeshBuilder stick;
    stick.Tint(Rgb(0xb8bcc4)).Tube({0, -0.5f, 0}, {0, kPoleLength - 0.5f, 0}, 0.022f, 0.018f, 6);
    AddMesh(pole, stick.Build(), Material::Lit());
    // The sheet flies along the touch line, so that it shows its face to the cameras.
    SceneObject& sheet = pole.CreateChild("Flag", {0.02f, kPoleLength - 0.55f, 0});
    sheet.SetLocalRotation(Euler(0, 90, 0));
    HangFlag(sheet, kFlagSize, flag);
}

void BuildCoachFigure(SceneObject& root, Color tracksuit) {
    BuildBody(root, kBodies[3], Dressing::Tracksuit);
    GiveHair(root, HairOf<Tupe>);
    const Color darker = Lerp(tracksuit, kBlack, 0.35f);
    Dress(root, OfficialsKit(tracksuit, darker, darker, Rgb(0x202020)));
    root.Require<Animator>().SetController(LoadAnimatorController(kCoachAnimator));
}

}  // namespace game
