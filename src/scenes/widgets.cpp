/*
 * Builds the controls that menus are made of from plain scene objects. Single graphics come from
 * AddImage and Label; the control builders stack several of them under one object, add the
 * component that reacts to input, and hand its parts to it by pointer. The reference that comes
 * back is to that component, so a screen subscribes to its events or changes its parts afterwards.
 * The look of a selected control comes from the selectedColor given to its parts. No state is kept
 * here between calls.
 */
#include "scenes/widgets.h"

#include "frontend/view_base.h"
#include "input/menu_input.h"

namespace game::widgets {
namespace {

using ui::Align;
using Form = ui::Image::Form;

constexpr float kRound = 1000;  // as a corner radius
constexpr Color kLitFromAbove{0.8f, 0.82f, 0.86f, 1};
constexpr float kRowPadding = 24;
constexpr float kRowValueWidth = 280;

// Box, Outline and Picture all come through here. What only one form needs, such as thickness or
// sprite, is set by its own builder afterwards.
ui::Image& AddImage(SceneObject& parent, std::string name, const ui::Layout& layout, Form form,
                    Color color, float cornerRadius) {
    ui::Image& image = ui::AddElement(parent, std::move(name), layout).Add<ui::Image>();
    image.form = form;
    image.color = color;
    image.cornerRadius = cornerRadius;
    return image;
}

// A click is heard, and felt as a light tick on a pad that can rumble.
void AddFeedback(ui::Button& button) {
    button.onSelected.Subscribe(&button, [] { PlayMenuSound(MenuSound::Hover); });
    button.onClick.Subscribe(&button, [] { PlayMenuSound(MenuSound::Navigate); });
    // The vibration component goes on the button's own object, so the button must already be
    // attached when this runs.
    button.Object().Add<ButtonVibration>();
}

// A plate that turns lime when it is selected.
ui::Button& PlateButton(SceneObject& parent, std::string name, const ui::Layout& layout,
                        float cornerRadius) {
    ui::Image& plate = Box(parent, std::move(name), layout, palette::kRaised, cornerRadius);
    plate.selectedColor = palette::kAccent;
    plate.bottomShade = kLitFromAbove;
    // The rim gets no selectedColor, so it keeps its faint white when the plate turns lime.
    Outline(plate.Object(), "Rim", ui::Fill(), WithAlpha(kWhite, 0.16f), 1.5f, cornerRadius);
    ui::Button& button = plate.Object().Add<ui::Button>();
    AddFeedback(button);
    return button;
}

// The base of toggle, stepper, slider and dropdown. It adds no control itself: the caller puts one
// on the returned object. `valueWidth` is the room kept free at the right, so the text ends
// valueWidth + 24 units before the row's edge: 304 by default, 124 for a toggle.
SceneObject& Row(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                 float valueWidth = kRowValueWidth) {
    ui::Image& plate =
        Box(parent, std::move(name), layout, WithAlpha(palette::kRaised, 0.55f), kCornerRadius);
    plate.selectedColor = palette::kRaised;
    SceneObject& row = plate.Object();
    Label(row, "Text", ui::Inset(kRowPadding, 0, valueWidth + kRowPadding, 0), std::move(text), 27,
          Align::Left);
    // Clear until the row is selected, when selectedColor makes the ring visible.
    Outline(row, "Ring", ui::Fill(), kClear, 3, kCornerRadius).selectedColor = palette::kAccent;
    return row;
}

// Builds one complete picture of a switch, either on or off. Toggle makes both at the same place
// and shows one of them, so nothing has to be moved or recoloured when the value changes.
SceneObject& SwitchMark(SceneObject& row, bool on) {
    SceneObject& track =
        Box(row, on ? "On" : "Off", ui::At(ui::kRightSide, {-kRowPadding, 0}, {84, 42}),
            on ? palette::kAccent : palette::kNight, kRound)
            .Object();
    // The knob is 32 wide in a track of 84 by 42. Shifted by 21, its far edge is at 21 + 16 = 37
    // of the half width 42, which leaves 5 units, the same as above and below it.
    Box(track, "Knob", ui::Centred({on ? 21 : -21, 0}, {32, 32}),
        on ? palette::kOnAccent : palette::kMuted, kRound);
    return track;
}

}  // namespace

ui::Image& Box(SceneObject& parent, std::string name, const ui::Layout& layout, Color color,
               float cornerRadius) {
    return AddImage(parent, std::move(name), layout, Form::Box, color, cornerRadius);
}

ui::Image& Outline(SceneObject& parent, std::string name, const ui::Layout& layout, Color color,
                   float thickness, float cornerRadius) {
    ui::Image& image =
        AddImage(parent, std::move(name), layout, Form::Outline, color, cornerRadius);
    image.thickness = thickness;
    return image;
}

ui::Image& Panel(SceneObject& parent, std::string name, const ui::Layout& layout) {
    // Slightly rounder than the controls that sit on it: 18 against 14. The rim below has to use
    // the same radius to follow the card's corners.
    constexpr float kRadius = kCornerRadius + 4;
    ui::Image& panel =
        Box(parent, std::move(name), layout, WithAlpha(palette::kPanel, 0.94f), kRadius);
    panel.bottomShade = kLitFromAbove;
    Outline(panel.Object(), "Rim", ui::Fill(), WithAlpha(palette::kLine, 0.6f), 1.5f, kRadius);
    return panel;
}

ui::Image& Picture(SceneObject& parent, std::string name, const ui::Layout& layout, Sprite sprite,
                   Color tint) {
    ui::Image& image = AddImage(parent, std::move(name), layout, Form::Picture, tint, 0);
    image.sprite = std::move(sprite);
    return image;
}

ui::Text& Label(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                float size, Align align) {
    ui::Text& label = ui::AddElement(parent, std::move(name), layout).Add<ui::Text>();
    label.text = std::move(text);
    label.size = size;
    label.align = align;
    label.color = palette::kText;
    return label;
}

ui::Text& Heading(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                  float size, Align align) {
    // Only the typeface differs from a label, so a change to Label also reaches headings, captions
    // and the button texts made from them.
    ui::Text& label = Label(parent, std::move(name), layout, std::move(text), size, align);
    label.typeface = ui::Typeface::Heading;
    return label;
}

ui::Text& Caption(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                  float size, Align align) {
    ui::Text& label = Label(parent, std::move(name), layout, std::move(text), size, align);
    label.color = palette::kMuted;
    return label;
}

ui::Image& Cover(SceneObject& parent, std::string name, float alpha) {
    // It reaches past the edges, whose smoothing would let a line of the picture through.
    return Box(parent, std::move(name), ui::Fill(-4), WithAlpha(kBlack, alpha));
}

void SelectionRing(SceneObject& control, float cornerRadius) {
    // The ring lies 6 units outside the control. Its radius grows by as much, so that both curves
    // share a centre: a control with radius 14 gets a ring with radius 20.
    constexpr float kReach = 6;
    Outline(control, "Selection", ui::Fill(-kReach), kClear, 4, cornerRadius + kReach)
        .selectedColor = palette::kAccent;
}

ui::Button& Button(SceneObject& parent, std::string name, const ui::Layout& layout,
                   std::string text, std::string_view icon) {
    ui::Button& button = PlateButton(parent, std::move(name), layout, kCornerRadius);
    SceneObject& object = button.Object();
    // Without an icon the text is centred over the whole plate. With one it is left-aligned and
    // starts at 74: the icon's 20 units of margin, its width of 38 and a gap of 16.
    if (icon.empty()) {
        button.label = &Heading(object, "Label", ui::Fill(kGap), std::move(text), 36);
    } else {
        Picture(object, "Icon", ui::At(ui::kLeft, {20, 0}, {38, 38}), Icon(icon)).selectedColor =
            palette::kOnAccent;
        button.label =
            &Heading(object, "Label", ui::Inset(74, 0, kGap, 0), std::move(text), 36, Align::Left);
    }
    // Dark text on the lime plate; the normal light colour would be hard to read there.
    button.label->selectedColor = palette::kOnAccent;
    return button;
}

ui::Button& IconButton(SceneObject& parent, std::string name, const ui::Layout& layout,
                       std::string_view icon) {
    ui::Button& button = PlateButton(parent, std::move(name), layout, kRound);
    // Keeps keys and pad from stopping at small helpers such as a stepper's arrows, so that the
    // selection stays on the row that holds them.
    button.takesSelection = false;
    // Given as shares of the button, so the icon grows with it: 52% of the side, about 27 units on
    // a button of 52.
    Picture(button.Object(), "Icon", ui::Between(Vec2(0.24f), Vec2(0.76f)), Icon(icon))
        .selectedColor = palette::kOnAccent;
    return button;
}

ui::Button& Tile(SceneObject& parent, std::string name, const ui::Layout& layout, std::string text,
                 std::string detail, std::string_view icon, Color color) {
    constexpr float kRadius = kCornerRadius + 6;
    constexpr float kCaptionHeight = 104;
    // At rest the colour is mixed 35% of the way towards the panel's navy; selection brings out
    // the full colour.
    ui::Image& card =
        Box(parent, std::move(name), layout, Lerp(color, palette::kPanel, 0.35f), kRadius);
    card.selectedColor = color;
    card.bottomShade = {0.25f, 0.32f, 0.5f, 1};
    SceneObject& object = card.Object();

    // The picture area ends where the caption starts: the caption is 104 high and stands 10 above
    // the card's bottom edge, so 114 units are left out here.
    SceneObject& art = ui::AddElement(object, "Art", ui::Inset(0, 0, 0, kCaptionHeight + 10));
    Picture(art, "Burst", ui::Fill(6), Sprite::Load("Ui/Burst.png"), WithAlpha(kWhite, 0.2f))
        .selectedColor = WithAlpha(kWhite, 0.45f);
    Picture(art, "Icon", ui::Between(Vec2(0.22f), Vec2(0.78f)), Icon(icon));

    ui::Image& caption = Box(object, "Caption", ui::BottomBand(10, kCaptionHeight, 10),
                             WithAlpha(palette::kNight, 0.7f), kRadius - 8);
    caption.selectedColor = palette::kAccent;
    // The button sits on the card, not on the caption that holds its label, so the whole card can
    // be clicked.
    ui::Button& button = object.Add<ui::Button>();
    button.label =
        &Heading(caption.Object(), "Label", ui::TopBand(14, 48, kGap), std::move(text), 48);
    button.label->selectedColor = palette::kOnAccent;
    Caption(caption.Object(), "Detail", ui::BottomBand(12, 28, kGap), std::move(detail), 21)
        .selectedColor = palette::kOnAccent;
    Outline(object, "Rim", ui::Fill(), WithAlpha(kWhite, 0.18f), 1.5f, kRadius);
    SelectionRing(object, kRadius);
    // Needed here because a tile builds its own plate and doesn't pass through PlateButton, which
    // does this for the other buttons.
    AddFeedback(button);
    return button;
}

ui::Toggle& Toggle(SceneObject& parent, std::string name, const ui::Layout& layout,
                   std::string text) {
    SceneObject& row = Row(parent, std::move(name), layout, std::move(text), 100);
    ui::Toggle& toggle = row.Add<ui::Toggle>();
    toggle.onMark = &SwitchMark(row, true);
    toggle.offMark = &SwitchMark(row, false);
    // Must follow the two assignments above. Both marks have just been built on the same spot, and
    // this starts the toggle with the off mark.
    toggle.Show(false);
    return toggle;
}

ui::Stepper& Stepper(SceneObject& parent, std::string name, const ui::Layout& layout,
                     std::string text) {
    SceneObject& row = Row(parent, std::move(name), layout, std::move(text));
    ui::Stepper& stepper = row.Add<ui::Stepper>();
    SceneObject& value =
        ui::AddElement(row, "Value", ui::At(ui::kRightSide, {-kGap, 0}, {kRowValueWidth, 52}));
    // The text starts empty and is for the screen to fill. It keeps 60 units clear at both sides
    // for the arrows, which are 52 wide, so 160 of the 280 remain for it.
    stepper.label = &Heading(value, "Label", ui::Inset(60, 0, 60, 0), "", 34);
    // The arrows only pass clicks on as onPrevious and onNext; they neither know the choices nor
    // change the label. They hold the stepper by reference, so it has to exist for as long as they
    // can be clicked.
    IconButton(value, "Previous", ui::At(ui::kLeft, {}, {52, 52}), "left")
        .onClick.Subscribe(&stepper, [&stepper] { stepper.onPrevious.Raise(); });
    IconButton(value, "Next", ui::At(ui::kRightSide, {}, {52, 52}), "right")
        .onClick.Subscribe(&stepper, [&stepper] { stepper.onNext.Raise(); });
    return stepper;
}

ui::Slider& Slider(SceneObject& parent, std::string name, const ui::Layout& layout,
                   std::string text) {
    SceneObject& row = Row(parent, std::move(name), layout, std::move(text));
    ui::Slider& slider = row.Add<ui::Slider>();
    // The track is 232 long and stops 36 before the row's edge. The knob is 30 wide, so at the end
    // of the track its outer half of 15 still leaves 21 units.
    const ui::Layout trackLayout = ui::At(ui::kRightSide, {-36, 0}, {kRowValueWidth - 48, 10});
    SceneObject& track = Box(row, "Track", trackLayout, palette::kNight, kRound).Object();
    slider.fill = &Box(track, "Fill", ui::Fill(), palette::kAccent, kRound);
    // The knob is a child of the fill, not of the track, so its place is relative to the filled
    // part.
    slider.knob = Box(slider.fill->Object(), "Knob", ui::Centred({}, {30, 30}), kWhite, kRound)
                      .Object()
                      .Get<ui::Element>();
    // Comes last, once fill and knob are assigned, so that the call has both parts to work on.
    slider.SetValue(0);
    return slider;
}

ui::Dropdown& Dropdown(SceneObject& parent, std::string name, const ui::Layout& layout,
                       std::string text, const std::vector<std::string>& options) {
    constexpr float kEntryHeight = 64;
    SceneObject& row = Row(parent, std::move(name), layout, std::move(text));
    ui::Dropdown& dropdown = row.Add<ui::Dropdown>();
    dropdown.label =
        &Heading(row, "Label", ui::At(ui::kRightSide, {-64, 0}, {200, 40}), "", 34, Align::Right);
    Picture(row, "Arrow", ui::At(ui::kRightSide, {-kRowPadding, 0}, {28, 28}), Icon("down"));

    // Entries start 8 from the top and take 64 each, 4 of it spacing. With three options the list
    // is 3 * 64 + 12 = 204 high and the last entry ends at 8 + 128 + 60 = 196, which leaves 8 at
    // the bottom as well.
    const Vec2 listSize(kRowValueWidth, options.size() * kEntryHeight + 12);
    // Hung from the row's top right corner, so the open list covers the value and reaches down
    // over what lies below the row.
    dropdown.list = &Panel(row, "List", ui::At(ui::kTopRight, {}, listSize)).Object();
    for (size_t i = 0; i < options.size(); ++i) {
        const ui::Layout place = ui::TopBand(8 + i * kEntryHeight, kEntryHeight - 4, 8);
        // The option's text serves as the object's name too. Options are added in the order of the
        // vector.
        dropdown.AddOption(Button(*dropdown.list, options[i], place, options[i]));
    }
    // Closed at first. The list is hidden only after its entries have been built and added.
    dropdown.list->SetActive(false);
    return dropdown;
}

ui::ScrollView& ScrollList(SceneObject& parent, std::string name, const ui::Layout& layout,
                           float contentHeight) {
    constexpr float kBarWidth = 8;
    SceneObject& list = ui::AddElement(parent, std::move(name), layout);
    SceneObject& window = ui::AddElement(list, "Window");
    // Cuts off rows that are scrolled out of the window. The bar is therefore a child of the list
    // and not of the window, or it would be cut off too.
    window.Require<ui::Element>().clipsChildren = true;
    ui::ScrollView& view = window.Add<ui::ScrollView>();
    view.content =
        ui::AddElement(window, "Content", ui::TopBand(0, contentHeight)).Get<ui::Element>();

    // Stretched along the list's right side but outside it, from 4 to 12 units past the edge. A
    // caller has to leave that room free beside the layout it passes.
    const ui::Layout beside{ui::kBottomRight, ui::kTopRight, ui::kLeft, {4, 0}, {kBarWidth, 0}};
    SceneObject& bar = Box(list, "ScrollBar", beside, palette::kNight, kRound).Object();
    view.bar = &bar.Add<ui::ScrollBar>();
    view.bar->knob =
        Box(bar, "Knob", ui::Fill(), palette::kMuted, kRound).Object().Get<ui::Element>();
    return view;
}

OptionRows Options(SceneObject& parent, const ui::Layout& layout) {
    constexpr int kRows = 5;
    constexpr float kSpacing = 8;
    // The last row needs no spacing after it: 5 * (72 + 8) - 8 = 392. kRows must agree with the
    // rows returned below, or the content's height won't match them.
    ui::ScrollView& list =
        ScrollList(parent, "Options", layout, kRows * (kControlHeight + kSpacing) - kSpacing);
    SceneObject& content = list.content->Object();
    const auto row = [](int i) {
        return ui::TopBand(i * (kControlHeight + kSpacing), kControlHeight);
    };
    const auto toggle = [&](int i, const std::string& name) -> ui::Toggle& {
        // One name gives both the object's name and the translation term, so renaming a row also
        // changes the text that is looked up.
        return Toggle(content, name, row(i), ui::Translate("Options/" + name));
    };
    // The values fill OptionRows by position, and four of them have the same type, so a swapped
    // pair would still compile. "SlowMotion" lands in bulletTime. A new row needs a member at the
    // same place in the struct.
    return {*list.bar,
            Stepper(content, "Quality", row(0), ui::Translate("Options/Quality")),
            toggle(1, "Replays"),
            toggle(2, "SlowMotion"),
            toggle(3, "StadiumDetails"),
            toggle(4, "InverseKinematics")};
}

}  // namespace game::widgets
