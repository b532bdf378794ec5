// The look that all screens share: palette, sizes and ready-made widgets. Every builder adds one
// named child to `parent`. Texts are shown as given, so translate them first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui.h"
#include "foundations/fwd.h"
#include "frontend/view_base.h"

namespace game {

namespace palette {
constexpr Color kNight = Rgb(0x060D22);   // behind everything
constexpr Color kPanel = Rgb(0x0F1E45);   // panels
constexpr Color kRaised = Rgb(0x20386F);  // controls on a panel
constexpr Color kLine = Rgb(0x3A5799);
constexpr Color kText = kWhite;
constexpr Color kMuted = Rgb(0xA3B5DA);
constexpr Color kAccent = Rgb(0xC3F73A);  // the selection
constexpr Color kOnAccent = Rgb(0x0A1430);
constexpr Color kHome = Rgb(0x38B6FF);
constexpr Color kAway = Rgb(0xFF6B57);
constexpr Color kGold = Rgb(0xFFC940);
}  // namespace palette

namespace widgets {

constexpr float kMargin = 48;  // from the screen's sides
// A screen's title and back button stand above its body, and its key hints below.
constexpr float kHeaderHeight = 100;
constexpr float kFooterHeight = 100;
constexpr float kGap = 16;
constexpr float kCornerRadius = 14;
constexpr float kControlHeight = 72;
constexpr Vec2 kButtonSize{300, kControlHeight};

// A root object with a canvas. From here on the two pop-ups (kMessagePopup and kQuestionPopup,
// beside the screens' base) can be fetched.
SceneObject& Canvas(std::string name, int order = 0);

// Graphics

ui::Image& Box(SceneObject& parent, std::string name, const ui::Layout& layout, Color color,
               float cornerRadius = 0);
ui::Image& Outline(SceneObject& parent, std::string name, const ui::Layout& layout, Color color,
                   float thickness, float cornerRadius = 0);
// The navy card that content sits on.
ui::Image& Panel(SceneObject& parent, std::string name, const ui::Layout& layout);
// Keeps the sprite's proportions.
ui::Image& Picture(SceneObject& parent, std::string name, const ui::Layout& layout,
                   Sprite sprite = {}, Color tint = kWhite);
ui::Text& Heading(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                  float size = 44, ui::Align align = ui::Align::Centre);
ui::Text& Label(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                float size = 24, ui::Align align = ui::Align::Centre);
// A label in the muted colour.
ui::Text& Caption(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                  float size = 20, ui::Align align = ui::Align::Centre);
// Covers the parent in black, for fades.
ui::Image& Cover(SceneObject& parent, std::string name, float alpha);
// The lime ring that shows round a control of your own while it has the selection.
void SelectionRing(SceneObject& control, float cornerRadius = kCornerRadius);

// Controls

ui::Button& Button(SceneObject& parent, std::string name, const ui::Layout& layout,
                   std::string text, std::string_view icon = {});
// Round, and for the pointer only until `takesSelection` is set.
ui::Button& IconButton(SceneObject& parent, std::string name, const ui::Layout& layout,
                       std::string_view icon);
// A large card with an icon, a heading and a line of explanation.
ui::Button& Tile(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                 std::string detail, std::string_view icon, Color color);
// These four are rows with the text at the left.
ui::Toggle& Toggle(SceneObject& parent, std::string name, const ui::Layout& layout,
                   std::string text);
ui::Stepper& Stepper(SceneObject& parent, std::string name, const ui::Layout& layout,
                     std::string text);
ui::Slider& Slider(SceneObject& parent, std::string name, const ui::Layout& layout,
                   std::string text);
ui::Dropdown& Dropdown(SceneObject& parent, std::string name, const ui::Layout& layout,
                       std::string text, const std::vector<std::string>& options);
// Rows go under its `content`. The bar shows only when they overflow.
ui::ScrollView& ScrollList(SceneObject& parent, std::string name, const ui::Layout& layout,
                           float contentHeight);

// The game's options, for the settings and pause screens to bind. It wants 640 by 392 units.
struct OptionRows {
    ui::ScrollBar& scrollBar;
    ui::Stepper& quality;
    ui::Toggle& replays;
    ui::Toggle& bulletTime;
    ui::Toggle& stadiumDetails;
    ui::Toggle& inverseKinematics;
};
OptionRows Options(SceneObject& parent, const ui::Layout& layout);

// Screens

// An empty view over the whole canvas, named like its object.
ui::View& View(SceneObject& canvas, std::string name, std::string category = "Menu");

enum class Keys { Move, LeftRight, UpDown, Submit, Cancel };
struct Hint {
    Keys keys;
    std::string text;
};
// Says which keys or pad buttons act, for the device in use; hidden on a touch screen.
SceneObject& KeyHints(SceneObject& parent, const ui::Layout& layout, std::vector<Hint> hints);

// A view with a title above and key hints below.
struct ScreenFrame {
    SceneObject& object;
    ui::View& view;
    SceneObject& body;  // between the two: at least 1184 by 520 units
    ui::Text& title;
};
ScreenFrame Frame(SceneObject& canvas, std::string name, std::string title, std::vector<Hint> hints,
                  std::string category = "Menu");
// "Back", at the top left, for the pointer only; it calls the screen's OnBack.
ui::Button& BackButton(const ScreenFrame& frame, VIEWBase& screen);
// "Proceed", at the bottom right.
ui::Button& ProceedButton(const ScreenFrame& frame, std::string text);
// The same for a screen that polls submit itself: for the pointer only, it calls OnSelect.
ui::Button& ProceedButton(const ScreenFrame& frame, std::string text, VIEWBase& screen);

}  // namespace widgets
}  // namespace game
