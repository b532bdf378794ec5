// Goes through the game from its first scene as a person would, by SDL's events alone, and fails
// if it gets stuck on the way or an error is logged. With --out it draws off screen and keeps a
// picture of every screen and of the match.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "driver/virtual_hands.h"
#include "engine/core/log.h"
#include "engine/platform/runtime.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "match/in_game_state.h"
#include "scenes/catalog.h"
#include "soak/side_driver.h"
#include "startup/options_manager.h"
#include "tour/frame_report.h"
#include "tour/match_pictures.h"

namespace tour {
namespace {

using namespace engine;
using driver::HandsOn;

constexpr float kLongestScreenChange = 5;
constexpr float kLongestLoad = 20;
constexpr float kLongestMatch = 40 * 60;  // simulated seconds, breaks and extra time included
constexpr int kMostArrowSteps = 16;
constexpr int kClubChoices = 2;     // home, then away
constexpr int kFramesToLeave = 30;  // for a screen to start hiding
constexpr uint64_t kMatchSeed = 1;

struct Options {
    std::string route = "friendly";
    std::string input = "keyboard";
    std::string saveDir;
    std::string out;
    uint64_t seed = 1;
    int width = Screen::kNominalWidth;
    int height = Screen::kNominalHeight;
    std::string quality;
};

std::optional<int> QualityNamed(std::string_view name) {
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        if (Quality::Name(level) == name) return level;
    }
    return std::nullopt;
}

class Stuck : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Tour {
public:
    explicit Tour(const Options& options)
        : options(options),
          errorListener([this](LogLevel level, const std::string& text) {
              if (level == LogLevel::Error) errors.push_back(text);
          }),
          runtime(options.seed),
          hands(driver::VirtualHands::On(*driver::HandsNamed(options.input))) {
        if (!options.out.empty()) report.emplace(options.out);
    }

    // Returns whether the road was gone to its end with no error.
    bool Friendly() {
        Scenes::Load("Intro");
        Until([] { return Scenes::IsOpen("MainMenu"); }, kLongestLoad, "the menus to open");
        ChooseOptions();
        for (const char* node : {"Title", "Main", "F.Side", "F.Clubs"}) {
            ReachNode(node);
            // Fingers choose their side themselves; keys and pads have joined the home side.
            if (std::string_view(node) == "F.Side" && IsTouch()) Tap("TouchHome");
            if (std::string_view(node) != "F.Clubs") Submit();
        }
        // The first submit passes to the away club, the second goes on with both.
        for (int press = 0; press < kClubChoices && ActiveNode() == "F.Clubs"; ++press) {
            Submit();
            Step(kFramesToLeave);
        }
        ReachNode("F.Lineup");
        ReachProceed();
        Submit();
        ReachNode("F.Kit");
        Submit();
        ReachNode("Loading");
        if (report) report->MatchLoading();
        Until([] { return ui::Selection::Current() != nullptr; }, kLongestLoad,
              "the match to load");
        Submit();
        Until([] { return FindComponent<game::InGameState_Script>() != nullptr; }, kLongestLoad,
              "the match to open");
        if (report) report->MatchOpened();
        PlayTheMatch();
        // After a friendly the title passes on to the main menu unseen.
        ReachNode("Main");
        return errors.empty();
    }

    const std::vector<std::string>& Errors() const { return errors; }
    const std::optional<FrameReport>& Report() const { return report; }

private:
    // As a player would in the settings, once the game has read its own.
    void ChooseOptions() {
        game::GameOptions& chosen = game::Communicator::gameOptions;
        if (const auto level = QualityNamed(options.quality)) {
            chosen.qualitySettings = *level;
            Quality::SetLevel(*level);
        }
        // The pictures show the goal's replay.
        if (!options.out.empty()) chosen.replay = true;
        // Every scene reads them again from the save.
        game::OptionsManager::Instance().SaveOptions();
    }

    // From here on the hands of a sensible player take over, on the home side.
    void PlayTheMatch() {
        const auto player = soak::EnterSide(soak::SideInput::Bot, true, kMatchSeed);
        MatchPictures pictures(
            [this](std::string_view name) { Picture("match-" + std::string(name)); });
        Until(
            [&] {
                const auto* match = FindComponent<game::InGameState_Script>();
                if (!match) return Scenes::IsOpen("MainMenu");
                player->Act(*match);
                if (report) report->WatchMatch(match->IsState("Playing"));
                pictures.Watch(*match, !report || !report->IsMeasuring());
                return false;
            },
            kLongestMatch, "the match to end");
    }

    bool IsTouch() const { return hands->Device() == HandsOn::Touch; }

    static const SceneObject* FindVisible(const char* name) {
        for (const ui::View* view : FindComponents<ui::View>()) {
            if (!view->IsVisible()) continue;
            if (const SceneObject* control = view->Object().FindDescendant(name)) return control;
        }
        return nullptr;
    }

    // A finger on the control of that name on the screen shown.
    void Tap(const char* name) {
        const SceneObject* control = FindVisible(name);
        if (!control) throw Stuck(fmt::format("no {} to touch on {}", name, ActiveNode()));
        driver::TouchAt(ui::ScreenBoxOf(*control).Centre());
        Step(3);
    }

    // Fingers touch the screen's way on where it has one, else the chosen control.
    void Submit() {
        if (IsTouch()) {
            if (FindVisible("Proceed")) return Tap("Proceed");
            const ui::Selectable* chosen = ui::Selection::Current();
            if (!chosen) throw Stuck("nothing to touch on " + ActiveNode());
            driver::TouchAt(ui::ScreenBoxOf(chosen->Object()).Centre());
            Step(3);
            return;
        }
        if (hands->Device() == HandsOn::Keyboard) {
            driver::TapKey(Key::Enter);
        } else {
            hands->Tap(PadControl::Action1);
        }
        Step(2);
    }

    void Lean(Vec2 way) {
        hands->Lean(way);
        Step(2);
        hands->Lean({0, 0});
        Step(2);
    }

    // The line-up sheet's way on lies down and right of everything.
    void ReachProceed() {
        if (IsTouch()) return;  // a finger goes straight to it
        const auto proceedIsSelected = [] {
            const ui::Selectable* current = ui::Selection::Current();
            return current && current->Object().name == "Proceed";
        };
        for (int step = 0; step < kMostArrowSteps && !proceedIsSelected(); ++step) {
            Lean(step % 2 ? Vec2{0, -1} : Vec2{1, 0});
        }
        if (!proceedIsSelected()) throw Stuck("the arrows never reach the line-up's proceed");
    }

    static std::string ActiveNode() {
        const auto graphs = FindComponents<ui::NavigationGraph>();
        return graphs.empty() ? std::string() : graphs.front()->ActiveNode();
    }

    void ReachNode(const std::string& node) {
        Until(
            [&] {
                if (ActiveNode() != node) return false;
                for (const ui::View* view : FindComponents<ui::View>()) {
                    if (view->IsVisible()) return true;
                }
                return false;
            },
            kLongestScreenChange, "the screen " + node + " (at " + ActiveNode() + ")");
        Picture(node);
    }

    void Until(const std::function<bool()>& done, float seconds, const std::string& what) {
        for (float waited = 0; !done(); waited += Time::kFrame) {
            if (waited > seconds) throw Stuck("waited in vain for " + what);
            Step(1);
        }
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step();
            if (report) report->AfterStep();
        }
    }

    void Picture(std::string_view name) {
        if (options.out.empty()) return;
        if (report) report->Disturb();
        SavePicture(fmt::format("{}/{:02}-{}.png", options.out, ++pictures, name));
    }

    const Options& options;
    std::vector<std::string> errors;
    LogListener errorListener;
    Runtime runtime;
    std::unique_ptr<driver::VirtualHands> hands;
    std::optional<FrameReport> report;
    int pictures = 0;
};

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
        Window::Open(
            {.title = "tour", .width = options.width, .height = options.height, .offscreen = true});
    }
    game::RegisterCatalog();
    game::Communicator::Reset();
    // A tour comes after the first-run tutorial, which it does not play.
    game::Communicator::tutorial.isTutorial = false;
    game::Communicator::SaveTutorial();
    if (!options.quality.empty() && !QualityNamed(options.quality)) {
        fmt::print(stderr, "There is no quality level \"{}\"\n", options.quality);
        return 2;
    }

    Tour tour(options);
    try {
        const bool sound = tour.Friendly();
        for (const std::string& error : tour.Errors()) fmt::print(stderr, "error: {}\n", error);
        if (tour.Report()) {
            std::string summary;
            const bool measured = tour.Report()->Write(summary);
            fmt::print(measured ? stdout : stderr, "{}\n", summary);
        }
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
    app.add_option("--quality", options.quality, "The drawing's quality level, by name");
    CLI11_PARSE(app, argc, argv);
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) {
        fmt::print(stderr, "--size wants WIDTHxHEIGHT, such as 1280x720\n");
        return 2;
    }
    return tour::Run(options);
}
