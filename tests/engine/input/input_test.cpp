/*
 * Feeds virtual keys, pads and fingers into Input and checks what devices, actions and pointers
 * report. Input given between frames is read after a sandbox step, so press and release are judged
 * frame by frame. The AnyHands tests repeat the same story for each kind of hands; the others
 * cover a pad that comes and goes, ignored buttons, pointers and binding by listening.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/input/action_set.h"
#include "engine/input/touch_pad.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using driver::HandsOn;
using driver::VirtualHands;

constexpr Vec2 kStickCentre{200, 200};
constexpr Vec2 kButtonCentre{1100, 150};
// Well outside both the stick's circle and the button's, so a finger here is off the pad.
constexpr Vec2 kMidScreen{640, 600};

struct Actions : InputActionSet {
    Actions() {
        Register(fire, "Fire");
        Register(duck, "Duck");
        fire.AddBinding(PadControl::Action1);
        duck.AddBinding(Key::D);
    }
    InputAction fire, duck;
};

// Builds a stick and an Action1 button on screen, and returns the button so that a test can hide
// it.
TouchButtonControl& AddTouchPad() {
    SceneObject& pad = SceneObject::Create("Touch pad");
    pad.Add<TouchManager>();
    auto& stick = pad.CreateChild("Stick").Add<TouchStickControl>();
    stick.centre = kStickCentre;
    stick.radius = 80;
    auto& button = pad.CreateChild("Button").Add<TouchButtonControl>(PadControl::Action1);
    button.centre = kButtonCentre;
    button.radius = 50;
    return button;
}

class AnyHands : public testing::TestWithParam<HandsOn> {
protected:
    AnyHands() {
        AddTouchPad();
        // The hands were made with the members, before this body runs; the step lets Input take in
        // both them and the touch pad.
        sandbox.Step();
    }

    // One letter a frame: Pressed, held, Released or untouched.
    std::string Watch(int frames) {
        std::string story;
        for (int i = 0; i < frames; ++i) {
            sandbox.Step();
            const Control fire = actions.fire.State();
            // WasPressed is asked first because a button is also down in the frame it is pressed;
            // the other way round, 'P' would never show.
            story += fire.WasPressed()    ? 'P'
                     : fire.IsPressed()   ? 'h'
                     : fire.WasReleased() ? 'R'
                                          : '.';
        }
        return story;
    }

    Sandbox sandbox;
    Actions actions;
    std::unique_ptr<VirtualHands> hands = VirtualHands::On(GetParam());
};

TEST_P(AnyHands, APressShowsInTheNextFrameAndNoTapIsLost) {
    hands->Hold(PadControl::Action1);
    EXPECT_EQ(Watch(3), "Phh");
    hands->Release(PadControl::Action1);
    EXPECT_EQ(Watch(2), "R.");
    // Down and up both fall before the next frame, yet must show as a press and then a release, in
    // frames of their own.
    hands->Tap(PadControl::Action1);
    EXPECT_EQ(Watch(3), "PR.");
}

TEST_P(AnyHands, TheStickLeansWhileAButtonIsHeld) {
    hands->Hold(PadControl::Action1);
    for (Vec2 way : {Vec2{1, 0}, Vec2{0, 1}, Normalized(Vec2{-1, -1}), Vec2{0, 0}}) {
        hands->Lean(way);
        sandbox.Step();
        EXPECT_LT(Distance(Input::ActiveDevice().LeftStick(), way), 0.01f);
        // Only the second way has y above 0, and the stick was level before it, so up counts as
        // newly pressed just there.
        EXPECT_EQ(Input::ActiveDevice().Direction().up.WasPressed(), way.y > 0);
        EXPECT_TRUE(Input::ActiveDevice().Action1().IsPressed());
    }
}

INSTANTIATE_TEST_SUITE_P(Input, AnyHands, testing::ValuesIn(driver::kEveryKindOfHands),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

TEST(Input, APadThatComesBackFeedsTheSetItWasGiven) {
    Sandbox sandbox;
    auto pad = VirtualHands::On(HandsOn::Pad);
    sandbox.Step();
    ASSERT_EQ(Input::Devices().size(), 2u);
    Actions actions;
    // From here the set listens to the pad alone, the second device after the keyboard.
    actions.devices = {Input::Devices()[1]};

    // Z works the keyboard's Action1, so without the limit on devices this would fire.
    driver::SetKey(Key::Z, true);
    sandbox.Step();
    EXPECT_FALSE(actions.fire.IsPressed()) << "the keyboard belongs to somebody else";

    pad->Hold(PadControl::Action1);
    sandbox.Step();
    EXPECT_TRUE(actions.fire.IsPressed());

    pad.reset();
    sandbox.Step();
    EXPECT_FALSE(actions.fire.IsPressed());
    EXPECT_TRUE(Input::ActiveDevice().IsKeyboard());

    // The set's device list is not touched again: the new pad must take the old one's place in it.
    pad = VirtualHands::On(HandsOn::Pad);
    sandbox.Step();
    pad->Hold(PadControl::Action1);
    sandbox.Step();
    EXPECT_TRUE(actions.fire.WasPressed());
}

TEST(Input, AnIgnoredButtonIsNeverReleased) {
    Sandbox sandbox;
    driver::SetKey(Key::Z, true);
    sandbox.Step();
    Input::IgnoreHeldButtons();
    // Activity on another key while Z stays down must not bring the ignored press back.
    driver::TapKey(Key::Left);
    sandbox.Step();
    EXPECT_FALSE(Input::ActiveDevice().Action1().IsPressed());
    // Letting go ends the ignoring without showing a release; the tap after it counts as a fresh
    // press.
    driver::SetKey(Key::Z, false);
    sandbox.Step();
    EXPECT_FALSE(Input::ActiveDevice().Action1().WasReleased());
    driver::TapKey(Key::Z);
    sandbox.Step();
    EXPECT_TRUE(Input::ActiveDevice().Action1().WasPressed());
}

TEST(Input, OnlyFingersOffThePadArePointers) {
    Sandbox sandbox;
    TouchButtonControl& button = AddTouchPad();
    EXPECT_EQ(Input::TouchScreen(), nullptr);

    driver::FingerDown(1, kButtonCentre);
    driver::FingerDown(2, kMidScreen);
    sandbox.Step();
    // The finger on the button is left out of the pointers. The one in mid-screen is the second
    // entry, and the left mouse button reads as pressed.
    ASSERT_EQ(Input::Pointers().size(), 2u);
    EXPECT_LT(Distance(Input::Pointers()[1].position, kMidScreen), 0.01f);
    EXPECT_TRUE(Input::MouseState(MouseButton::Left).WasPressed());
    EXPECT_TRUE(Input::TouchScreen()->Action1().IsPressed());

    // Finger 1 is still down here; hiding the button alone must end the press.
    button.Object().SetActive(false);
    sandbox.Step();
    EXPECT_FALSE(Input::TouchScreen()->Action1().IsPressed()) << "a hidden button lets go";
}

TEST(Input, ListeningTakesTheNextFreeControlUpToTheLimit) {
    Sandbox sandbox;
    Actions actions;
    std::vector<BindingRejection> rejections;
    // The limit counts the pad binding the action starts with, which leaves room for one more.
    actions.listenOptions.maxBindings = 2;
    actions.listenOptions.onRejected = [&](auto&, auto&, auto why) { rejections.push_back(why); };
    const auto offer = [&](Key key) {
        actions.fire.ListenForBinding();
        driver::TapKey(key);
        sandbox.Step(2);
    };

    // D already belongs to duck and is refused, F is taken, F again is a duplicate on fire itself,
    // and G would be a third binding: it is reported as None and not added.
    for (Key key : {Key::D, Key::F, Key::F, Key::G}) offer(key);

    using enum BindingRejection;
    EXPECT_EQ(rejections, (std::vector{DuplicateInSet, DuplicateOnAction, None}));
    EXPECT_EQ(actions.fire.Bindings(), (std::vector<Binding>{{PadControl::Action1}, {Key::F}}));
    EXPECT_FALSE(actions.fire.IsListening());
}

}  // namespace
}  // namespace engine
