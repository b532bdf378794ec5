/*
 * Paints shapes by measuring how much of each pixel they cover. Curves are flattened into closed
 * polylines while a Shape is built, so painting deals with straight edges alone. Painter::Cover
 * takes those through the view into pixels, counts windings along scan lines, applies the clip
 * mask and hands the coverage to a visitor that blends, erases or stores it. A contour's direction
 * carries meaning: a hole runs against the solid around it, so code that joins or mirrors shapes
 * must mind it.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr int kCircleSteps = 64;
constexpr int kCornerSteps = 10;
constexpr int kCurveSteps = 8;
constexpr int kJointSteps = 12;
constexpr int kScanLinesPerPixel = 5;

// With y down, 90 degrees gives (0, 1), so growing angles turn clockwise on screen.
Vec2 Towards(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Adds steps + 1 points, both ends included. If `from` exceeds `to` it runs backwards, as Arc's
// inner edge needs.
void AddArc(Shape::Contour& contour, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        contour.push_back(centre + radii * Towards(glm::mix(from, to, float(i) / steps)));
    }
}

// The shoelace sum, whose sign tells the direction: (0, 0), (1, 0), (1, 1), (0, 1), clockwise on
// screen, gives +2.
float TwiceArea(const Shape::Contour& contour) {
    float sum = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i], b = contour[(i + 1) % contour.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Stored with the smaller y as `top`. The winding keeps the direction that this loses: 1 for an
// edge that ran down, -1 for one that ran up.
struct Edge {
    Vec2 top, bottom;
    int winding;
};

struct Crossing {
    float x;
    int winding;
};

// Adds `amount` to each cell of `row` in proportion to how much of it lies between the two ends.
void AddSpan(std::vector<float>& row, float from, float to, float amount) {
    // Clamping keeps the indices inside the row. From 1.25 to 3.5 with an amount of 0.2, cells 1,
    // 2 and 3 get 0.15, 0.2 and 0.1.
    from = std::max(from, 0.0f);
    to = std::min(to, float(row.size()));
    for (int x = int(from); x < to; ++x) {
        row[x] += amount * (std::min(to, x + 1.0f) - std::max(from, float(x)));
    }
}

void AddScanLine(std::vector<float>& row, const std::vector<Edge>& edges, float y,
                 std::vector<Crossing>& crossings) {
    crossings.clear();
    for (const auto& [top, bottom, winding] : edges) {
        // The top end counts and the bottom end does not, so a corner between two edges that both
        // run down is crossed once. Level edges drop out too, which would divide by zero below.
        if (y < top.y || y >= bottom.y) continue;
        crossings.push_back({glm::mix(top.x, bottom.x, (y - top.y) / (bottom.y - top.y)), winding});
    }
    std::ranges::sort(crossings, {}, &Crossing::x);
    // Solids from 2 to 6 and 4 to 8 cross with -1, -1, 1, 1. The sum runs -1, -2, -1, so 2 to 8 is
    // filled and the overlap counts once. A hole from 4 to 6 in a solid from 2 to 8 gives -1, 0,
    // -1, and the middle stays empty.
    int winding = 0;
    for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
        winding += crossings[i].winding;
        if (winding != 0)
            AddSpan(row, crossings[i].x, crossings[i + 1].x, 1.0f / kScanLinesPerPixel);
    }
}

}  // namespace

Shape Shape::Polygon(Contour points) {
    // All solids run the same way round, so that adding two gives their union.
    if (TwiceArea(points) < 0) std::ranges::reverse(points);
    Shape shape;
    shape.contours.push_back(std::move(points));
    return shape;
}

Shape Shape::Box(Vec2 min, Vec2 max, float cornerRadius) {
    const float radius = std::min({cornerRadius, (max.x - min.x) / 2, (max.y - min.y) / 2});
    if (radius <= 0) return Polygon({min, {max.x, min.y}, max, {min.x, max.y}});
    const Vec2 low = min + radius, high = max - radius;
    Contour contour;
    float angle = 0;
    // The order must match the angle: 0 to 90 degrees rounds the bottom right, then follow bottom
    // left, top left and top right.
    for (Vec2 centre : {high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)}) {
        AddArc(contour, centre, Vec2(radius), angle, angle + 90, kCornerSteps);
        angle += 90;
    }
    return Polygon(std::move(contour));
}

Shape Shape::Circle(Vec2 centre, float radius) { return Ellipse(centre, Vec2(radius)); }

Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    Contour contour;
    AddArc(contour, centre, radii, 0, 360, kCircleSteps);
    return Polygon(std::move(contour));
}

Shape Shape::Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
    Contour contour;
    for (int i = 0; i < 2 * points; ++i) {
        contour.push_back(centre +
                          Towards(180.0f * i / points - 90) * (i % 2 ? innerRadius : outerRadius));
    }
    return Polygon(std::move(contour));
}

Shape Shape::Line(const Contour& points, float width) {
    Shape shape;
    // Each segment becomes a round-ended stick of its own. All run clockwise, as Polygon's solids
    // do, so they merge where they overlap at a joint. Fewer than two points give an empty shape.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = points[i] - points[i - 1];
        const float heading = glm::degrees(std::atan2(along.y, along.x));
        Contour stick;
        AddArc(stick, points[i], Vec2(width / 2), heading - 90, heading + 90, kJointSteps);
        AddArc(stick, points[i - 1], Vec2(width / 2), heading + 90, heading + 270, kJointSteps);
        shape.contours.push_back(std::move(stick));
    }
    return shape;
}

Shape Shape::Arc(Vec2 centre, float radius, float from, float to, float width) {
    Contour contour;
    AddArc(contour, centre, Vec2(radius + width / 2), from, to, kCircleSteps);
    AddArc(contour, centre, Vec2(radius - width / 2), to, from, kCircleSteps);
    return Polygon(std::move(contour));
}

Shape Shape::Text(std::string_view text, const Font& font, float size, Vec2 centre) {
    // The left end of the baseline. As y points down, half the capital height is added: 40 wide
    // and 10 high about (50, 50) starts at (30, 55).
    const Vec2 start = centre + Vec2(-font.Width(text, size), font.CapHeight(size)) / 2.0f;
    Shape shape;
    font.LayOut(text, size, [&](char32_t letter, float x) {
        Shape glyph;
        glyph.contours = font.Outline(letter);
        shape.Add(glyph.Scaled(Vec2(size)).Moved(start + Vec2(x, 0)));
    });
    return shape;
}

// On an empty shape this must come before LineTo and CurveTo, which extend the last contour. The
// direction stays as drawn, without Polygon's reordering.
Shape& Shape::MoveTo(Vec2 point) {
    contours.push_back({point});
    return *this;
}

Shape& Shape::LineTo(Vec2 point) {
    contours.back().push_back(point);
    return *this;
}

Shape& Shape::CurveTo(Vec2 control, Vec2 end) {
    const Vec2 start = contours.back().back();
    // Turns the quadratic curve into the same curve as a cubic: start 0, control 3 and end 6 give
    // the controls 2 and 4.
    return CurveTo(glm::mix(start, control, 2 / 3.0f), glm::mix(end, control, 2 / 3.0f), end);
}

Shape& Shape::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    const Vec2 start = contours.back().back();
    for (int i = 1; i <= kCurveSteps; ++i) {
        const float t = float(i) / kCurveSteps, s = 1 - t;
        LineTo(s * s * s * start + 3 * s * s * t * firstControl + 3 * s * t * t * secondControl +
               t * t * t * end);
    }
    return *this;
}

Shape& Shape::Add(const Shape& other) {
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
    return *this;
}

Shape& Shape::Cut(const Shape& other) {
    const auto area = [](const Shape& shape) {
        float sum = 0;
        for (const Contour& contour : shape.contours) sum += TwiceArea(contour);
        return sum;
    };
    // Areas of the same sign mean the same direction, so the hole is reversed to make the windings
    // cancel to 0. Outside this shape there is nothing to cancel, and the hole would be filled
    // instead.
    const bool runTheSameWay = area(*this) * area(other) > 0;
    for (Contour contour : other.contours) {
        if (runTheSameWay) std::ranges::reverse(contour);
        contours.push_back(std::move(contour));
    }
    return *this;
}

Shape Shape::Mapped(const std::function<Vec2(Vec2)>& map) const {
    Shape shape = *this;
    for (Contour& contour : shape.contours) std::ranges::transform(contour, contour.begin(), map);
    return shape;
}

Shape Shape::Moved(Vec2 offset) const {
    return Mapped([=](Vec2 point) { return point + offset; });
}

Shape Shape::Scaled(Vec2 factor, Vec2 pivot) const {
    Shape shape = Mapped([=](Vec2 point) { return pivot + (point - pivot) * factor; });
    // Mirroring along one axis turns the direction round; reversing the points restores it.
    if (factor.x * factor.y < 0) {
        for (Contour& contour : shape.contours) std::ranges::reverse(contour);
    }
    return shape;
}

Shape Shape::Rotated(float degrees, Vec2 pivot) const {
    const Vec2 right = Towards(degrees), down = Towards(degrees + 90);
    return Mapped([=](Vec2 p) { return pivot + (p.x - pivot.x) * right + (p.y - pivot.y) * down; });
}

Shape Shape::Stroked(float width) const {
    Shape band;
    for (Contour contour : contours) {
        // Line leaves its ends unjoined, so the first point is repeated to draw the closing side.
        contour.push_back(contour.front());
        band.Add(Line(contour, width));
    }
    return band;
}

Paint Paint::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    // Dividing by the squared length makes the dot product 0 at `from` and 1 at `to`: between (0,
    // 0) and (0, 128), y = 32 gives 0.25. The two points must differ.
    const Vec2 axis = (to - from) / glm::dot(to - from, to - from);
    return Paint([=](Vec2 point) {
        return glm::mix(fromColor, toColor, std::clamp(glm::dot(point - from, axis), 0.0f, 1.0f));
    });
}

Paint Paint::Radial(Vec2 centre, float radius, Color inner, Color outer) {
    return Paint([=](Vec2 point) {
        return glm::mix(inner, outer, std::min(glm::distance(point, centre) / radius, 1.0f));
    });
}

// Calls visit(x, y, coverage) for every pixel that the shape touches within the clip.
template <class Visit>
void Painter::Cover(const Shape& shape, Visit visit) const {
    std::vector<Edge> edges;
    // These start inside out, so a shape without points yields no rows.
    Vec2 min = image.Size(), max(0);
    for (const Shape::Contour& contour : shape.Contours()) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            const Vec2 a = contour[i] * viewScale + viewOffset;
            const Vec2 b = contour[(i + 1) % contour.size()] * viewScale + viewOffset;
            edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
            min = glm::min(min, a);
            max = glm::max(max, a);
        }
    }
    const glm::ivec2 first(glm::max(min, Vec2(0)));
    const glm::ivec2 end(glm::min(glm::ceil(max), image.Size()));

    std::vector<float> row(image.Width());
    std::vector<Edge> inRow;
    std::vector<Crossing> crossings;
    for (int y = first.y; y < end.y; ++y) {
        inRow.clear();
        for (const Edge& edge : edges) {
            if (edge.bottom.y > y && edge.top.y < y + 1) inRow.push_back(edge);
        }
        for (int line = 0; line < kScanLinesPerPixel; ++line) {
            AddScanLine(row, inRow, y + (line + 0.5f) / kScanLinesPerPixel, crossings);
        }
        for (int x = first.x; x < end.x; ++x) {
            // Reading also resets the cell, because the row is reused for the next y. The limit
            // trims rounding when five fifths add up to slightly more than 1.
            float coverage = std::min(std::exchange(row[x], 0.0f), 1.0f);
            if (!clip.empty()) coverage *= clip[y * image.Width() + x];
            if (coverage > 0) visit(x, y, coverage);
        }
    }
}

void Painter::SetView(Vec2 scale, Vec2 offset) {
    viewScale = scale;
    viewOffset = offset;
}

void Painter::Clip(const Shape& shape) {
    // The old clip has to go first, or Cover would multiply it into the new mask. The mask is kept
    // in pixels, so a later SetView does not move it.
    ClearClip();
    std::vector<float> mask(image.Pixels().size());
    Cover(shape, [&](int x, int y, float coverage) { mask[y * image.Width() + x] = coverage; });
    clip = std::move(mask);
}

void Painter::Fill(const Paint& paint) {
    // The image's corners taken back through the view: 100 pixels at scale 2 and offset 10 span -5
    // to 45.
    Fill(Shape::Box(-viewOffset / viewScale, (image.Size() - viewOffset) / viewScale), paint);
}

void Painter::Fill(const Shape& shape, const Paint& paint) {
    Cover(shape, [&](int x, int y, float coverage) {
        // Asks for the colour at the pixel's centre, in the shape's own units, so gradients follow
        // the view.
        Color color = paint.At((Vec2(x, y) + 0.5f - viewOffset) / viewScale);
        color.a *= coverage;
        image.Blend(x, y, color);
    });
}

void Painter::Stroke(const Shape& shape, float width, const Paint& paint) {
    Fill(shape.Stroked(width), paint);
}

void Painter::Erase(const Shape& shape) {
    Cover(shape, [&](int x, int y, float coverage) {
        std::uint8_t& alpha = image.At(x, y).a;
        // Adding 0.5 rounds to the nearest: 255 at half coverage becomes 128.
        alpha = std::uint8_t(alpha * (1 - coverage) + 0.5f);
    });
}

void Painter::Text(std::string_view text, const Font& font, float size, Vec2 centre,
                   const Paint& paint) {
    Fill(Shape::Text(text, font, size, centre), paint);
}

void Painter::Draw(const Image& picture, Vec2 min, Vec2 max) {
    Fill(Shape::Box(min, max),
         Paint([&](Vec2 point) { return picture.Sample((point - min) / (max - min)); }));
}

}  // namespace engine
