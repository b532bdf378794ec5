// The immediate-mode interface of the developers' screens: overlays that are described anew every
// frame from a component's OnGUI, and that need no scene objects of their own.
//
//     void FrameTimer::OnGUI() {
//         gui::Box("--- Frame ---");
//         slowMotion = gui::Toggle(slowMotion, "Slow motion");
//         gui::Label(fmt::format("{:.1f} ms", milliseconds));
//     }
//
// Calls without a rectangle are laid out one under the other from the top left corner of the
// screen; calls with one are placed there and leave that flow alone. Units are pixels from the top
// left corner, y down. It needs no window: without one it still lays out and answers clicks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class DrawList;

namespace gui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
};

enum class Align { Left, Centre, LowerRight };

struct LabelStyle {
    float fontSize = 0;  // 0: the interface's own size
    Align align = Align::Left;
    bool hasColor = false;  // else the colour set by SetColor
    Color color{1, 1, 1, 1};
};

// Tints what is described after it, for the rest of the frame. Each frame starts in white.
void SetColor(Color color);

void Box(std::string_view text);
void Box(Rect rect, std::string_view text = "");
void Label(std::string_view text);
void Label(Rect rect, std::string_view text, const LabelStyle& style = {});
// True in the frame in which the button is clicked.
bool Button(Rect rect, std::string_view caption);
// The new state: `on`, or its opposite once clicked.
bool Toggle(bool on, std::string_view caption);
// The new value, within least..most.
float HorizontalSlider(float value, float least, float most);
void Space(float pixels);
// Letters, digits and the space bar type into it while it has the focus, Backspace takes one
// back. True in the frame in which the text changed.
bool TextField(Rect rect, std::string& text, std::size_t longest = 64);

// Every text described in the last finished frame, in order: for tests and drivers, which watch
// the overlays from outside.
const std::vector<std::string>& LastFrameTexts();

// For the runtime: the components' OnGUI run between these two.
void BeginFrame();
void EndFrame();
// For the window's debug overlay.
void Draw(DrawList& list);
// Forgets everything, the font included.
void Shutdown();

}  // namespace gui
}  // namespace engine
