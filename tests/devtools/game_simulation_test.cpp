#include "devtools/game_simulation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "devtools/result_simulator.h"
#include "engine/scene/scenes.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "frontend/competition_manager.h"
#include "frontend/view_main_menu.h"
#include "match/in_game_state.h"
#include "scenes/catalog.h"
#include "startup/remote_config_game.h"
#include "support/sandbox.h"

namespace game {
namespace {

// The menus' waits, a long scroll, the load and the walk-out.
constexpr float kLongestRoadToKickOff = 240;

using Kind = GameSimulation::TypeSimulation;

// A fresh start of the game, in the menus.
struct FreshGame {
    FreshGame() {
        RegisterCatalog();
        Communicator::Reset();
        ResetMenus();
        RemoteConfigGame::ApplyRemoteSettings(std::nullopt);
        Communicator::gameOptions.replay = false;
        VIEW_MainLogo::isItJustExecuted = false;
        Scenes::Load("MainMenu");
    }

    // True once a newly loaded match reaches its kick-off. A competition's human club waits
    // there for a person's pass; a friendly's two computer sides play on.
    bool RunUntilKickOff(Handle<InGameState_Script> previous = nullptr) {
        return sandbox.RunUntil(
            [previous] {
                const auto* inGame = FindComponent<InGameState_Script>();
                return inGame && !previous &&
                       (inGame->IsState("Wait Kick Off") || inGame->IsState("Playing"));
            },
            kLongestRoadToKickOff);
    }

    engine::Sandbox sandbox;
};

TEST(Autoplay, ReachesTheKickOffOfAFriendlyAndOfANewLeagueOrCupAndOfItsNextMatch) {
    for (const Kind kind : {Kind::FRIENDLIES, Kind::LEAGUE, Kind::CUP}) {
        SCOPED_TRACE(static_cast<int>(kind));
        FreshGame game;
        AutoplayDriver::Start(kind);
        ASSERT_TRUE(game.RunUntilKickOff()) << "the first match";
        if (kind == Kind::FRIENDLIES) continue;

        const Handle<InGameState_Script> first = FindComponent<InGameState_Script>();
        const CurrentCompetitionState& competition = Communicator::currentCompetition;
        const std::string human = CompetitionManager::Instance().playerTeam;
        ASSERT_FALSE(human.empty());
        const bool humanAtHome = Communicator::match.localTeam == human;
        humanAtHome ? ResultSimulator::SimulateLocal() : ResultSimulator::SimulateVisitor();

        // The assigned 1-0 is the human club's, in the table or the bracket.
        if (kind == Kind::LEAGUE) {
            const auto row = std::ranges::find(competition.teams, human, &TeamTable::name);
            ASSERT_NE(row, competition.teams.end());
            EXPECT_EQ(row->wins, 1);
            EXPECT_EQ(row->points, 3);
            EXPECT_EQ(row->goals_scored, 1);
            EXPECT_EQ(row->goals_recived, 0);
        }
        EXPECT_TRUE(game.RunUntilKickOff(first)) << "the next match of the competition";
        game.sandbox.TakeWarnings();
    }
}

}  // namespace
}  // namespace game
