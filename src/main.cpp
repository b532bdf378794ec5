// Vantor Football: opens the window and plays the game from its first scene, or from the scene
// named on the command line.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "devtools/game_simulation.h"
#include "engine/core/log.h"
#include "engine/platform/real_time.h"
#include "engine/platform/runtime.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "scenes/catalog.h"
#include "startup/achievement_manager.h"
#include "startup/analytics_manager.h"

namespace {

using namespace engine;

constexpr const char* kTitle = "Vantor Football";
// Every build ships it, so without it the data folder is not there at all.
constexpr const char* kDataWitness = "options.bytes";

// What the command line asked for. An empty string means not given; the seed needs its own flag,
// because 0 is a seed like any other.
struct Options {
    std::string scene;
    uint64_t seed = 0;
    bool hasSeed = false;
    std::string saveFolder;
    std::string size;
    std::string autoplay;
};

struct Size {
    int width = Screen::kNominalWidth;
    int height = Screen::kNominalHeight;
};

std::string SceneList() {
    std::string list = "Scenes (the first is where the game starts):\n";
    for (const SceneDefinition& scene : Scenes::All()) list += "  " + scene.name + "\n";
    return list;
}

// "1280x720"; throws with a clear message for anything else.
Size ParseSize(const std::string& text) {
    constexpr int kLeast = 64;
    constexpr int kMost = 16384;
    Size size;
    char separator = 0;
    char extra = 0;
    // The fourth field catches trailing text: "1280x720" reads 3 items, "1280x720p" reads 4 and
    // "1280" only 1, so just the first passes.
    const int read =
        std::sscanf(text.c_str(), "%d%c%d%c", &size.width, &separator, &size.height, &extra);
    const bool sound = read == 3 && (separator == 'x' || separator == 'X') &&
                       size.width >= kLeast && size.height >= kLeast && size.width <= kMost &&
                       size.height <= kMost;
    if (!sound)
        throw std::invalid_argument("--size wants WIDTHxHEIGHT in pixels, such as 1280x720");
    return size;
}

game::GameSimulation::TypeSimulation AutoplayKind(const std::string& name) {
    using Kind = game::GameSimulation::TypeSimulation;
    if (name == "friendly") return Kind::FRIENDLIES;
    if (name == "league") return Kind::LEAGUE;
    // Only "cup" is left here, since main lets the option take no other name.
    return Kind::CUP;
}

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// Checks the options and the data before the window opens, then runs the game until RunInRealTime
// returns. Throws on an unknown scene, a bad size or missing data, which main turns into exit code
// 1.
int Play(const Options& options) {
    if (!options.scene.empty() && !Scenes::Exists(options.scene)) {
        throw std::invalid_argument("There is no scene named \"" + options.scene +
                                    "\"; --help lists them");
    }
    const Size size = options.size.empty() ? Size{} : ParseSize(options.size);
    // The folder must be set before it is claimed, or the claim would not fall on the one chosen.
    if (!options.saveFolder.empty()) Storage::SetSaveFolder(options.saveFolder);
    // A second copy of the game on the same folder plays on without saving, and the menus say so.
    Storage::ClaimSaveFolder();
    if (!Storage::FindShipped(kDataWitness)) {
        throw std::runtime_error("The game's data is missing from " + Storage::DataFolder() +
                                 "; build the \"data\" target");
    }

    Window::Open({.title = kTitle, .width = size.width, .height = size.height});
    {
        // Lives in its own block so that it is destroyed before the window is closed.
        Runtime runtime(options.hasSeed ? options.seed : SeedFromClock());
        // The counters run from the start, whichever scene the game opens in, so no goal is lost.
        game::AchievementManager::Instance();
        game::AnalyticsManager::Instance();
        // A scene given together with --autoplay replaces the main menu as the place where the
        // driver starts.
        if (!options.autoplay.empty()) {
            // The menus play themselves, from the main menu on.
            Scenes::Load(options.scene.empty() ? "MainMenu" : options.scene);
            game::AutoplayDriver::Start(AutoplayKind(options.autoplay));
        } else if (options.scene.empty()) {
            // Index 0 is the first scene of the list, the same one that the help names first.
            Scenes::Load(0);
        } else {
            Scenes::Load(options.scene);
        }
        RunInRealTime(runtime);
    }
    Window::Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the help text and the checks in Play, because both read the list of scenes.
    game::RegisterCatalog();

    CLI::App app(std::string(kTitle) + ": eleven a side, on keys, pad or touch.");
    app.footer(SceneList());
    Options options;
    app.add_option("--scene", options.scene, "Start in this scene rather than the intro");
    // The callback runs only when the option is present, which is how --seed 0 differs from no
    // seed at all.
    app.add_option("--seed", options.seed, "Of the random numbers; a new one each run unless given")
        ->each([&options](const std::string&) { options.hasSeed = true; });
    app.add_option("--save-dir", options.saveFolder,
                   "Where saves go, in place of the user's folder");
    app.add_option("--size", options.size, "Of the window, as WIDTHxHEIGHT");
    app.add_option("--autoplay", options.autoplay,
                   "Let the menus play themselves into a friendly, or a new league or cup and "
                   "each of its next matches")
        ->check(CLI::IsMember({"friendly", "league", "cup"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Caught ahead of ParseError, from which it derives, so that --help prints the help and
        // exits with 0 instead of being reported as a mistake.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "football: %s; --help lists the options\n", error.what());
        // 2 marks a command line that could not be parsed, 1 a failure once Play has begun.
        return 2;
    }

    try {
        return Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "football: %s\n", error.what());
        return 1;
    }
}
