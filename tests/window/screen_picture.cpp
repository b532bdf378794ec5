#include "window/screen_picture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace window {
namespace {

// The fixed part of a window dump's header: 25 big-endian words.
enum HeaderWord {
    kHeaderSize = 0,
    kVersion = 1,
    kFormat = 2,
    kWidth = 4,
    kHeight = 5,
    kByteOrder = 7,
    kBitsPerPixel = 11,
    kBytesPerLine = 12,
    kRedMask = 14,
    kGreenMask = 15,
    kBlueMask = 16,
    kColours = 19,
    kHeaderWords = 25,
};
constexpr uint32_t kDumpVersion = 7;
constexpr uint32_t kPixelsInRows = 2;  // the "Z pixmap" layout
constexpr int kColourEntryBytes = 12;

// The marker's lime against the grass, which is never that bright in red and green together.
constexpr int kLimeLeastRed = 140;
constexpr int kLimeLeastGreen = 200;
constexpr int kLimeMostBlue = 130;
constexpr int kLimeGreenOverRed = 20;
// A marker is a few hundred pixels; a lime button of the menus is thousands.
constexpr int kMarkerLeastPixels = 20;
constexpr int kMarkerMostPixels = 4000;
// The ring on the grass, seen flattened by the camera's slant; the player's feet may break it, so
// pixels this near each other count as touching.
constexpr int kRingLeastWidth = 18;
constexpr int kRingMostWidth = 90;
constexpr float kRingLeastFlatness = 1.4f;
constexpr float kRingLeastFill = 0.1f;  // of its box: a thin slanting stripe is less
constexpr float kRingMostFill = 0.6f;
constexpr int kAroundRing = 10;
constexpr int kEdgeRim = 12;  // pixels
constexpr float kLeastGrassAroundRing = 0.4f;
constexpr int kPieceReach = 2;

constexpr int kGrassGreenOverRed = 30;
constexpr int kGrassGreenOverBlue = 40;
constexpr int kGrassLeastGreen = 90;

// The radar's dots of a person's side are ringed in lime; at a kick-off all of that side but the
// man on the ball stand in its own half.
constexpr float kMostInOneHalf = 0.8f;
constexpr int kLeastDotPixels = 40;
// A line of letters: pieces side by side, as tall as each other and standing on one line. Letters
// a pixel or two apart stay apart; a marker's triangle, ring and arrow are three pieces of
// different heights, a banner's stripe one low piece.
constexpr int kLetterReach = 1;
constexpr int kLetterLeastHeight = 8;  // pixels
constexpr int kLetterAlign = 2;        // pixels, at the top and at the foot
constexpr int kLeastLetters = 10;

// Square pieces of grass are matched one by one; the camera's motion is their median.
constexpr int kPiece = 32;
constexpr int kPieceStep = 36;
constexpr int kLongestShift = 40;  // pixels between two pictures taken a few frames apart
constexpr int kCoarseStep = 2;     // the search looks at every other shift, then around the best
// Only the rows where he stands: that grass lies as far from the camera as he does, so it slides
// as he would if he stood still. Nearer grass slides further when the camera moves.
constexpr int kAcrossFromMarker = 230;
constexpr int kAboveMarker = 36;
constexpr int kBelowMarker = 4;
// The player himself, his marker and his name: not grass to match.
constexpr int kPlayerHalfWidth = 50;
constexpr int kPlayerAbove = 100;
constexpr int kPlayerBelow = 40;
constexpr float kLeastGrassInPiece = 0.7f;
constexpr int kLeastPieces = 4;
// A piece of even grass matches anywhere; one this varied matches in one place only.
constexpr float kLeastVariance = 4;

uint32_t BigEndianWord(std::string_view bytes, int index) {
    uint32_t word;
    std::memcpy(&word, bytes.data() + index * 4, 4);
    return std::endian::native == std::endian::big ? word : __builtin_bswap32(word);
}

uint8_t Channel(uint32_t pixel, uint32_t mask) {
    if (mask == 0) return 0;
    return static_cast<uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

bool IsLime(Colour c) {
    return c.red >= kLimeLeastRed && c.green >= kLimeLeastGreen && c.blue <= kLimeMostBlue &&
           c.green >= c.red + kLimeGreenOverRed;
}

bool IsGrass(Colour c) {
    return c.green >= kGrassLeastGreen && c.green >= c.red + kGrassGreenOverRed &&
           c.green >= c.blue + kGrassGreenOverBlue;
}

struct Box {
    int left, top, right, bottom;  // right and bottom excluded

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

struct LimePiece {
    Box box;
    int pixels = 0;
};

Box InPixels(Area area, const Picture& picture) {
    const auto across = [&](float share) { return static_cast<int>(share * picture.Width()); };
    const auto down = [&](float share) { return static_cast<int>(share * picture.Height()); };
    return {across(area.left), down(area.top), across(area.right), down(area.bottom)};
}

// The lime pieces in `within`, each gathered from a first pixel to all within `reach` of it; what
// lies in `panels` is left out.
std::vector<LimePiece> LimePieces(const Picture& picture, const Box& within,
                                  const std::vector<Box>& panels, int reach) {
    const auto counts = [&](int x, int y) {
        return x >= within.left && y >= within.top && x < within.right && y < within.bottom &&
               IsLime(picture.At(x, y)) && std::ranges::none_of(panels, [&](const Box& b) {
                   return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
               });
    };
    std::vector<char> seen(static_cast<size_t>(picture.Width()) * picture.Height(), 0);
    std::vector<std::pair<int, int>> waiting;
    std::vector<LimePiece> pieces;
    for (int y = within.top; y < within.bottom; ++y) {
        for (int x = within.left; x < within.right; ++x) {
            if (seen[y * picture.Width() + x] || !counts(x, y)) continue;
            LimePiece piece{{x, y, x + 1, y + 1}, 0};
            waiting.assign(1, {x, y});
            seen[y * picture.Width() + x] = 1;
            while (!waiting.empty()) {
                const auto [px, py] = waiting.back();
                waiting.pop_back();
                ++piece.pixels;
                piece.box = {std::min(piece.box.left, px), std::min(piece.box.top, py),
                             std::max(piece.box.right, px + 1), std::max(piece.box.bottom, py + 1)};
                for (int ny = py - reach; ny <= py + reach; ++ny) {
                    for (int nx = px - reach; nx <= px + reach; ++nx) {
                        if (nx < 0 || ny < 0 || nx >= picture.Width() || ny >= picture.Height()) {
                            continue;
                        }
                        char& mark = seen[ny * picture.Width() + nx];
                        if (mark || !counts(nx, ny)) continue;
                        mark = 1;
                        waiting.emplace_back(nx, ny);
                    }
                }
            }
            pieces.push_back(piece);
        }
    }
    return pieces;
}

// The sum of absolute differences in green, which carries the grass's texture.
long Difference(const Picture& before, const Picture& after, int left, int top, int dx, int dy) {
    long sum = 0;
    for (int y = top; y < top + kPiece; ++y) {
        for (int x = left; x < left + kPiece; ++x) {
            sum += std::abs(before.At(x, y).green - after.At(x + dx, y + dy).green);
        }
    }
    return sum;
}

struct Shift {
    int dx = 0, dy = 0;
};

// Where the piece of `before` at (left, top) is found again in `after`.
Shift BestShift(const Picture& before, const Picture& after, int left, int top) {
    long best = -1;
    Shift found;
    const auto look = [&](int dx, int dy) {
        const long difference = Difference(before, after, left, top, dx, dy);
        if (best >= 0 && difference >= best) return;
        best = difference;
        found = {dx, dy};
    };
    for (int dy = -kLongestShift; dy <= kLongestShift; dy += kCoarseStep) {
        for (int dx = -kLongestShift; dx <= kLongestShift; dx += kCoarseStep) look(dx, dy);
    }
    const Shift coarse = found;
    for (int dy = coarse.dy - 1; dy <= coarse.dy + 1; ++dy) {
        for (int dx = coarse.dx - 1; dx <= coarse.dx + 1; ++dx) {
            if (std::abs(dx) <= kLongestShift && std::abs(dy) <= kLongestShift) look(dx, dy);
        }
    }
    return found;
}

// Pieces that are mostly grass, varied enough to be matched in one place only.
bool IsMatchableGrass(const Picture& picture, int left, int top) {
    int grass = 0;
    float sum = 0, squares = 0;
    for (int y = top; y < top + kPiece; ++y) {
        for (int x = left; x < left + kPiece; ++x) {
            const Colour c = picture.At(x, y);
            grass += IsGrass(c) ? 1 : 0;
            sum += c.green;
            squares += static_cast<float>(c.green) * c.green;
        }
    }
    constexpr float kArea = kPiece * kPiece;
    const float mean = sum / kArea;
    return grass >= kLeastGrassInPiece * kArea && squares / kArea - mean * mean >= kLeastVariance;
}

float Median(std::vector<float> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

// How far the grass slid at `across`, from pieces along his rows. When the camera comes nearer
// or draws back, the grass spreads from or gathers to a point, so the slide changes steadily
// across the picture; a line through the pieces' slides, robust to the few that matched wrongly
// (the median of the slopes between pairs, then of the offsets), reads it at his place.
float SlideAt(float across, const std::vector<float>& places, const std::vector<float>& slides) {
    std::vector<float> slopes;
    for (size_t i = 0; i < places.size(); ++i) {
        for (size_t j = i + 1; j < places.size(); ++j) {
            if (places[j] != places[i]) {
                slopes.push_back((slides[j] - slides[i]) / (places[j] - places[i]));
            }
        }
    }
    const float slope = slopes.empty() ? 0 : Median(slopes);
    std::vector<float> offsets;
    for (size_t i = 0; i < places.size(); ++i) {
        offsets.push_back(slides[i] - slope * (places[i] - across));
    }
    return Median(offsets);
}

// Whether a line of lime letters shows in `within`, leaving out the lime in `panels`.
bool HasLineOfLimeLetters(const Picture& picture, const Box& within,
                          const std::vector<Box>& panels) {
    const std::vector<LimePiece> pieces = LimePieces(picture, within, panels, kLetterReach);
    const auto inLine = [](const Box& a, const Box& b) {
        return std::abs(a.top - b.top) <= kLetterAlign &&
               std::abs(a.bottom - b.bottom) <= kLetterAlign;
    };
    return std::ranges::any_of(pieces, [&](const LimePiece& letter) {
        return letter.box.Height() >= kLetterLeastHeight &&
               std::ranges::count_if(pieces, [&](const LimePiece& other) {
                   return inLine(letter.box, other.box);
               }) >= kLeastLetters;
    });
}

}  // namespace

Picture Picture::FromWindowDump(std::string_view bytes) {
    if (bytes.size() < kHeaderWords * 4) throw std::runtime_error("a window dump too short");
    const auto word = [&](HeaderWord index) { return BigEndianWord(bytes, index); };
    if (word(kVersion) != kDumpVersion || word(kFormat) != kPixelsInRows ||
        word(kBitsPerPixel) != 32) {
        throw std::runtime_error("a window dump in a layout other than 32-bit pixels in rows");
    }
    const int width = static_cast<int>(word(kWidth));
    const int height = static_cast<int>(word(kHeight));
    const size_t rowBytes = word(kBytesPerLine);
    const size_t start = word(kHeaderSize) + word(kColours) * kColourEntryBytes;
    if (bytes.size() < start + rowBytes * height) throw std::runtime_error("a window dump cut off");

    const bool isLittleEndian = word(kByteOrder) == 0;
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        const char* row = bytes.data() + start + y * rowBytes;
        for (int x = 0; x < width; ++x) {
            uint32_t pixel;
            std::memcpy(&pixel, row + x * 4, 4);
            if (isLittleEndian != (std::endian::native == std::endian::little)) {
                pixel = __builtin_bswap32(pixel);
            }
            picture.At(x, y) = {Channel(pixel, word(kRedMask)), Channel(pixel, word(kGreenMask)),
                                Channel(pixel, word(kBlueMask))};
        }
    }
    return picture;
}

float Picture::GrassShare() const {
    if (pixels.empty()) return 0;
    return static_cast<float>(std::ranges::count_if(pixels, IsGrass)) / pixels.size();
}

void Picture::SavePortablePixmap(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << width << " " << height << "\n255\n";
    for (const Colour c : pixels) file << c.red << c.green << c.blue;
}

std::optional<Marker> FindHomeMarker(const Picture& picture, const std::vector<Area>& overlays) {
    std::vector<Box> panels;
    for (const Area& area : overlays) panels.push_back(InPixels(area, picture));
    const std::vector<LimePiece> pieces =
        LimePieces(picture, {0, 0, picture.Width(), picture.Height()}, panels, kPieceReach);
    int lime = 0;
    for (const LimePiece& piece : pieces) lime += piece.pixels;
    // The ring is hollow and flattened, and lies on the grass: the stands' lime stripes and
    // boards do not.
    const auto onGrass = [&](const Box& box) {
        int grass = 0, all = 0;
        for (int y = std::max(0, box.top - kAroundRing);
             y < std::min(picture.Height(), box.bottom + kAroundRing); ++y) {
            for (int x = std::max(0, box.left - kAroundRing);
                 x < std::min(picture.Width(), box.right + kAroundRing); ++x) {
                if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) continue;
                ++all;
                grass += IsGrass(picture.At(x, y)) ? 1 : 0;
            }
        }
        return grass >= kLeastGrassAroundRing * all;
    };
    // A word of the line that tells which goal to attack, shown over the grass for a few seconds
    // after a kick-off, is as flat and as wide as a ring; the rest of the line stands beside it.
    const auto isAWord = [&](const Box& box) {
        const Box rows{0, std::max(0, box.top - kLetterAlign), picture.Width(),
                       std::min(picture.Height(), box.bottom + kLetterAlign)};
        return HasLineOfLimeLetters(picture, rows, panels);
    };
    std::optional<Box> ring;
    for (const LimePiece& candidate : pieces) {
        const Box& box = candidate.box;
        const int width = box.Width();
        const float fill = static_cast<float>(candidate.pixels) / (width * box.Height());
        const bool isRingShaped = width >= kRingLeastWidth && width <= kRingMostWidth &&
                                  width >= box.Height() * kRingLeastFlatness &&
                                  fill >= kRingLeastFill && fill <= kRingMostFill;
        // A man off the screen has his marker pointing at him from its edge.
        const bool atEdge = box.left < kEdgeRim || box.top < kEdgeRim ||
                            box.right > picture.Width() - kEdgeRim ||
                            box.bottom > picture.Height() - kEdgeRim;
        // Of two, the wider: a player in front may hide part of one.
        if (isRingShaped && !atEdge && (!ring || width > ring->Width()) && onGrass(box) &&
            !isAWord(box)) {
            ring = box;
        }
    }
    if (!ring || lime < kMarkerLeastPixels || lime > kMarkerMostPixels) return std::nullopt;
    Marker marker;
    marker.pixels = lime;
    marker.centre = {(ring->left + ring->right) / 2.0f, (ring->top + ring->bottom) / 2.0f};
    return marker;
}

std::optional<Point> GrassShift(const Picture& before, const Picture& after, Point around,
                                const std::vector<Area>& overlays) {
    std::vector<Box> panels;
    for (const Area& area : overlays) panels.push_back(InPixels(area, before));
    const int cx = static_cast<int>(around.x);
    const int cy = static_cast<int>(around.y);
    const Box player{cx - kPlayerHalfWidth, cy - kPlayerAbove, cx + kPlayerHalfWidth,
                     cy + kPlayerBelow};
    const int left = std::max(kLongestShift, cx - kAcrossFromMarker);
    const int right = std::min(before.Width() - kLongestShift - kPiece, cx + kAcrossFromMarker);
    const int top = std::max(kLongestShift, cy - kAboveMarker);
    const int bottom = std::min(before.Height() - kLongestShift - kPiece, cy + kBelowMarker);

    std::vector<float> places, dxs, dys;
    for (int y = top; y <= bottom; y += kPieceStep) {
        for (int x = left; x <= right; x += kPieceStep) {
            const Box piece{x, y, x + kPiece, y + kPiece};
            if (player.Overlaps(piece)) continue;
            if (std::ranges::any_of(panels, [&](const Box& b) { return b.Overlaps(piece); })) {
                continue;
            }
            if (!IsMatchableGrass(before, x, y)) continue;
            const auto [bestDx, bestDy] = BestShift(before, after, x, y);
            places.push_back(x + kPiece / 2.0f);
            dxs.push_back(static_cast<float>(bestDx));
            dys.push_back(static_cast<float>(bestDy));
        }
    }
    if (static_cast<int>(dxs.size()) < kLeastPieces) return std::nullopt;
    return Point{SlideAt(around.x, places, dxs), SlideAt(around.x, places, dys)};
}

int HomeEndOnRadar(const Picture& picture, Area area) {
    const Box radar = InPixels(area, picture);
    const int middle = (radar.left + radar.right) / 2;
    int left = 0, right = 0;
    for (int y = radar.top; y < radar.bottom; ++y) {
        for (int x = radar.left; x < radar.right; ++x) {
            if (IsLime(picture.At(x, y))) ++(x < middle ? left : right);
        }
    }
    const int all = left + right;
    if (all < kLeastDotPixels) return 0;
    if (left >= all * kMostInOneHalf) return -1;
    if (right >= all * kMostInOneHalf) return 1;
    return 0;
}

bool ShowsLimeLetters(const Picture& picture, Area area) {
    return HasLineOfLimeLetters(picture, InPixels(area, picture), {});
}

int HomeEndAtKickOff(const Picture& picture, Area radar, Area attackLine) {
    return ShowsLimeLetters(picture, attackLine) ? HomeEndOnRadar(picture, radar) : 0;
}

}  // namespace window
