// The work every route shares: waiting for a screen, moving over it and choosing on it with the
// device the tour was given, leaving it by its back action, and a picture of what is shown.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/clock.h"
#include "engine/platform/window.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/popup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "frontend/carousels.h"
#include "frontend/line_up_widgets.h"
#include "frontend/view_main_menu.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;
using driver::HandsOn;

constexpr float kLongestScreenChange = 5;
constexpr float kLongestPopup = 3;
// Before a screen's picture: its pictures and panels fade and grow in for a second.
constexpr float kScreenSettles = 1.2f;
// The line-up sheet fills its tokens with portraits one after another.
constexpr float kLineUpFills = 3;
constexpr int kMostArrowSteps = 24;
constexpr int kFramesForATouch = 3;
constexpr int kFramesForAPress = 2;
constexpr int kFramesForAClick = 6;
constexpr int kMouseMoves = 8;
// Apart from the fingers on the on-screen pad.
constexpr int kTouchingFinger = engine::kPadControlCount + 1;

// On the screens shown first, then anywhere on the match's own displays.
const SceneObject* FindVisible(std::string_view path) {
    for (const ui::View* view : FindComponents<ui::View>()) {
        if (!view->IsVisible()) continue;
        const SceneObject* control = FindByPath(view->Object(), path);
        if (control && control->IsActive()) return control;
    }
    for (const SceneObject* root : World::Roots()) {
        const SceneObject* control = FindByPath(*root, path);
        if (control && control->IsActive()) return control;
    }
    return nullptr;
}

const SceneObject* Selected() {
    const ui::Selectable* current = ui::Selection::Current();
    return current ? &current->Object() : nullptr;
}

std::string NameOfSelected() {
    const SceneObject* selected = Selected();
    return selected ? selected->name : "nothing";
}

// A picture's name: lower case, with a dash for each dot ("F.Side" is "f-side").
std::string FileName(std::string_view name) {
    std::string file;
    for (char c : name) file += c == '.' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    return file;
}

}  // namespace

SceneObject* FindByPath(const SceneObject& root, std::string_view path) {
    // A path may begin with the root's own name.
    const std::string_view first = path.substr(0, path.find('/'));
    if (first == root.name && first.size() < path.size()) path.remove_prefix(first.size() + 1);
    const SceneObject* found = &root;
    while (found && !path.empty()) {
        const size_t slash = path.find('/');
        found = found->FindDescendant(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(found == &root ? nullptr : found);
}

bool IsAtPath(const SceneObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::string_view before =
        slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->name != last) continue;
        if (before.empty()) return true;
        for (const SceneObject* above = at->Parent(); above; above = above->Parent()) {
            if (IsAtPath(*above, before)) return true;
        }
    }
    return false;
}

Tour::Tour(const Options& options)
    : options(options),
      errorListener([this](LogLevel level, const std::string& text) {
          if (level == LogLevel::Error) errors.push_back(text);
      }),
      runtime(std::in_place, options.seed),
      hands(driver::VirtualHands::On(*driver::HandsNamed(options.input))) {
    if (!options.out.empty()) report.emplace(options.out, QualityNamed(options.comparedQuality));
}

Tour::~Tour() = default;

std::string Tour::ActiveNode() {
    const auto graphs = FindComponents<ui::NavigationGraph>();
    return graphs.empty() ? std::string() : graphs.front()->ActiveNode();
}

void Tour::ReachNode(const std::string& node, bool picture) {
    try {
        Until(
            [&] {
                if (ActiveNode() != node) return false;
                for (const ui::View* view : FindComponents<ui::View>()) {
                    if (view->IsVisible()) return true;
                }
                return false;
            },
            kLongestScreenChange, "the screen " + node);
    } catch (const Stuck& stuck) {
        const std::string at = ActiveNode();
        throw Stuck(fmt::format("{}, at {}", stuck.what(), at.empty() ? "no menu screen" : at));
    }
    if (!picture || options.out.empty()) return;
    Wait(node.ends_with("Lineup") ? kLineUpFills : kScreenSettles);
    Picture(node);
}

void Tour::Visit(const std::string& node, const std::string& previous,
                 const std::function<void()>& forward) {
    forward();
    ReachNode(node);
    BackAndForth(node, previous, forward);
}

void Tour::BackAndForth(const std::string& node, const std::string& previous,
                        const std::function<void()>& forward) {
    Back();
    ReachNode(previous, false);
    forward();
    ReachNode(node, false);
}

// The line-up sheet's way on lies down and right of everything. Down comes first: right would turn
// the formation while it is chosen.
void Tour::ReachProceed() {
    if (IsTouch()) return;  // a finger goes straight to it
    const auto proceedIsSelected = [] { return Selected() && Selected()->name == "Proceed"; };
    for (int step = 0; step < kMostArrowSteps && !proceedIsSelected(); ++step) {
        Lean(step % 2 ? Vec2{1, 0} : Vec2{0, -1});
    }
    if (!proceedIsSelected()) throw Stuck("the arrows never reach the line-up's proceed");
}

// A pop-up is answered with its first button, once it has come up.
void Tour::CloseThePopup() { AnswerThePopup(0); }

// The arrows go from the first button, which has the selection when a pop-up opens.
void Tour::AnswerThePopup(size_t answer) {
    Until([] { return ui::Popup::Front() != nullptr; }, kLongestPopup, "a pop-up");
    const Handle<ui::Popup> popup = ui::Popup::Front();
    const Handle<ui::Button> button = popup->buttons.at(answer);
    Until([&] { return !button || button->IsReachable(); }, kLongestPopup,
          "the pop-up's button to come up");
    if (IsTouch()) {
        TouchAt(ui::ScreenBoxOf(button->Object()).Centre());
    } else {
        for (size_t step = 0; step < answer; ++step) Lean({1, 0});
        Expect(Selected() == &button->Object(), "the arrows did not reach the pop-up's answer");
        Submit();
    }
    Until([&] { return !popup || ui::Popup::Front() != popup.Get(); }, kLongestPopup,
          "the pop-up to close");
}

bool Tour::IsTouch() const { return hands->Device() == HandsOn::Touch; }

// A finger rests on the glass for a frame, as a real one does, before it lifts.
void Tour::TouchAt(Vec2 point) {
    driver::FingerDown(kTouchingFinger, point);
    Step(1);
    driver::FingerUp(kTouchingFinger, point);
    Step(kFramesForATouch);
}

// A finger on the control at that path on the screen shown.
void Tour::Tap(std::string_view path) {
    const SceneObject* control = FindVisible(path);
    if (!control) throw Stuck(fmt::format("no {} to touch on {}", path, ActiveNode()));
    TouchAt(ui::ScreenBoxOf(*control).Centre());
}

// The pointer crosses the screen to the control in a few moves, as a hand takes it there, and the
// button is down for a few frames.
void Tour::Click(std::string_view path) {
    const SceneObject* control = FindVisible(path);
    if (!control) throw Stuck(fmt::format("no {} to click on {}", path, ActiveNode()));
    const Vec2 target = ui::ScreenBoxOf(*control).Centre();
    const Vec2 start = Screen::Size() / 2.0f;
    for (int move = 1; move <= kMouseMoves; ++move) {
        driver::MoveMouse(Lerp(start, target, float(move) / kMouseMoves));
        Step(1);
    }
    driver::SetMouseButton(MouseButton::Left, true, target);
    Step(kFramesForAClick);
    driver::SetMouseButton(MouseButton::Left, false, target);
    Step(kFramesForAPress);
}

// Fingers touch the screen's way on where it has one, else the chosen control.
void Tour::Submit() {
    if (IsTouch()) {
        if (ui::Popup::AnyVisible()) return CloseThePopup();
        if (FindVisible("Proceed")) return Tap("Proceed");
        const SceneObject* chosen = Selected();
        if (!chosen) throw Stuck("nothing to touch on " + ActiveNode());
        TouchAt(ui::ScreenBoxOf(*chosen).Centre());
        return;
    }
    if (hands->Device() == HandsOn::Keyboard) {
        driver::TapKey(Key::Enter);
    } else {
        hands->Tap(PadControl::Action1);
    }
    Step(kFramesForAPress);
}

// Escape on the keyboard, the second button on a pad, the screen's back arrow for a finger.
void Tour::Back() {
    switch (hands->Device()) {
        case HandsOn::Keyboard: driver::TapKey(Key::Escape); break;
        case HandsOn::Pad: hands->Tap(PadControl::Action2); break;
        case HandsOn::Touch: return Tap("Back");
    }
    Step(kFramesForAPress);
}

void Tour::Choose(std::string_view path) {
    if (IsTouch()) return Tap(path);
    SelectByArrows(path);
    Submit();
}

// Each step leans the way the control lies from the chosen one, first along the longer of the
// two axes; a way already tried from a control is not tried again from it, so the walk never goes
// round in a ring. A carousel keeps left and right for turning, so from one the way is up or down.
void Tour::SelectByArrows(std::string_view path) {
    std::set<std::pair<const SceneObject*, int>> tried;
    for (int step = 0; step < kMostArrowSteps; ++step) {
        const SceneObject* from = Selected();
        if (from && IsAtPath(*from, path)) return;
        const SceneObject* target = FindVisible(path);
        if (!target) throw Stuck(fmt::format("no {} on {}", path, ActiveNode()));
        const Vec2 gap =
            ui::ScreenBoxOf(*target).Centre() - (from ? ui::ScreenBoxOf(*from).Centre() : Vec2{});
        const Vec2 across{gap.x > 0 ? 1.0f : -1.0f, 0};
        const Vec2 upright{0, gap.y > 0 ? 1.0f : -1.0f};
        const bool turns =
            from && (from->Get<game::Carousel>() || from->Get<game::SideSelectorTactic>());
        std::vector<Vec2> ways;
        if (std::abs(gap.x) >= std::abs(gap.y)) {
            ways = {across, upright, -upright, -across};
        } else {
            ways = {upright, across, -across, -upright};
        }
        if (turns) std::erase_if(ways, [](Vec2 way) { return way.x != 0; });
        // From a control whose every way was tried, the first leads on to controls with ways
        // still untried.
        const auto untried = std::ranges::find_if(ways, [&](Vec2 way) {
            return !tried.contains({from, int(way.x + 2 * way.y)});
        });
        const Vec2 way = untried == ways.end() ? ways.front() : *untried;
        tried.insert({from, int(way.x + 2 * way.y)});
        Lean(way);
    }
    throw Stuck(fmt::format("the arrows never reach {} on {}, but {}", path, ActiveNode(),
                            NameOfSelected()));
}

void Tour::Lean(Vec2 way) {
    hands->Lean(way);
    Step(kFramesForAPress);
    hands->Lean({0, 0});
    Step(kFramesForAPress);
}

void Tour::Until(const std::function<bool()>& done, float seconds, const std::string& what) {
    for (float waited = 0; !done(); waited += Time::kFrame) {
        if (waited > seconds) throw Stuck("waited in vain for " + what);
        Step(1);
    }
}

void Tour::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        runtime->Step();
        if (report) {
            report->AfterStep();
        } else if (options.window) {
            Window::Present();
        }
    }
    this->frames += frames;
}

std::optional<int> QualityNamed(std::string_view name) {
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        if (Quality::Name(level) == name || std::to_string(level) == name) return level;
    }
    return std::nullopt;
}

void Tour::ChooseOptions() {
    game::GameOptions& chosen = game::Communicator::gameOptions;
    if (const auto level = QualityNamed(options.quality)) {
        chosen.qualitySettings = *level;
        Quality::SetLevel(*level);
    }
    // The pictures show the goal's replay.
    if (!options.out.empty()) chosen.replay = true;
}

void Tour::Restart() {
    hands.reset();
    runtime.reset();
    runtime.emplace(options.seed);
    game::Communicator::Reset();
    game::ResetMenus();
    hands = driver::VirtualHands::On(*driver::HandsNamed(options.input));
}

void Tour::Wait(float seconds) { Step(int(seconds / Time::kFrame)); }

void Tour::Picture(std::string_view name) {
    if (options.out.empty()) return;
    if (report) report->Disturb();
    SavePicture(fmt::format("{}/{:02}-{}.png", options.out, ++pictures, FileName(name)));
}

}  // namespace tour
