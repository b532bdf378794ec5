// What the eye of the window test finds on small drawn pictures, where the answer is known.
#include "window/screen_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace window {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
constexpr Colour kGrass{40, 150, 40};
constexpr Colour kLime{180, 240, 60};
constexpr Colour kAwayDot{240, 240, 240};
constexpr Colour kWhite{245, 245, 245};

Picture Grass() {
    Picture picture(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) picture.At(x, y) = kGrass;
    }
    return picture;
}

void Fill(Picture& picture, int left, int top, int right, int bottom, Colour colour) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) picture.At(x, y) = colour;
    }
}

// A flattened ring around (x, y), as the camera sees one on the grass.
void Ring(Picture& picture, float x, float y, float across, float down) {
    for (int py = 0; py < kHeight; ++py) {
        for (int px = 0; px < kWidth; ++px) {
            const float r = std::hypot((px - x) / across, (py - y) / down);
            if (r > 0.8f && r < 1.0f) picture.At(px, py) = kLime;
        }
    }
}

// A line of capitals from (left, top), as the display writes them, lime unless said.
void Letters(Picture& picture, int left, int top, int count, Colour colour = kLime) {
    constexpr int kAdvance = 10, kLetterWidth = 7, kLetterHeight = 17;
    for (int x = left; x < left + count * kAdvance; x += kAdvance) {
        Fill(picture, x, top, x + kLetterWidth, top + kLetterHeight, colour);
    }
}

// The line that tells which goal to attack, as the display writes it: capitals one column apart,
// so that to the eye that gathers the ring each word is one lime piece, flat and as wide as a ring.
void AttackLine(Picture& picture, int left, int top) {
    constexpr int kAdvance = 9, kLetterWidth = 8, kLetterHeight = 12, kStroke = 2, kSpace = 8;
    int x = left;
    for (const int letters : {6, 3, 4, 2, 3, 5}) {
        for (int i = 0; i < letters; ++i, x += kAdvance) {
            Fill(picture, x, top, x + kStroke, top + kLetterHeight, kLime);
            Fill(picture, x + kLetterWidth - kStroke, top, x + kLetterWidth, top + kLetterHeight,
                 kLime);
            Fill(picture, x, top + kLetterHeight / 2 - 1, x + kLetterWidth,
                 top + kLetterHeight / 2 + 1, kLime);
        }
        x += kSpace;
    }
}

TEST(MarkerOnScreen, TheRingTellsWhereHeStandsWhateverElseIsLime) {
    Picture picture = Grass();
    Ring(picture, 200, 150, 20, 7);
    Fill(picture, 225, 147, 232, 153, kLime);  // the arrow of his facing, beside the ring
    Fill(picture, 195, 100, 205, 108, kLime);  // the triangle over his head
    Fill(picture, 20, 80, 150, 95, kLime);     // a line of lime letters in a panel
    const Area panel{0.0f, 0.25f, 0.35f, 0.40f};

    const auto marker = FindHomeMarker(picture, {panel});
    ASSERT_TRUE(marker);
    EXPECT_NEAR(marker->centre.x, 200, 1);
    EXPECT_NEAR(marker->centre.y, 150, 1);

    // For a few seconds after a kick-off the line shows on the grass: its words are no ring,
    // beside his or with him off the screen.
    Picture afterKickOff = Grass();
    Ring(afterKickOff, 300, 100, 20, 7);
    AttackLine(afterKickOff, 20, 200);
    const auto beside = FindHomeMarker(afterKickOff, {});
    ASSERT_TRUE(beside);
    EXPECT_NEAR(beside->centre.x, 300, 1);
    EXPECT_NEAR(beside->centre.y, 100, 1);
    Picture offScreen = Grass();
    AttackLine(offScreen, 20, 200);
    EXPECT_FALSE(FindHomeMarker(offScreen, {})) << "the line alone is no marker";

    EXPECT_FALSE(FindHomeMarker(Grass(), {})) << "no lime, no marker";
    Picture button = Grass();
    Fill(button, 100, 100, 300, 160, kLime);
    EXPECT_FALSE(FindHomeMarker(button, {})) << "a lime button is no marker";
}

TEST(AttackLineOnScreen, IsALineOfLimeLettersAndNeitherAMarkerNorABanner) {
    const Area line{0.0f, 0.2f, 0.5f, 0.5f};
    const struct {
        const char* what;
        std::function<void(Picture&)> draw;
        bool shows;
    } cases[] = {
        {"the line", [](Picture& p) { Letters(p, 20, 80, 22); }, true},
        {"the marker: his ring, the arrow beside it and the triangle over his head",
         [](Picture& p) {
             Ring(p, 100, 110, 20, 7);
             Fill(p, 125, 107, 132, 113, kLime);
             Fill(p, 95, 65, 105, 73, kLime);
         },
         false},
        {"the goal banner's stripe", [](Picture& p) { Fill(p, 0, 90, kWidth, 96, kLime); }, false},
        {"the white line that tells which key starts play",
         [](Picture& p) { Letters(p, 20, 80, 14, kWhite); }, false},
        {"grass alone", [](Picture&) {}, false},
    };
    for (const auto& [what, draw, shows] : cases) {
        Picture picture = Grass();
        draw(picture);
        EXPECT_EQ(ShowsLimeLetters(picture, line), shows) << what;
    }
}

TEST(RadarOnScreen, TheLimeRingedDotsTellWhichGoalTheHomeSideKeeps) {
    const Area radar{0.25f, 0.5f, 0.75f, 1.0f};
    const Area attackLine{0.0f, 0.1f, 0.5f, 0.4f};
    const struct {
        int from, to;  // where the home side's dots stand
        int end;
    } cases[] = {
        {125, 235, -1},  // in the left half, the man on the ball on the halfway line
        {245, 355, 1},
        {150, 330, 0},  // over both halves, as in open play
    };
    for (const auto& [from, to, end] : cases) {
        SCOPED_TRACE(testing::Message() << "home dots from " << from << " to " << to);
        Picture picture = Grass();
        for (int x = from; x < to; x += 10) Fill(picture, x, 200, x + 5, 205, kLime);
        // The other side's dots, and the ball, are of no account.
        for (int x = 130; x < 350; x += 20) Fill(picture, x, 210, x + 5, 215, kAwayDot);
        EXPECT_EQ(HomeEndOnRadar(picture, radar), end);
        // In open play a side pushed up into one half stands as at a kick-off: only while the
        // line says which goal to attack is it the kick-off's lay-out.
        EXPECT_EQ(HomeEndAtKickOff(picture, radar, attackLine), 0) << "in open play";
        Letters(picture, 20, 40, 22);
        EXPECT_EQ(HomeEndAtKickOff(picture, radar, attackLine), end) << "at a kick-off";
    }
}

// Mown grass with a fine grain, in a window of the real test's size. `slide` says how far the
// grass at each place has moved.
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 540;

Picture GrainedGrass(const std::function<int(int across, int row)>& slide) {
    Picture picture(kWindowWidth, kWindowHeight);
    for (int y = 0; y < kWindowHeight; ++y) {
        for (int x = 0; x < kWindowWidth; ++x) {
            const unsigned grain = static_cast<unsigned>(x - slide(x, y)) * 2654435761u ^
                                   static_cast<unsigned>(y) * 40503u;
            picture.At(x, y) = {kGrass.red, static_cast<uint8_t>(130 + (grain >> 8) % 40),
                                kGrass.blue};
        }
    }
    return picture;
}

TEST(GrassOnScreen, ItSlidesAsTheGrassWhereHeStands) {
    const auto still = [](int, int) { return 0; };
    const Picture before = GrainedGrass(still);
    const struct {
        const char* camera;
        std::function<int(int across, int row)> slide;
    } cameras[] = {
        // Near grass, low in the picture, slides further than far grass.
        {"pans", [](int, int row) { return row / 20; }},
        // The grass gathers toward the middle.
        {"draws back", [](int across, int) { return (kWindowWidth / 2 - across) / 24; }},
    };
    const Point places[] = {{480, 160}, {480, 300}, {200, 300}, {760, 400}};
    for (const auto& [camera, slide] : cameras) {
        const Picture after = GrainedGrass(slide);
        for (const Point place : places) {
            SCOPED_TRACE(testing::Message() << "the camera " << camera << ", he stands at "
                                            << place.x << ", " << place.y);
            const auto shift = GrassShift(before, after, place, {});
            ASSERT_TRUE(shift);
            EXPECT_NEAR(shift->x, slide(place.x, place.y), 1.5f);
            EXPECT_NEAR(shift->y, 0, 1);
        }
    }
    EXPECT_FALSE(GrassShift(Grass(), Grass(), {240, 150}, {})) << "even grass matches anywhere";
}

}  // namespace
}  // namespace window
