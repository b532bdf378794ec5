#include "scenes/match_props.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "support/sandbox.h"

namespace game {
namespace {

// The blob that stands in for a figure's shadow keeps to the ground under him as he jumps.
TEST(FakeShadow, StaysAtItsHeightUnderAJumpingFigure) {
    engine::Sandbox sandbox;
    SceneObject& figure = SceneObject::Create("Figure");
    SceneObject& shadow = Instantiate(BuildFakeShadow, figure);
    ASSERT_NE(shadow.Get<BlobShadow>(), nullptr);

    figure.SetPosition({3, 1.2f, -7});
    sandbox.Step();
    EXPECT_LT(Distance(shadow.Position(), Vec3(3, -0.55f, -7)), 1e-4f);
}

}  // namespace
}  // namespace game
