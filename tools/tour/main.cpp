// Goes through the game from its first scene as a person would, by SDL's events alone, and fails
// if it gets stuck on the way or an error is logged. With --out it draws off screen and keeps a
// picture of every screen and of the match.
#include <unistd.h>

#include <CLI/CLI.hpp>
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

int Run(const Options& options) {
    if (options.route != "friendly") {
        fmt::print(stderr, "The tour knows only the route \"friendly\" so far.\n");
        return 2;
    }
    const std::string saves =
        options.saveDir.empty()
            ? (std::filesystem::temp_directory_path() / fmt::format("football-tour-{}", getpid()))
                  .string()
            : options.saveDir;
    std::filesystem::create_directories(saves);
    Storage::SetSaveFolder(saves);
    if (!options.out.empty()) {
        std::filesystem::create_directories(options.out);
        Window::Open({.title = "tour",
                      .width = options.width ? options.width : Screen::kNominalWidth,
                      .height = options.height ? options.height : Screen::kNominalHeight,
                      .offscreen = true});
    }
    game::RegisterCatalog();
    game::Communicator::Reset();
    // A tour comes after the first-run tutorial, which it does not play.
    game::Communicator::tutorial.isTutorial = false;
    game::Communicator::SaveTutorial();

    Tour tour(options);
    try {
        tour.Friendly();
        for (const std::string& error : tour.Errors()) fmt::print(stderr, "error: {}\n", error);
        const bool sound = tour.Errors().empty();
        fmt::print("{}\n", sound ? "the friendly road is sound" : "errors were logged");
        return sound ? 0 : 1;
    } catch (const Stuck& stuck) {
        fmt::print(stderr, "stuck: {}\n", stuck.what());
        return 1;
    }
}

}  // namespace
}  // namespace tour

int main(int argc, char** argv) {
    tour::Options options;
    CLI::App app{"Goes through Vantor Football as a person would, by SDL's events alone."};
    app.add_option("--route", options.route, "friendly");
    app.add_option("--input", options.input, "In the menus: keyboard, pad or touch")
        ->check(CLI::IsMember({"keyboard", "pad", "touch"}));
    app.add_option("--save-dir", options.saveDir, "A folder for the saves; a fresh one if none");
    app.add_option("--seed", options.seed, "Of the game's random numbers");
    app.add_option("--out", options.out, "A folder for a picture of every screen");
    std::string size;
    app.add_option("--size", size, "WxH of the pictures");
    CLI11_PARSE(app, argc, argv);
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        fmt::print(stderr, "--size wants WIDTHxHEIGHT, such as 1280x720\n");
        return 2;
    }
    return tour::Run(options);
}
