// Goes through the game from its first scene as a person would, by SDL's events alone, and fails
// if it gets stuck on the way or an error is logged. With --out it draws off screen and keeps a
// picture of every screen and of the match.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/platform/window.h"
#include "engine/render/screen.h"
#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "scenes/catalog.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;

struct Route {
    const char* name;
    void (Tour::*run)();
};

// With "all" the roads are gone through in this order. A name added here is also accepted by
// --route, through RouteNames.
constexpr Route kRoutes[] = {
    {"tutorial", &Tour::Tutorial}, {"friendly", &Tour::Friendly}, {"league", &Tour::League},
    {"cup", &Tour::Cup},           {"training", &Tour::Training}, {"continue", &Tour::Continue},
};

// A fresh save folder of the tour's own goes with it.
struct RemovedAtTheEnd {
    std::string folder;
    // The error code overload keeps a failed removal from throwing out of a destructor. An empty
    // folder name means there is nothing to remove.
    ~RemovedAtTheEnd() {
        std::error_code ignored;
        if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    }
};

std::vector<std::string> RouteNames() {
    // These three are not in kRoutes: Run gives "monkey" and "newcomer" branches of their own, and
    // "all" matches each entry of the table.
    std::vector<std::string> names{"all", "monkey", "newcomer"};
    for (const Route& route : kRoutes) names.emplace_back(route.name);
    return names;
}

// Gives the process's exit code: 0 when the roads were gone through and no error was logged, 1
// when one got stuck or an error was logged, 2 for an unknown quality level.
int Run(const Options& options) {
    // The process id keeps tours that run side by side out of each other's saves: process 4242
    // gets football-tour-4242 in the temporary folder.
    const std::string saves =
        options.saveDir.empty()
            ? (std::filesystem::temp_directory_path() / fmt::format("football-tour-{}", getpid()))
                  .string()
            : options.saveDir;
    std::filesystem::create_directories(saves);
    // Made before the tour and so destroyed after it, which keeps the folder there for as long as
    // the tour lives. A folder named with --save-dir is left in place.
    const RemovedAtTheEnd freshSaves{options.saveDir.empty() ? saves : std::string()};
    Storage::SetSaveFolder(saves);
    if (!options.out.empty()) std::filesystem::create_directories(options.out);
    if (!options.out.empty() || options.window) {
        // Without --out or --window no window is opened here. A width or height of 0 falls back to
        // the nominal one, each by itself.
        Window::Open({.title = "tour",
                      .width = options.width ? options.width : Screen::kNominalWidth,
                      .height = options.height ? options.height : Screen::kNominalHeight,
                      .offscreen = !options.window});
    }
    // An empty name means the option was not given. Returning from here still removes the fresh
    // save folder.
    for (const std::string& level : {options.quality, options.comparedQuality}) {
        if (level.empty() || QualityNamed(level)) continue;
        fmt::print(stderr, "There is no quality level \"{}\"\n", level);
        return 2;
    }
    game::RegisterCatalog();
    game::Communicator::Reset();

    Tour tour(options);
    int failed = 0;
    // Only Stuck is caught and counted; another exception would leave Run. The time is printed
    // just for a road that reached its end.
    const auto go = [&](std::string_view name, const std::function<void()>& road) {
        const auto start = std::chrono::steady_clock::now();
        try {
            road();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            fmt::print("the {} road is gone through in {:.1f} s\n", name, took.count());
        } catch (const Stuck& stuck) {
            fmt::print(stderr, "stuck on the {} road: {}\n", name, stuck.what());
            ++failed;
        }
    };
    if (options.route == "monkey") {
        go("monkey", [&] { tour.Monkey(options.monkeySeconds); });
    } else if (options.route == "newcomer") {
        go("newcomer", [&] { tour.Newcomer(); });
    } else {
        bool first = true;
        for (const Route& route : kRoutes) {
            if (options.route != "all" && options.route != route.name) continue;
            // exchange gives the old value, so the first road that is run starts without a
            // restart, whichever entry it is: "cup" alone never restarts, while "all" restarts
            // before each road but the tutorial.
            if (!std::exchange(first, false)) tour.Restart();
            go(route.name, [&] { (tour.*route.run)(); });
            // Once stuck, the game is somewhere no later road expects it to be.
            if (failed) break;
        }
    }
    for (const std::string& note : tour.Notes()) fmt::print("note: {}\n", note);
    // Null when the tour keeps no report. Too few frames or an unwritten file sends the reason to
    // stderr, but leaves the exit code as it is.
    if (tour.Report()) {
        std::string summary;
        const bool measured = tour.Report()->Write(summary);
        fmt::print(measured ? stdout : stderr, "{}\n", summary);
    }
    // Read after the roads, so that errors logged on the way fail the run even when no road got
    // stuck.
    for (const std::string& error : tour.Errors()) fmt::print(stderr, "error: {}\n", error);
    if (!tour.Errors().empty()) fmt::print(stderr, "errors were logged\n");
    return failed || !tour.Errors().empty() ? 1 : 0;
}

}  // namespace
}  // namespace tour

int main(int argc, char** argv) {
    tour::Options options;
    CLI::App app{"Goes through Vantor Football as a person would, by SDL's events alone."};
    // IsMember turns down an unknown name while parsing, so Run's loop over kRoutes finds at least
    // one match.
    app.add_option("--route", options.route, "Where to go; all of the roads by default")
        ->check(CLI::IsMember(tour::RouteNames()));
    app.add_option("--input", options.input, "In the menus: keyboard, pad or touch")
        ->check(CLI::IsMember({"keyboard", "pad", "touch"}));
    app.add_option("--save-dir", options.saveDir, "A folder for the saves; a fresh one if none");
    app.add_option("--seed", options.seed, "Of the game's random numbers, and the monkey's");
    app.add_option("--out", options.out, "A folder for a picture of every screen");
    app.add_flag("--window", options.window,
                 "Plays in a window on the display, drawn after every frame");
    std::string size;
    app.add_option("--size", size, "WxH of the pictures");
    app.add_option("--quality", options.quality, "The drawing's quality level, by name or number");
    app.add_option("--compare-quality", options.comparedQuality,
                   "Another level, drawn by turns with it while open play is timed");
    // Set before parsing, which overwrites it only if --seconds is given.
    options.monkeySeconds = 120;
    app.add_option("--seconds", options.monkeySeconds, "Of the monkey's play in the menus");
    app.add_option("--leave-after", options.leaveAfter,
                   "Seconds of the newcomer's friendly before he leaves it");
    app.add_option("--leave-in", options.leaveIn,
                   "A state of the match graph in which the newcomer leaves his friendly");
    app.add_flag("--click-early", options.clickEarly,
                 "The newcomer clicks on from the line-up before its tokens are filled");
    // The macro returns from main by itself, after --help as well as after a bad option, so
    // nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Both numbers must be read: "1280x720" gives 2 and passes, "1280" gives 1 and is refused.
    // Without --size the width and height are left alone.
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        fmt::print(stderr, "--size wants WIDTHxHEIGHT, such as 1280x720\n");
        return 2;
    }
    return tour::Run(options);
}
