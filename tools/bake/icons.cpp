// The interface's icons: white shapes on a square of 100 units, to be tinted where they are shown.
#include <fmt/core.h>

#include "bake/bake.h"
#include "engine/render/painter.h"

namespace bake {
namespace {

using namespace engine;

// Draws each icon as white shapes with holes rubbed out of them and saves it as a PNG. BakeIcons
// walks the table kIcons, makes an image of the size given there, scales the painter's view so
// that 100 units span it, and hands the row's function a Pen. Order matters within a drawing:
// Erase clears what is painted so far, and a later Fill covers the hole again. y grows downwards,
// so {50, 6} is near the top.
constexpr Vec2 kMiddle{50, 50};

// Returns a point, not an offset: 0 degrees is straight up from kMiddle and angles grow clockwise.
// Polar(32, 90) is {82, 50}.
Vec2 Polar(float radius, float degrees) {
    return kMiddle + radius * Vec2(std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad));
}

// Draws in white, or rubs out.
struct Pen {
    Painter& painter;

    void Fill(const Shape& shape) const { painter.Fill(shape, kWhite); }
    void Erase(const Shape& shape) const { painter.Erase(shape); }
    void Line(const Shape::Contour& points, float width) const { Fill(Shape::Line(points, width)); }
    void Box(Vec2 min, Vec2 max, float radius = 0) const { Fill(Shape::Box(min, max, radius)); }
    // With softened corners.
    void Polygon(const Shape::Contour& points, float softness = 6) const {
        Fill(Shape::Polygon(points));
        // The rim repeats the first point because Line leaves its path open. The stroke straddles
        // the outline, so the shape grows by half of softness, 3 units at the default 6.
        Shape::Contour rim = points;
        rim.push_back(points.front());
        Line(rim, softness);
    }
};

// Points right at 0 degrees; the table turns it by 90, 180 and 270 for down, left and up.
void Chevron(Pen pen, float degrees) {
    pen.Fill(Shape::Line({{38, 18}, {70, 50}, {38, 82}}, 17).Rotated(degrees, kMiddle));
}

void DoubleArrow(Pen pen, float direction) {
    for (float x : {-38.0f, 4.0f}) {
        // With direction 1 the bases lie at 12 and 54 and the tips at 50 and 92; with -1 they
        // mirror to bases 88 and 46 and tips 50 and 8.
        const float base = 50 + x * direction;
        pen.Polygon({{base, 22}, {base + 38 * direction, 50}, {base, 78}});
    }
}

void Ball(Pen pen) {
    // Polar already includes kMiddle, so it is taken off again to set the corners round another
    // centre.
    const auto pentagon = [](Vec2 centre, float radius, float turn) {
        Shape::Contour corners;
        for (int i = 0; i < 5; ++i)
            corners.push_back(centre + Polar(radius, turn + i * 72) - kMiddle);
        return Shape::Polygon(corners);
    };
    pen.Fill(Shape::Circle(kMiddle, 46));
    pen.Erase(pentagon(kMiddle, 16, 0));
    for (float angle = 0; angle < 360; angle += 72) {
        // Each seam starts inside the middle patch, whose corner is at 16, and ends inside an
        // outer one, whose inner corner is at 44 - 15 = 29, so no white shows at the joints.
        pen.Erase(Shape::Line({Polar(14, angle), Polar(32, angle)}, 2.2f));
        pen.Erase(pentagon(Polar(44, angle), 15, angle + 180));
        pen.Erase(Shape::Line({Polar(41, angle + 19), Polar(41, angle + 53)}, 2.2f));
    }
    // The outer patches cut through the edge of the ball, so the rim is drawn last to close it.
    pen.Fill(Shape::Circle(kMiddle, 45).Stroked(4));
}

void Trophy(Pen pen) {
    pen.Fill(Shape()
                 .MoveTo({25, 8})
                 .LineTo({75, 8})
                 .CurveTo({77, 44}, {66, 58}, {50, 62})
                 .CurveTo({34, 58}, {23, 44}, {25, 8}));
    const Shape handle = Shape::Line({{26, 18}, {10, 18}, {11, 30}, {18, 41}, {32, 47}}, 6);
    pen.Fill(handle);
    pen.Fill(handle.Scaled({-1, 1}, kMiddle));
    pen.Polygon({{47, 58}, {53, 58}, {54, 72}, {62, 77}, {38, 77}, {46, 72}}, 3);
    pen.Box({28, 81}, {72, 94}, 3);
    pen.Erase(Shape::Star({50, 31}, 14, 6));
}

void Cone(Pen pen) {
    pen.Polygon({{45, 10}, {55, 10}, {75, 80}, {25, 80}});
    // The stripes stop just inside the slanted sides, so a white edge still joins the cone's
    // parts.
    pen.Erase(Shape::Polygon({{40.5f, 30}, {59.5f, 30}, {62.5f, 41}, {37.5f, 41}}));
    pen.Erase(Shape::Polygon({{34, 53}, {66, 53}, {69, 64}, {31, 64}}));
    pen.Box({10, 80}, {90, 92}, 4);
}

void Gear(Pen pen) {
    pen.Fill(Shape::Circle(kMiddle, 34));
    // Each bar runs through the middle and makes two opposite teeth, so four bars over half a turn
    // give eight. The hole has to wait until the bars are in.
    for (float angle = 0; angle < 180; angle += 45) {
        pen.Fill(Shape::Box({41, 4}, {59, 96}, 4).Rotated(angle, kMiddle));
    }
    pen.Erase(Shape::Circle(kMiddle, 16));
}

void Chat(Pen pen) {
    pen.Box({6, 14}, {94, 74}, 18);
    pen.Polygon({{26, 70}, {48, 70}, {26, 90}});
    for (float x : {30, 50, 70}) pen.Erase(Shape::Circle({x, 44}, 6));
}

void Shirt(Pen pen) {
    pen.Polygon({{32, 13},
                 {68, 13},
                 {94, 30},
                 {84, 48},
                 {73, 42},
                 {73, 88},
                 {27, 88},
                 {27, 42},
                 {16, 48},
                 {6, 30}});
    pen.Erase(Shape::Circle({50, 9}, 14));
}

void Table(Pen pen) {
    for (float y : {14, 41, 68}) {
        pen.Box({6, y}, {24, y + 18}, 4);
        pen.Box({32, y}, {94, y + 18}, 4);
    }
}

void Bracket(Pen pen) {
    for (float y : {12, 62}) pen.Line({{8, y}, {34, y}, {34, y + 26}, {8, y + 26}}, 8);
    pen.Line({{34, 25}, {64, 25}, {64, 75}, {34, 75}}, 8);
    pen.Line({{64, 50}, {92, 50}}, 8);
}

void Whistle(Pen pen) {
    pen.Fill(Shape::Circle({62, 60}, 30));
    pen.Polygon({{7, 33}, {62, 33}, {62, 58}, {7, 47}});
    pen.Erase(Shape::Circle({62, 60}, 11));
    pen.Erase(Shape::Box({34, 26}, {44, 39}));
    for (float lean : {-1, 0, 1}) pen.Line({{39 + lean * 11, 20}, {39 + lean * 19, 8}}, 5);
}

void Keyboard(Pen pen) {
    pen.Box({2, 22}, {98, 78}, 8);
    for (float y : {31, 45}) {
        // Six keys a row, from 11 to 79; the last ends at 89, inside the case's 98.
        for (float x = 11; x < 85; x += 13.6f) pen.Erase(Shape::Box({x, y}, {x + 10, y + 10}, 2));
    }
    pen.Erase(Shape::Box({24, 60}, {76, 69}, 2));
}

void Gamepad(Pen pen) {
    pen.Box({14, 24}, {86, 64}, 18);
    pen.Line({{25, 42}, {16, 68}}, 27);
    pen.Line({{75, 42}, {84, 68}}, 27);
    pen.Erase(Shape::Box({20, 42}, {40, 48}, 1));
    pen.Erase(Shape::Box({27, 35}, {33, 55}, 1));
    for (Vec2 at : {Vec2(70, 37), Vec2(78, 45), Vec2(70, 53), Vec2(62, 45)}) {
        pen.Erase(Shape::Circle(at, 4));
    }
}

void Touch(Pen pen) {
    pen.Fill(Shape::Arc({42, 26}, 19, 150, 390, 5));
    pen.Line({{42, 26}, {42, 70}}, 14);
    // These fingers start lower one by one, and all end at 72, inside the palm box that starts at
    // 60.
    for (float i : {0, 1, 2}) pen.Line({{55 + i * 11, 52 + i * 3}, {55 + i * 11, 72}}, 12);
    pen.Line({{22, 62}, {42, 84}}, 13);
    pen.Box({36, 60}, {83, 96}, 15);
}

void Goal(Pen pen) {
    for (float x = 20; x < 90; x += 12) pen.Line({{x, 22}, {x, 66}}, 1.6f);
    for (float y = 33; y < 70; y += 11) pen.Line({{8, y}, {92, y}}, 1.6f);
    pen.Line({{7, 72}, {7, 20}, {93, 20}, {93, 72}}, 7);
    // A ring 4 units wide is cleared round the ball, 19 against 15, so that net and ball don't run
    // together.
    pen.Erase(Shape::Circle({50, 74}, 19));
    pen.Fill(Shape::Circle({50, 74}, 15));
    pen.Erase(Shape::Star({50, 74}, 7, 5.7f));
}

void Swap(Pen pen) {
    for (float turn : {0, 180}) {
        pen.Fill(Shape::Line({{14, 31}, {84, 31}}, 10).Rotated(turn, kMiddle));
        pen.Fill(Shape::Line({{68, 14}, {86, 31}, {68, 48}}, 10).Rotated(turn, kMiddle));
    }
}

// Those that tiles show large get more pixels.
constexpr int kSmall = 128;
constexpr int kLarge = 384;

// clang-format off
const struct {
    const char* name;
    int pixels;
    // Plain functions and lambdas without captures both convert to this pointer; a lambda with a
    // capture would not compile here.
    void (*draw)(Pen);
} kIcons[] = {
    {"right", kSmall, [](Pen pen) { Chevron(pen, 0); }},
    {"down", kSmall, [](Pen pen) { Chevron(pen, 90); }},
    {"left", kSmall, [](Pen pen) { Chevron(pen, 180); }},
    {"up", kSmall, [](Pen pen) { Chevron(pen, 270); }},
    // A broad head on a shaft: which way it points reads at a glance, even lying on the grass.
    {"arrow", kSmall, [](Pen pen) {
        pen.Polygon({{50, 6}, {92, 50}, {66, 50}, {66, 94}, {34, 94}, {34, 50}, {8, 50}});
    }},
    {"back", kSmall, [](Pen pen) {
        pen.Line({{46, 16}, {12, 50}, {46, 84}}, 15);
        pen.Line({{14, 50}, {88, 50}}, 15);
    }},
    {"play", kLarge, [](Pen pen) { pen.Polygon({{28, 14}, {86, 50}, {28, 86}}, 10); }},
    {"pause", kSmall, [](Pen pen) {
        pen.Box({20, 12}, {42, 88}, 5);
        pen.Box({58, 12}, {80, 88}, 5);
    }},
    {"rewind", kSmall, [](Pen pen) { DoubleArrow(pen, -1); }},
    {"fast", kLarge, [](Pen pen) { DoubleArrow(pen, 1); }},
    {"power", kSmall, [](Pen pen) {
        // Leaves 80 of 360 degrees open, from 230 to 310, for the upright stroke.
        pen.Fill(Shape::Arc({50, 54}, 35, -50, 230, 12));
        pen.Line({{50, 10}, {50, 48}}, 12);
    }},
    {"check", kSmall, [](Pen pen) { pen.Line({{14, 54}, {38, 78}, {86, 24}}, 16); }},
    {"cross", kSmall, [](Pen pen) {
        pen.Line({{20, 20}, {80, 80}}, 16);
        pen.Line({{80, 20}, {20, 80}}, 16);
    }},
    {"plus", kLarge, [](Pen pen) {
        pen.Line({{50, 14}, {50, 86}}, 18);
        pen.Line({{14, 50}, {86, 50}}, 18);
    }},
    {"star", kLarge, [](Pen pen) { pen.Fill(Shape::Star({50, 54}, 48, 21)); }},
    {"home", kSmall, [](Pen pen) {
        pen.Polygon({{50, 10}, {92, 48}, {79, 48}, {79, 88}, {21, 88}, {21, 48}, {8, 48}});
        pen.Erase(Shape::Box({40, 60}, {60, 96}, 3));
    }},
    {"ball", kLarge, Ball},         {"trophy", kLarge, Trophy},     {"cone", kLarge, Cone},
    {"gear", kSmall, Gear},         {"chat", kSmall, Chat},         {"shirt", kLarge, Shirt},
    {"table", kLarge, Table},       {"bracket", kLarge, Bracket},   {"whistle", kLarge, Whistle},
    {"keyboard", kLarge, Keyboard}, {"gamepad", kLarge, Gamepad},   {"touch", kLarge, Touch},
    {"goal", kLarge, Goal},         {"swap", kLarge, Swap},
};
// clang-format on

}  // namespace

void BakeIcons(const Oven& oven) {
    for (const auto& [name, pixels, draw] : kIcons) {
        Image image(pixels, pixels);
        Painter painter(image);
        painter.SetView(Vec2(pixels / 100.0f));
        draw({painter});
        // Alpha alone carries the shape. With white everywhere, even in the holes, texture
        // filtering can't blend another colour into the outline.
        for (Pixel& pixel : image.Pixels()) pixel = {255, 255, 255, pixel.a};
        image.SavePng(oven.OutputPath(fmt::format("Ui/Icons/{}.png", name)));
    }
}

}  // namespace bake
