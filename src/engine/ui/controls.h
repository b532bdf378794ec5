// The stock controls. They hold the behaviour; their builders give them their parts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button : public Selectable {
public:
    Handle<Text> label;
    Event<> onClick;
    // The navigation graph's turn, once the handlers have run.
    Event<> afterClick;

    // Does nothing unless the button is reachable, and counts once a frame.
    void Click();
    // Breathes, to draw the eye.
    void StartPulse();

    void OnSubmit() override { Click(); }
    void OnPointerClick() override { Click(); }

private:
    int64_t clickFrame = -1;
    Handle<Tween> pulse;
};

class Toggle : public Selectable {
public:
    Handle<SceneObject> onMark, offMark;
    Event<Toggle&> onChanged;

    bool IsOn() const { return isOn; }
    // Raises `onChanged` if that is a change.
    void SetOn(bool value);
    // Tells nobody.
    void Show(bool value);

    void OnSubmit() override { SetOn(!isOn); }
    void OnPointerClick() override { SetOn(!isOn); }

private:
    bool isOn = false;
};

// A value between two arrows, stepped by left and right.
class Stepper : public Selectable {
public:
    Handle<Text> label;
    Event<> onPrevious, onNext;

    void OnMove(Direction direction) override;
};

class Slider : public Selectable {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Handle<Image> fill;    // spans the track
    Handle<Element> knob;  // a child of the fill
    Event<float> onChanged;

    float Value() const { return value; }
    // Kept within the range. Raises `onChanged` if that is a change.
    void SetValue(float newValue);

    void OnMove(Direction direction) override;
    bool OnPointerDrag(Vec2 pixel) override;

private:
    float value = 0;
};

class Dropdown : public Selectable {
public:
    Handle<Text> label;
    Handle<SceneObject> list;  // inactive while closed
    Event<int> onChanged;

    // `entry` is a labelled button of the list.
    void AddOption(Button& entry);
    void SetValue(int index);

    void OnSubmit() override { Open(); }
    void OnPointerClick() override { Open(); }
    void OnUpdate() override;

private:
    void Open();

    std::vector<Handle<Button>> entries;
    int value = 0;
};

// Upright; 1 is its top.
class ScrollBar : public Selectable {
public:
    Handle<Element> knob;

    ScrollBar() { takesSelection = false; }

    float Value() const { return value; }
    void SetValue(float newValue);
    // The knob's share of the bar.
    void SetSize(float share);

    bool OnPointerDrag(Vec2 pixel) override;

private:
    void PlaceKnob();

    float value = 1;
    float size = 1;
};

// Slides `content` behind its own box as the bar says. The wheel, a drag and the selection move
// the bar; content wider than the box slides sideways only as the game sets it.
class ScrollView : public Component {
public:
    Handle<Element> content;  // a child, its top left corner on that of the box
    Handle<ScrollBar> bar;    // none where nobody scrolls it by hand

    // Positive pushes the content up.
    void ScrollBy(float pixels);
    // x from 0, the content's left edge in view, to 1, its right edge; y from 0, its bottom, to
    // 1, its top. Both are kept between 0 and 1.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnLateUpdate() override;

private:
    // How far the content reaches beyond the box, in canvas units.
    Vec2 Overflow() const;
    void PlaceContent();
    void Reveal(const SceneObject& object);

    Handle<Selectable> revealed;
    Vec2 position{0, 1};  // y is the bar's while there is one
};

}  // namespace engine::ui
