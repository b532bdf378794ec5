// Every kind of save file the game keeps, damaged every way a crash, a disk or a hand edit can
// damage it, and read back through the game's own loaders: the game must start on it, play on and
// save again, never crash.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <random>

#include "devtools/snapshot_manager.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/team_loader.h"
#include "frontend/competition_manager.h"
#include "input/vantor_input_recorder.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "players/player.h"
#include "robustness/damage.h"
#include "startup/achievement_manager.h"
#include "startup/options_manager.h"
#include "support/match_fixture.h"
#include "team/sphere.h"

namespace game {
namespace {

using robustness::Damage;
using robustness::DamagesOf;

constexpr const char* kLeagueNation = "Spain";
constexpr const char* kLeagueClub = "Girona";
constexpr const char* kCupName = "TRW America 2021";
constexpr const char* kCupClub = "Brazil";
constexpr int kDaysPlayedBeforeTheSave = 3;
constexpr int kMostCompetitionMatches = 64;  // far more than a season or a cup holds
constexpr std::string_view kTimePlaying = "accumulatedTimePlayingMatches";
constexpr std::string_view kScoreLocal = "ScoreLocal";
constexpr int kRecordedFrames = 30;
constexpr float kPlayOn = 3;
constexpr float kLongestLoad = 10;

CurrentCompetitionState& Competition() { return Communicator::currentCompetition; }
CompetitionManager& Manager() { return CompetitionManager::Instance(); }

// A kind of save file: how the game writes a sound one, and how it reads one and plays on.
struct FileKind {
    const char* name;
    std::string file;  // as it lies in the save folder
    // Runs in a sandbox after ResetGame. An ASSERT inside such a function ends just that function,
    // so SoundFileOf checks for itself that the file was written.
    std::function<void()> writeSound;
    // Runs with the damaged file in place and makes its own checks. An exception that gets out of
    // it counts as a failure of the loader.
    std::function<void()> loadAndPlayOn;
};

// The human club's fixture now due, or an empty one if it has none.
MatchTRW HumanFixture() {
    const CurrentCompetitionState& state = Competition();
    // Returns a copy, and an empty fixture if the club does not play in the round. The callers
    // then test it with Involves again.
    const auto find = [&](const Round& round) {
        for (const MatchTRW& fixture : round.matches) {
            if (fixture.Involves(state.namePlayerTeam)) return fixture;
        }
        return MatchTRW{};
    };
    if (state.IsLeague()) {
        // A finished season leaves roundDay at or past the end of the calendar, which must not be
        // indexed then.
        return state.roundDay < std::ssize(state.calendar) ? find(state.calendar[state.roundDay])
                                                           : MatchTRW{};
    }
    // The final is a single fixture outside the stages, so it is answered before they are asked.
    // Stages after it have nothing left to play, which relies on the order of the CupRound values.
    if (state.currentCupRound == CupRound::Final) return state.final;
    if (state.currentCupRound > CupRound::Final) return MatchTRW{};
    // The club sits in one half of the draw. The left half is searched first, and the right one if
    // the club is not found there.
    const MatchTRW left = find(state.Stage(state.currentCupRound, CupHalf::Left));
    return left.Involves(state.namePlayerTeam)
               ? left
               : find(state.Stage(state.currentCupRound, CupHalf::Right));
}

bool IsCompetitionOver() {
    const CurrentCompetitionState& state = Competition();
    if (state.IsLeague()) return state.IsSeasonOver();
    // A cup ends for the human club in two ways: the final has been decided, or the club went out
    // earlier.
    return state.currentCupRound == CupRound::Result_Final || state.isPlayerEliminatedInCup;
}

// The human club walks off in each of its matches, which the competition records as a 0-3 loss.
void PlayHumanMatch() {
    // The fixture is taken by value before the result goes in, as OnFinalResult moves the
    // competition on and the fixture due changes with it.
    const MatchTRW fixture = HumanFixture();
    InformationMatch& match = Communicator::match;
    match.typeSubCompetition = Competition().typeSubCompetition;
    match.localTeam = fixture.teamLocal;
    match.visitTeam = fixture.teamVisitor;
    // A side belongs to the computer when its name differs from the manager's playerTeam.
    // HumanFixture searches by namePlayerTeam, so the two names have to agree for the human club
    // to be found on its side.
    match.isLocalCPU = fixture.teamLocal != Manager().playerTeam;
    match.isVisitCPU = fixture.teamVisitor != Manager().playerTeam;
    match.exitNonFinishedGame = true;
    Manager().OnFinalResult(false);
}

void PlayCompetitionToItsEnd() {
    // The limit keeps a competition that does not come to an end from hanging the run: the loop
    // gives up after 64 matches and the check below fails instead.
    for (int match = 0; match < kMostCompetitionMatches && !IsCompetitionOver(); ++match) {
        PlayHumanMatch();
    }
    EXPECT_TRUE(IsCompetitionOver());
    EXPECT_TRUE(Communicator::LoadCompetition()) << "what was saved on the way reads back";
}

// A competition file that is read is one that can be played to its end; one that can't be read
// leaves room for a new competition, which is saved and read back.
void ContinueOrStartAgain(const std::function<void()>& start) {
    // Both outcomes are accepted, but each has its duty. A competition that was taken up must be
    // sound and playable to its end, and a refused one must no longer be reported as saved before
    // the new one is started.
    if (Manager().ContinueSavedCompetition()) {
        EXPECT_TRUE(Competition().IsSound());
        PlayCompetitionToItsEnd();
        return;
    }
    EXPECT_FALSE(Communicator::HasCompetitionFileSaved()) << "the damaged file is set aside";
    start();
    // Reads back what start left on disk, so start has to save as well as create.
    EXPECT_TRUE(Manager().ContinueSavedCompetition());
}

// No save is asked for here, yet ContinueOrStartAgain reads the league back right after, so
// GenerateLeague has to leave a file behind.
void StartLeague() { Manager().GenerateLeague(kLeagueNation, kLeagueClub); }

void StartCup() {
    Manager().GenerateCup(kCupName, kCupClub);
    Manager().SaveCompetition();
}

// One place builds the path, because SaveLineUp writes the file and Kinds names it as the one to
// damage. If the two differed, the damage would land where no loader looks.
std::string LineUpFile() {
    return TeamLoader::LineUpPath(kLeagueNation, kLeagueClub) +
           std::string(Storage::kSaveExtension);
}

void SaveLineUp() {
    TacticModification lineUp;
    // Reversing keeps the very indices of the default line-up and changes just their order.
    std::ranges::reverse(lineUp.indices);
    lineUp.tactic = "4-4-2";
    ASSERT_TRUE(Storage::Save(TeamLoader::kLineUpKey, lineUp, LineUpFile()));
}

void RecordSomeFrames() {
    std::vector<VantorInputRecorder::GamepadInputData> frames(kRecordedFrames);
    for (int i = 0; i < kRecordedFrames; ++i) {
        // Thirty frames at sixty a second end at about 0.48 s, with a pass asked for on frames 0,
        // 10 and 20.
        frames[i] = {.time = i / 60.0f, .horizontal = 1, .requiredPass = i % 10 == 0};
    }
    const std::string text = engine::ToValue(frames).ToJson(2);
    // The list is written straight to the recorder's file, without a recording session. Its top
    // level is a list, unlike that of a save made of named fields.
    ASSERT_TRUE(Storage::WriteBytes(VantorInputRecorder::kFile, text, Location::Local));
}

// A wild 1e308 is finite as a double but too large for a float, so a reading that narrows it
// unchecked shows up here.
bool IsFiniteFrame(const VantorInputRecorder::GamepadInputData& frame) {
    return std::isfinite(frame.time) && std::isfinite(frame.horizontal) &&
           std::isfinite(frame.vertical) && std::isfinite(frame.timeJumpRequired) &&
           std::isfinite(frame.timePassRequired) && std::isfinite(frame.timeShootRequired);
}

// The list is built on the first call and kept, so the references and indices that the tests take
// stay good. League and cup name the same file, which matters wherever kinds are gathered by file.
const std::vector<FileKind>& Kinds() {
    static const std::vector<FileKind> kinds{
        {"options", "options.sav",
         [] {
             Communicator::gameOptions = {.qualitySettings = 1, .replay = true, .IK = true};
             ASSERT_TRUE(OptionsManager::Instance().SaveOptions());
         },
         [] {
             OptionsManager::Instance().LoadOrDefault();
             // A damaged file may hold any integer here. The level has to come out between 0 and
             // kLevelCount - 1, whatever was read.
             const int quality = Communicator::gameOptions.qualitySettings;
             EXPECT_GE(quality, 0);
             EXPECT_LT(quality, Quality::kLevelCount);
             // The sound file leaves this flag unset, but a damage can turn it on; loading must
             // not bring a cinematic back.
             EXPECT_FALSE(Communicator::gameOptions.IsInCinematic);
             EXPECT_TRUE(OptionsManager::Instance().SaveOptions());
             EXPECT_TRUE(OptionsManager::Instance().LoadOptions());
         }},
        {"league", "competition.sav",
         [] {
             StartLeague();
             // Playing three rounds first gives the file results and a day in mid-season, so there
             // is more in it to damage than a fresh calendar.
             for (int day = 0; day < kDaysPlayedBeforeTheSave; ++day) PlayHumanMatch();
         },
         [] { ContinueOrStartAgain(StartLeague); }},
        {"cup", "competition.sav", StartCup, [] { ContinueOrStartAgain(StartCup); }},
        {"line-up", LineUpFile(), SaveLineUp,
         [] {
             const auto lineUp = TeamLoader::SavedLineUp(kLeagueNation, kLeagueClub);
             // No line-up at all is a good answer to a damaged file. One that is handed out must
             // be sound.
             EXPECT_TRUE(!lineUp || lineUp->IsSound());
         }},
        {"tutorial progress", "TutorialProgress.sav",
         [] {
             Communicator::tutorial = {.currentStep = TUTORIAL_STEP::PASSING_BALL, .spendTime = 40};
             ASSERT_TRUE(Communicator::SaveTutorial());
         },
         [] {
             Communicator::LoadTutorial();
             EXPECT_TRUE(Communicator::tutorial.IsSound());
             EXPECT_TRUE(std::isfinite(Communicator::tutorial.spendTime));
             EXPECT_TRUE(Communicator::SaveTutorial());
         }},
        {"achievements", "achievements.sav",
         [] {
             AchievementManager::Instance().achivs = {.goalsScored = 12, .timeTraining = 30};
             AchievementManager::Instance().SaveAchievementsInfo();
         },
         [] {
             AchievementManager& achievements = AchievementManager::Instance();
             achievements.LoadAchievementsInfo();
             EXPECT_TRUE(std::isfinite(achievements.achivs.timeTraining));
             // Saving and loading once more shows that what was made of the damaged file is itself
             // readable.
             achievements.SaveAchievementsInfo();
             achievements.LoadAchievementsInfo();
         }},
        {"preferences", "preferences.sav",
         [] {
             Preferences::SetFloat(kTimePlaying, 100);
             Preferences::SetInt(kScoreLocal, 1);
             Preferences::Flush();
         },
         [] {
             const float time = Preferences::GetFloat(kTimePlaying);
             EXPECT_TRUE(std::isfinite(time)) << time;
             // The number is not looked at, since a damage may have changed it. The call is there
             // to show that reading a value of the wrong type does not throw.
             Preferences::GetInt(kScoreLocal);
             Preferences::SetInt(kScoreLocal, 2);
             Preferences::Flush();
         }},
        {"input recording", std::string(VantorInputRecorder::kFile), RecordSomeFrames,
         [] {
             VantorInputRecorder& recorder = VantorInputRecorder::Instance();
             recorder.ReplayInput();
             // An empty list passes too, so a recording that was refused as a whole is as good as
             // one that was read.
             EXPECT_TRUE(std::ranges::all_of(recorder.inputList, IsFiniteFrame));
         }},
    };
    return kinds;
}

// These are static and outlive a sandbox. Without the reset a case could pass on values left by
// the one before, and not on what it read from its file.
void ResetGame() {
    Communicator::Reset();
    Manager().playerTeam.clear();
    PenaltiesArray::score_local = PenaltiesArray::score_visit = 0;
}

std::string SoundFileOf(const FileKind& kind) {
    engine::Sandbox sandbox;
    ResetGame();
    kind.writeSound();
    const auto bytes = Storage::ReadBytes(kind.file, Location::Local);
    EXPECT_TRUE(bytes) << kind.name << " is written as " << kind.file;
    sandbox.TakeWarnings();
    return bytes.value_or("{}");
}

// The parameter is an index into Kinds and not the kind itself, which holds functions that a test
// report could not print usefully.
class DamagedSaveOfEachKind : public testing::TestWithParam<size_t> {};

TEST_P(DamagedSaveOfEachKind, IsReadByTheGameWhichPlaysOnAndSavesAgain) {
    const FileKind& kind = Kinds()[GetParam()];
    const std::string sound = SoundFileOf(kind);
    std::vector<Damage> files = DamagesOf(sound);
    // The untouched file goes first. If it fails as well, the fault lies in the loader or the
    // checks and not in a damage.
    files.insert(files.begin(), {"as saved", sound});
    for (const Damage& damage : files) {
        SCOPED_TRACE(fmt::format("{}, {}", kind.name, damage.what));
        // Each damage gets a new sandbox, so nothing that was saved while playing on reaches the
        // next one.
        engine::Sandbox sandbox;
        ResetGame();
        ASSERT_TRUE(Storage::WriteBytes(kind.file, damage.text, Location::Local));
        try {
            // The exception is turned into a failure under the trace of its damage, and the loop
            // goes on to the remaining ones.
            kind.loadAndPlayOn();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the loader let through: " << error.what();
        }
        sandbox.TakeWarnings();
    }
    ResetGame();
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveOfEachKind, testing::Range<size_t>(0, Kinds().size()),
                         [](const testing::TestParamInfo<size_t>& info) {
                             std::string name = Kinds()[info.param].name;
                             // GoogleTest takes letters, digits and underscores in these names, so
                             // "line-up" becomes "line_up". Two kinds must not end up with the
                             // same name.
                             std::ranges::replace_if(
                                 name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// One damage of each kind of file at once, of the sort every file can take.
const char* const kWholeGameDamages[] = {
    "emptied",
    "cut to two thirds",
    "garbled",
    "noise",
    "every leaf of another type",
    "every number wild, way 0",
    "every number wild, way 1",
    "every number wild, way 2",
    "every text wild, way 1",
    "every text wild, way 2",
    "every list twice over",
};

// A match of a league loads and plays with every save the game reads on the way damaged.
TEST(DamagedSaves, LeaveTheMatchToPlay) {
    std::map<std::string, std::vector<Damage>> damagesOf;
    // The sound files are all made before the first match, each in a sandbox of its own. The cup
    // follows the league in Kinds and shares its file name, so its damages are the ones kept for
    // competition.sav.
    for (const FileKind& kind : Kinds()) damagesOf[kind.file] = DamagesOf(SoundFileOf(kind));

    for (const char* what : kWholeGameDamages) {
        SCOPED_TRACE(what);
        ResetGame();
        // Handed to the fixture and not called here, because the files have to lie in the
        // fixture's own sandbox before the match is loaded.
        const auto plant = [&] {
            for (const auto& [file, damages] : damagesOf) {
                const auto damage = std::ranges::find(damages, what, &Damage::what);
                // A damage may be missing for a file: one without texts comes out unchanged under
                // "every text wild" and was dropped. That file is then left out of this round.
                if (damage != damages.end()) {
                    Storage::WriteBytes(file, damage->text, Location::Local);
                }
            }
        };
        // The home side is the club whose line-up file is damaged, so that the match has cause to
        // read it.
        MatchFixture match({.kind = TypeSubCompetition::LEAGUE,
                            .home = std::string(kLeagueNation) + "/" + kLeagueClub,
                            .beforeLoad = plant});
        match.KickOff();
        match.Run(kPlayOn);
        EXPECT_TRUE(match.Match().fsm->IsEnabled());
        const Vec3 ball = match.Ball().Object().Position();
        // A NaN or an infinity from a damaged number tends to spread through the physics, and the
        // ball is where it would show.
        EXPECT_TRUE(std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z));
        match.sandbox.TakeWarnings();
    }
    ResetGame();
}

// A developer's snapshot damaged file by file either loads or stops with a clear error, and the
// match goes on either way.
TEST(DamagedSaves, SnapshotsLoadOrRefuseAndTheMatchGoesOn) {
    constexpr int kFilesDamaged = 6;
    // The labels must match those of DamagesOf to the letter, as one that is not found there is
    // passed over without a word.
    const char* const damages[] = {"emptied",
                                   "garbled",
                                   "every leaf of another type",
                                   "every number wild, way 0",
                                   "every number wild, way 1",
                                   "every number wild, way 3",
                                   "every text wild, way 1"};
    MatchFixture match;
    match.KickOff();
    const std::string folder = "Snapshots/damaged";
    SnapshotManager::Instance().SaveSnapshot(folder);

    std::vector<std::string> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(match.sandbox.SaveFolder() + "/" + folder)) {
        // The paths are kept relative to the save folder, which is how Storage takes them, while
        // the directory iterator needs the full one.
        files.push_back(folder + "/" + entry.path().filename().string());
    }
    // A directory is listed in no fixed order. Sorting makes the seeded picks fall on the same
    // files in each run.
    std::ranges::sort(files);
    ASSERT_FALSE(files.empty());
    std::mt19937_64 random(1);
    for (int pick = 0; pick < kFilesDamaged; ++pick) {
        const std::string& file = files[random() % files.size()];
        const std::string sound = Storage::ReadBytes(file, Location::Local).value();
        for (const Damage& damage : DamagesOf(sound)) {
            if (std::ranges::find(damages, damage.what) == std::end(damages)) continue;
            SCOPED_TRACE(fmt::format("{}, {}", file, damage.what));
            // A new snapshot of the running match replaces the file damaged in the turn before, so
            // that one file at a time is bad.
            SnapshotManager::Instance().SaveSnapshot(folder);
            ASSERT_TRUE(Storage::WriteBytes(file, damage.text, Location::Local));
            try {
                SnapshotManager::Instance().LoadSnapshot(folder);
            } catch (const StorageError&) {
            }
            // The match runs on whether the snapshot was loaded or refused, so a load that stopped
            // halfway has to leave it playable too.
            match.Run(1);
            EXPECT_TRUE(match.Match().fsm->IsEnabled());
            const Vec3 ball = match.Ball().Object().Position();
            EXPECT_TRUE(std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z));
        }
    }
    match.sandbox.TakeWarnings();
}

// A snapshot file may be sound in form and still name a player or a set of clips that the match
// does not have, or number a player otherwise than his side does: the match refuses it or passes
// over it, keeps its own numbering, and plays on.
TEST(DamagedSaves, ASnapshotThatNamesWhatTheMatchLacksIsPassedOver) {
    // Holds a single field, so saving it in place of a player's file also leaves out everything
    // else a player stores.
    struct Numbering {
        int indexInTeam;
        void Describe(Fields& fields) { fields("indexInTeam", indexInTeam); }
    };
    MatchFixture match;
    match.KickOff();
    const std::string folder = "Snapshots/strange";
    // The reference is held across every load, so the player has to stay the same object while a
    // snapshot is read into the match.
    const Player_Script& player = match.Home(4);
    const std::function<void()> damages[] = {
        [&] { Storage::Save("Player", Numbering{-1}, folder + "/Player_local_4"); },
        [&] { Storage::Save("RotateSelector", 99, folder + "/Team_IsLocal_Selector"); },
        [&] {
            Storage::Save("Controller", std::string("nowhere"),
                          folder + "/Player_Animator_local_4");
        },
    };
    for (const auto& damage : damages) {
        // Writes the whole snapshot again, so that the strange file of the turn before does not
        // add to this one.
        SnapshotManager::Instance().SaveSnapshot(folder);
        damage();
        try {
            SnapshotManager::Instance().LoadSnapshot(folder);
        } catch (const StorageError&) {
        }
        match.Run(1);
        // The first case stores -1 for this player. The number has to stay 4, whether the load was
        // refused or went through.
        EXPECT_EQ(player.indexInTeam, 4);
    }
    match.sandbox.TakeWarnings();
}

}  // namespace
}  // namespace game
