// A shield for every club, in the pattern and colours of its shirt, and one with its flag for every
// nation. They are painted in a square of 100 units.
#include <stdexcept>

#include "bake/heraldry.h"
#include "bake/roster.h"
#include "foundations/database.h"

namespace bake {

using namespace engine;

namespace {

constexpr int kPixels = 256;
constexpr Vec2 kMiddle{50, 50};
constexpr Color kInk = Rgb(0x101A38);
constexpr Color kPaper = Rgb(0xF8F8F4);
constexpr Color kGold = Rgb(0xF0C95A);

// The part of a nation's shield below its name.
constexpr Vec2 kFlagMin{13, 32};
constexpr Vec2 kFlagMax{87, 92};
constexpr Vec2 kFlagMiddle{50, 59};

// Shrinks towards the middle of the square, so a rim keeps its place around the shield.
Shape Inset(const Shape& outline, float factor) { return outline.Scaled(Vec2(factor), kMiddle); }

// Rows and columns run across the whole square and rely on the painter's clip to cut them to the
// shield.
Shape Row(float top, float bottom) { return Shape::Box({0, top}, {100, bottom}); }
Shape Column(float left, float right) { return Shape::Box({left, 0}, {right, 100}); }

// Leaves the painter clipped to the field inside the rim.
void PaintRim(Painter& painter, const Shape& outline, Color metal, Color dark) {
    // Each layer covers the middle of the one before. The metal shows between the full outline and
    // 0.93 of it, and the dark line between 0.93 and 0.88, where the clip begins.
    painter.Fill(outline, Paint::Linear({20, 0}, metal, {80, 100}, Shaded(metal, 0.68f)));
    painter.Fill(Inset(outline, 0.93f), dark);
    painter.Clip(Inset(outline, 0.88f));
}

// Goes on last, since it lights the top and shades the foot of all that is already painted inside
// the clip.
void PaintGloss(Painter& painter) {
    painter.Fill(Shape::Ellipse({22, 0}, {80, 52}), WithAlpha(kWhite, 0.1f));
    painter.Fill(Paint::Linear({50, 55}, kClear, {50, 100}, WithAlpha(kBlack, 0.22f)));
}

// The part of the field that takes the trim colour. The hoops and the band start below 37, where
// the strip with the abbreviation ends, so that none of them is hidden.
Shape Division(game::EEquipment pattern, Random& random) {
    using enum game::EEquipment;
    switch (pattern) {
        case B: return Column(20, 32).Add(Column(44, 56)).Add(Column(68, 80));
        case C: return Row(42, 52).Add(Row(62, 72)).Add(Row(82, 92));
        case D: return Column(50, 100);
        case E: return Shape::Line({{100, 20}, {0, 100}}, 22);
        case F: return Column(0, 27).Add(Column(73, 100));
        case G: return Row(50, 72);
        case A: break;
    }
    // Plain shirts have no pattern to tell them apart, so one of three details is drawn by lot:
    // nothing, a thin chevron or two pinstripes. Only this pattern uses the random source here.
    const Shape plainOnes[] = {
        Shape(),
        Shape::Line({{0, 58}, {50, 88}, {100, 58}}, 4),
        Column(23, 26).Add(Column(74, 77)),
    };
    return random.Pick(plainOnes);
}

// The random source is seeded by the name, so a club gets the same shield in every bake. Its draws
// are taken in a fixed order, outline, metal, then plain detail; a new draw between them would
// change the shields of existing clubs.
void PaintClub(Painter& painter, const Club& club) {
    Random random = RandomFor(club.name);
    const Color field = club.homeKit.colors[0];
    const Color trim = club.homeKit.colors[1];
    const bool isFieldDarker = Brightness(field) < Brightness(trim);
    const Color light = isFieldDarker ? trim : field;
    const Color deep = isFieldDarker ? field : trim;
    // The abbreviation and disc need contrast whatever the shirt is. With two pale colours the
    // dark one becomes kInk, and with two deep ones the bright one becomes kPaper.
    const Color dark = Brightness(deep) < 0.45f ? Shaded(deep, 0.72f) : kInk;
    const Color bright = Brightness(light) > 0.6f ? light : kPaper;

    const auto outline = static_cast<Outline>(random.Range(0, kOutlineCount));
    PaintRim(painter, ShieldOutline(outline), random.Chance(0.5f) ? kGold : kPaper, dark);
    painter.Fill(field);
    painter.Fill(Division(club.homeKit.equipmentTemplate, random), trim);

    const Vec2 heart{50, 61};
    // On a plain field the emblem can be large and stand by itself. Over a pattern it would be
    // lost, so it gets a dark disc with a bright ring 2 units wide.
    if (club.homeKit.equipmentTemplate == game::EEquipment::A) {
        painter.Fill(Emblem(club.badge.at(0), heart, 18), trim);
    } else {
        painter.Fill(Shape::Circle(heart, 20.5f), bright);
        painter.Fill(Shape::Circle(heart, 18.5f), dark);
        painter.Fill(Emblem(club.badge.at(0), heart, 13), bright);
    }

    // The bright strip goes first and the dark one over it, which leaves a line of 1.8 units along
    // the lower edge.
    painter.Fill(Row(0, 37), bright);
    painter.Fill(Row(0, 35.2f), dark);
    painter.Text(club.abbreviation, Font::Heading(), 24, {50, 23.5f}, bright);
    PaintGloss(painter);
}

// Each stripe runs on to 100 and the next covers its far part, so no gap can open between them.
// Three rows are 60 / 3 = 20 units high: they start at 0, 52 and 72, the first reaching up from 32
// to the top. An axis of 0 gives columns, 1 rows.
void PaintStripes(Painter& painter, const std::vector<Color>& colours, int axis) {
    const float width = (kFlagMax - kFlagMin)[axis] / colours.size();
    for (size_t i = 0; i < colours.size(); ++i) {
        const float from = i == 0 ? 0 : kFlagMin[axis] + width * i;
        painter.Fill(axis == 0 ? Column(from, 100) : Row(from, 100), colours[i]);
    }
}

// Each colour after the first makes a cross within the last.
void PaintCross(Painter& painter, const std::vector<Color>& colours, float x) {
    // The arms are 16, 8, 4 units wide and so on, each halved so that the earlier colour stays
    // visible as a border.
    float arm = 8;
    for (size_t i = 1; i < colours.size(); ++i, arm /= 2) {
        const float y = kFlagMiddle.y;
        painter.Fill(Column(x - arm, x + arm).Add(Row(y - arm, y + arm)), colours[i]);
    }
}

Shape Chequers() {
    constexpr float kSquare = 14.8f;
    Shape squares;
    // Odd numbers on a board five wide fall on alternate squares: 1 is column 1 of row 0, 5 is
    // column 0 of row 1. Five squares of 14.8 fill the 74 units of the flag's width, and the clip
    // cuts the lowest row.
    for (int i = 1; i < 25; i += 2) {
        const Vec2 corner = kFlagMin + Vec2(i % 5, i / 5) * kSquare;
        squares.Add(Shape::Box(corner, corner + kSquare));
    }
    return squares;
}

// The first colour is the ground and the design goes over it. Too few colours for a design make
// at() throw, as does an unknown design, while surplus ones are ignored except by stripes and
// crosses.
void PaintFlag(Painter& painter, const std::string& design, const std::vector<Color>& colours) {
    const Vec2 middle = kFlagMiddle;
    painter.Fill(colours.at(0));
    if (design == "rows" || design == "columns") {
        PaintStripes(painter, colours, design == "rows" ? 1 : 0);
    } else if (design == "cross" || design == "nordic") {
        PaintCross(painter, colours, design == "cross" ? middle.x : 40);
    } else if (design == "saltire") {
        painter.Fill(
            Shape::Line({{10, 30}, {90, 88}}, 11).Add(Shape::Line({{90, 30}, {10, 88}}, 11)),
            colours.at(1));
    } else if (design == "lozenge") {
        painter.Fill(Shape::Polygon({{50, 36}, {82, middle.y}, {50, 82}, {18, middle.y}}),
                     colours.at(1));
    } else if (design == "chequers") {
        painter.Fill(Chequers(), colours.at(1));
    } else if (design == "wedge") {
        painter.Fill(Row(middle.y, 100), colours.at(1));
        painter.Fill(Shape::Polygon({{5, 26}, {54, middle.y}, {5, 92}}), colours.at(2));
    } else if (design == "quarters") {
        // Each fill covers part of the last, so the colours end up top left, top right, bottom
        // left and bottom right.
        painter.Fill(Column(middle.x, 100), colours.at(1));
        painter.Fill(Row(middle.y, 100), colours.at(2));
        painter.Fill(Shape::Box(middle, {100, 100}), colours.at(3));
    } else {
        throw std::runtime_error("there is no flag design " + design);
    }
}

// The badge holds a design, its colours and perhaps a charge: in "rows a b +c d" the stripes are a
// and b, and the emblem c is painted in d. The search for the plus keeps d out of the stripes.
void PaintNation(Painter& painter, const Club& nation, const Roster& roster) {
    const Words& flag = nation.badge;
    const auto charge = std::ranges::find_if(flag, [](const auto& word) { return word[0] == '+'; });
    std::vector<Color> colours;
    for (auto name = flag.begin() + 1; name != charge; ++name) {
        colours.push_back(roster.Colour(*name));
    }

    PaintRim(painter, ShieldOutline(Outline::Heater), kGold, kInk);
    PaintFlag(painter, flag.at(0), colours);
    if (charge != flag.end()) {
        const float radius = colours.size() == 1 ? 16 : 11;
        painter.Fill(Emblem(charge->substr(1), kFlagMiddle, radius), roster.Colour(flag.back()));
    }

    painter.Fill(Row(0, kFlagMin.y + 1.6f), kGold);
    painter.Fill(Row(0, kFlagMin.y), kInk);
    painter.Text(nation.abbreviation, Font::Heading(), 21, {50, 22}, kPaper);
    PaintGloss(painter);
}

}  // namespace

// The roster is read whole before the first shield is written, so a bad row there leaves no files.
// A nation's flag is checked only as it is painted, by which time earlier shields are already
// written.
void BakeShields(const Oven& oven) {
    const Roster roster(oven);
    for (const Club& club : roster.Clubs()) {
        Image image(kPixels, kPixels);
        Painter painter(image);
        // Scales the 100 units to the image, 2.56 pixels to each.
        painter.SetView(Vec2(kPixels / 100.0f));
        if (club.IsNation()) {
            PaintNation(painter, club, roster);
        } else {
            PaintClub(painter, club);
        }
        oven.Write(game::Database::ShieldPath(club.folder, club.name), image.EncodePng());
    }
}

}  // namespace bake
