/*
 * Lets the game describe overlay widgets by plain calls, drawn through Dear ImGui. Between
 * BeginFrame and EndFrame the first widget call creates the context if need be, feeds it the input
 * and opens one window over the whole screen; later calls add to it. EndFrame closes the frame and
 * copies its triangles, and Draw replays that copy until the next EndFrame. All of this shares one
 * global state. Outside the two calls a widget does nothing and hands back what it was given.
 */
#include "engine/ui/immediate_gui.h"

#include <imgui.h>

#include <algorithm>
#include <cstring>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/storage/storage.h"

namespace engine::gui {
namespace {

constexpr const char* kFontAddress = "Fonts/Body.ttf";
constexpr float kFontSize = 20;
constexpr float kBoxPadding = 4;
constexpr float kBoxAlpha = 0.55f;
constexpr float kSliderWidth = 200;
// The window is only a surface to place widgets on: it shows no frame, cannot be moved and does
// not come forward when clicked.
constexpr ImGuiWindowFlags kScreenFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
    ImGuiWindowFlags_NoFocusOnAppearing;

// The keys a text field takes, as typed without shift.
constexpr struct {
    Key key;
    char letter;
} kTypedKeys[] = {
    {Key::A, 'a'},      {Key::B, 'b'},      {Key::C, 'c'},      {Key::D, 'd'},
    {Key::E, 'e'},      {Key::F, 'f'},      {Key::G, 'g'},      {Key::H, 'h'},
    {Key::I, 'i'},      {Key::J, 'j'},      {Key::K, 'k'},      {Key::L, 'l'},
    {Key::M, 'm'},      {Key::N, 'n'},      {Key::O, 'o'},      {Key::P, 'p'},
    {Key::Q, 'q'},      {Key::R, 'r'},      {Key::S, 's'},      {Key::T, 't'},
    {Key::U, 'u'},      {Key::V, 'v'},      {Key::W, 'w'},      {Key::X, 'x'},
    {Key::Y, 'y'},      {Key::Z, 'z'},      {Key::Digit1, '1'}, {Key::Digit2, '2'},
    {Key::Digit3, '3'}, {Key::Digit4, '4'}, {Key::Digit5, '5'}, {Key::Digit6, '6'},
    {Key::Digit7, '7'}, {Key::Digit8, '8'}, {Key::Digit9, '9'}, {Key::Digit0, '0'},
    {Key::Space, ' '},
};

struct State {
    ImGuiContext* context = nullptr;
    // ImGui holds this member's address as its texture id, so the state must stay where it is
    // while the context lives.
    TexturePtr atlas;
    std::string fontBytes;  // the atlas reads the font from here
    // True from BeginFrame to EndFrame, whereas `frameOpen` turns true only once a widget has been
    // described.
    bool frameWanted = false;
    bool frameOpen = false;
    int callIndex = 0;
    ImU32 color = IM_COL32_WHITE;
    // Gathered during the frame and moved to `lastTexts` at its end, so readers get a whole
    // frame's texts and never half of one.
    std::vector<std::string> texts;
    std::vector<std::string> lastTexts;

    // A copy of the last frame's lists, since the window draws them after the next frame began.
    struct Command {
        // Corners, not a size: x and y are the least, z and w the greatest.
        ImVec4 clip;
        std::uint32_t firstPoint, pointCount;  // the points of its list
        std::uint32_t firstIndex, indexCount;  // counted from the list's first point
    };
    std::vector<DrawList::Point> points;
    std::vector<std::uint32_t> indices;
    std::vector<Command> commands;
};

State state;

ImU32 Packed(Color color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

void LoadFont(ImGuiIO& io) {
    state.fontBytes = Storage::ReadBytes(kFontAddress, Location::Shipped).value_or("");
    // A font that cannot be read comes back empty as well, and ImGui's built-in one takes its
    // place.
    if (state.fontBytes.empty()) {
        io.Fonts->AddFontDefault();
    } else {
        ImFontConfig config;
        // Otherwise ImGui would free memory that belongs to the string.
        config.FontDataOwnedByAtlas = false;
        io.Fonts->AddFontFromMemoryTTF(state.fontBytes.data(), int(state.fontBytes.size()),
                                       kFontSize, &config);
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // This builds the atlas. The pixels remain ImGui's, hence the copy into an image.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    Image image(width, height);
    // Relies on Pixel being four bytes in the order red, green, blue, alpha.
    std::memcpy(image.Pixels().data(), pixels, size_t(width) * size_t(height) * sizeof(Pixel));
    state.atlas = Texture::FromImage(std::move(image), {Wrap::Clamp, Filter::Linear});
    io.Fonts->SetTexID(&state.atlas);
}

void CreateContext() {
    state.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without names ImGui writes neither its settings nor its log to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // ImGui looks up its editing keys in KeysDown by the engine's own key numbers, so each number
    // must fit in that array. FeedInput has to set every key mapped here.
    io.KeyMap[ImGuiKey_Backspace] = int(Key::Backspace);
    io.KeyMap[ImGuiKey_Enter] = int(Key::Enter);
    io.KeyMap[ImGuiKey_Escape] = int(Key::Escape);
    io.KeyMap[ImGuiKey_LeftArrow] = int(Key::Left);
    io.KeyMap[ImGuiKey_RightArrow] = int(Key::Right);
    ImGui::StyleColorsDark();
    LoadFont(io);
}

void FeedInput(ImGuiIO& io) {
    io.DisplaySize = ImVec2(float(Screen::Width()), float(Screen::Height()));
    io.DeltaTime = Time::kFrame;
    const Vec2 mouse = Input::MousePosition();
    // The engine counts the mouse from the bottom and ImGui from the top: on a screen 720 high,
    // 700 becomes 20.
    io.MousePos = ImVec2(mouse.x, float(Screen::Height()) - mouse.y);
    io.MouseDown[0] = Input::MouseState(MouseButton::Left).IsPressed();
    io.MouseDown[1] = Input::MouseState(MouseButton::Right).IsPressed();
    for (Key key : {Key::Backspace, Key::Enter, Key::Escape, Key::Left, Key::Right}) {
        io.KeysDown[int(key)] = Input::KeyState(key).IsPressed();
    }
    const bool shift =
        Input::KeyState(Key::LeftShift).IsPressed() || Input::KeyState(Key::RightShift).IsPressed();
    for (const auto& [key, letter] : kTypedKeys) {
        if (!Input::KeyState(key).WasPressed()) continue;
        // Shift changes letters only; digits and the space are typed as they stand.
        const bool capital = shift && letter >= 'a' && letter <= 'z';
        io.AddInputCharacter(capital ? letter - 'a' + 'A' : letter);
    }
}

// The first description of a frame opens it, so a game without overlays pays nothing.
bool Open() {
    if (state.frameOpen) return true;
    if (!state.frameWanted) return false;
    if (!state.context) CreateContext();
    ImGui::SetCurrentContext(state.context);
    // NewFrame reads the input, so it has to be fed before.
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    // ImGui shows nothing of a name after the ##, which serves as an id. EndFrame makes the
    // matching call to End.
    ImGui::Begin("##screen", nullptr, kScreenFlags);
    state.frameOpen = true;
    return true;
}

void Note(std::string_view text) {
    // Copied, since the caller's text may be gone by the end of the frame.
    if (!text.empty()) state.texts.emplace_back(text);
}

// Widgets that share a caption stay apart by the order in which they are described.
struct Scope {
    Scope() {
        // The index restarts each frame, so a widget keeps its identity, and with it a drag or the
        // typing focus, only while the same number of scoped widgets comes before it.
        ImGui::PushID(state.callIndex++);
        ImGui::PushStyleColor(ImGuiCol_Text, state.color);
    }
    ~Scope() {
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
};

// Places a widget at `rect`, then puts the flow back where it was.
struct Placed {
    explicit Placed(Rect rect) : saved(ImGui::GetCursorScreenPos()) {
        ImGui::SetCursorScreenPos(ImVec2(rect.x, rect.y));
    }
    // Puts back the cursor alone, so a placed widget takes no room from the ones that flow.
    ~Placed() { ImGui::SetCursorScreenPos(saved); }
    ImVec2 saved;
};

ImU32 BoxColor() {
    ImVec4 tint = ImGui::ColorConvertU32ToFloat4(state.color);
    // A fifth of the current colour, so the text in that same colour stands out: white gives a
    // dark grey at 0.55 alpha.
    return ImGui::ColorConvertFloat4ToU32(
        ImVec4(tint.x * 0.2f, tint.y * 0.2f, tint.z * 0.2f, kBoxAlpha * tint.w));
}

void DrawBox(ImDrawList& list, ImVec2 min, ImVec2 max, std::string_view text) {
    list.AddRectFilled(min, max, BoxColor(), kBoxPadding);
    if (text.empty()) return;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const ImVec2 size = ImGui::CalcTextSize(begin, end);
    // Centred across but held to the top: text 60 wide in a box from 0 to 100 starts at 20.
    const ImVec2 at((min.x + max.x - size.x) / 2, min.y + kBoxPadding);
    list.AddText(at, state.color, begin, end);
}

}  // namespace

// Holds for the widgets that follow, until the next call or the next BeginFrame, which sets it
// back to white.
void SetColor(Color color) { state.color = Packed(color); }

void Box(std::string_view text) {
    if (!Open()) return;
    Note(text);
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    const ImVec2 min = ImGui::GetCursorScreenPos();
    // Padding on both sides: text of 50 by 20 makes a box of 58 by 28.
    const ImVec2 max(min.x + size.x + 2 * kBoxPadding, min.y + size.y + 2 * kBoxPadding);
    DrawBox(*ImGui::GetWindowDrawList(), min, max, text);
    // Drawing into the list takes no room in the flow, so an empty item of the same size moves the
    // cursor on.
    ImGui::Dummy(ImVec2(max.x - min.x, max.y - min.y));
}

void Box(Rect rect, std::string_view text) {
    if (!Open()) return;
    Note(text);
    // Behind everything, and not held inside the screen's padding.
    DrawBox(*ImGui::GetBackgroundDrawList(), ImVec2(rect.x, rect.y),
            ImVec2(rect.x + rect.width, rect.y + rect.height), text);
}

void Label(std::string_view text) {
    if (!Open()) return;
    Note(text);
    const Scope scope;
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

void Label(Rect rect, std::string_view text, const LabelStyle& style) {
    if (!Open()) return;
    Note(text);
    ImFont* font = ImGui::GetFont();
    // A font size of 0 or less means the current one.
    const float size = style.fontSize > 0 ? style.fontSize : ImGui::GetFontSize();
    const char* begin = text.data();
    const char* end = begin + text.size();
    // Measuring stops at the rect's width, so text that is too long does not start left of the
    // rect. The clip below cuts off what runs over.
    const ImVec2 extent = font->CalcTextSizeA(size, rect.width, 0, begin, end);
    ImVec2 at(rect.x, rect.y);
    switch (style.align) {
        case Align::Left: break;
        case Align::Centre:
            at =
                ImVec2(rect.x + (rect.width - extent.x) / 2, rect.y + (rect.height - extent.y) / 2);
            break;
        case Align::LowerRight:
            at = ImVec2(rect.x + rect.width - extent.x, rect.y + rect.height - extent.y);
            break;
    }
    const ImU32 color = style.hasColor ? Packed(style.color) : state.color;
    const ImVec4 clip(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    ImGui::GetForegroundDrawList()->AddText(font, size, at, color, begin, end, 0, &clip);
}

bool Button(Rect rect, std::string_view caption) {
    if (!Open()) return false;
    Note(caption);
    const Scope scope;
    const Placed placed(rect);
    // ImGui wants a terminated string, which a view need not be. A width or height of 0 lets it
    // size the button by its caption.
    return ImGui::Button(std::string(caption).c_str(), ImVec2(rect.width, rect.height));
}

bool Toggle(bool on, std::string_view caption) {
    if (!Open()) return on;
    Note(caption);
    const Scope scope;
    // Flips the local copy; the caller has to store the result.
    ImGui::Checkbox(std::string(caption).c_str(), &on);
    return on;
}

float HorizontalSlider(float value, float least, float most) {
    if (!Open()) return value;
    const Scope scope;
    ImGui::SetNextItemWidth(kSliderWidth);
    ImGui::SliderFloat("##slider", &value, least, most, "");
    // A number typed into an ImGui slider can leave the range, and so can the value passed in: 12
    // in a range of 0 to 10 comes back as 10. `least` must not exceed `most`, as std::clamp
    // requires.
    return std::clamp(value, least, most);
}

void Space(float pixels) {
    if (!Open()) return;
    ImGui::Dummy(ImVec2(0, pixels));
}

namespace {

bool EditText(std::string& text, std::size_t longest, float width) {
    const Scope scope;
    // One byte more than `longest` for the terminator. The limit counts bytes, not letters, so
    // accented text reaches it sooner.
    std::vector<char> buffer(longest + 1, '\0');
    std::copy_n(text.begin(), std::min(text.size(), longest), buffer.begin());
    ImGui::SetNextItemWidth(width);
    // True only in a frame where the text was edited. Until then a text over the limit is shown
    // cut short, but the caller's string stays whole.
    if (!ImGui::InputText("##text", buffer.data(), buffer.size())) return false;
    text = buffer.data();
    return true;
}

}  // namespace

bool TextField(Rect rect, std::string& text, std::size_t longest) {
    if (!Open()) return false;
    const Placed placed(rect);
    // What is typed is not noted, so it does not turn up in LastFrameTexts.
    return EditText(text, longest, rect.width);
}

// In the order described, without empty ones. The next EndFrame replaces the contents, so copy
// what must last longer.
const std::vector<std::string>& LastFrameTexts() { return state.lastTexts; }

void BeginFrame() {
    state.frameWanted = true;
    state.callIndex = 0;
    state.color = IM_COL32_WHITE;
    state.texts.clear();
}

void EndFrame() {
    state.frameWanted = false;
    state.lastTexts = std::move(state.texts);
    // A moved-from vector may hold anything, so it is emptied explicitly.
    state.texts.clear();
    // Cleared before the early return, so that a frame without widgets also wipes the last
    // picture.
    state.points.clear();
    state.indices.clear();
    state.commands.clear();
    if (!std::exchange(state.frameOpen, false)) return;

    ImGui::End();
    // The draw data is valid only after Render, and only until the next NewFrame.
    ImGui::Render();
    const ImDrawData& data = *ImGui::GetDrawData();
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        const auto firstPoint = std::uint32_t(state.points.size());
        for (const ImDrawVert& vertex : list.VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            state.points.push_back({Vec2(vertex.pos.x, vertex.pos.y),
                                    Vec2(vertex.uv.x, vertex.uv.y),
                                    Pixel::From(Color(color.x, color.y, color.z, color.w))});
        }
        const auto pointCount = std::uint32_t(list.VtxBuffer.Size);
        const auto firstIndex = std::uint32_t(state.indices.size());
        // Indices stay relative to their own list, as Draw passes the points from `firstPoint` on.
        // With 100 points ahead of it, index 3 is still 3 and finds point 103.
        for (ImDrawIdx index : list.IdxBuffer) state.indices.push_back(index);
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // Commands with a callback carry no triangles to copy.
            if (command.UserCallback || command.ElemCount == 0) continue;
            // The command's offset counts within its list: 30 in a list whose indices begin at 600
            // gives 630.
            state.commands.push_back({command.ClipRect, firstPoint, pointCount,
                                      firstIndex + command.IdxOffset, command.ElemCount});
        }
    }
}

void Draw(DrawList& list) {
    for (const State::Command& command : state.commands) {
        list.PushClip(Vec2(command.clip.x, command.clip.y), Vec2(command.clip.z, command.clip.w));
        // Every command is drawn with the font atlas, because the copy keeps no texture of its
        // own. A widget that shows another picture would need one in Command.
        list.Triangles(state.atlas,
                       std::span(state.points).subspan(command.firstPoint, command.pointCount),
                       std::span(state.indices).subspan(command.firstIndex, command.indexCount));
        list.PopClip();
    }
}

void Shutdown() {
    // The context goes first, since its atlas still refers to the font bytes and the texture that
    // the reset then frees. A widget in a later frame would build everything anew.
    if (state.context) ImGui::DestroyContext(state.context);
    state = State{};
}

}  // namespace engine::gui
