// A frame's flat drawing, gathered into as few batches as its order allows.
// Units are screen pixels from the top left corner, y down.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"

namespace engine {

// A colour, or a blend of two across a shape's bounds.
struct Shade {
    Shade(Color color) : from(color), to(color) {}
    static Shade Vertical(Color top, Color bottom) { return {top, bottom, Vec2(0, 1)}; }

    Color from, to;
    Vec2 axis{0, 1};

private:
    Shade(Color from, Color to, Vec2 axis) : from(from), to(to), axis(axis) {}
};

class DrawList {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;  // from the texture's top left corner
        Pixel color;
        float sharpness = 0;  // the pixels over which a glyph's distance field runs
    };
    struct Batch {
        TexturePtr texture;  // none: shapes and glyphs
        bool hasGlyphs = false;
        Vec2 clipMin, clipMax;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    void Reset(Vec2 screenSize);
    Vec2 ScreenSize() const { return screenSize; }

    // From now on a point p is drawn at origin + p.x * xAxis + p.y * yAxis.
    void SetTransform(Vec2 origin = Vec2(0), Vec2 xAxis = Vec2(1, 0), Vec2 yAxis = Vec2(0, 1));
    // Clips to the screen-aligned box around this one, within the clip already in force.
    void PushClip(Vec2 min, Vec2 max);
    void PopClip();

    void Box(Vec2 min, Vec2 max, const Shade& shade, float cornerRadius = 0);
    // A border of `width` inside the box.
    void Frame(Vec2 min, Vec2 max, float width, const Shade& shade, float cornerRadius = 0);
    // A box whose edge fades over `blur`: a drop shadow or a glow.
    void Glow(Vec2 min, Vec2 max, float blur, Color color, float cornerRadius = 0);
    void Circle(Vec2 centre, float radius, const Shade& shade);
    // Part of a ring, `width` inwards from `radius`; degrees clockwise from the top.
    void Arc(Vec2 centre, float radius, float width, float from, float to, Color color);
    void Line(Vec2 from, Vec2 to, float width, Color color);
    void ConvexPolygon(std::span<const Vec2> corners, const Shade& shade);
    void Picture(const Sprite& sprite, Vec2 min, Vec2 max, Color tint = Color(1, 1, 1, 1));

    // `pen` is on the base line, at the left. Text is sharp at any size and under any transform.
    void Glyph(const Font& font, char32_t letter, float size, Vec2 pen, Color color);
    void Text(const Font& font, std::string_view utf8, float size, Vec2 pen, Color color);

    // Ready-made triangles; `texture` may be null.
    void Triangles(const TexturePtr& texture, std::span<const Point> corners,
                   std::span<const std::uint32_t> order);

    // The same for two lists that draw the same, whatever pictures they show.
    std::size_t Digest() const;

    const std::vector<Point>& Points() const { return points; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    struct Clip {
        Vec2 min, max;
    };
    using Outline = std::vector<Vec2>;

    Vec2 ToScreen(Vec2 point) const { return origin + point.x * xAxis + point.y * yAxis; }
    float PixelSize() const;
    Batch& BatchFor(const TexturePtr& texture);
    void AddIndices(std::initializer_list<std::uint32_t> corners);
    void AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color, float sharpness);
    std::uint32_t AddLoop(const Outline& outline, float outwards, const Shade& shade, float alpha);
    void JoinLoops(std::uint32_t first, std::uint32_t second, std::uint32_t count);
    void FillOutline(const Outline& outline, const Shade& shade, float fade);

    Vec2 screenSize{0};
    Vec2 origin{0}, xAxis{1, 0}, yAxis{0, 1};
    std::vector<Clip> clips;
    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
