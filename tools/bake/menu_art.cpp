// The pictures of the menus: backdrop, logo and line-up pitch; and the texts that go with them.
#include "bake/menu_art.h"
#include "bake/bake.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"

namespace bake {
namespace {

using namespace engine;

// Paints the menus' pictures from shapes and computed paints, and copies the English texts. Later
// fills cover earlier ones, so the backdrop is built from back to front: sky, stands, grass,
// floodlights, then dusk over all of it. Coordinates are pixels with y growing downwards, but the
// stands are measured upwards from kHorizon through StandLine, which crowd, trims and lamps share.
// BakeIntro calls Logo as well, for the film. Logo needs the heading font, so main runs
// CopyRenderData before these steps.
constexpr Color kNight = Rgb(0x060D22);
constexpr Color kNavy = Rgb(0x0F1E45);
constexpr Color kLime = Rgb(0xC3F73A);
constexpr Color kFloodlight = Rgb(0xCFE4FF);

// The backdrop is a stadium at night, seen from the touch line.
constexpr Vec2 kBackdrop{1920, 1080};
constexpr float kHorizon = 690;

// The stands bow up towards the picture's sides.
float StandLine(float x, float heightInMiddle) {
    // The square is 0 in the middle and 1 at both sides, where heights are thus 55 percent
    // greater: 300 gives y = 390 at x = 960 and y = 225 at x = 0.
    return kHorizon - heightInMiddle * (1 + 0.55f * Square(x / kBackdrop.x * 2 - 1));
}

Shape StandBand(float low, float high) {
    Shape::Contour outline;
    // Along the top edge to the right, then back along the bottom one, so the outline doesn't
    // cross itself. The step of 40 divides 1920 exactly; otherwise this pass would stop short of
    // the right side.
    for (float x = 0; x <= kBackdrop.x; x += 40) outline.push_back({x, StandLine(x, high)});
    for (float x = kBackdrop.x; x >= 0; x -= 40) outline.push_back({x, StandLine(x, low)});
    return Shape::Polygon(outline);
}

void Glow(Painter& painter, Vec2 centre, float radius, Color color) {
    painter.Fill(Shape::Circle(centre, radius), Paint([=](Vec2 point) {
                     // Cubed, so half way out an eighth of the alpha is left, and the circle's
                     // edge fades to 0 unseen.
                     const float near = Clamp01(1 - Distance(point, centre) / radius);
                     return WithAlpha(color, color.a * near * near * near);
                 }));
}

void PaintCrowd(Painter& painter, float low, float high, Random& random) {
    constexpr Color kCoats[] = {Rgb(0x2B4A96), Rgb(0x3A62B8), Rgb(0x1F3775), Rgb(0x6C8CD0),
                                Rgb(0x28428A)};
    painter.Fill(StandBand(low, high), Rgb(0x10214F));
    // From the top row down, so nearer rows paint over farther ones. Between 262 and 165 that
    // makes eight rows, at heights 253 to 176.
    for (float row = high - 9; row > low + 3; row -= 11) {
        for (float x = random.Range(0.0f, 12.0f); x < kBackdrop.x;
             x += random.Range(11.0f, 15.0f)) {
            // Gaps 18 wide repeat every 240 about the middle: 830 to 848 and 1070 to 1088 lie on
            // either side of 960. The loop's step still runs after continue, so x moves on.
            if (Repeat(x - kBackdrop.x / 2 + 130, 240) < 18) continue;  // a stairway
            const Vec2 seat(x, StandLine(x, row) + random.Range(-1.5f, 1.5f));
            painter.Fill(Shape::Ellipse(seat, {4.5f, 5.5f}), WithAlpha(random.Pick(kCoats), 0.55f));
            if (random.Chance(0.012f)) Glow(painter, seat, 20, kFloodlight);
        }
    }
}

void PaintStands(Painter& painter) {
    // Both tiers draw from this one generator in turn, so the second carries on its sequence. An
    // added or dropped draw shifts the seats that follow.
    Random random(11);
    painter.Fill(StandBand(0, 300), Rgb(0x08122E));
    PaintCrowd(painter, 165, 262, random);
    PaintCrowd(painter, 26, 140, random);
    painter.Fill(StandBand(149, 154), WithAlpha(Rgb(0x38B6FF), 0.5f));
    painter.Fill(StandBand(0, 20), Rgb(0x1B4296));
    painter.Fill(StandBand(296, 301), Rgb(0x2C4A8F));
}

void PaintFloodlights(Painter& painter) {
    for (float x : {170, 690, 1230, 1750}) {
        const Vec2 bank(x, StandLine(x, 285));
        const float lean = (kBackdrop.x / 2 - x) * 0.35f;
        for (float spread : {120, 190, 260}) {
            const Shape beam = Shape::Polygon({bank - Vec2(46, 0),
                                               bank + Vec2(46, 0),
                                               {x + lean + spread, 900},
                                               {x + lean - spread, 900}});
            painter.Fill(beam, Paint::Linear(bank, WithAlpha(kFloodlight, 0.035f), {x, 900},
                                             WithAlpha(kFloodlight, 0)));
        }
        Glow(painter, bank, 380, WithAlpha(Rgb(0x7FB2FF), 0.5f));
        for (float lamp = -40; lamp <= 40; lamp += 20) {
            for (float row : {-8, 9}) {
                const Vec2 at(x + lamp, StandLine(x + lamp, 285) + row);
                painter.Fill(Shape::Circle(at, 6), WithAlpha(kFloodlight, 0.85f));
            }
        }
    }
}

void PaintGrass(Painter& painter) {
    constexpr Vec2 kVanishing{kBackdrop.x / 2, 430};
    const Paint stripes([=](Vec2 point) {
        // Constant along each line through the vanishing point, so the stripes converge there. The
        // grass starts at y = 690, 260 below that point, so the divisor can't be 0. One light and
        // dark pair is 260 pixels wide at the horizon and 650 at the bottom.
        const float across = (point.x - kVanishing.x) / (point.y - kVanishing.y);
        const float stripe = 0.5f + std::sin(across * 2 * kPi) * 25;
        return Lerp(Rgb(0x15704A), Rgb(0x1B8254), stripe);
    });
    painter.Fill(Shape::Box({0, kHorizon}, kBackdrop), stripes);
    const Color chalk = WithAlpha(kWhite, 0.3f);
    painter.Fill(Shape::Box({0, kHorizon + 16}, {kBackdrop.x, kHorizon + 19}), chalk);
    painter.Fill(
        Shape::Polygon({{958, kHorizon + 19}, {962, kHorizon + 19}, {966, 1080}, {954, 1080}}),
        chalk);
    painter.Fill(Shape::Ellipse({960, 880}, {480, 96}).Cut(Shape::Ellipse({960, 879}, {470, 92})),
                 chalk);
}

Image Backdrop() {
    Image image(kBackdrop.x, kBackdrop.y);
    Painter painter(image);
    painter.Fill(Paint::Linear({0, 0}, Rgb(0x071233), {0, 420}, Rgb(0x17378A)));
    PaintStands(painter);
    PaintGrass(painter);
    PaintFloodlights(painter);
    // Dusk gathers at the edges, where the titles and hints lie.
    painter.Fill(Paint([](Vec2 point) {
        // The alpha is 0.12 near the middle, about 0.94 in the top corners, and reaches the clamp
        // at 1 in the bottom ones.
        const Vec2 fromMiddle = (point / kBackdrop - Vec2(0.5f, 0.48f)) * Vec2(1.1f, 1.7f);
        return WithAlpha(kNight, Clamp01(0.12f + 0.85f * LengthSquared(fromMiddle)));
    }));
    return image;
}

// Leans a shape forward, as fast things are written.
Shape Slanted(const Shape& upright, float baseLine) {
    // Points above baseLine move right and those below it left, 18 for each 100 of height. The
    // logo's name, banner and letters all pass 220, so they lean as one.
    Shape slanted;
    for (const Shape::Contour& contour : upright.Contours()) {
        // By reference, because the first point is known by its address; a copy would never match,
        // and no contour would start with MoveTo.
        for (const Vec2& point : contour) {
            const Vec2 moved(point.x + (baseLine - point.y) * 0.18f, point.y);
            &point == &contour.front() ? slanted.MoveTo(moved) : slanted.LineTo(moved);
        }
    }
    return slanted;
}

void PaintBall(Painter& painter, Vec2 centre, float radius) {
    const auto polar = [&](float share, float degrees) {
        const float radians = (degrees + 14) * kDegToRad;
        return radius * share * Vec2(std::sin(radians), -std::cos(radians));
    };
    const auto patch = [&](Vec2 offset, float share, float turn) {
        Shape::Contour corners;
        for (int i = 0; i < 5; ++i)
            corners.push_back(centre + offset + polar(share, turn + i * 72));
        painter.Fill(Shape::Polygon(corners), kNavy);
    };
    const auto seam = [&](Vec2 from, Vec2 to) {
        painter.Fill(Shape::Line({centre + from, centre + to}, radius * 0.04f), kNavy);
    };
    painter.Fill(Shape::Circle(centre, radius * 1.1f), kNight);
    // The outer patches reach past the ball, so they are clipped to it. ClearClip at the end lets
    // the caller paint elsewhere again.
    painter.Clip(Shape::Circle(centre, radius));
    painter.Fill(Paint::Radial(centre - radius * 0.35f, radius * 1.6f, kWhite, Rgb(0xB4C6EA)));
    patch({}, 0.35f, 0);
    for (float angle = 0; angle < 360; angle += 72) {
        patch(polar(0.96f, angle), 0.32f, angle + 180);
        // The seam overlaps both the middle patch, whose corner is at 0.35, and the outer one,
        // whose inner corner is at 0.96 - 0.32 = 0.64.
        seam(polar(0.3f, angle), polar(0.7f, angle));
        seam(polar(0.9f, angle + 19), polar(0.9f, angle + 53));
    }
    painter.ClearClip();
}

}  // namespace

// The size is 5:2, as is the 800 by 320 at which the film shows it; another ratio here would be
// distorted there.
Image Logo() {
    Image image(1500, 600);
    Painter painter(image);
    const Shape name = Slanted(Shape::Text("VANTOR", Font::Heading(), 420, {930, 220}), 220);
    // The strokes come before the fill, which covers their inner half and leaves 16 of the 32
    // outside. This first one, moved down by 12, thickens the lower edge.
    painter.Stroke(name.Moved({0, 12}), 32, kNight);
    painter.Stroke(name, 32, kNight);
    painter.Fill(name, Paint::Linear({0, 150}, kWhite, {0, 370}, Rgb(0xBFD4FF)));

    const Shape banner = Slanted(Shape::Box({440, 404}, {1400, 540}, 14), 220);
    painter.Stroke(banner.Moved({0, 8}), 28, kNight);
    painter.Fill(banner, Paint::Linear({0, 404}, kLime, {0, 540}, Rgb(0x8FD71E)));
    float x = 556;
    for (const char letter : std::string_view("FOOTBALL")) {
        // The length is given since a lone char has no closing zero. Eight letters 104 apart run
        // from 556 to 1284, centred on 920 like the banner.
        const Shape shape = Shape::Text({&letter, 1}, Font::Heading(), 140, {x, 472});
        painter.Fill(Slanted(shape, 220), kNavy);
        x += 104;
    }

    // A ball, with the streaks of its flight.
    for (const Vec2& streak : {Vec2(-62, 190), Vec2(0, 270), Vec2(62, 170)}) {
        const Vec2 back(-0.62f, 0.78f);
        const Vec2 start = Vec2(270, 220) + Vec2(back.y, -back.x) * streak.x * 1.5f;
        const Vec2 side = Vec2(back.y, -back.x) * 44.0f;
        const Shape shape =
            Shape::Polygon({start + side, start + back * (streak.y + 130), start - side});
        painter.Stroke(shape, 20, kNight);
        painter.Fill(shape, kLime);
    }
    PaintBall(painter, {270, 220}, 150);
    image.BleedEdges();
    return image;
}

namespace {

// Rays behind a tile's icon.
Image Burst() {
    constexpr float kRadius = 192;
    Image image(2 * kRadius, 2 * kRadius, WithAlpha(kWhite, 0));
    Painter(image).Fill(Paint([](Vec2 point) {
        const Vec2 offset = point / kRadius - Vec2(1);
        // Fourteen rays: a whole number closes the pattern where atan2 jumps from pi to -pi. The
        // factor 5 and the clamp give them flat tops and narrow soft sides.
        const float ray = Clamp01(0.5f + 5 * std::sin(14 * std::atan2(offset.y, offset.x)));
        return WithAlpha(kWhite, Clamp01(1 - Length(offset)) * Lerp(0.45f, 1, ray));
    }));
    return image;
}

// Seen from above, with the side's own goal at the left.
Image LineUpPitch() {
    constexpr Vec2 kSize{1360, 800};
    constexpr float kBorder = 28;
    constexpr float kLine = 4;
    constexpr Vec2 kMiddle = kSize * 0.5f;
    Image image(kSize.x, kSize.y, Rgb(0x1B8254, 0));
    Painter painter(image);
    painter.Fill(Shape::Box({0, 0}, kSize, 32), Paint([=](Vec2 point) {
                     const bool light = FloorToInt(point.x / kSize.x * 12) % 2 == 0;
                     const float dusk = 0.5f * LengthSquared((point - kMiddle) / kSize) * 2;
                     return Lerp(light ? Rgb(0x219358) : Rgb(0x1C854F), kNight, dusk);
                 }));
    const Color chalk = WithAlpha(kWhite, 0.4f);
    painter.Stroke(Shape::Box(Vec2(kBorder), kSize - kBorder), kLine, chalk);
    painter.Stroke(Shape::Circle(kMiddle, 108), kLine, chalk);
    painter.Fill(Shape::Line({{kMiddle.x, kBorder}, {kMiddle.x, kSize.y - kBorder}}, kLine), chalk);
    for (float turn : {0, 180}) {
        // x is the depth and y half the height, so the boxes are 440 and 200 high. They stay open
        // at the goal line, which the border already draws.
        for (const Vec2& area : {Vec2(200, 220), Vec2(70, 100)}) {
            const float x = kBorder + area.x;
            const Shape lines = Shape::Line({{kBorder, kMiddle.y - area.y},
                                             {x, kMiddle.y - area.y},
                                             {x, kMiddle.y + area.y},
                                             {kBorder, kMiddle.y + area.y}},
                                            kLine);
            painter.Fill(lines.Rotated(turn, kMiddle), chalk);
        }
        // The arc's centre lies 65 inside the larger box's edge, and 108 * cos(52) is about 66, so
        // the arc begins right at that edge.
        const Shape arc = Shape::Arc({kBorder + 135, kMiddle.y}, 108, -52, 52, kLine);
        painter.Fill(arc.Rotated(turn, kMiddle), chalk);
    }
    return image;
}

}  // namespace

void BakeMenuArt(const Oven& oven) {
    Backdrop().SavePng(oven.OutputPath("Ui/Backdrop.png"));
    Logo().SavePng(oven.OutputPath("Ui/Logo.png"));
    Burst().SavePng(oven.OutputPath("Ui/Burst.png"));
    LineUpPitch().SavePng(oven.OutputPath("Ui/Pitch.png"));
    oven.Write("Terms/English.txt", oven.ReadSource("terms/English.txt"));
}

}  // namespace bake
