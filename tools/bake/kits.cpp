// What dresses the figures: the clips that move them, the seven kit patterns and the sheet of
// shirt numbers.
//
// A pattern is a mask on the shirt's own texture: red says where the second colour shows instead
// of the first. The torso fills the lower part of the texture, u running round the body from the
// middle of the back by way of the right side, v from the waist up; the sleeves have the strip at
// the top.
#include <fmt/core.h>

#include <array>
#include <functional>

#include "bake/bake.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace bake {
namespace {

using namespace engine;

constexpr int kMaskSize = 128;
constexpr float kTorsoTop = 0.75f;    // of v: the torso lies below, the sleeves above
constexpr float kSleevesFrom = 0.8f;  // a gap keeps filtering from bleeding between them

// u round the torso (0 and 1 at the middle of the back, 0.5 in front) and v from waist to collar.
using Pattern = std::function<bool(float u, float v)>;

struct KitPattern {
    char letter;
    Pattern torso;
    bool sleeves;  // in the second colour
};

constexpr float kStripes = 10;
constexpr float kHoops = 5;

bool Stripes(float u, float) { return std::fmod(u * kStripes, 1.0f) >= 0.5f; }
bool Hoops(float, float v) { return std::fmod(v * kHoops + 0.25f, 1.0f) >= 0.5f; }
// His right half, as seen from behind and in front alike.
bool Halves(float u, float) { return u < 0.5f; }
// From his right shoulder down to his left hip, in front and behind.
bool Sash(float u, float v) {
    const float across = u < 0.5f ? u : 1 - u;  // 0 behind, 0.5 in front, on the right half
    const float side = u < 0.5f ? 1.0f : -1.0f;
    const float height = 0.5f + side * (across * 2 - 0.5f) * 0.9f;
    return std::abs(v - height) < 0.13f;
}
bool Band(float, float v) { return v > 0.58f && v < 0.78f; }
bool Nothing(float, float) { return false; }

const std::array<KitPattern, 7> kPatterns{{
    {'A', Nothing, false},
    {'B', Stripes, false},
    {'C', Hoops, true},
    {'D', Halves, false},
    {'E', Sash, false},
    {'F', Nothing, true},
    {'G', Band, false},
}};

Image PaintMask(const KitPattern& pattern) {
    Image mask(kMaskSize, kMaskSize, Color(0, 0, 0, 1));
    for (int y = 0; y < kMaskSize; ++y) {
        const float v = 1 - (y + 0.5f) / kMaskSize;  // row 0 is the top of the texture
        for (int x = 0; x < kMaskSize; ++x) {
            const float u = (x + 0.5f) / kMaskSize;
            bool second = false;
            if (v < kTorsoTop) {
                second = pattern.torso(u, v / kTorsoTop);
            } else if (v >= kSleevesFrom) {
                const float along = (v - kSleevesFrom) / (1 - kSleevesFrom);
                second = pattern.sleeves && (pattern.letter != 'C' || Hoops(u, along));
            }
            if (second) mask.Set(x, y, Color(1, 0, 0, 1));
        }
    }
    return mask;
}

// Four columns and eight rows: the cell of squad place k shows k + 1.
constexpr int kNumberColumns = 4, kNumberRows = 8;
constexpr int kCellSize = 128;

Image PaintNumbers() {
    Image sheet(kNumberColumns * kCellSize, kNumberRows * kCellSize, Color(1, 1, 1, 0));
    Painter painter(sheet);
    for (int k = 0; k < kNumberColumns * kNumberRows; ++k) {
        const Vec2 centre((k % kNumberColumns + 0.5f) * kCellSize,
                          (k / kNumberColumns + 0.5f) * kCellSize);
        painter.Text(fmt::format("{}", k + 1), Font::Heading(), kCellSize * 0.8f, centre, kWhite);
    }
    sheet.BleedEdges();
    return sheet;
}

}  // namespace

void BakeKits(const Oven& oven) {
    for (const KitPattern& pattern : kPatterns) {
        oven.Write(fmt::format("Assets/_Game/Resources_moved/Equipation{}.psd", pattern.letter),
                   PaintMask(pattern).EncodePng());
    }
    oven.Write("Assets/_Game/Textures/Numbers_Tshirt.psd", PaintNumbers().EncodePng());
}

void CopyClips(const Oven& oven) { oven.Copy(oven.SourcePath("animation"), "Animation"); }

}  // namespace bake
