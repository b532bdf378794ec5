// A save folder that can't be written (a full disk, a folder taken away, a name taken by a file):
// every save says it failed, the player is told where it matters, and the game goes on.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "foundations/load_save_manager.h"
#include "foundations/team_loader.h"
#include "frontend/competition_manager.h"
#include "match/in_game_state.h"
#include "startup/achievement_manager.h"
#include "startup/options_manager.h"
#include "support/match_fixture.h"

namespace game {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr float kPlayOn = 5;

// Even as root no folder can be made below a file.
std::string UnwritableFolder() {
    const std::string file = Storage::SaveFolder() + "/taken";
    std::ofstream(file) << "a file, not a folder";
    return file + "/saves";
}

TEST(UnwritableSaveFolder, EverySaveSaysSoAndWhatIsInMemoryStays) {
    engine::Sandbox sandbox;
    Communicator::Reset();
    Storage::SetSaveFolder(UnwritableFolder());

    CompetitionManager& competitions = CompetitionManager::Instance();
    competitions.GenerateLeague("Spain", "Girona");
    EXPECT_TRUE(competitions.saveFailed) << "the hub tells the player";
    EXPECT_EQ(Communicator::currentCompetition.namePlayerTeam, "Girona");
    EXPECT_TRUE(Communicator::currentCompetition.IsSound());

    Communicator::gameOptions.replay = true;
    EXPECT_FALSE(OptionsManager::Instance().SaveOptions()) << "the settings screen tells";
    EXPECT_TRUE(Communicator::gameOptions.replay);
    EXPECT_FALSE(Communicator::SaveTutorial());
    EXPECT_FALSE(LoadSaveManager::Instance().Save(TeamLoader::kLineUpKey, TacticModification(),
                                                  TeamLoader::LineUpPath("Spain", "Girona")));
    AchievementManager::Instance().achivs.goalsScored = 3;
    AchievementManager::Instance().SaveAchievementsInfo();
    EXPECT_EQ(AchievementManager::Instance().achivs.goalsScored, 3);
    Preferences::SetInt("ScoreLocal", 2);
    Preferences::Flush();
    EXPECT_EQ(Preferences::GetInt("ScoreLocal"), 2);

    const std::vector<std::string> errors = sandbox.TakeErrors();
    EXPECT_THAT(errors, Not(IsEmpty()));
    EXPECT_THAT(errors, Each(HasSubstr("Could not save")));
    competitions.saveFailed = false;
    Communicator::Reset();
    Storage::SetSaveFolder(sandbox.SaveFolder());  // for what the shutdown saves
}

TEST(UnwritableSaveFolder, LeavesTheMatchToPlay) {
    Communicator::Reset();
    std::string folder;
    MatchFixture match({.kind = TypeSubCompetition::LEAGUE, .beforeLoad = [&] {
                            Storage::SetSaveFolder(folder = UnwritableFolder());
                        }});
    match.KickOff();
    match.Run(kPlayOn);
    EXPECT_TRUE(match.Match().fsm->IsEnabled());
    EXPECT_EQ(Storage::SaveFolder(), folder);
    match.sandbox.TakeErrors();
    match.sandbox.TakeWarnings();
    Communicator::Reset();
}

}  // namespace
}  // namespace game
