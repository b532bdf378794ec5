/*
 * Writes option files into the sandbox's local storage, sound and damaged, and checks what
 * LoadOrDefault makes of them in Communicator::gameOptions. Those options are shared and outlive a
 * sandbox, so the tests overwrite them before the load they check; otherwise values left in memory
 * could pass for loaded ones. The file of shipped defaults is the measure wherever a load has to
 * fall back.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "startup/options_manager.h"
#include "support/sandbox.h"

namespace game {
namespace {

// Read from the shipped file and not written out here, so new defaults need no change to these
// tests.
GameOptions ShippedDefaults() {
    return Storage::Load<GameOptions>(Database::kOptionsKey, Database::kDefaultOptionsPath,
                                      Location::Shipped);
}

// Leaves out IsInCinematic, which a load does not take from the file.
void ExpectSame(const GameOptions& got, const GameOptions& wanted, const std::string& what) {
    EXPECT_EQ(got.qualitySettings, wanted.qualitySettings) << what;
    EXPECT_EQ(got.replay, wanted.replay) << what;
    EXPECT_EQ(got.IK, wanted.IK) << what;
    EXPECT_EQ(got.stadiumDetails, wanted.stadiumDetails) << what;
    EXPECT_EQ(got.bulletTimeOnShoot, wanted.bulletTimeOnShoot) << what;
}

TEST(Options, AMissingOrDamagedFileGivesTheDefaults) {
    // A null entry means that no file is written, while "" writes an empty one. The others fail
    // step by step further in: not JSON, "options" of the wrong type, "options" missing, and one
    // field of the wrong type, which also gives the shipped defaults in full.
    const char* files[] = {nullptr,           "",
                           "not json at all", "{\"options\": 7}",
                           "{\"other\": {}}", "{\"options\": {\"replay\": \"yes\"}}"};
    for (const char* file : files) {
        Sandbox sandbox;
        if (file) {
            ASSERT_TRUE(Storage::WriteBytes("options.sav", file, Location::Local));
        }
        Communicator::gameOptions = {};
        OptionsManager::Instance().LoadOrDefault();
        ExpectSame(Communicator::gameOptions, ShippedDefaults(), file ? file : "no file");
        // The messages are taken but not compared; this test is about the values.
        sandbox.TakeErrors();
        sandbox.TakeWarnings();
    }
}

TEST(Options, SavedOptionsComeBackAndAQualityOutOfRangeIsClamped) {
    // Four above the count comes back as the top level, and -3 as level 0; the other options in
    // the file are still taken.
    const struct {
        int saved;
        int loaded;
    } cases[] = {{0, 0}, {1, 1}, {Quality::kLevelCount + 4, Quality::kLevelCount - 1}, {-3, 0}};
    for (const auto& [saved, loaded] : cases) {
        Sandbox sandbox;
        GameOptions options;
        options.qualitySettings = saved;
        options.replay = true;
        ASSERT_TRUE(Storage::Save(Database::kOptionsKey, options, "options"));
        Communicator::gameOptions = {};
        OptionsManager::Instance().LoadOrDefault();
        // From here on the struct is the expected result: it differs from what was saved in the
        // quality alone.
        options.qualitySettings = loaded;
        ExpectSame(Communicator::gameOptions, options, fmt::format("saved quality {}", saved));
    }
}

TEST(Options, ALoadLeavesTheCinematicAsItStands) {
    for (const bool playing : {false, true}) {
        Sandbox sandbox;
        GameOptions saved;
        // The file says the opposite of what is going on, so a load that copied the flag would
        // fail in both turns.
        saved.IsInCinematic = !playing;
        ASSERT_TRUE(Storage::Save(Database::kOptionsKey, saved, "options"));
        Communicator::gameOptions = {};
        Communicator::gameOptions.IsInCinematic = playing;
        OptionsManager::Instance().LoadOrDefault();
        EXPECT_EQ(Communicator::gameOptions.IsInCinematic, playing);
    }
    // The last turn leaves the flag set in the shared options.
    Communicator::gameOptions = {};
}

TEST(Options, TheSettingsScreenSavesWhatTheTogglesChanged) {
    Sandbox sandbox;
    OptionsManager& manager = OptionsManager::Instance();
    manager.LoadOrDefault();
    ui::Toggle& toggle = SceneObject::Create("Toggle").Add<ui::Toggle>();
    toggle.Show(false);
    manager.OnClickReplay(toggle);
    ASSERT_TRUE(manager.SaveOptions());
    // With the memory wiped, the values checked below have to come from the load.
    Communicator::gameOptions = {};
    manager.LoadOrDefault();
    EXPECT_FALSE(Communicator::gameOptions.replay);
    EXPECT_EQ(Communicator::gameOptions.IK, ShippedDefaults().IK);
}

}  // namespace
}  // namespace game
