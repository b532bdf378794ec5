/*
 * Gathers shapes, pictures and text into shared arrays of points and indices, cut into batches of
 * one texture and one clip box. Points pass through the current transform as they are added, so a
 * later SetTransform leaves them alone. Soft edges are geometry: AddLoop lays rings of opaque or
 * clear points and JoinLoops fills the strip between two. A shape calls BatchFor before it adds
 * indices, because AddIndices counts them towards the last batch.
 */
#include "engine/render/draw_list.h"

#include <functional>

#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

constexpr float kLongestMitre = 3;

// Here y grows downwards: 0 degrees is up, (0, -1), and 90 degrees is right, (1, 0).
Vec2 OnClock(float degrees) {
    return {std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad)};
}

int StepsPerQuarter(float radiusInPixels) {
    // A radius of 16 pixels gives 4 * 1.5 = 6 steps. The upper limit is reached at 256 pixels.
    return std::clamp(int(std::sqrt(std::max(radiusInPixels, 0.0f)) * 1.5f), 2, 24);
}

// Clockwise.
Outline RoundedBox(Vec2 min, Vec2 max, float radius, int steps) {
    if (steps == 0) return {min, {max.x, min.y}, max, {min.x, max.y}};
    // A hair short of a full half, so that neighbouring corners never share a point.
    radius = Clamp(radius, 0.01f, 0.499f * std::min(max.x - min.x, max.y - min.y));
    const Vec2 low = min + radius, high = max - radius;
    Outline outline;
    float angle = 0;
    // From the top right corner round to the top left, each arc starts at the angle where the last
    // one ended. Six steps give 4 * 7 = 28 points.
    for (Vec2 centre : {Vec2(high.x, low.y), high, Vec2(low.x, high.y), low}) {
        for (int i = 0; i <= steps; ++i)
            outline.push_back(centre + radius * OnClock(angle + 90.0f * i / steps));
        angle += 90;
    }
    return outline;
}

bool HasArea(Vec2 min, Vec2 max) { return max.x > min.x && max.y > min.y; }

}  // namespace

std::size_t DrawList::Digest() const {
    const auto hashOf = [](const auto& items) {
        const std::span bytes = std::as_bytes(std::span(items));
        return std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    };
    std::size_t digest = hashOf(points);
    // The factor makes the order of the parts count.
    const auto add = [&digest](std::size_t part) { digest = digest * 31 + part; };
    add(hashOf(indices));
    for (const Batch& batch : batches) {
        const float cut[] = {batch.clipMin.x,         batch.clipMin.y,
                             batch.clipMax.x,         batch.clipMax.y,
                             float(batch.firstIndex), float(batch.indexCount),
                             float(batch.hasGlyphs)};
        add(hashOf(cut));
        // A texture counts by its address; its pixels are not read.
        add(std::hash<const Texture*>()(batch.texture.get()));
    }
    add(hashOf(std::span(&screenSize.x, 2)));
    return digest;
}

void DrawList::Reset(Vec2 size) {
    screenSize = size;
    SetTransform();
    clips = {{Vec2(0), size}};
    points.clear();
    indices.clear();
    batches.clear();
}

void DrawList::SetTransform(Vec2 newOrigin, Vec2 newXAxis, Vec2 newYAxis) {
    origin = newOrigin;
    xAxis = newXAxis;
    yAxis = newYAxis;
}

float DrawList::PixelSize() const {
    // The length of one screen pixel in local units, averaged over both axes: axes of length 2
    // give 2 / 4 = 0.5. The lower bound avoids a division by zero when the transform is collapsed.
    return 2 / std::max(Length(xAxis) + Length(yAxis), kTinyLength);
}

void DrawList::PushClip(Vec2 min, Vec2 max) {
    // Under a rotation the clip becomes the upright box around all four turned corners.
    Clip box{ToScreen(min), ToScreen(min)};
    for (Vec2 corner : {max, Vec2(min.x, max.y), Vec2(max.x, min.y)}) {
        box = {glm::min(box.min, ToScreen(corner)), glm::max(box.max, ToScreen(corner))};
    }
    box.min = glm::max(box.min, clips.back().min);
    // The maximum is never below the minimum, so a clip outside its parent becomes empty instead
    // of inverted: 150 to 200 within 0 to 100 ends as 150 to 150.
    box.max = glm::max(glm::min(box.max, clips.back().max), box.min);
    clips.push_back(box);
}

// Each call has to match a PushClip. The clip that Reset puts in must stay, since BatchFor and
// PushClip read the last one.
void DrawList::PopClip() { clips.pop_back(); }

DrawList::Batch& DrawList::BatchFor(const TexturePtr& texture) {
    const Clip& clip = clips.back();
    // Only the last batch is looked at, because joining an earlier one would change what is drawn
    // over what.
    if (batches.empty() || batches.back().texture != texture ||
        batches.back().clipMin != clip.min || batches.back().clipMax != clip.max) {
        batches.push_back({texture, false, clip.min, clip.max, std::uint32_t(indices.size()), 0});
    }
    return batches.back();
}

void DrawList::AddIndices(std::initializer_list<std::uint32_t> corners) {
    indices.insert(indices.end(), corners);
    batches.back().indexCount += std::uint32_t(corners.size());
}

void DrawList::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, float sharpness) {
    const auto first = std::uint32_t(points.size());
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        points.push_back({ToScreen(glm::mix(min, max, corner)), glm::mix(uvMin, uvMax, corner),
                          Pixel::From(color), sharpness});
    }
    AddIndices({first, first + 1, first + 2, first, first + 2, first + 3});
}

// Adds the points of a clockwise outline, moved outwards, and returns the index of the first.
std::uint32_t DrawList::AddLoop(const Outline& outline, float outwards, const Shade& shade,
                                float alpha) {
    const auto along = [&](Vec2 point) { return Dot(point, shade.axis); };
    // The gradient spans the outline's own extent along the axis: between 100 and 200, a point at
    // 150 gets the middle colour. The colour is taken before the point is moved, so rings of the
    // same outline match.
    const auto [start, end] = std::ranges::minmax(outline, {}, along);
    // Points outwards only for a clockwise outline: a top edge running right, (1, 0), gives (0,
    // -1), which is up.
    const auto outside = [](Vec2 edge) { return Normalized(Vec2(edge.y, -edge.x)); };

    const auto first = std::uint32_t(points.size());
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 at = outline[i];
        const Vec2 mean = 0.5f * (outside(at - outline[(i + count - 1) % count]) +
                                  outside(outline[(i + 1) % count] - at));
        // Moves the point so that both its edges shift by the full distance. At a square corner
        // the mean is (0.5, -0.5) with a squared length of 0.5, which gives (1, -1). The floor of
        // 1/9 keeps the mitre of a very sharp corner from growing longer than 3.
        const Vec2 mitre = mean / std::max(LengthSquared(mean), 1 / Square(kLongestMitre));
        const Color color =
            Lerp(shade.from, shade.to, InverseLerp(along(start), along(end), along(at)));
        points.push_back({ToScreen(at + mitre * outwards), GlyphAtlas::kSolidUv,
                          Pixel::From(WithAlpha(color, color.a * alpha)), 1});
    }
    return first;
}

void DrawList::JoinLoops(std::uint32_t first, std::uint32_t second, std::uint32_t count) {
    for (std::uint32_t i = 0; i < count; ++i) {
        // The last point joins the first again. Both loops need the same number of points, in the
        // same order.
        const std::uint32_t next = (i + 1) % count;
        AddIndices({first + i, second + i, second + next, first + i, second + next, first + next});
    }
}

void DrawList::FillOutline(const Outline& outline, const Shade& shade, float fade) {
    if (shade.from.a <= 0 && shade.to.a <= 0) return;
    BatchFor(nullptr);
    const auto count = std::uint32_t(outline.size());
    // The fade lies half inside and half outside the true edge, so the shape keeps its apparent
    // size.
    const std::uint32_t inner = AddLoop(outline, -fade / 2, shade, 1);
    // A fan from the first point fills convex outlines only; Arc therefore builds its own
    // triangles.
    for (std::uint32_t i = 2; i < count; ++i) AddIndices({inner, inner + i - 1, inner + i});
    JoinLoops(inner, AddLoop(outline, fade / 2, shade, 0), count);
}

void DrawList::Box(Vec2 min, Vec2 max, const Shade& shade, float cornerRadius) {
    if (!HasArea(min, max)) return;
    const int steps = cornerRadius > 0 ? StepsPerQuarter(cornerRadius / PixelSize()) : 0;
    FillOutline(RoundedBox(min, max, cornerRadius, steps), shade, PixelSize());
}

void DrawList::Frame(Vec2 min, Vec2 max, float width, const Shade& shade, float cornerRadius) {
    // A frame too wide to leave a hole becomes a filled box.
    if (!HasArea(min + width, max - width)) return Box(min, max, shade, cornerRadius);
    const float half = PixelSize() / 2;
    const int steps = cornerRadius > 0 ? StepsPerQuarter(cornerRadius / PixelSize()) : 0;
    const Outline outer = RoundedBox(min, max, cornerRadius, steps);
    // The inner radius falls below zero when the frame is wider than its corner is round.
    // RoundedBox then raises it, and the shared step count gives both outlines equally many
    // points, as JoinLoops requires.
    const Outline inner = RoundedBox(min + width, max - width, cornerRadius - width, steps);
    BatchFor(nullptr);
    // From the outside in: clear, opaque, opaque, clear. The three strips between them are the
    // outer fade, the solid band and the inner fade.
    const std::uint32_t loops[] = {AddLoop(outer, half, shade, 0), AddLoop(outer, -half, shade, 1),
                                   AddLoop(inner, half, shade, 1), AddLoop(inner, -half, shade, 0)};
    for (int i = 0; i < 3; ++i) JoinLoops(loops[i], loops[i + 1], std::uint32_t(outer.size()));
}

void DrawList::Glow(Vec2 min, Vec2 max, float blur, Color color, float cornerRadius) {
    if (!HasArea(min, max)) return;
    // The inner ring moves in by half the blur, so the corners need at least that radius or they
    // would fold over. A blur of 20 with a corner of 4 uses 10. RoundedBox still limits this in a
    // small box.
    const float radius = std::max(cornerRadius, blur / 2);
    FillOutline(RoundedBox(min, max, radius, StepsPerQuarter(radius / PixelSize())), color, blur);
}

void DrawList::Circle(Vec2 centre, float radius, const Shade& shade) {
    Box(centre - radius, centre + radius, shade, radius);
}

void DrawList::Arc(Vec2 centre, float radius, float width, float from, float to, Color color) {
    if (from == to) return;
    if (to < from) std::swap(from, to);
    // A radius of 16 pixels from 0 to 180 degrees gives 1 + 6 * 2 = 13 steps, and so 28 points.
    const int steps = 1 + int(StepsPerQuarter(radius / PixelSize()) * (to - from) / 90);
    const auto count = std::uint32_t(2 * (steps + 1));
    Outline band(count);
    for (int i = 0; i <= steps; ++i) {
        const Vec2 direction = OnClock(Lerp(from, to, float(i) / steps));
        band[i] = centre + direction * radius;
        // The inner edge is filled from the back, which makes the band one clockwise loop with
        // point i opposite point count - 1 - i. The radius stays at least a pixel, so that the
        // inner points do not all meet in the centre.
        band[count - 1 - i] = centre + direction * std::max(radius - width, PixelSize());
    }
    BatchFor(nullptr);
    const std::uint32_t first = AddLoop(band, -PixelSize() / 2, color, 1), last = first + count - 1;
    for (std::uint32_t i = 0; i < std::uint32_t(steps); ++i) {
        // Each quad joins two neighbours on the outer edge to the two opposite them on the inner
        // edge.
        AddIndices({first + i, first + i + 1, last - i - 1, first + i, last - i - 1, last - i});
    }
    JoinLoops(first, AddLoop(band, PixelSize() / 2, color, 0), count);
}

void DrawList::Line(Vec2 from, Vec2 to, float width, Color color) {
    // The side is to the left of the direction of travel, so the four corners below run clockwise.
    const Vec2 side = Normalized(Vec2(to.y - from.y, from.x - to.x)) * (width / 2);
    FillOutline({from + side, to + side, to - side, from - side}, color, PixelSize());
}

void DrawList::ConvexPolygon(std::span<const Vec2> corners, const Shade& shade) {
    if (corners.size() < 3) return;
    Outline outline(corners.begin(), corners.end());
    const Vec2 a = outline[1] - outline[0], b = outline[2] - outline[1];
    // A negative cross product of the first two edges means counterclockwise, and AddLoop would
    // then take inside for outside. For a convex shape these two edges are enough to tell.
    if (a.x * b.y < a.y * b.x) std::ranges::reverse(outline);
    FillOutline(outline, shade, PixelSize());
}

void DrawList::Picture(const Sprite& sprite, Vec2 min, Vec2 max, Color tint) {
    if (!sprite || tint.a <= 0) return;
    BatchFor(sprite.texture);
    AddQuad(min, max, sprite.min, sprite.max, tint, 0);
}

void DrawList::Glyph(const Font& font, char32_t letter, float size, Vec2 pen, Color color) {
    const GlyphAtlas::Glyph& glyph = GlyphAtlas::Find(font, letter);
    // A letter with an empty box, such as a space, adds nothing.
    if (glyph.min == glyph.max || color.a <= 0) return;
    // Glyphs and plain shapes both use the null texture, so a label can share the batch of the box
    // beneath it.
    BatchFor(nullptr).hasGlyphs = true;
    // The last argument is the field's width in screen pixels: at size 20 and a pixel size of 0.5
    // it is kFieldWidth * 40.
    AddQuad(pen + glyph.min * size, pen + glyph.max * size, glyph.uvMin, glyph.uvMax, color,
            GlyphAtlas::kFieldWidth * size / PixelSize());
}

void DrawList::Text(const Font& font, std::string_view utf8, float size, Vec2 pen, Color color) {
    font.LayOut(utf8, size, [&](char32_t letter, float x) {
        Glyph(font, letter, size, pen + Vec2(x, 0), color);
    });
}

void DrawList::Triangles(const TexturePtr& texture, std::span<const Point> corners,
                         std::span<const std::uint32_t> order) {
    BatchFor(texture);
    // The given order counts from the first of these corners: with 100 points already in the list,
    // index 2 becomes 102. Unlike the shapes above, these triangles get no soft edge.
    const auto first = std::uint32_t(points.size());
    for (const Point& corner : corners) {
        points.push_back({ToScreen(corner.position), texture ? corner.uv : GlyphAtlas::kSolidUv,
                          corner.color, 1});
    }
    for (std::uint32_t index : order) AddIndices({first + index});
}

}  // namespace engine
