// The work every route shares: waiting for a screen, moving over it and choosing on it with the
// device the tour was given, and a picture of what is shown.
#include <fmt/format.h>

#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;
using driver::HandsOn;

constexpr float kLongestScreenChange = 5;
constexpr int kMostArrowSteps = 16;

const SceneObject* FindVisible(const char* name) {
    for (const ui::View* view : FindComponents<ui::View>()) {
        if (!view->IsVisible()) continue;
        if (const SceneObject* control = view->Object().FindDescendant(name)) return control;
    }
    return nullptr;
}

}  // namespace

Tour::Tour(const Options& options)
    : options(options),
      errorListener([this](LogLevel level, const std::string& text) {
          if (level == LogLevel::Error) errors.push_back(text);
      }),
      runtime(options.seed),
      hands(driver::VirtualHands::On(*driver::HandsNamed(options.input))) {}

std::string Tour::ActiveNode() {
    const auto graphs = FindComponents<ui::NavigationGraph>();
    return graphs.empty() ? std::string() : graphs.front()->ActiveNode();
}

void Tour::ReachNode(const std::string& node) {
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

// The line-up sheet's way on lies down and right of everything.
void Tour::ReachProceed() {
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

bool Tour::IsTouch() const { return hands->Device() == HandsOn::Touch; }

// A finger on the control of that name on the screen shown.
void Tour::Tap(const char* name) {
    const SceneObject* control = FindVisible(name);
    if (!control) throw Stuck(fmt::format("no {} to touch on {}", name, ActiveNode()));
    driver::TouchAt(ui::ScreenBoxOf(*control).Centre());
    Step(3);
}

// Fingers touch the screen's way on where it has one, else the chosen control.
void Tour::Submit() {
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

void Tour::Lean(Vec2 way) {
    hands->Lean(way);
    Step(2);
    hands->Lean({0, 0});
    Step(2);
}

void Tour::Until(const std::function<bool()>& done, float seconds, const std::string& what) {
    for (float waited = 0; !done(); waited += Time::kFrame) {
        if (waited > seconds) throw Stuck("waited in vain for " + what);
        Step(1);
    }
}

void Tour::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step();
}

void Tour::Picture(std::string_view name) {
    if (options.out.empty()) return;
    SavePicture(fmt::format("{}/{:02}-{}.png", options.out, ++pictures, name));
}

}  // namespace tour
