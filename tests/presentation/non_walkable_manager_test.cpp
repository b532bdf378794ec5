/*
 * Puts two circles on one spot through the shared NonWalkableManager, checks that each keeps its
 * own trigger of the given radius, then clears them and counts scene roots to see that none
 * remains. The manager is a singleton, so the test clears it before adding anything and cannot
 * start from another test's zones.
 */
#include "presentation/non_walkable_manager.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "support/sandbox.h"

namespace game {
namespace {

size_t ZoneObjects() {
    size_t count = 0;
    // Adds one for a matching name and zero otherwise. Only roots are looked at, so a circle
    // parented under another object would not count.
    for (const SceneObject* root : RootObjects()) count += root->name == "SphereColl";
    return count;
}

TEST(NoWalkZones, EachCircleHasItsOwnTriggerAndAllGoTogether) {
    engine::Sandbox sandbox;
    NonWalkableManager& zones = NonWalkableManager::Instance();
    zones.DeactiveWalkableZones();
    EXPECT_FALSE(zones.areNonWalkableZones) << "clearing nothing only clears the flag";
    EXPECT_TRUE(zones.nonWalkableZones.empty());

    zones.AddAreaOfExclusion({0, 0, 49}, 9.15f);
    zones.AddAreaOfExclusion({0, 0, 49}, 9.15f);  // the same spot twice: both kept
    sandbox.Step();
    ASSERT_EQ(zones.nonWalkableZones.size(), 2u);
    EXPECT_TRUE(zones.areNonWalkableZones);
    EXPECT_NE(&zones.nonWalkableZones[0]->Object(), &zones.nonWalkableZones[1]->Object());
    for (const auto& zone : zones.nonWalkableZones) {
        EXPECT_TRUE(zone->isTrigger);
        EXPECT_FLOAT_EQ(zone->Radius(), 9.15f) << "the reach is the unscaled radius";
    }
    EXPECT_EQ(ZoneObjects(), 2u);

    zones.ExcludePlayerOfCheck(nullptr);
    zones.DeactiveWalkableZones();
    sandbox.Step();
    EXPECT_FALSE(zones.areNonWalkableZones);
    EXPECT_TRUE(zones.excludedPlayers.empty());
    EXPECT_EQ(ZoneObjects(), 0u) << "no circle of the earlier restart is left behind";
}

}  // namespace
}  // namespace game
