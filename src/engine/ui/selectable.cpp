/*
 * Keeps the one selection and turns pointers, buttons and directions into calls on the controls.
 * Each frame Process handles the pointers first, then sends submit and cancel to the selected
 * control, and a move only if neither was sent. Pointer presses are tracked from press to release,
 * and end as a click, a drag on the control or a scroll of the list beneath. IsReachable is the
 * common gate: it keeps hidden, disabled and covered controls out of hit tests, neighbour searches
 * and button input.
 */
#include "engine/ui/selectable.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/popup.h"

namespace engine::ui {
namespace {

constexpr float kHeldBrightness = 0.8f;
constexpr float kDisabledAlpha = 0.35f;
// A step aside counts this much more than a step ahead, when looking for a neighbour.
constexpr float kSidewaysCost = 3;
// Charged even when the boxes overlap sideways, so that of two equally distant ones the better
// aligned wins.
constexpr float kOffCentreCost = 0.2f;
// Shares of the screen's height.
constexpr float kLeastTouchTarget = 1.0f / 12;
constexpr float kDragToScroll = 1.0f / 50;
constexpr float kWheelScroll = 1.0f / 12;
constexpr float kSecondsToFirstRepeat = 0.4f;
constexpr float kSecondsBetweenRepeats = 0.12f;

Handle<Selectable> selected;
std::vector<InputModule*> liveModules;

Vec2 VectorOf(Direction direction) {
    // In the order of Direction, which indexes it. The lists in Neighbour and ProcessMove rely on
    // the same order. Up is positive y.
    constexpr Vec2 kVectors[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    return kVectors[static_cast<int>(direction)];
}

// In drawing order.
template <class T>
std::vector<T*> AllOnCanvases() {
    std::vector<T*> all;
    for (Canvas* canvas : Canvas::All()) {
        for (T* found : canvas->Object().GetAllInChildren<T>()) all.push_back(found);
    }
    return all;
}

// Infinite for a box that does not lie that way.
float CostOfStep(const ScreenBox& from, const ScreenBox& to, Vec2 way) {
    const Vec2 along = glm::abs(way);
    const Vec2 across(along.y, along.x);
    const Vec2 offset = to.Centre() - from.Centre();
    const float ahead = Dot(offset, way);
    // The target's centre must lie beyond the edge of the starting box. This also rules out the
    // starting control itself, whose offset is 0.
    if (ahead <= Dot(from.Size(), along) / 2) return INFINITY;
    const float offCentre = std::abs(Dot(offset, across));
    const float aside = std::max(0.0f, offCentre - Dot(from.Size() + to.Size(), across) / 2);
    // Example: both boxes are 100 by 100, the way is right and the offset is (200, 150). Ahead is
    // 200, aside is 150 - 100 = 50, so the cost is 200 + 50 * 3 + 150 * 0.2 = 380. A box straight
    // ahead at 300 costs 300 and wins.
    return ahead + aside * kSidewaysCost + offCentre * kOffCentreCost;
}

bool IsClippedAt(const SceneObject& object, Vec2 pixel) {
    // Starts at the parent, since an element's clipping concerns its children and not itself.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        const Element* element = above->Get<Element>();
        if (element && element->clipsChildren && !ScreenBoxOf(*above).Contains(pixel)) return true;
    }
    return false;
}

ScreenBox GrownForFingers(const ScreenBox& box) {
    // A box without size stays that way; growing it would make it catch presses.
    if (IsZero(box.Size())) return box;
    // Each side is widened on its own: on a screen 1080 high the least is 90, so a box of 40 by
    // 200 becomes 90 by 200.
    const Vec2 reach = glm::max(box.Size(), Vec2(Screen::Height() * kLeastTouchTarget)) * 0.5f;
    return {box.Centre() - reach, box.Centre() + reach};
}

// An arrow inside a carousel hands the selection to the carousel.
void SelectAround(Selectable* control) {
    while (control && !control->takesSelection) {
        // Searching from the parent up means the same control cannot come back, so the loop ends.
        // If no ancestor takes the selection, it stays where it was.
        SceneObject* parent = control->Object().Parent();
        control = parent ? parent->GetInParents<Selectable>() : nullptr;
    }
    if (control) control->Select();
}

ScrollView* ScrollViewAt(Vec2 pixel) {
    if (Popup::AnyVisible()) return nullptr;
    for (ScrollView* list : AllOnCanvases<ScrollView>()) {
        if (ScreenBoxOf(list->Object()).Contains(pixel)) return list;
    }
    return nullptr;
}

}  // namespace

void Selectable::Select() { Selection::Set(this); }

bool Selectable::IsSelected() const { return selected.Get() == this; }

bool Selectable::IsReachable() const {
    if (!IsLive() || !interactable) return false;
    const View* view = Object().GetInParents<View>();
    if (view && !view->IsVisible()) return false;
    const Popup* popup = Popup::Front();
    // With a pop-up in front, only controls inside it can be reached.
    return !popup || Object().IsInside(popup->Object());
}

Color Selectable::Tint() const {
    const float brightness = colorMultiplier * (isHeld ? kHeldBrightness : 1);
    return {brightness, brightness, brightness, interactable ? 1 : kDisabledAlpha};
}

Selectable* Selectable::Neighbour(Direction direction) const {
    Selectable* const given[] = {leftNeighbour, rightNeighbour, upNeighbour, downNeighbour};
    Selectable* best = given[static_cast<int>(direction)];
    // A given neighbour that cannot be reached now is passed over, and the search by position
    // takes its place.
    if (best && best->IsReachable()) return best;

    best = nullptr;
    float bestCost = INFINITY;
    const ScreenBox box = ScreenBoxOf(Object());
    for (Selectable* other : AllOnCanvases<Selectable>()) {
        if (!other->takesSelection || !other->IsReachable()) continue;
        const float cost = CostOfStep(box, ScreenBoxOf(other->Object()), VectorOf(direction));
        // Strictly less, so a control with infinite cost is never chosen and the result is null
        // when nothing lies that way.
        if (cost < bestCost) {
            best = other;
            bestCost = cost;
        }
    }
    return best;
}

void Selectable::OnMove(Direction direction) {
    if (Selectable* next = Neighbour(direction)) next->Select();
}

void Selectable::OnDisable() {
    isHeld = false;
    if (IsSelected()) Selection::Set(nullptr);
}

Selectable* Selection::Current() { return selected; }

void Selection::Set(Selectable* selectable) {
    Selectable* before = selected;
    // Choosing the selected control again raises no events.
    if (before == selectable) return;
    // Changed before the callbacks, so that they already see the new selection.
    selected = selectable;
    if (before) before->OnDeselect();
    if (!selectable) return;
    selectable->OnSelect();
    selectable->onSelected.Raise();
}

Selectable* SelectableAt(Vec2 pixel) {
    Selectable* hit = nullptr;
    Selectable* nearMiss = nullptr;
    // The walk follows drawing order and later finds overwrite earlier ones, so the topmost wins.
    // A control reached only through its grown box is a near miss, used when nothing is hit
    // properly.
    for (Selectable* control : AllOnCanvases<Selectable>()) {
        const ScreenBox box = ScreenBoxOf(control->Object());
        if (!GrownForFingers(box).Contains(pixel)) continue;
        if (!control->IsReachable() || IsClippedAt(control->Object(), pixel)) continue;
        // A small control inside a large one is meant even when the finger just misses it.
        const bool counts =
            box.Contains(pixel) || (hit && control->Object().IsInside(hit->Object()));
        (counts ? hit : nearMiss) = control;
    }
    return hit ? hit : nearMiss;
}

// Modules stack up: disabling the newest hands control back to the one enabled before it.
InputModule* InputModule::Current() { return liveModules.empty() ? nullptr : liveModules.back(); }

void InputModule::OnEnable() { liveModules.push_back(this); }

void InputModule::OnDisable() { std::erase(liveModules, this); }

void InputModule::Process() {
    ProcessPointers();
    // Checked after the pointers, which may just have moved or cleared the selection.
    if (!selected || !selected->IsReachable()) return;
    if (!SendButtonEventToSelectedObject()) ProcessMove();
}

bool InputModule::SubmitWasPressed() const { return Input::ActiveDevice().Action1().WasPressed(); }

bool InputModule::CancelWasPressed() const { return Input::ActiveDevice().Action2().WasPressed(); }

bool InputModule::SendButtonEventToSelectedObject() {
    Selectable* control = selected;
    if (!control) return false;
    if (SubmitWasPressed()) control->OnSubmit();
    if (CancelWasPressed()) control->OnCancel();
    return SubmitWasPressed() || CancelWasPressed();
}

void InputModule::ProcessMove() {
    const Directions& input = Input::ActiveDevice().Direction();
    const Control controls[] = {input.left, input.right, input.up, input.down};
    // Of a slanted push, the stronger half counts.
    const Control* strongest = std::ranges::max_element(controls, {}, &Control::value);
    const auto direction = static_cast<Direction>(strongest - controls);
    if (!selected || !strongest->IsPressed()) return;

    // Unscaled time, so that repeats keep their pace when the game's time is slowed or stopped.
    secondsToRepeat -= Time::UnscaledDelta();
    // The first step comes at once, the second after 0.4 s and further ones every 0.12 s. A change
    // of direction starts over even without a release, as when a stick rolls from right to up.
    if (strongest->WasPressed() || direction != heldDirection) {
        secondsToRepeat = kSecondsToFirstRepeat;
    } else if (secondsToRepeat <= 0) {
        secondsToRepeat = kSecondsBetweenRepeats;
    } else {
        return;
    }
    heldDirection = direction;
    selected->OnMove(direction);
}

void InputModule::ProcessPointers() {
    for (const Pointer& pointer : Input::Pointers()) {
        if (pointer.press.WasPressed()) BeginPress(pointer.id, pointer.position);
        const auto press = std::ranges::find(presses, pointer.id, &Press::pointer);
        if (press == presses.end()) {
            // Only a mouse that moved selects by hovering; one at rest must not pull the selection
            // back from keys or pad.
            const bool hovers = pointer.id == Pointer::kMouse && !IsZero(pointer.delta);
            if (hovers) SelectAround(SelectableAt(pointer.position));
        } else if (pointer.press.IsPressed()) {
            ContinuePress(*press, pointer.position, pointer.delta);
        } else {
            // Copied because the erase invalidates the reference, and erased first so that the
            // list is settled before the click runs.
            const Press ended = *press;
            presses.erase(press);
            EndPress(ended, pointer.position);
        }
    }
    if (Input::MouseWheel() == 0) return;
    if (ScrollView* list = ScrollViewAt(Input::MousePosition())) {
        list->ScrollBy(-Input::MouseWheel() * Screen::Height() * kWheelScroll);
    }
}

void InputModule::BeginPress(int pointer, Vec2 pixel) {
    // A leftover record of the same pointer would be found first and hide the new one.
    std::erase_if(presses, [pointer](const Press& press) { return press.pointer == pointer; });
    Selectable* control = SelectableAt(pixel);
    // Recorded even with no control under it, so that a drag from an empty spot can scroll the
    // list.
    presses.push_back({pointer, pixel, control, ScrollViewAt(pixel)});
    if (!control) return;
    control->isHeld = true;
    SelectAround(control);
}

void InputModule::ContinuePress(Press& press, Vec2 pixel, Vec2 delta) {
    Selectable* control = press.control;
    // The control has first claim on the drag, until scrolling has begun.
    if (!press.scrolls && control && control->IsReachable() && control->OnPointerDrag(pixel))
        return;
    if (!press.list) return;
    // Once set it stays set, so moving back does not stop the scroll or turn it into a click. On a
    // screen 1080 high it takes more than 21.6 pixels up or down.
    press.scrolls |= std::abs(pixel.y - press.origin.y) > Screen::Height() * kDragToScroll;
    if (press.scrolls) press.list->ScrollBy(delta.y);
}

void InputModule::EndPress(const Press& press, Vec2 pixel) {
    Selectable* control = press.control;
    if (!control) return;
    control->isHeld = false;
    // The hit test runs again, so a control that was left, covered or disabled during the press
    // gets no click.
    if (press.scrolls || SelectableAt(pixel) != control) return;
    control->OnPointerClick();
}

}  // namespace engine::ui
