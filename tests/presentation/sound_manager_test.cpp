#include "presentation/sound_manager.h"

#include <gtest/gtest.h>

#include "match/in_game_state.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

TEST(CrowdAmbience, RoarsThroughTheIntroAndStaysSilentInFreeTraining) {
    for (TypeSubCompetition kind : {TypeSubCompetition::FRIENDLY, TypeSubCompetition::FREEGAME}) {
        MatchFixture match({.kind = kind});
        const bool empty = kind == TypeSubCompetition::FREEGAME;
        ASSERT_TRUE(match.RunUntilState("Intro", 10));
        match.Run(1);
        const SoundManager& sounds = SoundManager::Instance();
        ASSERT_FALSE(sounds.mainAmbience.empty());
        for (const auto& ambience : sounds.mainAmbience) {
            EXPECT_EQ(ambience->IsPlaying(), !empty);
            EXPECT_FLOAT_EQ(ambience->Volume(), 1);
        }
    }
}

// The stands follow how near each side has brought the ball to a goal.
TEST(CrowdAmbience, SwellsAndSettlesWithTheDangerOnThePitch) {
    MatchFixture match;
    match.KickOff();
    const SoundManager& sounds = SoundManager::Instance();
    const auto volume = [&] { return sounds.mainAmbience.front()->Volume(); };
    const auto danger = [&] { return match.Home().danger + match.Away().danger; };
    float largestGap = 0;
    for (int second = 0; second < 20; ++second) {
        match.Run(1);
        // A second closes about 60 % of the gap, so the volume is never far behind for long.
        largestGap = std::max(largestGap, std::abs(volume() - std::min(danger(), 1.0f)));
    }
    EXPECT_LT(largestGap, 0.8f);
    EXPECT_LT(volume(), 1) << "the full roar is kept for the intro and the chances";
}

}  // namespace
}  // namespace game
