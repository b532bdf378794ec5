/*
 * Loads whole matches and inspects what the loader leaves: the notices it sends, the squads, the
 * benches and the opened stadium. Three tests let MatchFixture do the loading, while the one that
 * expects failure fills in Communicator::match and opens the Match scene itself. Whatever must be
 * there during the load, such as a listener or a saved line-up, has to be set up beforehand.
 * SquadOf and RecordOrder then turn the loaded side and the database record into lists of names
 * that can be compared.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "foundations/team_loader.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/banquillo.h"
#include "scenes/catalog.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

using Kind = TypeSubCompetition;

// Hears the loading notices of a match, from before its scene is loaded.
struct LoadListener : Tracked {
    // Kept in order of arrival and compared as a whole, so a missing, repeated or misplaced notice
    // fails the test.
    std::vector<std::string> heard;
    bool hadVisitor = false;

    // The handlers capture this, so a listener must stay where it was built.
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
    // extraTime is the value expected after the load: the friendly goes in with false and comes
    // out with true, while the league beside it stays false.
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
        // Only a friendly is changed: every other kind keeps what the menus set.
        {Kind::LEAGUE, true, true, true, "Stadium_1"},
        {Kind::CUP, false, false, true, "Stadium_1"},
        {Kind::PENALTIES, false, false, true, "Stadium_1"},
        {Kind::FREEGAME, false, false, false, "Stadium_Train"},
    };
    for (const auto& [kind, allowedByMenus, extraTime, visitor, stadium] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Built before the fixture, whose constructor already runs the load; a listener made after
        // it would hear nothing.
        const LoadListener listener;
        MatchFixture match({.kind = kind, .extraTimeAllow = allowedByMenus});
        const std::vector<std::string> expected{"teams", "ball", "stadium", "all loaded"};
        EXPECT_EQ(listener.heard, expected);
        EXPECT_EQ(listener.hadVisitor, visitor);
        EXPECT_EQ(FindComponents<Team>().size(), visitor ? 2u : 1u);
        // Each side brings 11 starters and 7 substitutes, 18 in all, and a free game has one side
        // only.
        EXPECT_EQ(FindComponents<Player_Script>(true).size(), visitor ? 36u : 18u);
        EXPECT_EQ(Communicator::match.extraTimeAllow, extraTime);
        EXPECT_TRUE(Scenes::IsOpen(stadium));
        EXPECT_EQ(InGameState_Script::no_match_intro, kind == Kind::FREEGAME);
        if (kind == Kind::FREEGAME) {
            EXPECT_FALSE(Communicator::match.isLocalCPU) << "a person trains";
        }
    }
}

// Who wears which shirt, and where the bench sits, as the loader left the side.
struct Squad {
    std::vector<std::string> byShirt;  // stored names, shirt 1 first
    std::vector<Player_Script*> starters;
    std::vector<Player_Script*> substitutes;
};

// Sorting comes before the split, so both lists stay in shirt order and nothing depends on the
// order in which the scene yields its players. With the shirts numbered from 1 without gaps,
// byShirt[n - 1] is the wearer of shirt n.
Squad SquadOf(const Team& side) {
    std::vector<Player_Script*> everyone;
    for (Player_Script* player : FindComponents<Player_Script>(true)) {
        if (player->MyTeam.Get() == &side) everyone.push_back(player);
    }
    std::ranges::sort(everyone, {}, &Player_Script::playerNumber);
    Squad squad;
    for (Player_Script* player : everyone) {
        // The stored name, not the object's, which has its vowels swapped and would not match the
        // database.
        squad.byShirt.push_back(player->playerSpecs.Name);
        (player->isInBanquillo ? squad.substitutes : squad.starters).push_back(player);
    }
    return squad;
}

// Takes the name inside each record rather than the name of its file, so the list compares
// directly with Squad::byShirt.
std::vector<std::string> RecordOrder(const std::string& folder, const std::string& club) {
    std::vector<std::string> names;
    for (const std::string& file : Helper::LoadTeamData(folder, club).players) {
        names.push_back(Helper::LoadPlayerSpecs(file).Name);
    }
    return names;
}

TEST(MatchLoader, BuildsElevenStartersAndSevenSubstitutesWhoTakeTheirSeats) {
    MatchFixture match;
    for (const Team* side : {&match.Home(), &match.Away()}) {
        SCOPED_TRACE(side->nameTeam);
        const Squad squad = SquadOf(*side);
        EXPECT_EQ(squad.starters.size(), 11u);
        ASSERT_EQ(squad.substitutes.size(), 7u);
        // The side's own array holds only those on the pitch, with the keeper in front.
        EXPECT_EQ(side->arrayPlayers.size(), 11u);
        EXPECT_EQ(side->arrayPlayers.front()->type, Player_Script::TypePlayer::GOAL_KEEPER);

        const char* benchName = side->isLocal ? "localBench" : "visitBench";
        const std::vector<Banquillo*> benches = FindComponents<Banquillo>();
        ASSERT_EQ(benches.size(), 2u);
        // Relies on FindComponents listing the home bench first; a change in that order would show
        // as substitutes far from their chairs.
        const Banquillo& bench = *benches[side->isLocal ? 0 : 1];
        for (size_t chair = 0; chair < squad.substitutes.size(); ++chair) {
            // Chairs are filled in shirt order: the lowest substitute number sits on chair 0.
            const Player_Script& substitute = *squad.substitutes[chair];
            EXPECT_EQ(substitute.Object().Parent()->name, benchName);
            EXPECT_FALSE(substitute.fsm->IsEnabled());
            EXPECT_LT(Distance(substitute.Object().Position(),
                               bench.chairs.at(chair)->Object().Position()),
                      0.01f)
                << substitute.Object().name << " is not on his chair";
        }
    }
}

// The line-up screen saves the squad's order; a file that doesn't give every member one place is
// set aside, and the record's order plays.
TEST(MatchLoader, FollowsASavedLineUpAndIgnoresOneThatDoesNotAddUp) {
    std::vector<int> swapped = TacticModification().indices;
    // Places 0 to 10 start and 11 to 17 sit on the bench, so this sends on a substitute, shirt 17,
    // in exchange for shirt 10.
    std::swap(swapped[9], swapped[16]);
    std::vector<int> twice = swapped;
    // The length is still right, but one member is named twice and another is left out, which a
    // check of the size alone would let through.
    twice[3] = twice[4];
    const struct {
        std::vector<int> saved;
        bool followed;
    } cases[] = {{swapped, true}, {twice, false}, {{0, 1, 2}, false}};

    for (const auto& [saved, followed] : cases) {
        SCOPED_TRACE(testing::PrintToString(saved));
        // The file has to exist before the loader looks for it. ASSERT_TRUE leaves only this
        // lambda, so after a failed save the match still loads, though the test is marked as
        // failed.
        MatchFixture match({.beforeLoad = [&saved] {
            TacticModification lineUp;
            lineUp.indices = saved;
            ASSERT_TRUE(LoadSaveManager::Instance().Save(
                TeamLoader::kLineUpKey, lineUp, TeamLoader::LineUpPath("Spain", "Barcelona")));
        }});
        std::vector<std::string> expected = RecordOrder("Spain", "Barcelona");
        if (followed) std::swap(expected[9], expected[16]);
        EXPECT_EQ(SquadOf(match.Home()).byShirt, expected);
        // The visitors have no saved line-up, so the home side's file must not touch their order.
        EXPECT_EQ(SquadOf(match.Away()).byShirt, RecordOrder("Italy", "Roma"));
        EXPECT_EQ(match.sandbox.TakeWarnings().size(), followed ? 0u : 1u);
    }
}

// A club that the database lacks, or a name from a save that would lead out of the data folder,
// stops the load with the wrapper's line; nothing crashes and the match never starts.
TEST(MatchLoader, AMissingClubIsReportedAndTheMatchDoesNotStart) {
    const struct {
        const char* competition;
        const char* club;
    } cases[] = {{"Spain", "Nowhere"}, {"Spain", "../../../../etc/hostname"}, {"../..", "x"}};
    for (const auto& [competition, club] : cases) {
        SCOPED_TRACE(club);
        Sandbox sandbox;
        RegisterCatalog();
        Communicator::Reset();
        const LoadListener listener;
        Communicator::match.localTeamCompetition = competition;
        Communicator::match.localTeam = club;
        // The visitors are a club that exists, so the failure can come only from the home side.
        Communicator::match.visitTeamCompetition = "Italy";
        Communicator::match.visitTeam = "Roma";
        Scenes::Load("Match");
        // Runs on after the load, so that a late notice or a late start would be noticed too.
        sandbox.Run(2);

        const std::vector<std::string> errors = sandbox.TakeErrors();
        ASSERT_FALSE(errors.empty());
        EXPECT_TRUE(errors.front().starts_with("SAVETAG: ")) << errors.front();
        // The message is evaluated only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(listener.heard.empty()) << listener.heard.front();
        const auto* inGame = FindComponent<InGameState_Script>();
        ASSERT_TRUE(inGame);
        // The state object is in the scene all the same; what counts is that its graph is absent
        // or switched off.
        EXPECT_FALSE(inGame->fsm && inGame->fsm->IsEnabled());
    }
    // Leaves no unusable club names behind for the next test that loads a match.
    Communicator::Reset();
}

}  // namespace
}  // namespace game
