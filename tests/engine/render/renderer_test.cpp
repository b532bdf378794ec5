#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "support/sandbox.h"

namespace engine {
namespace {

// A font keeps what it has measured: a name asked for again, at another size, or grown longer must
// still come out as wide as its letters laid out.
TEST(Font, MeasuresEachLineAsItsLettersLieHoweverOftenAsked) {
    Sandbox sandbox;
    const Font& face = Font::Bold();
    struct Case {
        const char* text;
        float size;
    } const cases[] = {
        {"Rossi", 1}, {"Rossi", 1}, {"Rossi", 24}, {"Rossini", 24}, {"Rossi", 1}, {"", 1},
    };
    for (const Case& line : cases) {
        SCOPED_TRACE(testing::Message() << '"' << line.text << "\" at " << line.size);
        float laidOut = 0;
        face.LayOut(line.text, line.size, [&](char32_t letter, float x) {
            laidOut = x + face.Advance(letter, line.size);
        });
        EXPECT_EQ(face.Width(line.text, line.size), laidOut);
    }
}

// A figure two metres tall, seen from near and far, by a wide camera and by a long lens: the plain
// mesh stands in only where he is drawn smaller than the renderer asks for.
TEST(MeshRenderer, DrawsTheDistantMeshOnlyWhereTheObjectIsSmallOnTheScreen) {
    Sandbox sandbox;
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
    SceneObject& eye = SceneObject::Create("Camera");
    eye.LookAt({0, 0, 1});
    Camera& camera = eye.Add<Camera>();

    SceneObject& figure = SceneObject::Create("Figure");
    MeshRenderer& renderer = AddMesh(figure, Mesh::Cube(), Material::Lit());
    renderer.localBounds = Bounds::Around(kZero, {1, 2, 1});
    renderer.distantMesh = Mesh::Sphere();
    renderer.distantBelowPixels = 200;

    struct Case {
        float distance, fieldOfView;
        bool isDistant;
    } const cases[] = {
        {3, 60, false},      // most of the screen's height
        {60, 60, true},      // a dot in the far corner
        {60, 5, false},      // the same man through a long lens
        {0.01f, 60, false},  // the eye inside him
    };
    for (const Case& shot : cases) {
        SCOPED_TRACE(testing::Message() << shot.distance << " m, " << shot.fieldOfView << " deg");
        figure.SetPosition({0, 0, shot.distance});
        camera.fieldOfView = shot.fieldOfView;
        std::vector<DrawItem> items;
        renderer.Submit(camera, items);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].mesh, shot.isDistant ? renderer.distantMesh.get() : renderer.mesh.get());
    }
    renderer.distantMesh = nullptr;
    std::vector<DrawItem> items;
    renderer.Submit(camera, items);
    EXPECT_EQ(items[0].mesh, renderer.mesh.get()) << "with no distant mesh, the mesh";
}

}  // namespace
}  // namespace engine
