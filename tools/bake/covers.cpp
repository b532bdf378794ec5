// The covers of the competitions, shown as the player turns through them: a league wears its
// country's colours, a cup a ring of stars round its trophy.
#include <string>
#include <vector>

#include "bake/bake.h"
#include "engine/render/painter.h"

namespace bake {
namespace {

using namespace engine;

constexpr Vec2 kSize{768, 512};
constexpr Color kNight = Rgb(0x060D22);
constexpr Color kGold = Rgb(0xFFC940);
constexpr Color kLime = Rgb(0xC3F73A);

// The file is the name of the PNG without its extension, and isCup chooses which emblem stands
// behind the trophy. The bands run from left to right, in any number.
struct Cover {
    const char* file;
    const char* title;
    std::vector<Color> bands;  // across the cover, slanted
    bool isCup;
};

const Cover kCovers[] = {
    {"Spain", "SPAIN", {Rgb(0xC8102E), Rgb(0xFFC72C), Rgb(0xC8102E)}, false},
    {"England", "ENGLAND", {Rgb(0xF4F4F4), Rgb(0xCE1124), Rgb(0xF4F4F4)}, false},
    {"Italy", "ITALY", {Rgb(0x009246), Rgb(0xF1F2F1), Rgb(0xCE2B37)}, false},
    {"France", "FRANCE", {Rgb(0x0055A4), Rgb(0xF4F4F4), Rgb(0xEF4135)}, false},
    {"Germany", "GERMANY", {Rgb(0x1A1A1A), Rgb(0xDD0000), Rgb(0xFFCE00)}, false},
    {"International", "WORLD", {Rgb(0x1B4296), Rgb(0x38B6FF), Rgb(0x1B4296)}, false},
    {"Europe", "EUROPE", {Rgb(0x0B2A7A), Rgb(0x1B4296), Rgb(0x0B2A7A)}, true},
    {"America", "AMERICA", {Rgb(0x0A6B3A), Rgb(0x1B8254), Rgb(0x0A6B3A)}, true},
};

constexpr float kSlant = 120;  // how far a band leans over the cover's height

void PaintBands(Painter& painter, const std::vector<Color>& bands) {
    // The bands share the cover's width and the slant between them: three bands are (768 + 120) /
    // 3 = 296 pixels each.
    const float width = (kSize.x + kSlant) / bands.size();
    for (size_t i = 0; i < bands.size(); ++i) {
        const float left = i * width - kSlant / 2;
        // The one extra pixel makes each band reach under the next, so no line of the night
        // background shows along the seam.
        painter.Fill(Shape::Polygon({{left, 0},
                                     {left + width + 1, 0},
                                     {left + width + 1 + kSlant, kSize.y},
                                     {left + kSlant, kSize.y}}),
                     bands[i]);
    }
}

// A cup on a stand, facing the front.
void PaintTrophy(Painter& painter, Vec2 centre, float height) {
    // The parts reach from 4 units above the centre to 5 below it. At a height of 190 a unit is
    // 19, so the trophy spans 76 pixels up and 95 down.
    const float unit = height / 10;
    const Shape bowl =
        Shape::Polygon({centre + Vec2(-3.2f, -4) * unit, centre + Vec2(3.2f, -4) * unit,
                        centre + Vec2(2.2f, 0.5f) * unit, centre + Vec2(0.6f, 1.5f) * unit,
                        centre + Vec2(-0.6f, 1.5f) * unit, centre + Vec2(-2.2f, 0.5f) * unit});
    const Shape stem =
        Shape::Box(centre + Vec2(-0.5f, 1.4f) * unit, centre + Vec2(0.5f, 3.6f) * unit);
    const Shape stand =
        Shape::Box(centre + Vec2(-2.2f, 3.6f) * unit, centre + Vec2(2.2f, 5) * unit, unit * 0.3f);
    for (const Shape& part : {bowl, stem, stand}) {
        // The outline goes first, so that the fill hides whatever of it falls inside the part. The
        // gradient is fixed to the whole trophy rather than to the part, which lets the shading
        // run on from bowl to stand.
        painter.Stroke(part, unit * 0.5f, kNight);
        painter.Fill(part, Paint::Linear(centre - Vec2(0, 4 * unit), Rgb(0xFFE58A),
                                         centre + Vec2(0, 5 * unit), kGold));
    }
    for (float side : {-1.0f, 1.0f}) {
        // Each handle is a half ring that bulges away from the bowl, so the left one needs the
        // opposite half of the circle.
        const Shape handle = Shape::Arc(centre + Vec2(side * 3.1f, -2.2f) * unit, unit * 1.2f,
                                        side > 0 ? -90 : 90, side > 0 ? 90 : 270, unit * 0.6f);
        painter.Fill(handle, kGold);
    }
}

// Later layers cover earlier ones, so the order matters: bands, darkening, emblem, then title.
Image PaintCover(const Cover& cover) {
    Image image(kSize.x, kSize.y, kNight);
    Painter painter(image);
    PaintBands(painter, cover.bands);
    // Darker towards the edges, so that the title and the emblem stand out.
    painter.Fill(Paint([](Vec2 point) {
        const Vec2 offset = point / kSize - Vec2(0.5f);
        // The offset is a share of the cover's size. The middle gets an alpha of 0.25, the
        // midpoint of a side 0.25 + 1.6 * 0.25 = 0.65, and a corner 1.05, which is clamped to 1.
        return WithAlpha(kNight, Clamp01(0.25f + 1.6f * LengthSquared(offset)));
    }));
    const Vec2 middle = kSize * 0.5f;
    if (cover.isCup) {
        constexpr int kStars = 12;
        for (int i = 0; i < kStars; ++i) {
            const float angle = i * 2 * kPi / kStars;
            // The stars stand 30 degrees apart around the point where the trophy is centred, 40
            // pixels above the middle to leave room for the title.
            const Vec2 at = middle + Vec2(std::cos(angle), std::sin(angle)) * 150.0f - Vec2(0, 40);
            painter.Fill(Shape::Star(at, 18, 8), kGold);
        }
        PaintTrophy(painter, middle - Vec2(0, 40), 190);
    } else {
        painter.Fill(Shape::Circle(middle - Vec2(0, 40), 120), WithAlpha(kNight, 0.55f));
        painter.Stroke(Shape::Circle(middle - Vec2(0, 40), 120), 8, kLime);
        PaintTrophy(painter, middle - Vec2(0, 40), 150);
    }
    const Shape title = Shape::Text(cover.title, Font::Heading(), 110, {middle.x, kSize.y - 90});
    painter.Stroke(title, 14, kNight);
    painter.Fill(title, kWhite);
    painter.Fill(Shape::Box({middle.x - 60, kSize.y - 28}, {middle.x + 60, kSize.y - 20}, 4),
                 kLime);
    image.BleedEdges();
    return image;
}

}  // namespace

void BakeCompetitionCovers(const Oven& oven) {
    for (const Cover& cover : kCovers) {
        // OutputPath has already made the folder by the time the picture is saved.
        PaintCover(cover).SavePng(oven.OutputPath(std::string("Ui/Covers/") + cover.file + ".png"));
    }
}

}  // namespace bake
