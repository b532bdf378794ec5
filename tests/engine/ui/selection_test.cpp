/*
 * Drives a menu of four buttons by keyboard, pad, click and touch, and checks which button is
 * selected and which were clicked. The fixture builds the canvas, the input module and the view
 * and lets them settle; a test then makes an input and steps a few frames before it looks at the
 * result. Clicks come back through a tally that the buttons' handlers share. The last test puts a
 * pop-up with its own tally in front of the same menu.
 */
#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "engine/ui/view.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using driver::HandsOn;
using driver::VirtualHands;

constexpr Vec2 kButtonSize{200, 80};
// From centre to centre: the buttons sit 130 units either side of the middle and leave a gap of 60
// across and 180 up, where a click at the view's centre lands.
constexpr float kSpacing = 260;
constexpr float kSettleSeconds = 1;

struct Clicks {
    std::map<std::string, int> count;
};

ui::Button& AddButton(SceneObject& parent, const std::string& name, Vec2 offset, Clicks& clicks) {
    SceneObject& object = ui::AddElement(parent, name, ui::Centred(offset, kButtonSize));
    object.Add<ui::Image>();
    auto& button = object.Add<ui::Button>();
    // The name is captured by value because the handler outlives this call; the tally is captured
    // by reference, so it must live as long as clicks can come.
    button.onClick.Subscribe(&button, [&clicks, name] { ++clicks.count[name]; });
    return button;
}

Vec2 CentreOf(const Component& component) {
    const ui::ScreenBox box = ui::ScreenBoxOf(component.Object());
    return (box.min + box.max) / 2.0f;
}

// A menu of four buttons, two by two, with "TopLeft" chosen first.
class Menus : public testing::Test {
protected:
    Menus() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<ui::Canvas>();
        canvas.Add<ui::InputModule>();
        view = &ui::AddElement(canvas, "Menu").Add<ui::View>();
        for (const auto& [name, x, y] : {std::tuple{"TopLeft", -1, 1},
                                         {"TopRight", 1, 1},
                                         {"BottomLeft", -1, -1},
                                         {"BottomRight", 1, -1}}) {
            buttons[name] = &AddButton(view->Object(), name, kSpacing / 2 * Vec2(x, y), clicks);
        }
        view->defaultSelection = buttons["TopLeft"];
        view->Show();
        sandbox.Run(kSettleSeconds);
    }

    std::string Selected() const {
        const ui::Selectable* current = ui::Selection::Current();
        return current ? current->Object().name : "nothing";
    }

    Sandbox sandbox;
    Clicks clicks;
    ui::View* view;
    std::map<std::string, ui::Button*> buttons;
};

TEST_F(Menus, MoveTheOneSelectionByKeysOrPadAndClickWhatIsChosen) {
    ASSERT_EQ(Selected(), "TopLeft");
    for (const HandsOn device : {HandsOn::Keyboard, HandsOn::Pad}) {
        SCOPED_TRACE(NameOf(device));
        const auto hands = VirtualHands::On(device);
        sandbox.Step();  // a pad that was just plugged in is found in the next frame
        // Each pass starts from a known button, and the moves lead back to it. The second lean to
        // the right finds no neighbour and stays on TopRight instead of wrapping.
        buttons["TopLeft"]->Select();
        const struct {
            Vec2 lean;
            const char* reached;
        } moves[] = {{{1, 0}, "TopRight"},
                     {{1, 0}, "TopRight"},
                     {{0, -1}, "BottomRight"},
                     {{-1, 0}, "BottomLeft"},
                     {{0, 1}, "TopLeft"}};
        for (const auto& [lean, reached] : moves) {
            hands->Lean(lean);
            sandbox.Step(2);
            // Without this return to rest, the second lean to the right would be the first one
            // still held, not a new move.
            hands->Lean({0, 0});
            sandbox.Step(2);
            EXPECT_EQ(Selected(), reached) << lean.x << "," << lean.y;
        }
        hands->Tap(PadControl::Action1);
        sandbox.Step(3);
        EXPECT_EQ(clicks.count["TopLeft"], 1);
        clicks.count.clear();
    }
}

TEST_F(Menus, TakeAClickOrATouchWhereTheControlIs) {
    driver::ClickAt(CentreOf(*buttons["BottomRight"]));
    sandbox.Step(3);
    EXPECT_EQ(clicks.count["BottomRight"], 1);
    EXPECT_EQ(Selected(), "BottomRight");

    driver::TouchAt(CentreOf(*buttons["TopRight"]));
    sandbox.Step(3);
    EXPECT_EQ(clicks.count["TopRight"], 1);

    // Between the buttons nothing is hit, and the selection stays.
    driver::ClickAt(CentreOf(*view));
    sandbox.Step(3);
    EXPECT_EQ(clicks.count.size(), 2u);
    EXPECT_EQ(Selected(), "TopRight");
}

TEST_F(Menus, StandBehindAPopupUntilItIsAnsweredAndThenGetTheirSelectionBack) {
    Clicks answers;
    ui::Popup::Define("Question", [&](ui::Popup& popup) {
        popup.buttons.push_back(&AddButton(popup.Object(), "Yes", {-150, 0}, answers));
        popup.buttons.push_back(&AddButton(popup.Object(), "No", {150, 0}, answers));
    });
    // Not the default selection, so that the last check can tell a restored choice from a fresh
    // start on TopLeft.
    buttons["BottomLeft"]->Select();
    ui::Popup& popup = ui::Popup::Get("Question");
    int saidNo = 0;
    // Actions follow the order of the buttons: the first, for Yes, does nothing and the second
    // counts.
    popup.SetActions({[] {}, [&] { ++saidNo; }});
    popup.Show();
    sandbox.Run(kSettleSeconds);

    EXPECT_EQ(ui::Popup::Front(), &popup);
    EXPECT_EQ(Selected(), "Yes");
    EXPECT_FALSE(buttons["TopLeft"]->IsReachable());
    driver::ClickAt(CentreOf(*buttons["TopLeft"]));
    sandbox.Step(3);
    // Looking up a name with [] would add an entry, so no count may be read from this tally before
    // here.
    EXPECT_TRUE(clicks.count.empty()) << "a click went through the pop-up";

    const auto hands = VirtualHands::On(HandsOn::Keyboard);
    hands->Lean({1, 0});
    sandbox.Step(2);
    hands->Lean({0, 0});
    hands->Tap(PadControl::Action1);
    sandbox.Run(kSettleSeconds);
    EXPECT_EQ(saidNo, 1);
    EXPECT_EQ(answers.count["No"], 1);
    EXPECT_FALSE(ui::Popup::AnyVisible());
    EXPECT_EQ(Selected(), "BottomLeft");
}

}  // namespace
}  // namespace engine
