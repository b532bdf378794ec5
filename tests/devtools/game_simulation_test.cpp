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
constexpr float kLongestMatchAndRoadToKickOff = 900;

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

    // True once a newly loaded match has kicked off. Nobody is at the controls, so the computer
    // takes every kick-off, the human club's too.
    bool RunUntilKickOff(Handle<InGameState_Script> previous = nullptr,
                         float seconds = kLongestRoadToKickOff) {
        return sandbox.RunUntil(
            [previous] {
                const auto* inGame = FindComponent<InGameState_Script>();
                return inGame && !previous && inGame->IsState("Playing");
            },
            seconds);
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
        ASSERT_TRUE(game.RunUntilKickOff(first)) << "the next match of the competition";

        // Left alone, that match plays through its breaks and the one after it kicks off, unless
        // the club has gone out of the cup with it.
        const Handle<InGameState_Script> second = FindComponent<InGameState_Script>();
        const bool kickedOff = game.RunUntilKickOff(second, kLongestMatchAndRoadToKickOff);
        EXPECT_TRUE(kickedOff || competition.isPlayerEliminatedInCup)
            << "stuck in " << (second ? second->GetState() : "the menus");
        if (kind == Kind::LEAGUE) {
            const auto row = std::ranges::find(competition.teams, human, &TeamTable::name);
            EXPECT_EQ(row->wins + row->draws + row->loses, 2) << "both matches count";
        }
        game.sandbox.TakeWarnings();
    }
}

}  // namespace
}  // namespace game
