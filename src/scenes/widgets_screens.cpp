// The widgets that fill a screen: views, their frame and key hints, and the pop-ups.
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "frontend/view_base.h"
#include "scenes/widgets.h"

namespace game::widgets {
namespace {

// Sets the button's size and also how far the title moves aside for it.
constexpr float kBackButtonSize = 68;

// A row of key caps, each followed by what it does.
class HintRow : public ui::Graphic {
public:
    explicit HintRow(std::vector<Hint> hints) : hints(std::move(hints)) {}

    // Asks for the active device on each paint and stores nothing about it, so the caps follow a
    // change between keyboard and pad. Everything is laid out from left to right by advancing x;
    // nothing wraps, so the hints have to fit the width.
    void Paint(const ui::Brush& brush) const override {
        const InputDevice& device = Input::ActiveDevice();
        if (device.Class() == DeviceClass::TouchScreen) return;
        // The brush's origin is the middle of the element, so the left edge of one 840 wide is at
        // -420.
        float x = brush.size.x * -0.5f;
        for (const Hint& hint : hints) {
            for (std::string_view cap : CapsOf(hint.keys, device.IsKeyboard())) {
                x += PaintCap(brush, cap, x, device.IsKeyboard()) + 4;
            }
            // The text starts 6 after the last cap's spacing, but x advances by its width plus 32,
            // which leaves 26 before the next hint. With x at -348 and a text 100 wide, it is
            // drawn from -342 to -242 and the next cap starts at -216.
            x += PaintText(brush, Font::Body(), hint.text, x + 6, palette::kText) + 32;
        }
    }

private:
    static constexpr float kCapSize = 32;
    static constexpr float kTextSize = 21;

    // "<", ">", "^" and "v" stand for the arrows.
    static std::vector<std::string_view> CapsOf(Keys keys, bool keyboard) {
        // The views point at string literals, so they stay valid after the return. Pad caps are
        // single letters, which PaintCap draws as circles.
        switch (keys) {
            case Keys::Move: return {"<", "^", "v", ">"};
            case Keys::LeftRight: return {"<", ">"};
            case Keys::UpDown: return {"^", "v"};
            case Keys::Submit: return {keyboard ? "Enter" : "A"};
            case Keys::Cancel: return {keyboard ? "Esc" : "B"};
        }
        return {};
    }

    // These two give the width that they took.
    static float PaintText(const ui::Brush& brush, const Font& font, std::string_view text, float x,
                           Color color) {
        // In the brush's space y grows downwards, unlike in the layouts. A baseline half a
        // capital's height below zero centres capitals on the row. The tint is multiplied in so
        // that the hints fade with the rest.
        brush.list.Text(font, text, kTextSize, {x, font.CapHeight(kTextSize) / 2},
                        color * brush.tint);
        return font.Width(text, kTextSize);
    }

    static float PaintCap(const ui::Brush& brush, std::string_view cap, float x, bool square) {
        const float textWidth = Font::Bold().Width(cap, kTextSize);
        // A single character gets a square of 32, longer words their own width and 10 units at
        // both sides. The width is measured in the bold font because the cap is painted in it.
        const float width = cap.size() > 1 ? textWidth + 20 : kCapSize;
        const Vec2 centre(x + width / 2, 0);
        const Vec2 reach = Vec2(width, kCapSize) * 0.5f;
        brush.list.Box(centre - reach, centre + reach, Rgb(0xDCE5F7) * brush.tint,
                       square ? 7 : kCapSize / 2);

        // Turns an arrow sign into a direction and anything else into zero: ">" gives (1, 0), "^"
        // gives (0, -1) and "Esc" gives (0, 0), which is then written as text.
        const Vec2 way(int(cap == ">") - int(cap == "<"), int(cap == "v") - int(cap == "^"));
        if (IsZero(way)) {
            PaintText(brush, Font::Bold(), cap, centre.x - textWidth / 2, palette::kOnAccent);
        } else {
            const Vec2 side(-way.y, way.x);
            // The tip is 6 ahead of the centre and the base 5 behind it, 7 to both sides. For ">"
            // that makes (6, 0), (-5, 7) and (-5, -7) from the centre.
            const Vec2 corners[] = {centre + way * 6.0f, centre - way * 5.0f + side * 7.0f,
                                    centre - way * 5.0f - side * 7.0f};
            brush.list.ConvexPolygon(corners, palette::kOnAccent * brush.tint);
        }
        return width;
    }

    std::vector<Hint> hints;
};

// Fills an empty popup with a shade, a card and one button per term. Title and message stay blank,
// as they differ each time the popup is used.
void BuildPopup(ui::Popup& popup, const std::vector<std::string>& buttonTerms) {
    constexpr Vec2 kSize{760, 380};
    Cover(popup.Object(), "Shade", 0.62f);
    ui::Image& panel = Panel(popup.Object(), "Panel", ui::Centred({}, kSize));
    // Panels are slightly see-through by default; here the screen behind would disturb the
    // message.
    panel.color.a = 1;
    SceneObject& card = panel.Object();
    popup.title = &Heading(card, "Title", ui::TopBand(26, 56, 40), "", 54);
    Box(card, "Rule", ui::At(ui::kTop, {0, -90}, {96, 4}), palette::kAccent, 2);
    // Measured from the card's edges: it starts 20 below the rule, which ends at 94, and stops 22
    // above the buttons, which reach up to 30 + 72 = 102 from the bottom.
    popup.message = &Label(card, "Message", ui::Inset(48, 114, 48, 124), "", 28);
    popup.message->wraps = true;

    for (size_t i = 0; i < buttonTerms.size(); ++i) {
        // Centres the row of buttons: one lies at 0, two at -158 and 158. The float divisor
        // matters, because `i` is unsigned and subtracting a larger whole number from it would
        // wrap round.
        const float x = (i - (buttonTerms.size() - 1) / 2.0f) * (kButtonSize.x + kGap);
        // popup.buttons keeps the order of the terms, so for the question index 0 is Yes and 1 is
        // Cancel, while the object names count from 1.
        popup.buttons.push_back(&Button(card, fmt::format("Button{}", i + 1),
                                        ui::At(ui::kBottom, {x, 30}, kButtonSize),
                                        ui::Translate(buttonTerms[i])));
    }
}

}  // namespace

SceneObject& Canvas(std::string name, int order) {
    // Runs for each canvas, with the same two builders every time.
    ui::Popup::Define(kMessagePopup, [](ui::Popup& popup) { BuildPopup(popup, {"Dialog/OK"}); });
    ui::Popup::Define(kQuestionPopup, [](ui::Popup& popup) {
        BuildPopup(popup, {"Dialog/Yes", "Dialog/Cancel"});
    });
    SceneObject& object = SceneObject::Create(std::move(name));
    object.Add<ui::Canvas>().order = order;
    return object;
}

ui::View& View(SceneObject& canvas, std::string name, std::string category) {
    // The name is copied for the object here and only then moved into the view; the other way
    // round the object could end up without a name.
    ui::View& view = ui::AddElement(canvas, name).Add<ui::View>();
    view.name = std::move(name);
    view.category = std::move(category);
    return view;
}

SceneObject& KeyHints(SceneObject& parent, const ui::Layout& layout, std::vector<Hint> hints) {
    return ui::AddElement(parent, "Hints", layout).Add<HintRow>(std::move(hints)).Object();
}

ScreenFrame Frame(SceneObject& canvas, std::string name, std::string title, std::vector<Hint> hints,
                  std::string category) {
    ui::View& view = View(canvas, std::move(name), std::move(category));
    SceneObject& object = view.Object();
    SceneObject& body =
        ui::AddElement(object, "Body", ui::Inset(kMargin, kHeaderHeight, kMargin, kFooterHeight));
    // The title takes 20 to 80 of the header's 100 units, and the hints below take 30 to 70 of the
    // footer's, so neither reaches into the body.
    ui::Text& heading = Heading(object, "Title", ui::At(ui::kTopLeft, {kMargin, -20}, {760, 60}),
                                std::move(title), 60, ui::Align::Left);
    heading.hasShadow = true;
    KeyHints(object, ui::At(ui::kBottomLeft, {kMargin, 30}, {840, 40}), std::move(hints));
    return {object, view, body, heading};
}

ui::Button& BackButton(const ScreenFrame& frame, VIEWBase& screen) {
    SceneObject& title = frame.title.Object();
    // Makes room by moving the title 68 + 16 = 84 to the right of where it is now. Call this once
    // per frame, since a second call would move it again.
    title.SetLocalPosition(title.LocalPosition() + kRight * (kBackButtonSize + kGap));
    ui::Button& button = IconButton(
        frame.object, "Back", ui::At(ui::kTopLeft, {kMargin, -16}, Vec2(kBackButtonSize)), "back");
    button.onClick.Subscribe(&screen, &VIEWBase::OnBack);
    return button;
}

ui::Button& ProceedButton(const ScreenFrame& frame, std::string text) {
    // The middle of the button, measured from the bottom right corner: 48 + 150 = 198 to the left
    // and 50 up, which centres it in the footer.
    const Vec2 centre(-kMargin - kButtonSize.x / 2, kFooterHeight / 2);
    ui::Button& button = Button(frame.object, "Proceed",
                                ui::Around(ui::kBottomRight, centre, kButtonSize), std::move(text));
    // Added by hand because Button puts its own icon at the left.
    Picture(button.Object(), "Icon", ui::At(ui::kRightSide, {-kGap, 0}, {28, 28}), Icon("right"))
        .selectedColor = palette::kOnAccent;
    return button;
}

ui::Button& ProceedButton(const ScreenFrame& frame, std::string text, VIEWBase& screen) {
    ui::Button& button = ProceedButton(frame, std::move(text));
    // With the selection, the button could answer the same submit that the screen already polls
    // for.
    button.takesSelection = false;
    button.onClick.Subscribe(&screen, &VIEWBase::OnSelect);
    // Submit always means this button, so it always looks chosen.
    for (ui::Graphic* part : button.Object().GetAllInChildren<ui::Graphic>(true)) {
        // Parts without a selectedColor, such as the rim, keep their colour. This has to come
        // after the arrow has been added; a part added later would keep its normal look.
        part->color = part->selectedColor.value_or(part->color);
    }
    return button;
}

}  // namespace game::widgets
