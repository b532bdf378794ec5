/*
 * Turns anchored boxes into places on the screen by walking from an object up to its canvas and
 * composing one placement per level on the way back. Nothing is cached, so each query repeats the
 * walk and sees the current layout. The layout builders are plain arithmetic; SetLayout puts the
 * offset into the object's local position and the rest into the element. Enabled canvases share
 * one list, which the screen and texture queries filter.
 */
#include "engine/ui/element.h"

#include <algorithm>
#include <iterator>

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace engine::ui {
namespace {

// In the order they were enabled. The pointers own nothing, so a canvas has to leave through
// OnDisable before it is destroyed.
std::vector<Canvas*> liveCanvases;

Placement WholeScreen() {
    const float scale = Canvas::PixelsPerUnit();
    return {Screen::Size() * 0.5f, {scale, 0}, {0, scale}, Screen::Size() / scale};
}

Placement WholeTexture(const Texture& texture) {
    return {texture.Size() * 0.5f, {1, 0}, {0, 1}, texture.Size()};
}

}  // namespace

Layout At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }

Layout Around(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, kCentre, offset, size};
}

Layout Inset(float left, float top, float right, float bottom) {
    // With left 10 and right 30 in a parent 200 wide, the centre moves by -10 and the width
    // shrinks by 40, which leaves 10 to 170.
    return {kBottomLeft, kTopRight, kCentre, Vec2(left - right, bottom - top) * 0.5f,
            -Vec2(left + right, top + bottom)};
}

Layout Between(Vec2 anchorMin, Vec2 anchorMax, float margin) {
    return {anchorMin, anchorMax, kCentre, {0, 0}, Vec2(-2 * margin)};
}

Layout TopBand(float distance, float height, float sideMargin) {
    return {kTopLeft, kTopRight, kTop, {0, -distance}, {-2 * sideMargin, height}};
}

Layout BottomBand(float distance, float height, float sideMargin) {
    return {kBottomLeft, kBottomRight, kBottom, {0, distance}, {-2 * sideMargin, height}};
}

ScreenBox Placement::Box() const {
    // Absolute axes keep min below max for a mirrored box. A turned one gets the upright box
    // around it.
    const Vec2 reach = (glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y) * 0.5f;
    return {centre - reach, centre + reach};
}

Placement Placement::OfChild(const SceneObject& child) const {
    Vec2 anchor = kCentre;
    Vec2 pivot = kCentre;
    Placement result;
    result.size = size;
    if (const Element* element = child.Get<Element>()) {
        pivot = element->pivot;
        // The pivot hangs from the point that lies at its own share of the span between the
        // anchors.
        anchor = glm::mix(element->anchorMin, element->anchorMax, pivot);
        result.size = size * (element->anchorMax - element->anchorMin) + element->size;
    }
    const auto turned = [&](Vec3 axis) {
        const Vec3 local = child.LocalRotation() * (axis * child.LocalScale());
        return local.x * xAxis + local.y * yAxis;
    };
    result.xAxis = turned(kRight);
    result.yAxis = turned(kUp);
    // For now the centre holds the pivot's place. The next line steps from there to the true
    // centre along the child's own axes, so those must be set first: a top left pivot on a 100 by
    // 40 box steps by (50, -20).
    result.centre = ToScreen((anchor - kCentre) * size + Vec2(child.LocalPosition()));
    result.centre = result.ToScreen((kCentre - pivot) * result.size);
    return result;
}

Placement PlacementOf(const SceneObject& object) {
    const Canvas* canvas = object.Get<Canvas>();
    if (canvas && canvas->targetTexture) return WholeTexture(*canvas->targetTexture);
    // A canvas ends the walk, so its own position, scale and parents do not count.
    if (canvas || !object.Parent()) return WholeScreen();
    return PlacementOf(*object.Parent()).OfChild(object);
}

void MoveOnto(SceneObject& object, const SceneObject& target) {
    MoveOnto(object, PlacementOf(target).centre);
}

void MoveOnto(SceneObject& object, Vec2 point) {
    const Placement parent = PlacementOf(*object.Parent());
    const Vec2 shift = point - parent.OfChild(object).centre;
    if (IsZero(parent.xAxis) || IsZero(parent.yAxis)) return;
    // Projects the shift back into the parent's units: 10 pixels along an axis of (2, 0) give 20 /
    // 4 = 5 units.
    const Vec3 local(Dot(shift, parent.xAxis) / LengthSquared(parent.xAxis),
                     Dot(shift, parent.yAxis) / LengthSquared(parent.yAxis), 0);
    object.SetLocalPosition(object.LocalPosition() + local);
}

void Element::SetLayout(const Layout& layout) {
    anchorMin = layout.anchorMin;
    anchorMax = layout.anchorMax;
    pivot = layout.pivot;
    size = layout.size;
    Object().SetLocalPosition(Vec3(layout.offset, 0));
}

SceneObject& AddElement(SceneObject& parent, std::string name, const Layout& layout) {
    SceneObject& object = parent.CreateChild(std::move(name));
    object.Add<Element>().SetLayout(layout);
    return object;
}

Vec2 Canvas::PixelSize() { return Screen::Size(); }

float Canvas::PixelsPerUnit() {
    // The smaller ratio keeps the least size in view on both axes. At 2560 by 1080 the ratios are
    // 2 and 1.5, so the canvas is about 1707 by 720 units.
    const Vec2 ratio = Screen::Size() / kLeastSize;
    return std::min(ratio.x, ratio.y);
}

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> sorted;
    std::ranges::copy_if(liveCanvases, std::back_inserter(sorted),
                         [](const Canvas* canvas) { return !canvas->targetTexture; });
    // Stable, so canvases of equal order stay as they were enabled, the latest on top.
    std::ranges::stable_sort(sorted, {}, &Canvas::order);
    return sorted;
}

std::vector<Canvas*> Canvas::OnTextures() {
    std::vector<Canvas*> found;
    std::ranges::copy_if(liveCanvases, std::back_inserter(found),
                         [](const Canvas* canvas) { return canvas->targetTexture != nullptr; });
    return found;
}

void Canvas::OnEnable() { liveCanvases.push_back(this); }

void Canvas::OnDisable() { std::erase(liveCanvases, this); }

}  // namespace engine::ui
