// The player is told of the saves that were damaged and put aside, once, whatever kind they were.
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "engine/ui/popup.h"
#include "engine/ui/terms.h"
#include "foundations/communicator.h"
#include "foundations/team_loader.h"
#include "frontend/view_main_menu.h"
#include "scenes/catalog.h"
#include "startup/achievement_manager.h"
#include "startup/options_manager.h"
#include "support/other_copy.h"
#include "support/sandbox.h"

namespace game {
namespace {

// Seconds of play given to a scene load or a closing popup before the test looks at what is in
// front.
constexpr float kSettle = 0.6f;

// Counts overlapping matches too, because the search goes on one character after the last find:
// "aa" is found twice in "aaa". The tests compare with exactly 1 or 0, so a kind of save named
// twice fails as surely as one left out.
size_t TimesIn(const std::string& text, const std::string& part) {
    size_t times = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++times;
    }
    return times;
}

// Every save the game reads on its way to the menus is damaged; the menus tell of each.
TEST(SaveNotice, TellsOnceOfEverySavePutAsideOnTheWayToTheMenus) {
    Sandbox sandbox;
    RegisterCatalog();
    Communicator::Reset();
    ResetMenus();
    const std::string lineUp =
        TeamLoader::LineUpPath("Spain", "Girona") + std::string(Storage::kSaveExtension);
    for (const std::string& file : {std::string("options.sav"), std::string("TutorialProgress.sav"),
                                    std::string("achievements.sav"), std::string("preferences.sav"),
                                    std::string("competition.sav"), lineUp}) {
        // The text stops inside a quoted name, so it can't be read as whole JSON. The files must
        // all be in place before the first of the loads below.
        ASSERT_TRUE(Storage::WriteBytes(file, "{\"cut short", Location::Local));
    }
    // These calls are made only for the reading they set off, so their results are dropped. Six
    // damaged files have to give six warnings, one for each.
    OptionsManager::Instance().LoadOrDefault();
    Communicator::LoadTutorial();
    AchievementManager::Instance();
    Preferences::GetFloat("accumulatedTimePlayingMatches");
    TeamLoader::SavedLineUp("Spain", "Girona");
    Communicator::LoadCompetition();
    EXPECT_EQ(sandbox.TakeWarnings().size(), 6u);

    Scenes::Load("MainMenu");
    sandbox.Run(kSettle);
    ASSERT_NE(ui::Popup::Front(), nullptr);
    const std::string told = ui::Popup::Front()->message->text;
    EXPECT_TRUE(told.starts_with(ui::Translate("Dialog/Saves Damaged"))) << told;
    for (const char* kind : {"Saves/Settings", "Saves/Tutorial", "Saves/Achievements",
                             "Saves/Play Time", "Saves/Line-up"}) {
        EXPECT_EQ(TimesIn(told, ui::Translate(kind)), 1u) << kind << " in " << told;
    }
    // The competition's own screen tells of it.
    EXPECT_EQ(TimesIn(told, ui::Translate("Saves/Other")), 0u) << told;

    // Closing the popup must not bring up a second one, and neither must a new visit to the menus,
    // which is why the scene is loaded again below.
    ui::Popup::Front()->Hide();
    sandbox.Run(kSettle);
    EXPECT_EQ(ui::Popup::Front(), nullptr) << "once is enough";
    Scenes::Load("MainMenu");
    sandbox.Run(kSettle);
    EXPECT_EQ(ui::Popup::Front(), nullptr);
    Communicator::Reset();
}

TEST(SaveNotice, TellsThatThisCopyWillNotSaveWhileAnotherHoldsTheFolder) {
    Sandbox sandbox;
    RegisterCatalog();
    Communicator::Reset();
    ResetMenus();
    const OtherCopy other;
    ASSERT_TRUE(other.Holds());
    // The claim has to fail while the other copy holds the folder; that refusal is what the menu
    // reports. The warnings up to here are taken out, as this test looks at the popup alone.
    EXPECT_FALSE(Storage::ClaimSaveFolder());
    sandbox.TakeWarnings();

    Scenes::Load("MainMenu");
    sandbox.Run(kSettle);
    ASSERT_NE(ui::Popup::Front(), nullptr);
    EXPECT_EQ(ui::Popup::Front()->message->text, ui::Translate("Dialog/Save Folder In Use"));
}

}  // namespace
}  // namespace game
