// Anti-aliased vector painting on an Image. Units are pixels, y down, angles in degrees clockwise.
//
//   Painter painter(image);
//   painter.Fill(Shape::Circle({64, 64}, 60), Paint::Linear({0, 0}, light, {0, 128}, dark));
//   painter.Text("VF", Font::Heading(), 70, {64, 64}, white);
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/image.h"

namespace engine {

// Outlines, filled by the non-zero winding rule.
class Shape {
public:
    using Contour = std::vector<Vec2>;

    static Shape Polygon(Contour points);
    static Shape Box(Vec2 min, Vec2 max, float cornerRadius = 0);
    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Star(Vec2 centre, float outerRadius, float innerRadius, int points = 5);
    // An open line with round ends and joints.
    static Shape Line(const Contour& points, float width);
    // Angle 0 points right.
    static Shape Arc(Vec2 centre, float radius, float from, float to, float width);
    // One line of text, its capitals centred on `centre`.
    static Shape Text(std::string_view text, const Font& font, float size, Vec2 centre);

    Shape& MoveTo(Vec2 point);
    Shape& LineTo(Vec2 point);
    Shape& CurveTo(Vec2 control, Vec2 end);
    Shape& CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end);
    Shape& Add(const Shape& other);
    // Makes a hole; `other` must lie inside this shape.
    Shape& Cut(const Shape& other);

    Shape Moved(Vec2 offset) const;
    Shape Scaled(Vec2 factor, Vec2 pivot = Vec2(0)) const;
    Shape Rotated(float degrees, Vec2 pivot = Vec2(0)) const;
    // A band of `width` centred on the closed outlines.
    Shape Stroked(float width) const;

    const std::vector<Contour>& Contours() const { return contours; }

private:
    Shape Mapped(const std::function<Vec2(Vec2)>& map) const;

    std::vector<Contour> contours;
};

// What a shape is filled with: a colour for every point.
class Paint {
public:
    Paint(Color color) : color(color) {}
    explicit Paint(std::function<Color(Vec2)> shade) : shade(std::move(shade)) {}

    static Paint Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    static Paint Radial(Vec2 centre, float radius, Color inner, Color outer);

    Color At(Vec2 point) const { return shade ? shade(point) : color; }

private:
    Color color{1, 1, 1, 1};
    std::function<Color(Vec2)> shade;
};

class Painter {
public:
    explicit Painter(Image& image) : image(image) {}

    // From now on a point p lands on the pixel p * scale + offset.
    void SetView(Vec2 scale, Vec2 offset = Vec2(0));
    // Confines all painting to `shape` until ClearClip.
    void Clip(const Shape& shape);
    void ClearClip() { clip.clear(); }

    void Fill(const Paint& paint);
    void Fill(const Shape& shape, const Paint& paint);
    void Stroke(const Shape& shape, float width, const Paint& paint);
    void Erase(const Shape& shape);
    void Text(std::string_view text, const Font& font, float size, Vec2 centre, const Paint& paint);
    void Draw(const Image& picture, Vec2 min, Vec2 max);

private:
    template <class Visit>
    void Cover(const Shape& shape, Visit visit) const;

    Image& image;
    Vec2 viewScale{1};
    Vec2 viewOffset{0};
    std::vector<float> clip;
};

}  // namespace engine
