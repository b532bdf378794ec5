// Whatever can be chosen with keys, pad or pointer, and the one selection that moves among them.
#pragma once

#include "engine/core/event.h"
#include "engine/ui/element.h"

namespace engine::ui {

class ScrollView;

enum class Direction { Left, Right, Up, Down };

class Selectable : public Component {
public:
    bool interactable = true;
    // Otherwise it answers only to the pointer.
    bool takesSelection = true;
    // Darkens all that is drawn under it.
    float colorMultiplier = 1;
    // Where the selection goes from here; when empty, to the nearest control that way.
    Handle<Selectable> leftNeighbour, rightNeighbour, upNeighbour, downNeighbour;
    Event<> onSelected;

    void Select();
    bool IsSelected() const;
    // Live, interactable, in a view that is fully shown, and not behind a pop-up.
    bool IsReachable() const;
    Color Tint() const;
    Selectable* Neighbour(Direction direction) const;

    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    // Moves the selection on, unless the control has a use for the direction.
    virtual void OnMove(Direction direction);
    // The pointer went down and up on it.
    virtual void OnPointerClick() {}
    // Each frame from a press on it to the release. False leaves the drag to a scroll view.
    virtual bool OnPointerDrag(Vec2 /*pixel*/) { return false; }

    // A subclass that overrides this one calls it.
    void OnDisable() override;

private:
    friend class InputModule;

    bool isHeld = false;
};

namespace Selection {
Selectable* Current();
// Null clears it.
void Set(Selectable* selectable);
}  // namespace Selection

// The topmost control that a pointer there would reach.
Selectable* SelectableAt(Vec2 pixel);

// Turns input into selection, clicks and drags, ahead of the frame's updates. A scene needs one.
class InputModule : public Component {
public:
    // The one enabled last, if any.
    static InputModule* Current();

    void Process();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Sends submit, then cancel, if they were pressed in this frame. True if it sent either.
    virtual bool SendButtonEventToSelectedObject();
    bool SubmitWasPressed() const;
    bool CancelWasPressed() const;

private:
    struct Press {
        int pointer = 0;
        Vec2 origin{0, 0};
        Handle<Selectable> control;
        Handle<ScrollView> list;
        bool scrolls = false;
    };

    void ProcessPointers();
    void BeginPress(int pointer, Vec2 pixel);
    void ContinuePress(Press& press, Vec2 pixel, Vec2 delta);
    void EndPress(const Press& press, Vec2 pixel);
    void ProcessMove();

    std::vector<Press> presses;
    Direction heldDirection = Direction::Left;
    float secondsToRepeat = 0;
};

}  // namespace engine::ui
