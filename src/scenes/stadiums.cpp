#include "scenes/stadiums.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/effects.h"
#include "engine/render/font.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"
#include "foundations/team_data.h"
#include "players/animator_behaviours.h"
#include "presentation/banquillo.h"
#include "presentation/camera_manager.h"
#include "presentation/crowd.h"
#include "presentation/props.h"
#include "presentation/stadium.h"
#include "scenes/figures.h"
#include "scenes/stadium_art.h"

namespace game {
namespace {

// The pitch, between the lines: x across, z along, the home goal at +z.
constexpr float kHalfWidth = 40;
constexpr float kHalfLength = 60;
constexpr float kBandWidth = 6;  // of the mown stripes
constexpr float kGrassBeyondLines = 5;
constexpr Vec2 kGroundHalf{95, 110};
constexpr float kPaintOpacity = 0.95f;  // the markings, which the grass shader draws

// The stands: a front wall, steps that rise away from the pitch, a back wall and a roof.
constexpr float kSideStandFront = 63;  // x: beyond the tunnel, the benches and the TV camera
constexpr float kEndStandFront = 72;   // z
constexpr float kSideStandLength = 140;
constexpr float kEndStandLength = 124;
constexpr int kRows = 16;
constexpr float kRowDepth = 0.9f;
constexpr float kRowRise = 0.45f;
constexpr float kFrontWallHeight = 1.2f;
constexpr float kFirstStep = 0.5f;
constexpr float kRoofHeight = 11.5f;
constexpr float kRoofOverhang = 2;
constexpr float kSeparation = kRowDepth;  // between neighbouring spectators

// Advert boards round the pitch.
constexpr float kBoardsAtSide = 48.5f;
constexpr float kBoardsAtEnd = 66.5f;
constexpr float kBoardHeight = 0.9f;
constexpr float kBoardLength = 8;

constexpr Vec3 kBenchPlace{45, 0, 12};
constexpr int kChairsOnABench = 7;
constexpr float kChairSpacing = 0.65f;
constexpr float kCoachAhead = 1.6f;  // m towards the pitch
constexpr Vec3 kTunnelMouth{46, 0, 2};
constexpr float kTunnelHalfWidth = 2;
constexpr float kTunnelHeight = 2.8f;

constexpr float kEntranceSize = 3;       // the fans' way in at each corner of the bowl
constexpr float kEntranceDepth = 0.05f;  // how far it stands out of the corner's wall
constexpr Color kEntranceShade = Rgb(0x3b4049);

constexpr float kTowerHeight = 44;
constexpr Vec2 kTowerCorner{74, 84};

// A ribbon screen hung from the roof's edge across from the cameras, over the halfway line.
constexpr Vec2 kWallScreenSize{36, 2.4f};  // m
constexpr glm::ivec2 kWallScreenPixels{960, 64};
constexpr float kWallScreenMargin = 4;  // pixels of frame round the ribbon
constexpr float kWallScreenLetters = 46;
constexpr Color kWallScreenInk = Rgb(0xb8f23c);

constexpr Color kConcrete = Rgb(0x9aa0a8);
constexpr Color kConcreteDark = Rgb(0x7b818b);
constexpr Color kStandSeats = Rgb(0x243a6e);
constexpr Color kRoofUnderside = Rgb(0xc9ced6);
constexpr Color kRoofFascia = Rgb(0x0a1430);
constexpr Color kSteel = Rgb(0x5d6470);
constexpr Color kLineWhite = Rgb(0xf4f6f2);
// The flags that the stands show until the sides' own are painted on them.
constexpr Color kHomeFlag = Rgb(0x1d3a8a), kHomeFlagStripe = Rgb(0xeef1f6);
constexpr Color kAwayFlag = Rgb(0xb3202c), kAwayFlagStripe = Rgb(0xf3ece6);

Quat FacingAway(Vec3 outward) {
    return AngleAxis(glm::degrees(std::atan2(outward.x, outward.z)), kUp);
}

// What the grounds share while they are being built: meshes that become one renderer each.
struct Builders {
    MeshBuilder structure;  // lit, in vertex colours
    MeshBuilder boards;     // faces that show the adverts
    MeshBuilder band;       // faces that show the scrolling band
    MeshBuilder glass;
    MeshBuilder lamps;
};

SceneObject& AddRenderer(SceneObject& parent, const char* name, MeshBuilder& builder,
                         MaterialPtr material, bool castsShadows = false) {
    SceneObject& object = parent.CreateChild(name);
    MeshRenderer& renderer = AddMesh(object, builder.Build(), std::move(material));
    renderer.castsShadows = castsShadows;
    return object;
}

MaterialPtr PitchMaterial() {
    MaterialPtr pitch = Material::WithShader("pitch");
    pitch->SetMainTexture(GrassGrain());
    pitch->SetColor("_GrassLight", Rgb(0x4f9a3a));
    pitch->SetColor("_GrassDark", Rgb(0x3f8530));
    pitch->SetColor("_Apron", Rgb(0x2f6a2a));
    pitch->SetColor("_Lines", Color(kLineWhite.r, kLineWhite.g, kLineWhite.b, kPaintOpacity));
    pitch->SetVector("_Field", Vec4(kHalfWidth, kHalfLength, kBandWidth, kGrassBeyondLines));
    pitch->SetVector("_Ground", Vec4(kGroundHalf.x, kGroundHalf.y, 0, 0));
    pitch->SetTexture(FieldDetailGenerator::kOverlay, ClearOverlay());
    pitch->receivesShadows = true;
    return pitch;
}

void BuildPitch(SceneObject& root) {
    SceneObject& pitch = root.CreateChild("Pitch");
    MeshBuilder ground;
    ground.Box({0, -0.05f, 0}, {2 * kGroundHalf.x, 0.1f, 2 * kGroundHalf.y});
    AddMesh(pitch, ground.Build(), PitchMaterial());

    FieldDetailGenerator& wear = pitch.Add<FieldDetailGenerator>();
    wear.intensitySand = 0.85f;
    wear.scaleSand = 40;
    wear.gradient = {{0, Rgb(0x7a6a45)}, {0.5f, Rgb(0x8f7c52)}, {1, Rgb(0x6a8a3a)}};
    wear.dirtyZone = WearMask(kGroundHalf);
}

struct StandPlan {
    Vec3 front;    // the middle of its front edge, on the ground
    Vec3 outward;  // away from the pitch
    float length;
    std::span<const int> sheets;
};

// Steps, walls and roof in `b.structure`; the band along the front wall; the crowd's surface.
void BuildStand(SceneObject& root, Builders& b, const StandPlan& plan,
                const MaterialPtr (&crowd)[kCrowdSheets],
                std::vector<Handle<PublicSpawner>>& spawners) {
    const Quat facing = FacingAway(plan.outward);
    const float back = kRowDepth * kRows;
    const float half = plan.length / 2;

    MeshBuilder& s = b.structure;
    s.Place(plan.front, facing);
    s.Tint(kConcreteDark)
        .Box({0, kFrontWallHeight / 2, -0.15f}, {plan.length, kFrontWallHeight, 0.3f});
    for (int row = 0; row < kRows; ++row) {
        const float top = kFirstStep + kRowRise * row;
        const float z = kRowDepth * (row + 0.5f);
        s.Tint(row % 2 ? kConcrete : kConcreteDark)
            .Box({0, top / 2, z}, {plan.length, top, kRowDepth});
        s.Tint(kStandSeats).Box({0, top + 0.2f, z + kRowDepth * 0.35f}, {plan.length, 0.4f, 0.12f});
    }
    s.Tint(kConcreteDark)
        .Box({0, kRoofHeight / 2, back + 0.25f}, {plan.length + 1, kRoofHeight, 0.5f});
    for (float end : {-half, half}) {
        s.Tint(kConcrete).Box({end, kRoofHeight / 2, back / 2}, {0.5f, kRoofHeight, back + 0.6f});
    }
    // A row of boxes with glass fronts above the top step.
    const float boxesFrom = kFirstStep + kRowRise * kRows + 0.6f;
    s.Tint(Rgb(0x1c2a4a))
        .Box({0, (boxesFrom + kRoofHeight) / 2 - 0.4f, back - 0.01f},
             {plan.length - 2, kRoofHeight - boxesFrom - 1.4f, 0.05f});
    for (float x = -half + 3; x < half - 2; x += 4) {
        s.Tint(kConcrete).Box({x, (boxesFrom + kRoofHeight) / 2 - 0.4f, back - 0.04f},
                              {0.3f, kRoofHeight - boxesFrom - 1.4f, 0.05f});
    }
    // The roof leans out over the front rows, hung from trusses that stand on the back wall.
    const float roofDepth = back + kRoofOverhang;
    const Quat roofTilt = AngleAxis(-4, kRight);
    s.Place(plan.front + facing * Vec3(0, kRoofHeight, back - roofDepth / 2), facing * roofTilt);
    s.Tint(kRoofUnderside).Box(kZero, {plan.length + 1, 0.45f, roofDepth});
    s.Tint(kRoofFascia).Box({0, -0.3f, -roofDepth / 2}, {plan.length + 1, 1.4f, 0.4f});
    s.Place(plan.front, facing);
    for (float x = -half + 6; x < half - 3; x += 12) {
        s.Tint(kSteel).Tube({x, kRoofHeight, back}, {x, kRoofHeight + 3.5f, back - 2}, 0.25f, 0.2f,
                            6);
        s.Tube({x, kRoofHeight + 3.5f, back - 2}, {x, kRoofHeight + 0.3f, -kRoofOverhang}, 0.2f,
               0.15f, 6);
    }

    b.band.Place(plan.front + facing * Vec3(0, kFrontWallHeight / 2, -0.31f), facing);
    b.band.UvRect({0, 0}, {plan.length / 16, 1}).Surface(1, 1, [&](float u, float v) {
        return Vec3((u - 0.5f) * plan.length, (v - 0.5f) * 1.0f, 0);
    });
    b.band.UvRect({0, 0}, {1, 1});

    // The crowd stands on a slope through the front edges of the steps.
    SceneObject& slope = root.CreateChild("PublicSurface");
    slope.SetLayer("PublicBase");
    const Vec3 firstStep = plan.front + facing * Vec3(0, kFirstStep, 0);
    const Vec3 lastStep = plan.front + facing * Vec3(0, kFirstStep + kRowRise * kRows, back);
    slope.SetPosition((firstStep + lastStep) / 2.0f - kUp * 0.1f);
    slope.SetForward(lastStep - firstStep);
    slope.Add<BoxCollider>(Vec3(plan.length - 1, 0.2f, glm::length(lastStep - firstStep)));

    SceneObject& section = root.CreateChild("PublicSpawner");
    section.SetPosition(plan.front + facing * Vec3(0, kRoofHeight - 2, kRowDepth / 2));
    section.Add<VisibilityChecker>();
    PublicSpawner& spawner = section.Add<PublicSpawner>();
    spawner.meshColliderToCheck = slope.Get<BoxCollider>();
    spawner.separation = kSeparation;
    for (int sheet : plan.sheets) spawner.prefabPublic.push_back(crowd[sheet]);
    spawners.emplace_back(&spawner);
}

// A board of its own that rolls its adverts upward, one every few seconds.
void BuildRollingBoard(SceneObject& root, Vec3 at, Quat facing) {
    SceneObject& board = root.CreateChild("RollingBoard", at);
    board.SetRotation(facing);
    MeshBuilder mesh;
    mesh.Tint(Rgb(0x1b1f27))
        .Box({0, kBoardHeight / 2, 0.2f}, {kBoardLength - 0.05f, kBoardHeight, 0.4f});
    mesh.NextPart().Tint(kWhite).Place({0, kBoardHeight / 2, -0.01f});
    mesh.UvRect({0, 0}, {1, 1.0f / kRollingAdverts}).Surface(1, 1, [](float u, float v) {
        return Vec3((u - 0.5f) * (kBoardLength - 0.1f), (v - 0.5f) * (kBoardHeight - 0.08f), 0);
    });
    MeshRenderer& renderer = AddMesh(board, mesh.Build(), Material::Lit());
    MaterialPtr face = Material::Lit(kWhite, RollingAdverts());
    face->gloss = 0.3f;
    renderer.partMaterials = {face};

    PublicityBannerManager& rolling = board.Add<PublicityBannerManager>();
    rolling.banner = &board;
    rolling.StartRoutine(rolling.SlideShow());
}

// `rolling`: which boards, counted from the middle one, roll their adverts by themselves.
void BuildBoards(SceneObject& root, Builders& b, Vec3 centre, Vec3 outward, float length,
                 std::span<const int> rolling = {}) {
    const Quat facing = FacingAway(outward);
    const int count = int(length / kBoardLength);
    for (int i = 0; i < count; ++i) {
        const float along = (i - (count - 1) / 2.0f) * kBoardLength;
        const Vec3 at = centre + facing * Vec3(along, 0, 0);
        if (std::ranges::count(rolling, i - count / 2)) {
            BuildRollingBoard(root, at, facing);
            continue;
        }
        b.structure.Place(at, facing).Tint(Rgb(0x1b1f27));
        b.structure.Box({0, kBoardHeight / 2, 0.2f}, {kBoardLength - 0.05f, kBoardHeight, 0.4f});
        b.boards.Place(at + facing * Vec3(0, kBoardHeight / 2, -0.01f), facing);
        // Each board shows the top advert of the stack; the offset steps through the others.
        b.boards.UvRect({0, 0.75f}, {1, 1}).Surface(1, 1, [](float u, float v) {
            return Vec3((u - 0.5f) * (kBoardLength - 0.1f), (v - 0.5f) * (kBoardHeight - 0.08f), 0);
        });
    }
    b.boards.UvRect({0, 0}, {1, 1});
}

// Closes the bowl between the ends of neighbouring stands, round the floodlight towers.
void BuildCorners(Builders& b) {
    const float sideBack = kSideStandFront + kRowDepth * kRows + 0.5f;
    const float endBack = kEndStandFront + kRowDepth * kRows + 0.5f;
    const Vec2 from{kEndStandLength / 2, kSideStandLength / 2};
    const Vec2 size{sideBack - from.x, endBack - from.y};
    MeshBuilder& s = b.structure;
    s.Place(kZero);
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            const Vec3 centre{x * (from.x + size.x / 2), 0, z * (from.y + size.y / 2)};
            s.Tint(kConcreteDark)
                .Box(centre + Vec3(0, kRoofHeight / 2, 0), {size.x, kRoofHeight, size.y});
            s.Tint(kRoofFascia)
                .Box(centre + Vec3(0, kRoofHeight + 0.3f, 0), {size.x + 0.4f, 0.6f, size.y + 0.4f});
            // An entrance for the fans at pitch level, set into the block's corner and in its
            // shade: standing out of it in black, it showed as a hole over the stands from the
            // corner flag.
            const Vec3 entrance{kEntranceSize / 2 - kEntranceDepth, kEntranceSize / 2,
                                kEntranceSize / 2 - kEntranceDepth};
            s.Tint(kEntranceShade)
                .Box(centre + Vec3(-x * size.x / 2, 0, -z * size.y / 2) +
                         Vec3(x * entrance.x, entrance.y, z * entrance.z),
                     Vec3(kEntranceSize));
        }
    }
}

void BuildFloodlights(SceneObject& details, Builders& b) {
    const MaterialPtr glow =
        Material::Unlit(Color(1, 0.95f, 0.8f, 0.35f), Texture::SoftDot(), Blend::Additive);
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            const Vec3 foot{x * kTowerCorner.x, 0, z * kTowerCorner.y};
            const Vec3 head = foot + kUp * kTowerHeight;
            b.structure.Place(kZero).Tint(kSteel);
            b.structure.Tube(foot, head, 0.9f, 0.45f, 8);
            // The lamps lean towards the middle of the pitch.
            const Vec3 towardsPitch = glm::normalize(Vec3(-foot.x, -kTowerHeight * 0.6f, -foot.z));
            const Quat aim = FacingAway(-towardsPitch) * AngleAxis(-25, kRight);
            b.structure.Place(head, aim).Tint(Rgb(0x2b2f3a)).Box({0, 0, 0.3f}, {9, 5, 0.5f});
            b.lamps.Place(head, aim).Tint(Color(1, 0.97f, 0.88f, 1));
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 6; ++column) {
                    b.lamps.Box({-3.75f + 1.5f * column, -1.5f + 1.5f * row, 0},
                                {1.1f, 1.1f, 0.1f});
                }
            }
            SceneObject& halo =
                details.CreateChild("FloodlightGlow", head - aim * Vec3(0, 0, 1.5f));
            SpriteRenderer& sprite = halo.Add<SpriteRenderer>();
            sprite.sprite.texture = Texture::SoftDot();
            sprite.material = glow;
            sprite.size = {22, 22};
            halo.SetForward(-towardsPitch);
        }
    }
}

void BuildTunnel(Builders& b) {
    const float from = kTunnelMouth.x, to = kSideStandFront + 0.5f;
    const float length = to - from;
    MeshBuilder& s = b.structure;
    s.Place({from + length / 2, 0, kTunnelMouth.z});
    s.Tint(Rgb(0x0a1430));
    for (float side : {-1.0f, 1.0f}) {
        s.Box({0, kTunnelHeight / 2, side * kTunnelHalfWidth}, {length, kTunnelHeight, 0.2f});
    }
    s.Tint(Rgb(0xb8f23c))
        .Box({0, kTunnelHeight - 0.25f, -kTunnelHalfWidth - 0.11f}, {length, 0.18f, 0.02f});
    s.Tint(Rgb(0xb8f23c))
        .Box({0, kTunnelHeight - 0.25f, kTunnelHalfWidth + 0.11f}, {length, 0.18f, 0.02f});
    // A canopy with rails along its edges, and the dark passage under the stand at its far end.
    s.Tint(Rgb(0x16224a))
        .Box({0, kTunnelHeight + 0.1f, 0}, {length, 0.2f, 2 * kTunnelHalfWidth + 0.3f});
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * (kTunnelHalfWidth + 0.15f);
        s.Tint(Rgb(0xd8dade))
            .Tube({-length / 2, kTunnelHeight + 0.25f, z}, {length / 2, kTunnelHeight + 0.25f, z},
                  0.12f, 0.12f, 6);
    }
    s.Place({to - 0.2f, kTunnelHeight / 2, kTunnelMouth.z});
    s.Tint(Rgb(0x05070c)).Box(kZero, {0.1f, kTunnelHeight, 2 * kTunnelHalfWidth});
}

// A bench with its seats and shelter; the substitutes sit on its chairs, facing the pitch.
Banquillo& BuildBench(SceneObject& root, Builders& b, bool isLocal) {
    const Vec3 place = kBenchPlace * Vec3(1, 1, isLocal ? 1 : -1);
    SceneObject& object = root.CreateChild(isLocal ? "BanquilloLocal" : "BanquilloVisit", place);
    object.SetForward(-kRight);
    Banquillo& bench = object.Add<Banquillo>();

    const float half = (kChairsOnABench + 1) * kChairSpacing / 2;
    MeshBuilder& s = b.structure;
    s.Place(place, AngleAxis(90, kUp));
    s.Tint(Rgb(0x2b2f3a)).Box({0, 0.2f, -0.05f}, {2 * half, 0.4f, 0.5f});
    s.Tint(Rgb(0xd8dade)).Box({0, 1.1f, 0.45f}, {2 * half + 0.2f, 2.2f, 0.08f});
    for (float side : {-1.0f, 1.0f})
        s.Box({side * (half + 0.1f), 1.1f, -0.1f}, {0.08f, 2.2f, 1.2f});
    for (int k = 0; k < kChairsOnABench; ++k) {
        const float along = (k - (kChairsOnABench - 1) / 2.0f) * kChairSpacing;
        s.Tint(isLocal ? Rgb(0x2f64c8) : Rgb(0xc8323c));
        s.Box({along, 0.45f, 0}, {0.5f, 0.1f, 0.45f})
            .Box({along, 0.75f, 0.22f}, {0.5f, 0.55f, 0.06f});
        SceneObject& chair = object.CreateChild("Chair", {along, 0, 0});
        bench.chairs.emplace_back(&chair.Add<BenchChair>());
    }
    // The coach stands in front of his bench, at the end nearer the halfway line.
    SceneObject& figure = object.CreateChild("Coach", {-half + 0.4f, 0, kCoachAhead});
    BuildCoachFigure(figure, isLocal ? Rgb(0x1d3a8a) : Rgb(0x8a1c24));
    Coach& coach = figure.Add<Coach>();
    coach.HeadBone = figure.FindDescendant("Head");

    b.glass.Place(place, AngleAxis(90, kUp)).Tint(Color(0.75f, 0.85f, 0.95f, 0.35f));
    b.glass.Box({0, 2.25f, -0.3f}, {2 * half + 0.3f, 0.06f, 1.6f});
    return bench;
}

// A pole of (height, radius) with a cloth of (length, height) that ripples from its top.
public_flag& RaiseFlag(SceneObject& flag, Vec2 pole, Vec2 cloth, const MaterialPtr& poleMaterial,
                       const MaterialPtr& clothMaterial) {
    MeshBuilder stick;
    stick.Tube(kZero, {0, pole.x, 0}, pole.y, pole.y * 0.8f, 6);
    AddMesh(flag, stick.Build(), poleMaterial);
    SceneObject& banner = flag.CreateChild("Cloth", {0, pole.x - cloth.y / 2 - 0.02f, 0});
    MeshBuilder sheet;
    sheet.Surface(8, 2,
                  [cloth](float u, float v) { return Vec3(u * cloth.x, (v - 0.5f) * cloth.y, 0); });
    AddMesh(banner, sheet.Build(), clothMaterial);
    public_flag& waving = flag.Add<public_flag>();
    waving.pointCache = &banner.Add<PointCache>();
    return waving;
}

void BuildCornerFlags(SceneObject& root) {
    const MaterialPtr pole = Material::Lit(Rgb(0xf2f2f2));
    const MaterialPtr cloth = Material::WithShader("flag");
    cloth->SetMainColor(Rgb(0xf2c230));
    cloth->doubleSided = true;
    for (float x : {-kHalfWidth, kHalfWidth}) {
        for (float z : {-kHalfLength, kHalfLength}) {
            SceneObject& flag = root.CreateChild("CornerFlag", {x, 0, z});
            RaiseFlag(flag, {1.5f, 0.025f}, {0.45f, 0.32f}, pole, cloth->Clone());
        }
    }
}

SceneObject& BuildSky(SceneObject& root) {
    SceneObject& sky = root.CreateChild("Sky");
    MeshBuilder dome;
    const size_t first = dome.VertexCount();
    dome.Sphere(kZero, 900, 24);
    dome.Adjust(first, [](Vertex& vertex) {
        const float up = std::clamp(vertex.position.y / 900.0f, 0.0f, 1.0f);
        const Color horizon = Rgb(0xcfe3f2), zenith = Rgb(0x3f7fcf);
        vertex.color = Lerp(horizon, zenith, std::sqrt(up));
    });
    MaterialPtr material = Material::Unlit();
    material->isSky = true;
    material->doubleSided = true;
    AddMesh(sky, dome.Build(), material);
    return sky;
}

// A ring of clouds far beyond the stands.
void BuildClouds(SceneObject& details) {
    constexpr int kClouds = 18;
    constexpr float kDistance = 650;
    Random random(0xc10d5);
    std::vector<Instance> clouds;
    for (int i = 0; i < kClouds; ++i) {
        const float around = glm::radians(360.0f * (i + random.Value() * 0.6f) / kClouds);
        const Vec3 at{std::sin(around) * kDistance, random.Range(110.0f, 240.0f),
                      std::cos(around) * kDistance};
        const float width = random.Range(150.0f, 260.0f);
        clouds.push_back({.position = at,
                          .yaw = around,
                          .scale = {width, width / 2, 1},
                          .tint = Pixel::From(Color(1, 1, 1, random.Range(0.6f, 1.0f)))});
    }
    SceneObject& sky = details.CreateChild("Clouds");
    InstancedRenderer& renderer = sky.Add<InstancedRenderer>();
    renderer.mesh = Mesh::Quad();
    renderer.material = Material::Unlit(kWhite, Cloud(), Blend::Alpha);
    renderer.material->doubleSided = true;
    renderer.SetInstances(std::move(clouds));
}

void BuildSun(SceneObject& root) {
    SceneObject& sun = root.CreateChild("Sun");
    sun.SetForward({-0.45f, -1, 0.35f});
    Light& light = sun.Add<Light>();
    light.color = Color(1.0f, 0.9f, 0.74f, 1) * 0.62f;
    light.skyFill = Rgb(0x8fa7c8) * 0.8f;
    light.groundFill = Rgb(0x59684f) * 0.8f;
    sun.Add<LightingManager>();
}

// Flags that fans wave at both ends, and the sides' carpets on the grass before kick-off.
void BuildSideFlags(SceneObject& root, SceneObject& details, Stadium& stadium,
                    PublicManager& crowd) {
    const auto flagMaterial = [](Color first, Color second) {
        MaterialPtr material = Material::WithShader("flag");
        material->SetMainTexture(PlainFlag(first, second));
        material->blend = Blend::Cutout;
        material->doubleSided = true;
        return material;
    };
    stadium.localFlags = flagMaterial(kHomeFlag, kHomeFlagStripe);
    stadium.visitFlags = flagMaterial(kAwayFlag, kAwayFlagStripe);
    stadium.localFlagsCarpet =
        Material::Unlit(kWhite, stadium.localFlags->MainTexture(), Blend::Cutout);
    stadium.visitFlagsCarpet =
        Material::Unlit(kWhite, stadium.visitFlags->MainTexture(), Blend::Cutout);

    const MaterialPtr pole = Material::Lit(Rgb(0x9aa0a8));
    for (float end : {1.0f, -1.0f}) {
        const MaterialPtr& cloth = end > 0 ? stadium.localFlags : stadium.visitFlags;
        for (int i = 0; i < 7; ++i) {
            const float x = -36 + 12 * i;
            const float row = 5 + 2.0f * (i % 3);
            const Vec3 at{x, kFirstStep + kRowRise * row + 1.4f,
                          end * (kEndStandFront + kRowDepth * row)};
            SceneObject& flag = details.CreateChild("StandFlag", at);
            flag.SetForward({0, 0, end});
            public_flag& waving = RaiseFlag(flag, {3.2f, 0.04f}, {2.4f, 1.8f}, pole, cloth);
            crowd.flags.emplace_back(&waving);
            // A fan's flag waves only while a camera has it in view.
            waving.pointCache->SetEnabled(false);
            waving.pointCache->Object().Add<CheckCameraVisible>();
        }
        // Banners hung over the front of the stand across the pitch, home and away in turn.
        for (int i = 0; i < 4; ++i) {
            const float z = end * (12 + 24 * i);
            SceneObject& banner = details.CreateChild("Banner", {-kSideStandFront + 0.4f, 2.6f, z});
            banner.SetForward(kRight);
            MeshBuilder cloth3;
            cloth3.Surface(
                1, 1, [](float u, float v) { return Vec3((u - 0.5f) * 5, (v - 0.5f) * 3.2f, 0); });
            // Tied down at its corners, it hangs still in the flags' wind.
            AddMesh(banner, cloth3.Build(),
                    (i % 2 == 0) == (end > 0) ? stadium.localFlags : stadium.visitFlags)
                .shaderTime = 0;
        }
        SceneObject& carpet = root.CreateChild("FlagOverGrass", {0, 0.02f, end * 22});
        carpet.SetRotation(AngleAxis(90, kRight));
        MeshBuilder cloth2;
        cloth2.Surface(1, 1,
                       [](float u, float v) { return Vec3((u - 0.5f) * 14, (v - 0.5f) * 14, 0); });
        AddMesh(carpet, cloth2.Build(),
                end > 0 ? stadium.localFlagsCarpet : stadium.visitFlagsCarpet);
        stadium.flagsOverGrass.emplace_back(&carpet);
    }
}

// A club's home kit: shirt, trim, shorts and socks. None when the club is not known.
std::vector<Color> KitOf(const std::string& folder, const std::string& club) {
    if (folder.empty() || club.empty()) return {};
    return Helper::LoadTeamData(Helper::CheckCompetitionExceptions(folder), club)
        .localEquipment.colors;
}

// Fans on the apron across from the cameras, two at each end, who wave their side's flags in its
// colours. They start out of step.
void BuildFlagBearers(SceneObject& details, const Stadium& stadium,
                      const std::vector<Color>& homeKit, const std::vector<Color>& awayKit) {
    constexpr float kApron = -56;
    constexpr float kFromHalfway[] = {24, 46};
    int look = 0;
    for (float end : {1.0f, -1.0f}) {
        const bool home = end > 0;
        const std::vector<Color>& kit = home ? homeKit : awayKit;
        // Without a club, the colours of the flags that the stands start with.
        const Color shirt = kit.size() > 1 ? kit[0] : home ? kHomeFlag : kAwayFlag;
        const Color trim = kit.size() > 1 ? kit[1] : home ? kHomeFlagStripe : kAwayFlagStripe;
        for (float along : kFromHalfway) {
            SceneObject& fan = details.CreateChild("FlagBearer", {kApron, 0, end * along});
            fan.SetForward(kRight);
            BuildFlagBearerFigure(fan, look++, home ? stadium.localFlags : stadium.visitFlags);
            fan.Add<AnimatorRandomTime>();
            EquipmentColorizer& colours = fan.FindDescendant("Body")->Add<EquipmentColorizer>();
            colours.colorsToReplace = {kLiveryShirt, kLiveryTrim};
            colours.colorsReplacing = {shirt, trim};
        }
    }
}

// The match, "HOME v AWAY", said again along the ribbon until it is more than twice as long as
// the ribbon is wide; empty while the clubs are not known.
std::string WallScreenLine(float ribbonWidth) {
    const InformationMatch& match = Communicator::match;
    if (match.localTeam.empty() || match.visitTeam.empty()) return "";
    const std::string once = match.localTeam + "  v  " + match.visitTeam;
    std::string line = once;
    while (Font::Heading().Width(line, kWallScreenLetters) < 2 * ribbonWidth) {
        line += "     " + once;
    }
    return line;
}

// The screen's own little interface, drawn into its texture: a scroll view over one line of text
// that `ScrollWallScreen` runs sideways.
void BuildWallScreen(SceneObject& root, Builders& b) {
    const Vec3 at{-kSideStandFront + kRoofOverhang + 0.3f,
                  kRoofHeight - 0.5f - kWallScreenSize.y / 2, 0};
    const Quat facing = FacingAway(-kRight);
    b.structure.Place(at, facing).Tint(kRoofFascia);
    b.structure.Box({0, 0, 0.15f}, {kWallScreenSize.x + 0.4f, kWallScreenSize.y + 0.3f, 0.3f});

    SceneObject& screen = root.CreateChild("WallScreen", at);
    screen.SetRotation(facing);
    const TexturePtr picture = Texture::RenderTarget(kWallScreenPixels.x, kWallScreenPixels.y);
    MeshBuilder face;
    face.Place({0, 0, -0.01f}).Surface(1, 1, [](float u, float v) {
        return Vec3((u - 0.5f) * kWallScreenSize.x, (v - 0.5f) * kWallScreenSize.y, 0);
    });
    AddMesh(screen, face.Build(), Material::Unlit(kWhite, picture));

    SceneObject& canvasObject = screen.CreateChild("ScreenCanvas");
    canvasObject.Add<ui::Canvas>().targetTexture = picture;
    canvasObject.Add<ui::Image>().color = kRoofFascia;
    SceneObject& ribbon = ui::AddElement(canvasObject, "Ribbon", ui::Fill(kWallScreenMargin));
    ribbon.Require<ui::Element>().clipsChildren = true;
    ribbon.Add<ui::Image>().color = Rgb(0x05070c);
    ui::ScrollView& view = ribbon.Add<ui::ScrollView>();

    const float ribbonWidth = kWallScreenPixels.x - 2 * kWallScreenMargin;
    const std::string line = WallScreenLine(ribbonWidth);
    const float lineWidth = Font::Heading().Width(line, kWallScreenLetters);
    const ui::Layout leftEdge{ui::kBottomLeft, ui::kTopLeft, ui::kLeft, {0, 0}, {lineWidth + 1, 0}};
    SceneObject& content = ui::AddElement(ribbon, "Content", leftEdge);
    view.content = content.Get<ui::Element>();
    ui::Text& text = ui::AddElement(content, "Line").Add<ui::Text>();
    text.text = line;
    text.typeface = ui::Typeface::Heading;
    text.size = kWallScreenLetters;
    text.align = ui::Align::Left;
    text.color = kWallScreenInk;

    ScrollWallScreen& scrolling = ribbon.Add<ScrollWallScreen>();
    scrolling.scrollRect = &view;
    scrolling.text = &text;
}

// The shirts that a club's fans wear: its home kit, some white, and a darker shade. None when
// the club is not known, and the sheet keeps its own colours.
std::vector<Color> FansOf(const std::vector<Color>& kit) {
    if (kit.empty()) return {};
    std::vector<Color> shirts(kit.begin(), kit.begin() + std::min<size_t>(kit.size(), 2));
    shirts.push_back(Rgb(0xeef1f6));
    Color deeper = kit.front() * 0.7f;
    deeper.a = 1;
    shirts.push_back(deeper);
    return shirts;
}

MaterialPtr CrowdMaterial(int sheet, std::vector<Color> shirts) {
    MaterialPtr material =
        Material::Unlit(kWhite, CrowdSheet(sheet, std::move(shirts)), Blend::Cutout);
    material->mainTextureScale = {1.0f / kPeopleOnASheet, 0.25f};
    material->doubleSided = true;
    return material;
}

// Lines, boards, sky and sun: what both grounds have.
Stadium& BuildGroundBasics(SceneObject& root) {
    BuildPitch(root);
    BuildSky(root);
    BuildSun(root);
    BuildCornerFlags(root);

    Stadium& stadium = root.Add<Stadium>();
    stadium.ads = Material::Lit(kWhite, AdvertBoards());
    stadium.ads->gloss = 0.3f;
    stadium.upper_ads = Material::Unlit(kWhite, AdvertBand());
    return stadium;
}

void FinishRenderers(SceneObject& root, Builders& b, Stadium& stadium) {
    AddRenderer(root, "Structure", b.structure, Material::Lit(), /*castsShadows=*/true);
    AddRenderer(root, "AdvertBoards", b.boards, stadium.ads);
    AddRenderer(root, "AdvertBand", b.band, stadium.upper_ads);
    MaterialPtr glass = Material::Lit(kWhite);
    glass->blend = Blend::Alpha;
    glass->gloss = 0.6f;
    AddRenderer(root, "Glass", b.glass, glass);
    AddRenderer(root, "Lamps", b.lamps, Material::Unlit());
}

Stadium& BuildStadium(bool withBenches, bool isCelebration) {
    SceneObject& root = SceneObject::Create("Stadium_1");
    Builders b;
    Stadium& stadium = BuildGroundBasics(root);
    SceneObject& details = root.CreateChild("Details");
    details.Add<StadiumDetails>();

    // The home end and the home sheets in the home side's colours, the away end in the visitors'.
    const InformationMatch& match = Communicator::match;
    const std::vector<Color> homeKit =
        isCelebration ? std::vector<Color>{} : KitOf(match.localTeamCompetition, match.localTeam);
    const std::vector<Color> awayKit =
        isCelebration ? std::vector<Color>{} : KitOf(match.visitTeamCompetition, match.visitTeam);
    const std::vector<Color> homeFans = FansOf(homeKit);
    const std::vector<Color> awayFans = FansOf(awayKit);
    MaterialPtr sheets[kCrowdSheets];
    for (int sheet = 0; sheet < kCrowdSheets; ++sheet) {
        const bool isHomeSheet = std::ranges::count(kHomeSheets, sheet) && sheet != kMixedSheet;
        const bool isAwaySheet = std::ranges::count(kAwaySheets, sheet) && sheet != kMixedSheet;
        sheets[sheet] = CrowdMaterial(sheet, isHomeSheet   ? homeFans
                                             : isAwaySheet ? awayFans
                                                           : std::vector<Color>{});
    }
    constexpr int kAllSheets[] = {0, 1, 2, 3, 4};
    const StandPlan stands[] = {
        {{kSideStandFront, 0, 0}, kRight, kSideStandLength, kAllSheets},
        {{-kSideStandFront, 0, 0}, -kRight, kSideStandLength, kHomeSheets},
        {{0, 0, kEndStandFront}, kForward, kEndStandLength, kHomeSheets},
        {{0, 0, -kEndStandFront}, -kForward, kEndStandLength, kAwaySheets},
    };
    std::vector<Handle<PublicSpawner>> spawners;
    for (const StandPlan& plan : stands) BuildStand(root, b, plan, sheets, spawners);
    // After the stands, so that a trophy scene's crowd finds them in place when it fills them.
    SceneObject& crowdObject = root.CreateChild("PublicManager");
    crowdObject.SetActive(false);
    PublicManager& crowd = crowdObject.Add<PublicManager>();
    crowd.isCelebration = isCelebration;
    crowd.spawners = std::move(spawners);
    PublicBillboardAnimation& frames = root.Add<PublicBillboardAnimation>();
    frames.public1 = sheets[0];
    frames.public2 = sheets[1];
    frames.public3 = sheets[2];
    frames.public4 = sheets[3];
    frames.public5 = sheets[4];
    // Each sheet starts on another frame, so the stands never move as one.
    for (int sheet = 0; sheet < kCrowdSheets; ++sheet)
        sheets[sheet]->mainTextureOffset.y = 0.25f * sheet;

    // The two boards beside the halfway line across from the cameras roll.
    constexpr int kBesideHalfway[] = {-1, 1};
    for (float side : {-1.0f, 1.0f}) {
        BuildBoards(root, b, {side * kBoardsAtSide, 0, 0}, side * kRight, 2 * kHalfLength,
                    side < 0 ? std::span<const int>(kBesideHalfway) : std::span<const int>());
        BuildBoards(root, b, {0, 0, side * kBoardsAtEnd}, side * kForward, 2 * kHalfWidth);
    }
    BuildCorners(b);
    BuildClouds(details);
    BuildFloodlights(details, b);
    BuildTunnel(b);
    if (withBenches) {
        BuildBench(root, b, /*isLocal=*/true);
        BuildBench(root, b, /*isLocal=*/false);
    }
    BuildSideFlags(root, details, stadium, crowd);
    BuildFlagBearers(details, stadium, homeKit, awayKit);
    BuildWallScreen(root, b);
    FinishRenderers(root, b, stadium);
    crowdObject.SetActive(true);
    return stadium;
}

constexpr Vec3 kClubhouse{-62, 0, 20};

// A low hedge and a line of trees round a training pitch, with a small clubhouse.
void BuildTrainingSurround(Builders& b) {
    MeshBuilder& s = b.structure;
    s.Place(kZero);
    for (float side : {-1.0f, 1.0f}) {
        s.Tint(Rgb(0x2d5a27)).Box({side * 52, 0.8f, 0}, {1.2f, 1.6f, 150});
        s.Box({0, 0.8f, side * 74}, {105, 1.6f, 1.2f});
        for (float along = -70; along <= 70; along += 9) {
            const Vec3 trunk{side * 58 + std::sin(along) * 1.5f, 0, along};
            // The clubhouse stands in a gap in the trees.
            const bool inFrontOfClubhouse = side < 0 && std::abs(along - kClubhouse.z) < 11;
            if (!inFrontOfClubhouse) {
                s.Tint(Rgb(0x5a3f28)).Tube(trunk, trunk + kUp * 3.0f, 0.3f, 0.22f, 6);
                s.Tint(Rgb(0x2f6b2c)).Tube(trunk + kUp * 2.5f, trunk + kUp * 10.0f, 3.2f, 0.2f, 8);
            }
            const Vec3 endTree{along * 0.7f, 0, side * 80};
            s.Tint(Rgb(0x5a3f28)).Tube(endTree, endTree + kUp * 3.0f, 0.3f, 0.22f, 6);
            s.Tint(Rgb(0x356f2f)).Tube(endTree + kUp * 2.5f, endTree + kUp * 9.0f, 3, 0.2f, 8);
        }
    }
    s.Tint(Rgb(0xd8dade)).Box(kClubhouse + Vec3(0, 3, 0), {10, 6, 18});
    s.Tint(Rgb(0x0a1430)).Box(kClubhouse + Vec3(0, 6.3f, 0), {11, 0.6f, 19});
    s.Tint(Rgb(0x2f64c8)).Box(kClubhouse + Vec3(5.1f, 2.2f, 0), {0.1f, 1.6f, 8});
    // Low hills all round, pale with distance, so the ground does not end at the sky.
    for (int i = 0; i < 12; ++i) {
        const float around = glm::radians(30.0f * i + 11);
        const Vec3 at{std::sin(around) * 620, -15, std::cos(around) * 620};
        s.Tint(i % 2 ? Rgb(0x86ad74) : Rgb(0x93b880)).Ellipsoid(at, {260, 42, 260}, 12);
    }
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            const Vec3 foot{x * 50, 0, z * 66};
            s.Tint(kSteel).Tube(foot, foot + kUp * 20.0f, 0.3f, 0.2f, 6);
            b.lamps.Place(foot + kUp * 20.0f, FacingAway(-foot)).Tint(Color(1, 0.97f, 0.88f, 1));
            b.lamps.Box(kZero, {3, 1.2f, 0.3f});
        }
    }
}

}  // namespace

void BuildMatchStadium() { BuildStadium(/*withBenches=*/true, /*isCelebration=*/false); }

Stadium& BuildCelebrationStadium() {
    Stadium& stadium = BuildStadium(/*withBenches=*/false, /*isCelebration=*/true);
    stadium.SetEnabled(false);
    return stadium;
}

void BuildTrainingGround() {
    SceneObject& root = SceneObject::Create("Stadium_Train");
    Builders b;
    Stadium& stadium = BuildGroundBasics(root);
    for (float side : {-1.0f, 1.0f}) {
        BuildBoards(root, b, {side * 46, 0, 0}, side * kRight, 2 * kHalfLength - 16);
    }
    BuildTrainingSurround(b);
    FinishRenderers(root, b, stadium);
}

}  // namespace game
