/*
 * Paints the stadium's textures in code: crowd sheets, advert boards, net, cloud, grass, flags and
 * the pitch overlays. All but the two overlays give Texture::Deferred a function that does the
 * painting, with its inputs copied into it; the overlays are made at once and passed on as
 * finished images. The random pictures start from fixed seeds, so the order and number of the
 * random draws are part of how they look.
 */
#include "scenes/stadium_art.h"

#include <array>

#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/render/texture.h"

namespace game {
namespace {

constexpr int kPersonWidth = 64;
constexpr int kPersonHeight = 96;
constexpr int kFrames = 4;

constexpr int kOverlayWidth = 256;
constexpr int kOverlayHeight = 320;

// The stands look best in a few families of colour rather than every colour at once.
const std::array<std::vector<Color>, kCrowdSheets> kShirtFamilies = {{
    {Rgb(0x1d3a8a), Rgb(0x2f64c8), Rgb(0xeef1f6), Rgb(0x16224a), Rgb(0x6fa3e6)},
    {Rgb(0xb3202c), Rgb(0xe0404a), Rgb(0xf3ece6), Rgb(0x6e1118), Rgb(0xf08a3c)},
    {Rgb(0x2b2f3a), Rgb(0xd8dade), Rgb(0x545b6b), Rgb(0x1d3a8a), Rgb(0xb3202c)},
    {Rgb(0x2f64c8), Rgb(0xeef1f6), Rgb(0x1d3a8a), Rgb(0xf2c230), Rgb(0x0f1a3a)},
    {Rgb(0xe0404a), Rgb(0xf3ece6), Rgb(0xb3202c), Rgb(0x2b2f3a), Rgb(0xf2c230)},
}};
const std::vector<Color> kSkins = {Rgb(0xf1c7a3), Rgb(0xd9a27a), Rgb(0xa8714a), Rgb(0x6f4529),
                                   Rgb(0xf6d8bd)};
const std::vector<Color> kHair = {Rgb(0x2a1c12), Rgb(0x5a3a1e), Rgb(0xc9a25a), Rgb(0x111111),
                                  Rgb(0x8a8a8a)};

enum class Pose { Still, Clap, Wave, Jump };

// The frames in the order that the sheet's stepping shows them: bottom, top, second, third.
constexpr std::array<int, kFrames> kShownOrder = {3, 0, 1, 2};

// One spectator's fixed looks. `scarf` is also the hat's colour, so it is set for those without a
// scarf too.
struct Person {
    Color shirt, skin, hair, scarf;
    bool hasScarf, hasHat;
    int lower;  // pixels: shorter people stand lower
    Pose pose;
};

// Arms and head for one moment of a pose; `beat` is 0 to 3.
void PaintPerson(Painter& painter, const Person& person, Vec2 cell, int beat) {
    // y grows downwards, so a negative bob lifts the figure: 6 pixels on the two middle beats of a
    // jump, and 1 on beat 2 for someone standing still.
    const float bob = (person.pose == Pose::Jump && (beat == 1 || beat == 2)) ? -6.0f
                      : (person.pose == Pose::Still && beat == 2)             ? -1.0f
                                                                              : 0.0f;
    const Vec2 at = cell + Vec2(0, float(person.lower) + bob);
    const Vec2 head = at + Vec2(32, 30);
    const Vec2 leftShoulder = at + Vec2(17, 56), rightShoulder = at + Vec2(47, 56);

    // Arms hang to the foot of the cell unless the pose moves them, which is why the cases below
    // set only the hands that differ.
    Vec2 leftHand = at + Vec2(12, 96), rightHand = at + Vec2(52, 96);
    switch (person.pose) {
        case Pose::Clap: {
            // On beats 1 and 3 the hands are 4 pixels apart, at 30 and 34; on 0 and 2 they are 20
            // apart, at 22 and 42.
            const bool together = beat % 2 == 1;
            leftHand = at + Vec2(together ? 30 : 22, 50);
            rightHand = at + Vec2(together ? 34 : 42, 50);
            break;
        }
        case Pose::Wave:
            rightHand = at + (beat == 1 || beat == 2 ? Vec2(56, 10) : Vec2(60, 30));
            break;
        case Pose::Jump:
            if (beat == 1 || beat == 2) {
                leftHand = at + Vec2(8, 12);
                rightHand = at + Vec2(56, 12);
            }
            break;
        case Pose::Still: break;
    }

    // Scaling the colour scales its alpha too, so it is put back to 1 to keep the sleeve solid;
    // the neck below needs the same.
    Color sleeve = person.shirt * 0.9f;
    sleeve.a = 1;
    painter.Fill(Shape::Line({leftShoulder, leftHand}, 9), sleeve);
    painter.Fill(Shape::Line({rightShoulder, rightHand}, 9), sleeve);
    painter.Fill(Shape::Circle(leftHand, 4.5f), person.skin);
    painter.Fill(Shape::Circle(rightHand, 4.5f), person.skin);

    // The body is painted over the shoulder ends of the arms. It runs to 110, past the cell's 96,
    // so even a jump's lift of 6 leaves no gap at the foot; the caller's clip cuts off the rest.
    painter.Fill(Shape::Box(at + Vec2(13, 50), at + Vec2(51, 110), 10), person.shirt);
    if (person.hasScarf) {
        painter.Fill(Shape::Box(at + Vec2(16, 47), at + Vec2(48, 56), 4), person.scarf);
        painter.Fill(Shape::Box(at + Vec2(38, 50), at + Vec2(45, 72), 2), person.scarf);
    }
    Color neck = person.skin * 0.92f;
    neck.a = 1;
    painter.Fill(Shape::Box(at + Vec2(28, 40), at + Vec2(36, 50)), neck);
    painter.Fill(Shape::Circle(head, 11), person.skin);
    if (person.hasHat) {
        painter.Fill(Shape::Box(head + Vec2(-12, -13), head + Vec2(12, -3), 6), person.scarf);
    } else {
        painter.Fill(Shape::Arc(head, 8.5f, 180, 360, 7), person.hair);
    }
}

Person DrawPerson(Random& random, const std::vector<Color>& shirts) {
    Person person{};
    person.shirt = random.Pick(shirts);
    person.scarf = random.Pick(shirts);
    person.skin = random.Pick(kSkins);
    person.hair = random.Pick(kHair);
    person.hasScarf = random.Chance(0.35f);
    person.hasHat = random.Chance(0.15f);
    person.lower = random.Range(0, 10);
    const float kind = random.Value();
    // The limits are running totals: half stand still, a quarter clap, 15 in 100 wave and 10 in
    // 100 jump. A draw of 0.8 gives Wave.
    person.pose = kind < 0.5f    ? Pose::Still
                  : kind < 0.75f ? Pose::Clap
                  : kind < 0.9f  ? Pose::Wave
                                 : Pose::Jump;
    return person;
}

Image PaintCrowdSheet(int sheet, const std::vector<Color>& shirts) {
    Image image(kPersonWidth * kPeopleOnASheet, kPersonHeight * kFrames);
    Painter painter(image);
    // Adding the sheet's number gives each sheet its own crowd, the same one every time it is
    // painted with the same shirts.
    Random random(0x5eed + sheet);
    for (int column = 0; column < kPeopleOnASheet; ++column) {
        // Drawn once for the column, outside the loop over beats, so that all four frames show the
        // same person.
        const Person person = DrawPerson(random, shirts);
        for (int beat = 0; beat < kFrames; ++beat) {
            const Vec2 cell(column * kPersonWidth, kShownOrder[beat] * kPersonHeight);
            // Without the clip a body would run into the frame below, which belongs to another
            // beat.
            painter.Clip(Shape::Box(cell, cell + Vec2(kPersonWidth, kPersonHeight)));
            PaintPerson(painter, person, cell, beat);
            painter.ClearClip();
        }
    }
    image.BleedEdges();
    return image;
}

struct Advert {
    const char* name;
    Color background, letters, mark;
};

// Invented brands, two to a board.
constexpr Advert kAdverts[][2] = {
    {{"NORVIK AIR", Rgb(0x0f2a5c), Rgb(0xffffff), Rgb(0x39c0f0)},
     {"BRASSLEY COLA", Rgb(0xc8202c), Rgb(0xffffff), Rgb(0xf7d23c)}},
    {{"KOVA MOBILE", Rgb(0x101418), Rgb(0xb8f23c), Rgb(0xb8f23c)},
     {"TERRAMAR BANK", Rgb(0x0c6b4e), Rgb(0xffffff), Rgb(0xf0c040)}},
    {{"FENWICK BOOTS", Rgb(0xf4f4f4), Rgb(0x15203f), Rgb(0xe0402a)},
     {"SOLARA ENERGY", Rgb(0xf29b1c), Rgb(0x1a1a1a), Rgb(0xffffff)}},
    {{"VANTOR FOOTBALL", Rgb(0x0a1430), Rgb(0xffffff), Rgb(0xb8f23c)},
     {"HALDEN TYRES", Rgb(0x2b2f3a), Rgb(0xf7d23c), Rgb(0xf7d23c)}},
};

// One to a board, that rolls on to the next.
constexpr Advert kRolling[kRollingAdverts] = {
    {"GRANITE ROAD", Rgb(0x15203f), Rgb(0xffffff), Rgb(0xf0c040)},
    {"LUMO SNACKS", Rgb(0xf7d23c), Rgb(0x15203f), Rgb(0xc8202c)},
    {"NORVIK AIR", Rgb(0x0f2a5c), Rgb(0xffffff), Rgb(0x39c0f0)},
    {"ARKTON WATCHES", Rgb(0xeef1f6), Rgb(0x0a1430), Rgb(0x2f64c8)},
    {"KOVA MOBILE", Rgb(0x101418), Rgb(0xb8f23c), Rgb(0xb8f23c)},
};

void PaintAdvert(Painter& painter, const Advert& advert, Vec2 min, Vec2 max) {
    painter.Fill(Shape::Box(min, max), advert.background);
    // All sizes follow from the height, so boards of either width can use this. At 128 high the
    // star is centred 76.8 from the left with points reaching 38.4, and the text's centre is moved
    // 38.4 to the right of the middle to make room for it.
    const float height = max.y - min.y;
    const Vec2 mark = min + Vec2(height * 0.6f, height * 0.5f);
    painter.Fill(Shape::Star(mark, height * 0.3f, height * 0.13f), advert.mark);
    painter.Text(advert.name, Font::Heading(), height * 0.62f,
                 Vec2((min.x + max.x) / 2 + height * 0.3f, (min.y + max.y) / 2), advert.letters);
}

}  // namespace

TexturePtr CrowdSheet(int sheet, std::vector<Color> shirts) {
    // An empty list means the sheet's own family, so then `sheet` must be a valid index into
    // kShirtFamilies, below kCrowdSheets. It is settled before the capture, so the painting gets
    // the final colours.
    if (shirts.empty()) shirts = kShirtFamilies[sheet];
    return Texture::Deferred([sheet, shirts] { return PaintCrowdSheet(sheet, shirts); },
                             {Wrap::Repeat, Filter::Mipmapped});
}

TexturePtr AdvertBoards() {
    return Texture::Deferred(
        [] {
            constexpr int kWidth = 1024, kRow = 128;
            Image image(kWidth, kRow * 4);
            Painter painter(image);
            for (int row = 0; row < 4; ++row) {
                for (int half = 0; half < 2; ++half) {
                    const Vec2 min(half * kWidth / 2, row * kRow);
                    PaintAdvert(painter, kAdverts[row][half], min, min + Vec2(kWidth / 2, kRow));
                }
            }
            return image;
        },
        {Wrap::Repeat, Filter::Trilinear});
}

TexturePtr RollingAdverts() {
    return Texture::Deferred(
        [] {
            constexpr int kWidth = 1024, kRow = 128;
            Image image(kWidth, kRow * kRollingAdverts);
            Painter painter(image);
            for (int row = 0; row < kRollingAdverts; ++row) {
                const Vec2 min(0, row * kRow);
                PaintAdvert(painter, kRolling[row], min, min + Vec2(kWidth, kRow));
            }
            return image;
        },
        {Wrap::Repeat, Filter::Trilinear});
}

TexturePtr AdvertBand() {
    return Texture::Deferred(
        [] {
            Image image(1024, 64, Rgb(0x0a1430));
            Painter painter(image);
            painter.Fill(Shape::Box({0, 56}, {1024, 64}), Rgb(0xb8f23c));
            painter.Text("MATCH DAY", Font::Heading(), 40, {180, 30}, Rgb(0xffffff));
            painter.Text("NORVIK AIR", Font::Heading(), 40, {500, 30}, Rgb(0x39c0f0));
            painter.Text("KOVA MOBILE", Font::Heading(), 40, {830, 30}, Rgb(0xb8f23c));
            return image;
        },
        {Wrap::Repeat, Filter::Trilinear});
}

TexturePtr NetWeave() {
    return Texture::Deferred(
        [] {
            constexpr int kSize = 32, kThread = 3;
            // Clear pixels are white too, so filtering between thread and hole changes only the
            // alpha and leaves no dark rim.
            Image image(kSize, kSize, Color(1, 1, 1, 0));
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    // Thread runs along just the left and top edges; the repeated tile supplies
                    // the other two sides, leaving holes of 29 by 29. Thread on all four would
                    // come out double.
                    if (x < kThread || y < kThread) image.Set(x, y, Color(1, 1, 1, 1));
                }
            }
            return image;
        },
        {Wrap::Repeat, Filter::Trilinear});
}

TexturePtr Cloud() {
    return Texture::Deferred(
        [] {
            constexpr int kWidth = 256, kHeight = 128;
            Image image(kWidth, kHeight, Color(1, 1, 1, 0));
            Painter painter(image);
            Random random(0xc10d);
            for (int puff = 0; puff < 14; ++puff) {
                // The ranges keep every puff inside the picture: with the largest radius, 38, they
                // reach from 12 to 244 across and from 20 to 122 down. With clamped edges, colour
                // on the border would be stretched outwards.
                const Vec2 centre(random.Range(50.0f, 206.0f), random.Range(58.0f, 84.0f));
                const float radius = random.Range(18.0f, 38.0f);
                painter.Fill(
                    Shape::Circle(centre, radius),
                    Paint::Radial(centre, radius, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0)));
            }
            image.BleedEdges();
            return image;
        },
        {Wrap::Clamp, Filter::Trilinear});
}

TexturePtr GrassGrain() {
    return Texture::Deferred(
        [] {
            constexpr int kSize = 128;
            Image image(kSize, kSize);
            Random random(0x67a55);
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const float blades = random.Value();
                    const float patches = PerlinNoise(x / 16.0f, y / 16.0f);
                    // The weights add up to 1: fine noise for single pixels and smoother patches
                    // about 16 pixels across. Blades 1 and patches 0.5 give 0.35 + 0.325 = 0.675.
                    const float grain = 0.35f * blades + 0.65f * patches;
                    image.Set(x, y, Color(grain, grain, grain, 1));
                }
            }
            return image;
        },
        {Wrap::Repeat, Filter::Mipmapped});
}

TexturePtr PlainFlag(Color first, Color second) {
    return Texture::Deferred(
        [first, second] {
            Image image(64, 64, first);
            Painter painter(image);
            painter.Fill(Shape::Box({0, 22}, {64, 42}), second);
            return image;
        },
        {Wrap::Clamp, Filter::Mipmapped});
}

TexturePtr ClearOverlay() {
    return Texture::FromImage(Image(kOverlayWidth, kOverlayHeight),
                              {Wrap::Clamp, Filter::Mipmapped});
}

TexturePtr WearMask(Vec2 groundHalfSize) {
    Image image(kOverlayWidth, kOverlayHeight);
    Painter painter(image);
    // From pitch metres to the picture, whose top row is the far end (+z).
    const Vec2 scale(kOverlayWidth / (2 * groundHalfSize.x),
                     -kOverlayHeight / (2 * groundHalfSize.y));
    // With half sizes of 64 and 80 metres the scale is 2 and -2, so the goal mouth at z 56 lands
    // at y 160 - 112 = 48, near the top. Both half sizes must be above zero.
    painter.SetView(scale, Vec2(kOverlayWidth / 2.0f, kOverlayHeight / 2.0f));
    const Color worn(1, 1, 1, 1), light(1, 1, 1, 0.45f);
    // The sign picks the end, and for the linesmen the side as well: 1 gives a strip at x 41.5
    // from the halfway line to -55, and -1 the one at x -41.5 to 55.
    for (float end : {-1.0f, 1.0f}) {
        painter.Fill(Shape::Ellipse({0, end * 56}, {7, 5}), worn);     // the goal mouth
        painter.Fill(Shape::Ellipse({0, end * 49}, {2.5f, 2}), worn);  // the spot
        painter.Fill(Shape::Ellipse({0, end * 40}, {14, 9}), light);   // the edge of the area
        // The linesmen run up and down one half each, just off the line.
        painter.Fill(Shape::Box({end * 41.5f - 0.8f, 0}, {end * 41.5f + 0.8f, -end * 55}), light);
    }
    painter.Fill(Shape::Ellipse({0, 0}, {1.6f, 1.6f}), light);
    return Texture::FromImage(std::move(image), {Wrap::Clamp, Filter::Mipmapped});
}

}  // namespace game
