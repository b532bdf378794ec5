#include "presentation/attack_hint.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/terms.h"
#include "support/sandbox.h"

namespace game {
namespace {

// The same way of play reads left from one touchline and right from the other, and a slanted
// attack counts by the side it leans to.
TEST(AttackHint, NamesTheGoalOnTheSideOfTheScreenThePlayGoesTo) {
    engine::Sandbox sandbox;
    const std::string left = ui::Translate("Hud/Attack Left");
    const std::string right = ui::Translate("Hud/Attack Right");
    ASSERT_NE(left, right);
    const struct {
        Vec3 eye;
        Vec3 attack;
        const std::string& says;
    } cases[] = {
        {{40, 15, 0}, {0, 0, -1}, left},    // the broadcast side: the home side's first half
        {{40, 15, 0}, {0, 0, 1}, right},    // after the change of ends
        {{-40, 15, 0}, {0, 0, -1}, right},  // from the far touchline
        {{40, 15, 0}, {0.3f, 0.2f, 1}, right},
    };
    for (const auto& [eye, attack, says] : cases) {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetPosition(eye);
        object.LookAt(kZero);
        const Camera& camera = object.Add<Camera>();
        EXPECT_EQ(AttackHint::TextFor(camera, attack), says) << eye.x << " " << attack.z;
        Destroy(&object);
    }
}

}  // namespace
}  // namespace game
