/*
 * Builds the shapes that crests are made of: shield outlines, and emblems looked up by name.
 * Outlines are drawn in a square of 100 by 100 with y growing downwards, while emblems are drawn
 * around the origin and then scaled and moved to where the caller wants them. Most emblems come
 * from two helpers, one that mirrors a right half and one that turns a spoke around the centre.
 * Two small colour helpers complete the set. Nothing here keeps state, so every call builds its
 * shape afresh.
 */
#include "bake/heraldry.h"

#include <map>
#include <stdexcept>

namespace bake {

using namespace engine;

namespace {

// The emblems are drawn within -10 to 10.
constexpr float kEmblemRadius = 10;

// Takes the right half from top to bottom and adds its mirror image from bottom to top, so the
// contour runs round once without crossing itself. Points off the axis leave a flat edge between
// themselves and their twins.
Shape Mirrored(Shape::Contour rightHalf) {
    for (size_t i = rightHalf.size(); i-- > 0;) {
        rightHalf.push_back({-rightHalf[i].x, rightHalf[i].y});
    }
    return Shape::Polygon(rightHalf);
}

// Copy i is turned by i / count of a full circle: five spokes stand 72 degrees apart, the first as
// drawn.
Shape Repeated(const Shape& spoke, int count) {
    Shape wheel;
    for (int i = 0; i < count; ++i) wheel.Add(spoke.Rotated(360.0f * i / count));
    return wheel;
}

// The shank begins at -5.6, below the hole of the ring, which ends at -6.3, so the hole stays
// open. The corners of the left fluke are listed in the opposite order to keep both flukes winding
// the same way.
Shape Anchor() {
    return Shape::Circle({0, -7.4f}, 2.6f)
        .Cut(Shape::Circle({0, -7.4f}, 1.1f))
        .Add(Shape::Box({-1.1f, -5.6f}, {1.1f, 8.5f}))
        .Add(Shape::Box({-4.5f, -3.8f}, {4.5f, -1.9f}, 0.8f))
        .Add(Shape::Arc({0, 1.5f}, 7.3f, 15, 165, 2.2f))
        .Add(Shape::Polygon({{7.8f, 0}, {9.8f, 4.8f}, {4.6f, 3.6f}}))
        .Add(Shape::Polygon({{-7.8f, 0}, {-4.6f, 3.6f}, {-9.8f, 4.8f}}));
}

// The rim is hollowed out before the star and the seams are added; cutting afterwards would remove
// them too.
Shape Ball() {
    const Shape patch = Shape::Polygon({{0, -6.4f}, {-3, -8.6f}, {0, -9.2f}, {3, -8.6f}});
    return Shape::Circle({0, 0}, 10)
        .Cut(Shape::Circle({0, 0}, 8.7f))
        .Add(Shape::Star({0, 0}, 4.2f, 3.4f))
        .Add(Repeated(Shape::Line({{0, -3}, {0, -7}}, 0.9f).Add(patch), 5));
}

// The band starts at 5.6 and the body ends at 4.5, which leaves a thin gap between them. The balls
// are centred close to the three tips.
Shape Crown() {
    Shape crown = Mirrored({{0, -6.5f}, {3.8f, 0}, {8.6f, -4.5f}, {7, 4.5f}});
    crown.Add(Shape::Box({-7.2f, 5.6f}, {7.2f, 8.2f}, 0.8f));
    for (Vec2 tip : {Vec2(0, -7), Vec2(8.5f, -5), Vec2(-8.5f, -5)}) {
        crown.Add(Shape::Circle(tip, 1.6f));
    }
    return crown;
}

// The half starts at x = 1.4, so mirroring closes the top into a middle battlement 2.8 wide. The
// last three points leave a doorway 4 wide, open at the foot.
Shape Tower() {
    return Mirrored({{1.4f, -9},
                     {1.4f, -6.4f},
                     {3.8f, -6.4f},
                     {3.8f, -9},
                     {6.8f, -9},
                     {6.8f, -3.6f},
                     {4.8f, -2},
                     {5.6f, 7},
                     {7.4f, 7},
                     {7.4f, 9.4f},
                     {2, 9.4f},
                     {2, 4},
                     {1, 2.4f}});
}

// The cup is a single path, down the right side and back up the left. The handles start at 5,
// inside the rim at 5.4, so that they join it without a gap.
Shape Trophy() {
    Shape cup;
    cup.MoveTo({-5.4f, -9.5f}).LineTo({5.4f, -9.5f}).CurveTo({5.6f, 0}, {1.1f, 2});
    cup.CurveTo({0.8f, 5.6f}, {3.4f, 6.4f}).LineTo({-3.4f, 6.4f});
    cup.CurveTo({-0.8f, 5.6f}, {-1.1f, 2}).CurveTo({-5.6f, 0}, {-5.4f, -9.5f});
    for (float side : {-1.0f, 1.0f}) {
        cup.Add(Shape::Line({{side * 5, -7.6f},
                             {side * 8.4f, -7.6f},
                             {side * 8.2f, -5},
                             {side * 6.8f, -2.6f},
                             {side * 3.6f, -1}},
                            1.2f));
    }
    return cup.Add(Shape::Box({-5, 7}, {5, 10}, 0.6f));
}

Shape Waves() {
    Shape waves;
    for (float y : {-5.5f, 0.0f, 5.5f}) {
        Shape::Contour line;
        // The points run from -9 to 9 in steps of a half. The cosine makes each line the same on
        // both sides of the middle.
        for (int x = -18; x <= 18; ++x) line.push_back({x * 0.5f, y + 1.4f * std::cos(x * 0.45f)});
        waves.Add(Shape::Line(line, 2.6f));
    }
    return waves;
}

Shape Wings() {
    return Mirrored({{0, -8},
                     {1.6f, -6.4f},
                     {1.4f, -3},
                     {4, -4.4f},
                     {11, -8},
                     {9.6f, -3.6f},
                     {7, -2.4f},
                     {9.6f, -2.2f},
                     {7.8f, 0.8f},
                     {5.4f, 1},
                     {7, 2},
                     {4.6f, 3.8f},
                     {1.8f, 3},
                     {3.6f, 8},
                     {0, 9.6f}});
}

// The table holds functions, so an emblem is built only when it is asked for.
const std::map<std::string, Shape (*)()> kEmblems = {
    {"anchor", Anchor},
    {"ball", Ball},
    {"bolt",
     [] {
         return Shape::Polygon({{-1, -10},
                                {5.6f, -10},
                                {1.6f, -2.6f},
                                {6.6f, -2.6f},
                                {-4, 11},
                                {-1, 1.4f},
                                {-6, 1.4f}});
     }},
    {"cross",
     [] {
         // The arms are 4 wide where they meet and 7.6 at the tips.
         return Repeated(Shape::Polygon({{-2, 0}, {-3.8f, -9}, {3.8f, -9}, {2, 0}}), 4);
     }},
    {"crown", Crown},
    {"diamond",
     [] {
         const Shape lozenge = Mirrored({{0, -10}, {8, 0}, {0, 10}});
         // Cut and Add work on a copy, because the lozenge is needed twice more: at 0.7 to hollow
         // the frame and at 0.42 for the solid middle.
         return Shape(lozenge).Cut(lozenge.Scaled(Vec2(0.7f))).Add(lozenge.Scaled(Vec2(0.42f)));
     }},
    {"disc",
     [] {
         return Shape::Circle({0, 0}, 10);
     }},
    {"star",
     [] {
         return Shape::Star({0, 0.8f}, 10.5f, 4.3f);
     }},
    {"sun",
     [] {
         const Shape ray = Shape::Polygon({{-1.5f, -6}, {0, -10.5f}, {1.5f, -6}});
         // The rays begin 6 from the centre and the disc ends at 5, so a ring stays free between
         // them.
         return Repeated(ray, 12).Add(Shape::Circle({0, 0}, 5));
     }},
    {"tower", Tower},
    {"tree",
     [] {
         return Mirrored({{0, -10.5f},
                          {4.6f, -4},
                          {2.4f, -4},
                          {6.6f, 1},
                          {3.8f, 1},
                          {8.6f, 6.4f},
                          {1.4f, 6.4f},
                          {1.4f, 10}});
     }},
    {"trophy", Trophy},
    {"waves", Waves},
    {"wing", Wings},
};

}  // namespace

Shape ShieldOutline(Outline outline) {
    Shape shape;
    switch (outline) {
        case Outline::Heater:
            shape.MoveTo({50, 2}).CurveTo({68, 11}, {91, 11}).LineTo({91, 46});
            shape.CurveTo({91, 80}, {50, 98}).CurveTo({9, 80}, {9, 46}).LineTo({9, 11});
            return shape.CurveTo({32, 11}, {50, 2});
        case Outline::Roundel: return Shape::Circle({50, 50}, 47);
        case Outline::Spanish:
            shape.MoveTo({10, 4}).LineTo({90, 4}).LineTo({90, 58});
            // The control points lie below the square, but the curve only gets to 0.25 * 58 + 0.75
            // * 110 = 97.
            return shape.CurveTo({90, 110}, {10, 110}, {10, 58});
        case Outline::Swiss:
            shape.MoveTo({20, 3}).CurveTo({50, 12}, {80, 3}).LineTo({93, 17});
            shape.CurveTo({84, 30}, {90, 54}).CurveTo({92, 84}, {50, 98});
            return shape.CurveTo({8, 84}, {10, 54}).CurveTo({16, 30}, {7, 17});
        case Outline::Pennant:
            return Shape::Polygon(
                {{20, 3}, {80, 3}, {90, 13}, {90, 72}, {50, 98}, {10, 72}, {10, 13}});
        case Outline::Oval: return Shape::Ellipse({50, 50}, {40, 48});
    }
    // Reached only by a value that none of the cases names, which gives an empty shape.
    return shape;
}

Shape Emblem(const std::string& name, Vec2 centre, float radius) {
    if (!kEmblems.contains(name)) throw std::runtime_error("there is no emblem " + name);
    // Scaling comes before moving, or the centre would be scaled as well. A radius of 30 triples
    // the drawing, so a point at (10, 0) lands 30 to the right of the centre.
    return kEmblems.at(name)().Scaled(Vec2(radius / kEmblemRadius)).Moved(centre);
}

// The weights follow the eye, which finds green brightest and blue darkest. They add up to 1, and
// alpha plays no part.
float Brightness(Color color) { return Dot(Vec3(color), Vec3(0.3f, 0.59f, 0.11f)); }

// A factor below 1 darkens and one above 1 lightens, with no clamping here; alpha is kept.
Color Shaded(Color color, float factor) { return Color(Vec3(color) * factor, color.a); }

}  // namespace bake
