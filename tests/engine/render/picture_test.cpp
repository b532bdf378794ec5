#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view.h"
#include "support/sandbox.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {
namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr float kBallRadius = 0.11f;
constexpr Vec3 kBallStart{-1.2f, 1.6f, 0.4f};
constexpr Vec3 kSunDirection{0.5f, -1.0f, 0.7f};
const Color kPanel = Rgb(0x203a8c);
const Color kBallColor = Rgb(0xf06010);

// A figure on the game's own skeleton: a capsule from every joint to the next, bound to the bone it
// hangs from, and the running clip playing.
struct Figure {
    ClipLibrary clips;
    AnimatorController controller;
    SceneObject* root;
    SceneObject* hips;

    static std::vector<std::string> ClipTexts() {
        std::vector<std::string> texts;
        for (const char* file : {"skeleton", "running"}) {
            texts.push_back(
                Storage::ReadBytes(std::string("Animation/") + file + ".txt", Location::Shipped)
                    .value());
        }
        return texts;
    }

    Figure() : clips(ClipTexts()), controller("Figure", &clips) {
        controller.State("Run").Plays("Run");
        root = &SceneObject::Create("Figure");

        std::vector<SceneObject*> bones;
        for (const Skeleton::Bone& bone : clips.skeleton.bones) {
            SceneObject& parent = bone.parent < 0 ? *root : *bones[bone.parent];
            SceneObject& object = parent.CreateChild(bone.name, bone.offset);
            object.SetLocalRotation(bone.rest);
            bones.push_back(&object);
        }
        hips = bones.front();

        MeshBuilder body;
        body.Tint(Rgb(0xd8d8e0));
        for (size_t i = 1; i < bones.size(); ++i) {
            const int parent = clips.skeleton.bones[i].parent;
            body.Skin(BoneWeights::One(parent))
                .Capsule(bones[parent]->Position(), bones[i]->Position(), 0.07f, 0.05f);
        }
        body.Skin(BoneWeights::One(clips.skeleton.IndexOf("Head")))
            .Sphere(bones[clips.skeleton.IndexOf("Head")]->Position() + Vec3(0, 0.1f, 0), 0.12f);
        auto& skin = root->Add<SkinnedMeshRenderer>();
        skin.mesh = body.Build();
        skin.material = Material::Lit();
        skin.localBounds = Bounds{{-1, 0, -1}, {1, 2, 1}};
        skin.Bind(bones);
        root->Add<Animator>(controller);
    }
};

struct Stage {
    Camera* camera;
    RigidBody* ball;
    SceneObject* scoreboard;

    Stage() {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({2.6f, 2.0f, -3.6f});
        eye.LookAt({0, 0.8f, 0.2f});
        camera = &eye.Add<Camera>();

        SceneObject& sun = SceneObject::Create("Sun");
        sun.SetForward(kSunDirection);
        sun.Add<Light>();

        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetPosition({0, -1, 0});
        ground.Add<BoxCollider>(Vec3{20, 2, 20}).surface.bounce = 0.7f;
        SceneObject& grass = ground.CreateChild("Grass", {0, 1, 0});
        const MaterialPtr turf = Material::Lit(Rgb(0x3c8c3c));
        turf->receivesShadows = true;
        AddMesh(grass, MeshBuilder().Box({0, -0.05f, 0}, {20, 0.1f, 20}).Build(), turf);

        SceneObject& ballObject = SceneObject::Create("Ball");
        ballObject.SetPosition(kBallStart);
        ballObject.Add<SphereCollider>(kBallRadius);
        ball = &ballObject.Add<RigidBody>();
        SceneObject& ballLook = ballObject.CreateChild("Look");
        ballLook.SetLocalScale(Vec3(2 * kBallRadius));
        AddMesh(ballLook, Mesh::Sphere(), Material::Lit(kBallColor)).castsShadows = true;

        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<ui::Canvas>();
        scoreboard = &ui::AddElement(canvas, "Score", ui::At(ui::kTopLeft, {24, -24}, {260, 64}));
        scoreboard->Add<ui::View>().Show();
        auto& panel = scoreboard->Add<ui::Image>();
        panel.color = kPanel;
        panel.cornerRadius = 8;
        SceneObject& label = ui::AddElement(*scoreboard, "Label", ui::Fill(8));
        label.Add<ui::Text>().text = "VANTOR 2 - 1";
    }
};

// The GL driver keeps a few blocks for the life of the process, in libraries that it has unloaded
// by the time the leak check runs, and the check's own tracer can fault on what its threads leave;
// so a process that has drawn skips the check at its exit. What the engine allocates meanwhile is
// checked by the other tests, each of which runs in a process of its own.
#if defined(__SANITIZE_ADDRESS__)
bool driverLoaded = false;
#endif
struct DriverLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    DriverLeaksIgnored() {
        driverLoaded = true;
        __lsan_disable();
    }
    ~DriverLeaksIgnored() { __lsan_enable(); }
#endif
};

// Screen positions count up from the bottom; a picture's rows from the top.
Color PixelAt(const Image& picture, Vec2 screen) {
    return picture.Get(static_cast<int>(screen.x),
                       picture.Height() - 1 - static_cast<int>(screen.y));
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

int DifferingPixels(const Image& a, const Image& b, Vec2 centre, int halfSize) {
    int differing = 0;
    for (int y = -halfSize; y <= halfSize; ++y) {
        for (int x = -halfSize; x <= halfSize; ++x) {
            const Vec2 at = centre + Vec2(x, y);
            if (Brightness(PixelAt(a, at)) != Brightness(PixelAt(b, at))) ++differing;
        }
    }
    return differing;
}

// The whole pipeline at each quality: a lit, shadowed, skinned figure that runs on the spot, a ball
// that bounces, and a view over them. PICTURES=FOLDER keeps what was drawn.
TEST(Picture, ShowsAnAnimatedFigureABouncingBallAndAView) {
    [[maybe_unused]] const DriverLeaksIgnored driver;
    Sandbox sandbox;
    Window::Open({.width = kWidth, .height = kHeight, .offscreen = true});
    Figure figure;
    Stage stage;

    bool bounced = false;
    ASSERT_TRUE(sandbox.RunUntil(
        [&] {
            bounced |= stage.ball->velocity.y > 1;
            return bounced && stage.ball->velocity.y < 0;
        },
        3))
        << "the ball never came back up";

    for (int level = 0; level < Quality::kLevelCount; ++level) {
        SCOPED_TRACE(Quality::Name(level));
        Quality::SetLevel(level);
        sandbox.Step();
        const Image before = Window::Capture();
        sandbox.Step(6);
        const Image picture = Window::Capture();
        if (const char* folder = std::getenv("PICTURES")) {
            picture.SavePng(fmt::format("{}/engine-{}.png", folder, Quality::Name(level)));
        }
        ASSERT_EQ(picture.Width(), kWidth);

        const Color ball =
            PixelAt(picture, stage.camera->WorldToScreen(stage.ball->Object().Position()));
        EXPECT_GT(ball.r, ball.g + 0.15f) << "no ball where it is";

        const Vec2 hips = stage.camera->WorldToScreen(figure.hips->Position());
        EXPECT_GT(Brightness(PixelAt(picture, hips)), 0.45f) << "no figure where it stands";
        EXPECT_GT(DifferingPixels(before, picture, hips, 40), 100) << "the figure stands still";

        const ui::ScreenBox box = ui::ScreenBoxOf(*stage.scoreboard);
        const Color panel = PixelAt(picture, {box.min.x + 4, (box.min.y + box.max.y) / 2});
        EXPECT_NEAR(panel.b, kPanel.b, 0.05f) << "no scoreboard";

        if (Quality::Current().shadowMapSize == 0) continue;
        // Where the sun's line through the chest meets the grass, against a patch further out.
        const Vec3 chest = figure.hips->Position() + Vec3(0, 0.35f, 0);
        const Vec3 shade = chest - kSunDirection * (chest.y / kSunDirection.y);
        const Vec3 open = shade + Vec3(0.9f, 0, 0);
        const float shaded = Brightness(PixelAt(picture, stage.camera->WorldToScreen(shade)));
        const float lit = Brightness(PixelAt(picture, stage.camera->WorldToScreen(open)));
        EXPECT_LT(shaded, 0.8f * lit) << "no shadow under the figure";
    }
    Window::Close();
}

// A canvas drawn into a texture shows on the mesh that wears it, the right way round, and not over
// the screen; it is drawn again only when it changes.
TEST(Picture, ShowsACanvasOnAMeshInTheWorld) {
    [[maybe_unused]] const DriverLeaksIgnored driver;
    Sandbox sandbox;
    Window::Open({.width = kWidth, .height = kHeight, .offscreen = true});
    SceneObject& eye = SceneObject::Create("Camera");
    eye.LookAt({0, 0, 1});
    Camera& camera = eye.Add<Camera>();
    camera.background = kBlack;

    const TexturePtr picture = Texture::RenderTarget(128, 64);
    SceneObject& screen = SceneObject::Create("Screen");
    screen.SetPosition({0, 0, 3});
    screen.SetLocalScale({2, 1, 1});
    AddMesh(screen, Mesh::Quad(), Material::Unlit(kWhite, picture));
    SceneObject& canvas = SceneObject::Create("ScreenCanvas");
    canvas.Add<ui::Canvas>().targetTexture = picture;
    ui::AddElement(canvas, "Left", ui::Between(ui::kBottomLeft, ui::kTop)).Add<ui::Image>().color =
        kPanel;
    ui::Image& right =
        ui::AddElement(canvas, "Right", ui::Between(ui::kBottom, ui::kTopRight)).Add<ui::Image>();
    right.color = kBallColor;
    sandbox.Step();
    const Image frame = Window::Capture();
    const int drawCalls = Graphics::DrawCalls();
    if (const char* folder = std::getenv("PICTURES")) {
        frame.SavePng(fmt::format("{}/engine-canvas-on-a-mesh.png", folder));
    }

    const auto seen = [&](Vec3 point) { return PixelAt(frame, camera.WorldToScreen(point)); };
    EXPECT_NEAR(seen({-0.5f, 0, 3}).b, kPanel.b, 0.05f) << "the left half";
    EXPECT_NEAR(seen({0.5f, 0, 3}).r, kBallColor.r, 0.05f) << "the right half";
    EXPECT_LT(Brightness(PixelAt(frame, {4, 4})), 0.05f) << "drawn over the screen too";

    sandbox.Step();
    Window::Capture();
    EXPECT_LT(Graphics::DrawCalls(), drawCalls) << "the still canvas is drawn again";
    right.color = kPanel;
    sandbox.Step();
    const Image changed = Window::Capture();
    EXPECT_EQ(Graphics::DrawCalls(), drawCalls);
    EXPECT_NEAR(PixelAt(changed, camera.WorldToScreen({0.5f, 0, 3})).b, kPanel.b, 0.05f);
    Window::Close();
}

// A crowd of copies costs one call whatever its size, and what stands behind the camera costs
// none: the figures the frame report gives are only worth as much as this count.
TEST(Picture, CountsTheDrawCallsOfAFrame) {
    [[maybe_unused]] const DriverLeaksIgnored driver;
    Sandbox sandbox;
    Window::Open({.width = kWidth, .height = kHeight, .offscreen = true});
    Quality::SetLevel(0);  // no shadow map, whose casters would be counted too
    SceneObject& eye = SceneObject::Create("Camera");
    eye.LookAt({0, 0, 1});
    eye.Add<Camera>().background = kBlack;
    sandbox.Step();
    Window::Capture();
    const int empty = Graphics::DrawCalls();

    SceneObject& crowd = SceneObject::Create("Crowd");
    crowd.SetPosition({0, 0, 10});
    auto& copies = crowd.Add<InstancedRenderer>();
    copies.mesh = Mesh::Cube();
    copies.material = Material::Lit();
    std::vector<Instance> seats;
    for (int seat = 0; seat < 500; ++seat)
        seats.push_back({.position = {seat % 25 - 12.f, seat / 25 - 10.f, 0}});
    copies.SetInstances(std::move(seats));
    SceneObject& behind = SceneObject::Create("Behind");
    behind.SetPosition({0, 0, -10});
    AddMesh(behind, Mesh::Cube(), Material::Lit());
    sandbox.Step();
    Window::Capture();
    EXPECT_EQ(Graphics::DrawCalls(), empty + 1);

    SceneObject& ahead = SceneObject::Create("Ahead");
    ahead.SetPosition({0, 0, 5});
    AddMesh(ahead, Mesh::Cube(), Material::Lit());
    sandbox.Step();
    Window::Capture();
    EXPECT_EQ(Graphics::DrawCalls(), empty + 2);
    Quality::SetLevel(Quality::kLevelCount - 1);
    Window::Close();
}

}  // namespace
}  // namespace engine

#if defined(__SANITIZE_ADDRESS__)
// Asked by the leak check before it runs at the exit.
extern "C" int __lsan_is_turned_off() { return engine::driverLoaded ? 1 : 0; }
#endif
