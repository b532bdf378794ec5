/*
 * Compares Radar::MapPoint with map positions worked out by hand.
 */
#include "presentation/radar.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(Radar, MapsThePitchAlongTheScreenAtTheCanvasesScale) {
    // World z runs along the map's x, and world x down its y. In the first row 30 * 1.3 * 1.0125 =
    // 39.49 and -10 * 1.25 * 1.0125 = -12.66.
    const struct {
        Vec2 canvas;
        Vec3 world;
        Vec2 onMap;
    } cases[] = {
        {{1920, 1080}, {10, 0, 30}, {39.49f, -12.66f}},  // landscape: k = 1.0125
        {{1080, 1920}, {10, 0, 30}, {46.8f, -15}},       // portrait: k = 1.2
        {{1920, 1080}, {0, 5, 0}, {0, 0}},               // height does not count
    };
    for (const auto& [canvas, world, onMap] : cases) {
        const Vec3 mapped = Radar::MapPoint(world, canvas);
        EXPECT_NEAR(mapped.x, onMap.x, 0.01f) << canvas.x << "x" << canvas.y;
        EXPECT_NEAR(mapped.y, onMap.y, 0.01f) << canvas.x << "x" << canvas.y;
        EXPECT_EQ(mapped.z, 0);
    }
}

}  // namespace
}  // namespace game
