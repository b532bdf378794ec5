/*
 * Calls the Helper functions with small tables of inputs and exact results, then drives
 * LoadSaveManager and Communicator against stored files. Tests that may log hold a Sandbox, and
 * its collected errors and warnings are taken and compared, so a message too many fails as surely
 * as one too few. The last two tests work on state that outlives them, the manager's textToShow
 * callback and Communicator::currentCompetition. Each clears that state at its end, and their
 * statements build on one another in order.
 */
#include "foundations/helper.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/load_save_manager.h"
#include "foundations/player_specs.h"
#include "foundations/teams_enum.h"
#include "support/sandbox.h"

namespace game {
namespace {

// Pairs are counted afresh in each word, and a vowel left without a partner stays put. Quillen has
// u, i, e: u and i trade places and e remains, giving Qiullen. Eusebio pairs E with u and e with
// i, leaves the last o, and keeps its capital in front: Uesibeo.
TEST(PlayerNames, TheShownNameSwapsEachWordsVowelsInPairs) {
    const struct {
        const char* stored;
        const char* shown;
    } names[] = {
        {"Tomas Quillen", "Tamos Qiullen"},
        {"Lyon", "Loyn"},            // y is a vowel
        {"EVA", "AVE"},              // each letter takes the case of its new place
        {"Banana", "Benana"},        // a pair of the same letter is told apart
        {"Ana Maria", "Ana Miraa"},  // A and a differ, so the first word stays
        {"Jo  Lee", "Jo  Lae"},      // two blanks stay two, and nothing is added at the ends
        {"Joao Eusebio", "Jaoo Uesibeo"},
    };
    for (const auto& [stored, shown] : names) {
        Sandbox sandbox;
        EXPECT_EQ(Helper::ResolvePlayerName(stored), shown) << stored;
    }
}

// Smith has one vowel and so no pair; Adam swaps A and a, but the case belongs to the place, so it
// reads the same. The name still comes back as stored, with one error logged.
TEST(PlayerNames, ANameThatWouldShowUnchangedIsReported) {
    for (const char* stored : {"Smith", "Adam Smith", ""}) {
        Sandbox sandbox;
        EXPECT_EQ(Helper::ResolvePlayerName(stored), stored);
        const std::vector<std::string> errors = sandbox.TakeErrors();
        // An assertion rather than an expectation, because front() below needs an element.
        ASSERT_EQ(errors.size(), 1u) << stored;
        EXPECT_EQ(errors.front(),
                  std::string("Player NAME was not converted to a different name: ") + stored);
    }
}

// Fixes the properties of the replacement, not which vowel it is.
TEST(PlayerNames, EveryVowelHasAnotherOfTheSameCase) {
    for (char vowel : std::string_view("aeiouyAEIOUY")) {
        const char other = Helper::ChangeVowel(vowel);
        EXPECT_NE(other, vowel);
        EXPECT_NE(std::string_view("aeiouyAEIOUY").find(other), std::string_view::npos);
        // isupper may return any nonzero value for true, so both sides are reduced to bool before
        // they are compared.
        EXPECT_EQ(std::isupper(other) != 0, std::isupper(vowel) != 0) << vowel;
    }
}

// In UTF-8 each of these accented letters takes two bytes, so the accents can't be dropped by
// mapping one char to one char.
TEST(PlayerNames, AccentsAreDroppedFromFileNames) {
    EXPECT_EQ(Helper::RemoveDiacritics("Jos\u00e9 Pe\u00f1a M\u00fcller"), "Jose Pena Muller");
}

TEST(Clubs, NamesOfFilesFoldersAndShieldsAreFoundWhateverTheirCase) {
    // An enumerator can't hold a hyphen or a blank: here a double underscore stands for the hyphen
    // and a single one for a blank.
    EXPECT_EQ(Helper::ConvertStringToTeam(TeamsEnum::Saint__Etienne), "Saint-Etienne.bytes");
    EXPECT_EQ(Helper::ConvertStringToTeam(TeamsEnum::Republic_of_Ireland),
              "Republic of Ireland.bytes");
    EXPECT_EQ(Helper::ConvertStringToTeam(TeamsEnum::Costa_Rica), "Costa Rica.bytes");

    // Only the two cups' exact names lead to the nations.
    EXPECT_EQ(Helper::CheckCompetitionExceptions("TRW Europe 2021"), "International");
    EXPECT_EQ(Helper::CheckCompetitionExceptions("TRW America 2021"), "International");
    // Any other spelling or year comes back unchanged, as an ordinary folder such as Spain does.
    EXPECT_EQ(Helper::CheckCompetitionExceptions("trw europe 2021"), "trw europe 2021");
    EXPECT_EQ(Helper::CheckCompetitionExceptions("TRW Europe 2022"), "TRW Europe 2022");
    EXPECT_EQ(Helper::CheckCompetitionExceptions("Spain"), "Spain");

    Sandbox sandbox;
    // Only the club's case varies in these rows, not the folder's. The last row shows that a club
    // may also come with the .bytes ending that ConvertStringToTeam gives.
    const struct {
        const char* folder;
        const char* club;
    } shields[] = {
        {"France", "Saint-Etienne"},
        {"France", "SAINT-ETIENNE"},
        {"International", "Republic of Ireland"},
        {"International", "republic OF ireland"},
        {"International", "Costa Rica.bytes"},
    };
    for (const auto& [folder, club] : shields) {
        EXPECT_TRUE(Helper::LoadShield(folder, club).texture) << folder << "/" << club;
    }
    EXPECT_TRUE(Helper::LoadShieldDirectPath("Flags/France/Saint-Etienne").texture);
    // A miss is told by an empty texture, not by an exception.
    EXPECT_FALSE(Helper::LoadShield("France", "Nowhere").texture);
    EXPECT_FALSE(Helper::LoadShield("../..", "France/Saint-Etienne").texture);
}

TEST(Ratings, AreTheMeanOfTheSevenStatsCutToAWholeNumber) {
    Player_Specs player;
    // Seven times 99.9 has a mean of 99.9 and gives 99, where rounding would give 100. Below, six
    // 80s and an 81 make 561, and 561 / 7 = 80.14 gives 80.
    player.Speed = player.Stamina = player.Force = player.Control = player.Pass = player.Shoot =
        player.Air = 99.9f;
    EXPECT_EQ(Helper::ComputeBenchmarkPlayer(player), 99);
    player.Air = 81;
    player.Speed = player.Stamina = player.Force = player.Control = player.Pass = player.Shoot = 80;
    EXPECT_EQ(Helper::ComputeBenchmarkPlayer(player), 80);
}

// The pitch reaches 40 either way in x and 60 in z, and epsilon widens both: 40.5 is outside with
// 0 but inside with 1.
TEST(PitchLimits, TheLinesCountAsInsideAndTheClosestPointLiesJustOutside) {
    const struct {
        float x, z, epsilon;
        bool inside;
    } points[] = {
        {40, 60, 0, true},   {-40, -60, 0, true},  {40.01f, 0, 0, false},
        {40.5f, 0, 1, true}, {0, 60.2f, 0, false}, {0, -61, 1, true},
    };
    for (const auto& [x, z, epsilon, inside] : points) {
        EXPECT_EQ(Helper::IsInFieldLimits(x, z, epsilon), inside) << x << ", " << z;
    }
    // A point outside is brought to 0.1 beyond the line on each axis it oversteps. The height is
    // dropped to 0 even for a point that is already inside.
    EXPECT_EQ(Helper::GetClosestPointInFieldLimits({50, 3, -70}), Vec3(40.1f, 0, -60.1f));
    EXPECT_EQ(Helper::GetClosestPointInFieldLimits({12, 3, -7}), Vec3(12, 0, -7));
}

TEST(Directions, TurnAboutAWorldAxisAndNoneCountsAsForward) {
    // A vector of length 2 comes back with length 1, so the result is a pure direction. The
    // comparison is by distance because the rotation leaves rounding errors.
    const Vec3 turned = Helper::ModifyDirection({0, 0, 2}, kUp, 90);
    EXPECT_NEAR(Distance(turned, Vec3(1, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(Distance(Helper::ModifyDirection(kZero, kUp, 0), kForward), 0, 1e-5f);
    EXPECT_FLOAT_EQ(Helper::Remap(5, 0, 10, 100, 200), 150);
    // 20 lies two spans into 0..10, so the result is 100 + 2 * 100.
    EXPECT_FLOAT_EQ(Helper::Remap(20, 0, 10, 100, 200), 300) << "not clamped";
}

TEST(Bones, AreSearchedDepthFirstFromTheRootItself) {
    Sandbox sandbox;
    SceneObject& root = SceneObject::Create("Hips");
    SceneObject& spine = SceneObject::Create("Spine");
    SceneObject& hand = SceneObject::Create("Hand");
    // Two bones share a name: one lies three levels down under Spine, the other directly under the
    // root. A search level by level would find the second one first.
    SceneObject& laterHand = SceneObject::Create("Hand");
    spine.SetParent(&root);
    hand.SetParent(&SceneObject::Create("Arm"));
    hand.Parent()->SetParent(&spine);
    laterHand.SetParent(&root);

    EXPECT_EQ(Helper::SearchHierarchyForBone(root, "Hand"), &hand);
    EXPECT_EQ(Helper::SearchHierarchyForBone(root, "Hips"), &root);
    EXPECT_EQ(Helper::SearchHierarchyForBone(root, "Head"), nullptr);
}

// The database is read through a copy in memory that is gone once the record is read.
TEST(SaveWrapper, DatabaseFilesAreReadThroughACopyThatDoesNotStay) {
    Sandbox sandbox;
    LoadSaveManager& wrapper = LoadSaveManager::Instance();
    std::vector<std::string> shown;
    // The callback refers to a local vector while the manager lives on, so it is cleared before
    // the test ends; otherwise a later load would write to a vector that is gone.
    wrapper.textToShow = [&shown](const std::string& text) { shown.push_back(text); };

    for (const char* name : {"Tomas Quillen", "Jorik Wendahl"}) {
        const std::string path = Database::PlayerPath(name);
        const auto player = wrapper.Load<Player_Specs>(Database::kPlayerKey, path, Location::Local,
                                                       /*assetBundle=*/true);
        EXPECT_EQ(player.Name, name);
        EXPECT_FALSE(Storage::Exists(path, Location::Cache));
        EXPECT_EQ(shown.back(), "Downloading: " + path);
    }

    const std::string missing = Database::PlayerPath("Nobody At All");
    EXPECT_THROW(wrapper.Load<Player_Specs>(Database::kPlayerKey, missing, Location::Shipped, true),
                 StorageError);
    EXPECT_FALSE(Storage::Exists(missing, Location::Cache));
    // One line for the whole test, so the two good loads above logged nothing.
    EXPECT_EQ(sandbox.TakeErrors(),
              std::vector<std::string>{"SAVETAG: Error loading asset bundle " + missing});
    wrapper.textToShow = nullptr;
}

// Loading a competition that was played is the competition engine's to test; here, what the file
// is when there is none, or when it does not add up.
TEST(CompetitionFile, IsThereOnceSavedAndAFailedLoadKeepsTheRecord) {
    Sandbox sandbox;
    // The record is static and may still hold what an earlier test left there.
    Communicator::Reset();
    EXPECT_FALSE(Communicator::HasCompetitionFileSaved());
    EXPECT_EQ(Communicator::currentCompetition.ToString(), "\n\nVANTOR!!!\n");

    Communicator::currentCompetition.competitionName = "Italy";
    Communicator::currentCompetition.namePlayerTeam = "Torino";
    EXPECT_EQ(Communicator::currentCompetition.ToString(), "Italy\nTorino\nVANTOR!!!\n");
    ASSERT_TRUE(Communicator::SaveCurrentCompetition());
    EXPECT_TRUE(Communicator::HasCompetitionFileSaved());

    // A league without clubs or calendar is no league.
    Communicator::currentCompetition.namePlayerTeam = "Roma";
    // The file says Torino and the record now says Roma, so a load that took over even part of the
    // file before rejecting it would show.
    EXPECT_FALSE(Communicator::LoadCompetition());
    EXPECT_EQ(Communicator::currentCompetition.namePlayerTeam, "Roma");
    EXPECT_EQ(sandbox.TakeWarnings().size(), 1u);

    // Saved again so that there is certainly a file to remove; the load after that fails for want
    // of a file, not for its content.
    ASSERT_TRUE(Communicator::SaveCurrentCompetition());
    Communicator::RemoveCompetition();
    EXPECT_FALSE(Communicator::HasCompetitionFileSaved());
    EXPECT_FALSE(Communicator::LoadCompetition());
    EXPECT_EQ(Communicator::currentCompetition.namePlayerTeam, "Roma");
    Communicator::Reset();
}

}  // namespace
}  // namespace game
