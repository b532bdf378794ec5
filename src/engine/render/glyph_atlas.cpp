/*
 * Rasterises each letter once per font into a shared sheet, as distances to its outline. Find
 * returns the remembered place or has AddGlyph reserve a rectangle and fill it pixel by pixel. The
 * map, the sheet and the row position are unlocked statics that last as long as the program, and
 * no room is given back. Letters are keyed by the font's address, so a font must not be replaced
 * by another at the same address.
 */
#include "engine/render/glyph_atlas.h"

#include <map>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kSheetWidth = 2048;
constexpr int kSheetHeight = 1024;
constexpr int kSolidSize = 8;
constexpr float kPixelsPerEm = 56;

using Contours = std::vector<std::vector<Vec2>>;

// Positive inside.
float DistanceToEdge(const Contours& contours, Vec2 point) {
    // Distances stay squared until the end, which saves a root for each edge.
    float nearest = 1;
    int winding = 0;
    for (const auto& contour : contours) {
        Vec2 from = contour.back();
        for (Vec2 to : contour) {
            const Vec2 edge = to - from, offset = point - from;
            // Clamping keeps the nearest point on the edge itself. The tiny minimum avoids
            // dividing by zero when two points coincide.
            const float along = Clamp01(Dot(offset, edge) / std::max(LengthSquared(edge), 1e-12f));
            nearest = std::min(nearest, LengthSquared(offset - edge * along));
            // Counts the edges to the right of the point, up and down with opposite signs.
            // Including only one end of each edge keeps a shared corner from counting twice. In an
            // O the two outlines cancel out, so the hole is outside.
            const bool crosses = (from.y <= point.y) != (to.y <= point.y);
            if (crosses && offset.x < offset.y * edge.x / edge.y) winding += edge.y > 0 ? 1 : -1;
            from = to;
        }
    }
    return winding != 0 ? std::sqrt(nearest) : -std::sqrt(nearest);
}

// Hands out room on the sheet, row by row.
std::optional<glm::ivec2> Reserve(glm::ivec2 size) {
    static glm::ivec2 next(kSolidSize + 1, 0);
    static int rowHeight = kSolidSize;
    // A letter 100 wide at x = 1980 would end at 2080, so it starts a new row below the tallest of
    // this one. The pixel left between letters keeps linear filtering from mixing them.
    if (next.x + size.x > kSheetWidth) next = {0, next.y + std::exchange(rowHeight, 0) + 1};
    if (next.y + size.y > kSheetHeight) return std::nullopt;
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(next, next + glm::ivec2(size.x + 1, 0));
}

GlyphAtlas::Glyph AddGlyph(const Contours& contours) {
    if (contours.empty()) return {};
    Vec2 min = contours[0][0], max = min;
    for (const auto& contour : contours) {
        for (Vec2 point : contour) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    // The margin lets the field run out before the quad ends: 0.125 em, or 7 pixels, on each side.
    min -= GlyphAtlas::kFieldWidth / 2;
    const glm::ivec2 size(glm::ceil((max + GlyphAtlas::kFieldWidth / 2 - min) * kPixelsPerEm));
    const std::optional<glm::ivec2> corner = Reserve(size);
    if (!corner) {
        LogWarning("There is no room for more letters");
        return {};
    }

    Image& sheet = GlyphAtlas::Sheet()->EditPixels();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float distance =
                DistanceToEdge(contours, min + (Vec2(x, y) + 0.5f) / kPixelsPerEm);
            sheet.Set(corner->x + x, corner->y + y,
                      Color(0.5f + distance / GlyphAtlas::kFieldWidth));
        }
    }
    // The far corner comes from the rounded-up pixel size, not from `max`, so that quad and pixels
    // match exactly.
    return {min, min + Vec2(size) / kPixelsPerEm, Vec2(*corner) / sheet.Size(),
            Vec2(*corner + size) / sheet.Size()};
}

}  // namespace

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, char32_t letter) {
    static std::map<std::pair<const Font*, char32_t>, Glyph> glyphs;
    auto [entry, isNew] = glyphs.try_emplace({&font, letter});
    // Blanks and letters that found no room are remembered too, so neither is tried again.
    if (isNew) entry->second = AddGlyph(font.Outline(letter));
    return entry->second;
}

const TexturePtr& GlyphAtlas::Sheet() {
    static const TexturePtr sheet = Texture::Deferred(
        [] {
            Image image(kSheetWidth, kSheetHeight);
            // kSolidUv falls at about pixel (2, 1), far enough inside this block that filtering
            // meets only white.
            for (int i = 0; i < kSolidSize * kSolidSize; ++i) {
                image.Set(i % kSolidSize, i / kSolidSize, kWhite);
            }
            return image;
        },
        {.filter = Filter::Linear});
    return sheet;
}

}  // namespace engine
