#include "scenes/match_scene.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "foundations/globals.h"
#include "match/pitch_triggers.h"
#include "support/match_fixture.h"

namespace game {
namespace {

// Where the rules take a foul to be, against the penalty area as it is painted: 16.5 m out from
// the goal line and 40.32 m wide, its 12 cm line belonging to it.
TEST(MatchScene, ThePenaltyAreaIsWhereItIsPainted) {
    struct Case {
        float across;  // m from the middle of the goal
        float out;     // m from the goal line into the pitch
        bool inside;
    };
    const Case cases[] = {
        {0, 11, true},          // the penalty spot
        {0, 16.5f, true},       // on the line
        {0, 16.7f, false},      // just outside: a free kick
        {19.9f, 5, true},       // by the side line of the area
        {20.16f, 5, true},      // on it
        {20.4f, 5, false},      // just wide of it
        {21.5f, 17.5f, false},  // wide and outside
        {0, 0.3f, true},        // on the goal line
    };
    MatchFixture match;
    int areas = 0;
    for (const Area_Script* area : FindComponents<Area_Script>()) {
        ++areas;
        const Bounds box = area->Object().Get<BoxCollider>()->WorldBounds();
        // The penalty spot tells which end the area is at.
        const float end = area->Object().Children().front()->Position().z > 0 ? 1 : -1;
        const float goalLine = end * Globals::HEIGHT_FIELD / 2;
        for (const Case& c : cases) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 foul{side * c.across, 0, goalLine - end * c.out};
                EXPECT_EQ(box.Contains(foul), c.inside) << area->Object().name << ": " << c.across
                                                        << " m across, " << c.out << " m out";
            }
        }
    }
    EXPECT_EQ(areas, 2);
}

}  // namespace
}  // namespace game
