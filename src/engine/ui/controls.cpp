/*
 * Implements the behaviour of buttons, toggles, steppers, sliders, dropdowns and scrolling areas.
 * Input handlers turn a move or drag into a new value and pass it to the control's setter, which
 * limits it and updates what is shown. Controls with a change event raise it only when the value
 * really differs. Dropdown and ScrollView also watch the current selection each update, one to
 * close its list and the other to bring the selected item into view.
 */
#include "engine/ui/controls.h"

#include <utility>

#include "engine/core/clock.h"

namespace engine::ui {
namespace {

constexpr float kPulseScale = 1.04f;
constexpr float kPulseSeconds = 0.6f;
constexpr float kSliderSteps = 20;

// -1 for left, 1 for right, otherwise 0.
int SidewaysStep(Direction direction) {
    return direction == Direction::Left ? -1 : direction == Direction::Right ? 1 : 0;
}

}  // namespace

void Button::Click() {
    // An unreachable button doesn't use up the frame. The frame is stored before the events are
    // raised, so a handler that clicks again within it does nothing.
    if (!IsReachable() || std::exchange(clickFrame, Time::Frame()) == Time::Frame()) return;
    onClick.Raise();
    afterClick.Raise();
}

void Button::StartPulse() {
    if (pulse) return;
    pulse = &TweenScale(Object(), kOne * kPulseScale, kPulseSeconds)
                 .From(kOne)
                 .SetEase(Ease::InOutSine)
                 .Loop(kForever, LoopMode::Yoyo)
                 .Unscaled();
}

void Toggle::SetOn(bool value) {
    if (value == isOn) return;
    Show(value);
    onChanged.Raise(*this);
}

// Raises no event, unlike SetOn.
void Toggle::Show(bool value) {
    isOn = value;
    if (onMark) onMark->SetActive(isOn);
    if (offMark) offMark->SetActive(!isOn);
}

void Stepper::OnMove(Direction direction) {
    const int step = SidewaysStep(direction);
    if (step == 0) return Selectable::OnMove(direction);
    (step < 0 ? onPrevious : onNext).Raise();
}

void Slider::SetValue(float newValue) {
    // Clamped after rounding, so that rounding can't carry the value out of the range.
    newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    const float share = InverseLerp(min, max, newValue);
    if (fill) fill->fillAmount = share;
    if (knob) knob->anchorMin.x = knob->anchorMax.x = share;
    if (std::exchange(value, newValue) != newValue) onChanged.Raise(value);
}

void Slider::OnMove(Direction direction) {
    const int step = SidewaysStep(direction);
    if (step == 0) return Selectable::OnMove(direction);
    // A range of 0 to 1 moves by 0.05 a step.
    SetValue(value + step * (wholeNumbers ? 1 : (max - min) / kSliderSteps));
}

bool Slider::OnPointerDrag(Vec2 pixel) {
    const ScreenBox track = ScreenBoxOf(fill->Object());
    // A press on the row's text, well short of the track, only selects the row.
    if (pixel.x < track.min.x - ScreenBoxOf(Object()).Size().y / 2) return false;
    SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, pixel.x)));
    return true;
}

void Dropdown::AddOption(Button& entry) {
    const int index = static_cast<int>(entries.size());
    entries.push_back(&entry);
    entry.onClick.Subscribe(this, [this, index] {
        // Takes the selection out of the list, which makes OnUpdate close it.
        Select();
        SetValue(index);
    });
    // The value may have been set before its entry was added.
    if (index == value) label->text = entry.label->text;
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= std::ssize(entries)) return;
    label->text = entries[index]->label->text;
    if (std::exchange(value, index) != index) onChanged.Raise(index);
}

void Dropdown::Open() {
    if (entries.empty()) return;
    Object().SetSiblingIndex(static_cast<int>(Object().Parent()->Children().size()));
    list->SetActive(true);
    // Without a selection inside the list, the next OnUpdate would close it again.
    entries[value]->Select();
}

void Dropdown::OnUpdate() {
    const Selectable* current = Selection::Current();
    if (!current || !current->Object().IsInside(*list)) list->SetActive(false);
}

void ScrollBar::SetValue(float newValue) {
    value = Clamp01(newValue);
    PlaceKnob();
}

void ScrollBar::SetSize(float share) {
    size = Clamp01(share);
    PlaceKnob();
}

void ScrollBar::PlaceKnob() {
    if (!knob) return;
    // The knob travels only the part it doesn't cover: size 0.25 at value 0.5 spans 0.375 to
    // 0.625, and value 1 ends exactly at the top.
    knob->anchorMin.y = value * (1 - size);
    knob->anchorMax.y = knob->anchorMin.y + size;
}

bool ScrollBar::OnPointerDrag(Vec2 pixel) {
    const ScreenBox box = ScreenBoxOf(Object());
    const float halfKnob = box.Size().y * size / 2;
    // The pointer holds the knob by its middle, which can't come nearer to either end than half
    // its length.
    SetValue(InverseLerp(box.min.y + halfKnob, box.max.y - halfKnob, pixel.y));
    return true;
}

Vec2 ScrollView::Overflow() const {
    return glm::max(Vec2(0), content->FullSize() - PlacementOf(Object()).size);
}

// Positive pixels move the content up and lower the bar's value: with 400 pixels of overflow, 100
// takes it from 1 to 0.75.
void ScrollView::ScrollBy(float pixels) {
    const float overflow = Overflow().y * Canvas::PixelsPerUnit();
    if (overflow > 0 && bar) bar->SetValue(bar->Value() - pixels / overflow);
    PlaceContent();
}

Vec2 ScrollView::NormalizedPosition() const {
    // With a bar, its value is the true vertical position, since dragging changes only that.
    return {position.x, bar ? bar->Value() : position.y};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    position = glm::clamp(value, Vec2(0), Vec2(1));
    if (bar) bar->SetValue(position.y);
}

void ScrollView::PlaceContent() {
    const Vec2 overflow = Overflow();
    const Vec2 shown = NormalizedPosition();
    // A vertical value of 1 shows the top and 0 the bottom, where the content is raised by the
    // whole overflow.
    content->Object().SetLocalPosition({-overflow.x * shown.x, overflow.y * (1 - shown.y), 0});
}

void ScrollView::Reveal(const SceneObject& object) {
    const ScreenBox window = ScreenBoxOf(Object());
    const ScreenBox box = ScreenBoxOf(object);
    const float margin = box.Size().y / 2;
    // In a window from 100 to 500, a box from 80 to 120 has a margin of 20 and scrolls by 40,
    // ending at 120 to 160.
    ScrollBy(std::max(0.0f, window.min.y - box.min.y + margin) -
             std::max(0.0f, box.max.y - window.max.y + margin));
}

void ScrollView::OnLateUpdate() {
    const float overflow = Overflow().y;
    if (bar) {
        bar->Object().SetActive(overflow > 0);
        if (overflow > 0) bar->SetSize(1 - overflow / content->FullSize().y);
    }
    // Comes before Reveal, which measures where the content now lies.
    PlaceContent();

    Selectable* current = Selection::Current();
    // Revealing only on a change of selection leaves the player free to scroll away from the
    // selected item.
    if (current == revealed.Get()) return;
    revealed = current;
    if (current && current->Object().IsInside(content->Object())) Reveal(current->Object());
}

}  // namespace engine::ui
