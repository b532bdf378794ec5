#include "presentation/celebration.h"

#include <gtest/gtest.h>

#include "foundations/communicator.h"
#include "support/match_fixture.h"

namespace game {
namespace {

TEST(GoalCelebration, ShowsOnlyOverlayNumberZeroAndOnlyInARealMatch) {
    const struct {
        TypeSubCompetition kind;
        int number;
        bool shown;
    } cases[] = {{TypeSubCompetition::FRIENDLY, 0, true},
                 {TypeSubCompetition::FRIENDLY, 1, false},
                 {TypeSubCompetition::FREEGAME, 0, false}};
    for (const auto& [kind, number, shown] : cases) {
        MatchFixture match({.kind = kind});
        CelebrationManager& celebrations = *FindComponent<CelebrationManager>();
        celebrations.SetActiveCelebration(number);
        match.Step();
        EXPECT_EQ(celebrations.celebration1->Object().IsActiveSelf(), shown) << number;
    }
}

TEST(GoalCelebration, LastsFiveSecondsFromWhenItWasFirstShown) {
    MatchFixture match;
    CelebrationManager& celebrations = *FindComponent<CelebrationManager>();
    const SceneObject& overlay = celebrations.celebration1->Object();
    celebrations.SetActiveCelebration(0);
    match.Run(3);
    celebrations.SetActiveCelebration(0);  // a second goal sound, say
    match.Run(1.9f);
    EXPECT_TRUE(overlay.IsActiveSelf());
    match.Run(0.2f);
    EXPECT_FALSE(overlay.IsActiveSelf());
}

}  // namespace
}  // namespace game
