// A monkey in the menus: random arrows, choices, backs and touches, from a seed, for a while. It
// may go anywhere in the menus but never into a match, which it could not finish; it fails when an
// error is logged, as every route does.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <random>
#include <set>

#include "engine/core/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/popup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;

constexpr int kFramesBetweenPresses = 4;
constexpr float kLongestLoad = 20;
constexpr Vec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Where the next choice would start a match, which the monkey could not finish.
bool LeadsToAMatch(const std::string& node) {
    return node == "F.Kit" || node == "C.Kit" || node == "P.Kit" || node == "T.Club";
}

// Controls that leave the game for good, or for a browser.
constexpr const char* kOutOfBounds[] = {"Quit", "Community"};

bool IsOutOfBounds(const SceneObject* control) {
    for (const char* name : kOutOfBounds) {
        if (control && IsAtPath(*control, name)) return true;
    }
    return false;
}

bool HitsAnOutOfBoundsControl(Vec2 point) {
    for (const char* name : kOutOfBounds) {
        for (const SceneObject* root : World::Roots()) {
            const SceneObject* control = FindByPath(*root, name);
            if (control && control->IsActive() && ui::ScreenBoxOf(*control).Contains(point)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

void Tour::Monkey(float seconds) {
    OpenTheGame(false);
    std::mt19937_64 random(options.seed);
    const auto roll = [&](int sides) { return int(random() % uint64_t(sides)); };
    int presses = 0;
    std::set<std::string> visited;
    const long start = frames;
    while ((frames - start) * Time::kFrame < seconds) {
        // A won competition's celebration passes by itself, and a screen comes in before it
        // takes input.
        Until(
            [] {
                if (!Scenes::IsOpen("MainMenu")) return false;
                if (ui::Popup::AnyVisible()) return true;
                for (const ui::View* view : FindComponents<ui::View>()) {
                    if (view->IsVisible()) return true;
                }
                return false;
            },
            kLongestLoad, "the menus again");
        const std::string node = ActiveNode();
        visited.insert(node);
        if (node == "Loading") throw Stuck("the monkey found its way to a match");
        const ui::Selectable* selected = ui::Selection::Current();
        const bool mayChoose =
            !LeadsToAMatch(node) && !(selected && IsOutOfBounds(&selected->Object()));
        ++presses;
        if (IsTouch()) {
            const Vec2 point{float(roll(Screen::Width())), float(roll(Screen::Height()))};
            if (LeadsToAMatch(node)) {
                Back();
            } else if (!HitsAnOutOfBoundsControl(point)) {
                TouchAt(point);
            }
        } else {
            const int dice = roll(10);
            if (dice < 5) {
                Lean(kWays[roll(4)]);
            } else if (dice < 8 && mayChoose) {
                Submit();
            } else {
                Back();
            }
        }
        Step(kFramesBetweenPresses);
    }
    notes.push_back(fmt::format("the monkey pressed {} times in {:.0f} s of menus, on {}", presses,
                                seconds, fmt::join(visited, ", ")));
}

}  // namespace tour
