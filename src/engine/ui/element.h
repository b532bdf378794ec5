// Where things lie on the screen: canvases and the anchored boxes under them.
//
// Lengths are canvas units, y up. A canvas is at least 1280 by 720 units and grows along one axis
// to the shape of the screen; one drawn into a texture has a unit for each of its pixels. An
// element's local position is the offset of its pivot from its anchor; its object's scale and
// rotation apply about the pivot. Later siblings draw on top.
#pragma once

#include <string>

#include "engine/render/fwd.h"
#include "engine/scene/scene_object.h"

namespace engine::ui {

// Points of a box, as anchors and pivots.
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCentre{0.5f, 0.5f}, kRightSide{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

struct Layout {
    Vec2 anchorMin = kCentre;
    Vec2 anchorMax = kCentre;
    Vec2 pivot = kCentre;
    Vec2 offset{0, 0};
    Vec2 size{0, 0};  // added to the span between the anchors
};

// A box of fixed size, whose own `anchor` point lies `offset` from that of its parent.
Layout At(Vec2 anchor, Vec2 offset, Vec2 size);
// A box of fixed size, whose centre lies `offset` from the parent's `anchor` point.
Layout Around(Vec2 anchor, Vec2 offset, Vec2 size);
inline Layout Centred(Vec2 offset, Vec2 size) { return At(kCentre, offset, size); }
// The parent's box less these margins.
Layout Inset(float left, float top, float right, float bottom);
inline Layout Fill(float margin = 0) { return Inset(margin, margin, margin, margin); }
// The part of the parent between two of its points, less a margin.
Layout Between(Vec2 anchorMin, Vec2 anchorMax, float margin = 0);
// A band across the parent, `distance` from its top or bottom edge.
Layout TopBand(float distance, float height, float sideMargin = 0);
Layout BottomBand(float distance, float height, float sideMargin = 0);

// In pixels from the bottom left corner of the screen, as pointers are.
struct ScreenBox {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// An object's box on the screen: a point p of it, from its centre, is at centre + p.x * xAxis +
// p.y * yAxis.
struct Placement {
    Vec2 centre{0, 0};
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 size{0, 0};

    Vec2 ToScreen(Vec2 point) const { return centre + point.x * xAxis + point.y * yAxis; }
    ScreenBox Box() const;
    Placement OfChild(const SceneObject& child) const;
};
// An object without an element has its parent's box.
Placement PlacementOf(const SceneObject& object);
inline ScreenBox ScreenBoxOf(const SceneObject& object) { return PlacementOf(object).Box(); }
// Puts an element's centre on that of another, wherever in the tree that one is.
void MoveOnto(SceneObject& object, const SceneObject& target);
// Puts an element's centre on a point of the screen, in pixels.
void MoveOnto(SceneObject& object, Vec2 point);

class Element : public Component {
public:
    Vec2 anchorMin = kCentre;
    Vec2 anchorMax = kCentre;
    Vec2 pivot = kCentre;
    Vec2 size{0, 0};
    bool clipsChildren = false;

    void SetLayout(const Layout& layout);
    // With the span between the anchors.
    Vec2 FullSize() const { return PlacementOf(Object()).size; }
};

// A new child with an element.
SceneObject& AddElement(SceneObject& parent, std::string name, const Layout& layout = Fill());

// The root of a tree of elements, drawn over the cameras' picture, or into a texture that a mesh
// in the world shows.
class Canvas : public Component {
public:
    static constexpr Vec2 kLeastSize{1280, 720};

    int order = 0;  // higher is on top
    // The camera whose picture lies beneath. The canvas is drawn the same with none.
    Handle<Camera> worldCamera;
    // From Texture::RenderTarget: the canvas is then drawn there, before the cameras, and takes
    // no pointer or selection.
    TexturePtr targetTexture;

    static Vec2 PixelSize();
    static float PixelsPerUnit();
    // The live ones over the screen, from the bottom up.
    static std::vector<Canvas*> All();
    // The live ones drawn into textures.
    static std::vector<Canvas*> OnTextures();

    void OnEnable() override;
    void OnDisable() override;
};

// Fades an object with all that is under it.
class Group : public Component {
public:
    float alpha = 1;
};

}  // namespace engine::ui
