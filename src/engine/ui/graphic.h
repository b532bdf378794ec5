// What an element shows: a panel, a picture or a text.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/tween.h"
#include "engine/ui/element.h"

namespace engine::ui {

// What a graphic is painted with. The list's origin is the centre of the box, with y down.
struct Brush {
    DrawList& list;
    Vec2 size;
    Color tint;     // of the groups and controls around it
    bool selected;  // the control around it has the selection
};

class Graphic : public Component {
public:
    Color color = kWhite;
    // Takes the place of `color` while the control around it has the selection.
    std::optional<Color> selectedColor;

    virtual void Paint(const Brush& brush) const = 0;

protected:
    Color ColorFor(const Brush& brush) const {
        return brush.selected && selectedColor ? *selectedColor : color;
    }
};

ValueTween<float>& TweenAlpha(Graphic& graphic, float to, float seconds);

class Image : public Graphic {
public:
    enum class Form {
        Box,      // rounded by `cornerRadius`; a large radius makes a pill or a disc
        Outline,  // the box's border, `thickness` wide
        Glow,     // the box, blurred over `thickness`
        Ring,     // `thickness` wide, filled clockwise from the top
        Picture,  // the sprite, or nothing while there is none
    };
    enum class Fit { Stretch, Inside, Cover };

    Form form = Form::Box;
    Sprite sprite;
    Fit fit = Fit::Inside;
    float cornerRadius = 0;
    float thickness = 2;
    // The share that shows, from the left.
    float fillAmount = 1;
    // Multiplies the colour towards the bottom of a box.
    Color bottomShade = kWhite;

    void Paint(const Brush& brush) const override;
};

enum class Typeface { Body, Bold, Heading };
enum class Align { Left, Centre, Right };

// Understands <b>, <size=30>, <size=+4>, <size=80%> and <color=#RRGGBB> or a colour's name, closed
// or not. It is centred between top and bottom, and shrinks when it would not fit its box.
class Text : public Graphic {
public:
    std::string text;
    Typeface typeface = Typeface::Body;
    float size = 24;
    Align align = Align::Centre;
    bool wraps = false;
    bool hasShadow = false;  // for legibility over the pitch

    void Paint(const Brush& brush) const override;
};

}  // namespace engine::ui
