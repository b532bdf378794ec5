#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/controls.h"
#include "support/sandbox.h"

namespace engine {
namespace {

constexpr Vec2 kWindow{400, 100};

// A view of `window` over content of `contentSize`, anchored to its top left corner, on a canvas
// drawn into a texture of 640 by 160 pixels.
struct ScrollFixture {
    explicit ScrollFixture(Vec2 contentSize) {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<ui::Canvas>().targetTexture = Texture::RenderTarget(640, 160);
        SceneObject& window = ui::AddElement(canvas, "Window", ui::Centred({0, 0}, kWindow));
        view = &window.Add<ui::ScrollView>();
        view->content = ui::AddElement(window, "Content", ui::At(ui::kTopLeft, {0, 0}, contentSize))
                            .Get<ui::Element>();
    }

    Vec2 ContentCorner() const {
        const ui::ScreenBox box = ui::ScreenBoxOf(view->content->Object());
        return {box.min.x, box.max.y};
    }

    Sandbox sandbox;
    ui::ScrollView* view;
};

// The texture's pixels are the canvas's units: the window sits in its middle, whatever the screen.
TEST(ScrollView, ShowsTheContentAtTheNormalisedPositionItIsGivenKeptWithinItsEnds) {
    const struct {
        Vec2 position;
        Vec2 corner;  // of the content's top left, in the texture
    } cases[] = {
        {{0, 1}, {120, 130}},     // the left edge, at the top
        {{0.5f, 1}, {-80, 130}},  // half of the 400 units beyond the window
        {{1, 1}, {-280, 130}},    // the right edge
        {{2.5f, 1}, {-280, 130}}, {{-1, 1}, {120, 130}},
        {{0, 0}, {120, 230}},  // the bottom: 100 units taller than the window
        {{1, 0.5f}, {-280, 180}},
    };
    for (const auto& [position, corner] : cases) {
        ScrollFixture fixture({800, 200});
        fixture.view->SetNormalizedPosition(position);
        fixture.sandbox.Step();
        EXPECT_EQ(fixture.view->NormalizedPosition(), glm::clamp(position, Vec2(0), Vec2(1)));
        EXPECT_NEAR(fixture.ContentCorner().x, corner.x, 1e-3f) << position.x << ", " << position.y;
        EXPECT_NEAR(fixture.ContentCorner().y, corner.y, 1e-3f) << position.x << ", " << position.y;
    }
}

}  // namespace
}  // namespace engine
