/*
 * Sets up one match from a plan, runs it frame by frame and returns its report. The constructor
 * writes the clubs, the kind of match and who plays each side into Communicator, then loads the
 * scene. Each Step lets the drivers act, advances the engine and has the watcher look at the
 * outcome; PlayMatch repeats it until it returns false and adds the processor time and memory.
 */
#include "soak/soak_match.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "foundations/team_data.h"
#include "match/in_game_state.h"
#include "scenes/catalog.h"
#include "soak/match_watcher.h"
#include "soak/path_picture.h"
#include "startup/remote_config_game.h"

namespace soak {
namespace {

using namespace game;

// In seconds of played frames, not of the clock on the wall.
constexpr double kLongestMatch = 30 * 60;

// Apart from the game's own generator, so that naming the drawn clubs gives the same match.
std::string DrawClub(Random& random) {
    const std::string folder = random.Pick(Globals::ARRAY_COMPETITIONS_FRIENDLY);
    const CompetitionContent competition = Helper::LoadCompetitionContent(folder);
    return folder + "/" + random.Pick(competition.teams);
}

// Splits at the first slash: "a/b" gives folder "a" and name "b".
void EnterClub(const std::string& club, std::string& folder, std::string& name) {
    const size_t slash = club.find('/');
    folder = club.substr(0, slash);
    name = club.substr(slash + 1);
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double ResidentMegabytes() {
    constexpr double kMegabyte = 1 << 20;
    double pages = 0;
    double residentPages = 0;
    // The first two fields are the total and the resident size, in pages; if the file can't be
    // read, the result is 0.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

}  // namespace

SoakMatch::FreshSaves::FreshSaves()
    : folder(std::filesystem::temp_directory_path() / "football-soak-XXXXXX") {
    // mkdtemp replaces the X's in place, so folder then holds the real name.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    Storage::SetSaveFolder(folder);
}

SoakMatch::FreshSaves::~FreshSaves() {
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// Members are built in the order of the header: the listener and the save folder come before the
// runtime, and outlive it.
SoakMatch::SoakMatch(const MatchPlan& plan)
    : errorListener([this](LogLevel level, const std::string& text) {
          if (level == LogLevel::Error) report.AddError(text);
      }),
      runtime(plan.seed),
      watcher(std::make_unique<MatchWatcher>(report, plan.trace)) {
    RegisterCatalog();
    Random draw(plan.seed);
    // Both clubs are drawn even when the plan names one, so naming the home club doesn't change
    // the away draw.
    const std::string drawnHome = DrawClub(draw);
    const std::string drawnAway = DrawClub(draw);
    report.seed = plan.seed;
    report.home = plan.home.empty() ? drawnHome : plan.home;
    report.away = plan.away.empty() ? drawnAway : plan.away;

    Communicator::Reset();
    // A match from the menus comes after the tutorial, whose variants would otherwise run.
    Communicator::tutorial.isTutorial = false;
    RemoteConfigGame::ApplyRemoteSettings(std::nullopt);
    if (plan.looseBall) InGameState_Script::gluedBall = false;
    InformationMatch& match = Communicator::match;
    EnterClub(report.home, match.localTeamCompetition, match.localTeam);
    EnterClub(report.away, match.visitTeamCompetition, match.visitTeam);
    match.visitWearAlternative = true;
    match.typeSubCompetition = plan.kind;
    // As the competition hub sets it: a cup match allows extra time, a league match does not. A
    // friendly needs nothing here, since the match loader allows it in every friendly.
    match.extraTimeAllow = plan.kind == TypeSubCompetition::CUP;
    drivers.push_back(EnterSide(plan.homeInput, true, plan.seed));
    drivers.push_back(EnterSide(plan.awayInput, false, plan.seed));
    // A computer side has no driver, and Step calls each one without a null check.
    std::erase(drivers, nullptr);
    if (!plan.paths.empty()) {
        paths = std::make_unique<PathPicture>();
        pathsFile = fmt::format("{}/paths-{}.png", plan.paths, plan.seed);
    }

    Scenes::Load("Match");
}

// Defined here because the header only forward-declares the watcher and the picture, which
// unique_ptr must see whole to delete.
SoakMatch::~SoakMatch() = default;

bool SoakMatch::Step() {
    if (const InGameState_Script* match = watcher->Match()) {
        for (const auto& driver : drivers) driver->Act(*match);
    }
    runtime.Step();
    report.seconds += Time::kFrame;
    watcher->AfterFrame();
    // Asked again, since the match may have appeared during this frame.
    if (paths && watcher->Match()) paths->Record(*watcher->Match());
    const bool goesOn = !report.finished && report.seconds < kLongestMatch;
    if (!report.finished && !goesOn) {
        report.AddError(
            fmt::format("unfinished after 30 minutes, in \"{}\"", watcher->MatchState()));
    }
    // Reached in the last step, whether the match finished or was given up.
    if (!goesOn && paths) paths->Save(pathsFile);
    return goesOn;
}

MatchReport PlayMatch(const MatchPlan& plan) {
    const double cpuAtStart = CpuSeconds();
    SoakMatch match(plan);
    while (match.Step()) {
    }
    // Copied while the match still exists, so the memory read below includes its engine.
    MatchReport report = match.Report();
    report.cpuSeconds = CpuSeconds() - cpuAtStart;
    report.rssMb = ResidentMegabytes();
    return report;
}

}  // namespace soak
