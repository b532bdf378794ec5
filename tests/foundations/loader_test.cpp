#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

using Kind = TypeSubCompetition;

// Hears the loading notices of a match, from before its scene is loaded.
struct LoadListener : Tracked {
    std::vector<std::string> heard;
    bool hadVisitor = false;

    LoadListener() {
        EventManagerInGame::OnLoadedTeams.Subscribe(this, [this](Team*, Team* visitor) {
            heard.emplace_back("teams");
            hadVisitor = visitor != nullptr;
        });
        EventManagerInGame::OnLoadedBall.Subscribe(this,
                                                   [this](Sphere*) { heard.emplace_back("ball"); });
        EventManagerInGame::OnLoadedStadium.Subscribe(this,
                                                      [this] { heard.emplace_back("stadium"); });
        EventManagerInGame::OnAllLoadActionsFinish.Subscribe(
            this, [this] { heard.emplace_back("all loaded"); });
    }
};

TEST(MatchLoader, AnnouncesTheSidesThenTheBallThenTheStadiumForEveryKindOfMatch) {
    const struct {
        Kind kind;
        bool allowedByMenus;
        bool extraTime;
        bool visitor;
        const char* stadium;
    } cases[] = {
        {Kind::FRIENDLY, false, true, true, "Stadium_1"},
        {Kind::LEAGUE, false, false, true, "Stadium_1"},
        {Kind::CUP, true, true, true, "Stadium_1"},
        {Kind::FREEGAME, false, false, false, "Stadium_Train"},
    };
    for (const auto& [kind, allowedByMenus, extraTime, visitor, stadium] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        const LoadListener listener;
        MatchFixture match({.kind = kind, .extraTimeAllow = allowedByMenus});
        const std::vector<std::string> expected{"teams", "ball", "stadium", "all loaded"};
        EXPECT_EQ(listener.heard, expected);
        EXPECT_EQ(listener.hadVisitor, visitor);
        EXPECT_EQ(Communicator::match.extraTimeAllow, extraTime);
        EXPECT_TRUE(Scenes::IsOpen(stadium));
        EXPECT_EQ(InGameState_Script::no_match_intro, kind == Kind::FREEGAME);
        if (kind == Kind::FREEGAME) {
            EXPECT_FALSE(Communicator::match.isLocalCPU) << "a person trains";
        }
    }
}

}  // namespace
}  // namespace game
