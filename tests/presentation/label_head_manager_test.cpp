#include "presentation/label_head_manager.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/rotate_selector.h"
#include "support/match_fixture.h"
#include "team/sphere.h"

namespace game {
namespace {

constexpr float kReach = 10;    // m from the ball within which a name shows
constexpr float kSlack = 0.5f;  // what players and ball cover in a frame, and then some

TEST(HeadLabels, NamesShowNearTheBallAndFadeWithTheDistance) {
    MatchFixture match;
    match.KickOff();
    const LabelHeadManager& labels = LabelHeadManager::Instance();
    ASSERT_EQ(labels.localTeams.size(), 18u);
    ASSERT_EQ(labels.visitTeams.size(), 18u);

    int shown = 0;
    for (int frame = 0; frame < 300; ++frame) {
        match.Step();
        for (const auto* list : {&labels.localTeams, &labels.visitTeams}) {
            for (const auto& [player, label] : *list) {
                if (!label->Object().IsActiveSelf() || player->forceHeadLabel) continue;
                ++shown;
                const float distance = Length(label->Position() - Sphere::sphere_flat);
                ASSERT_LT(distance, kReach + kSlack) << player->Object().name;
                EXPECT_LE(label->color.a, 1);
                EXPECT_GT(label->color.a, -0.2f);
            }
        }
    }
    EXPECT_GT(shown, 0) << "somebody is always near the ball";
}

// The controlled player is named by his marker; his head label, right under it, would say the
// same name again.
TEST(HeadLabels, AMarkedPlayerIsNamedOnlyByHisMarker) {
    MatchFixture match;
    match.KickOff();
    const LabelHeadManager& labels = LabelHeadManager::Instance();
    const auto labelOf = [&](const Player_Script* player) -> const WorldText* {
        for (const auto* list : {&labels.localTeams, &labels.visitTeams}) {
            for (const auto& [owner, label] : *list) {
                if (owner.Get() == player) return label.Get();
            }
        }
        return nullptr;
    };

    int markedNearTheBall = 0;
    for (int frame = 0; frame < 300; ++frame) {
        match.Step();
        for (const auto* markers : {&match.Match().localSelectors, &match.Match().visitSelectors}) {
            for (const auto& marker : *markers) {
                if (!marker || !marker->Object().IsActive() || !marker->player) continue;
                const WorldText* label = labelOf(marker->player.Get());
                ASSERT_NE(label, nullptr) << marker->player->Object().name;
                EXPECT_FALSE(label->Object().IsActiveSelf()) << marker->player->Object().name;
                if (LengthSquared(label->Position() - Sphere::sphere_flat) < kReach * kReach) {
                    ++markedNearTheBall;
                }
            }
        }
    }
    EXPECT_GT(markedNearTheBall, 0) << "the controlled players were never near the ball";
}

TEST(HeadLabels, ForcedOnTheyAllShowSmallerAndCloseOverTheHead) {
    MatchFixture match;
    match.KickOff();
    LabelHeadManager& labels = LabelHeadManager::Instance();
    labels.SetForceShowLabel(true);
    match.Step();
    for (const auto& [player, label] : labels.localTeams) {
        EXPECT_TRUE(label->Object().IsActiveSelf());
        EXPECT_FLOAT_EQ(label->Object().LocalScale().x, 0.7f);
        EXPECT_FLOAT_EQ(label->color.a, 1);
    }
}

}  // namespace
}  // namespace game
