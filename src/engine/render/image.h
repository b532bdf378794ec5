// A picture in memory: 8-bit RGBA with straight alpha, row 0 at the top.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color);
    Color ToColor() const { return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f); }
    bool operator==(const Pixel&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color(0, 0, 0, 0));

    // Nothing if the bytes are not a picture.
    static std::optional<Image> Decode(std::string_view bytes);
    std::string EncodePng() const;
    // Creates missing folders; throws if the file cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return Vec2(width, height); }
    bool Empty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    Color Get(int x, int y) const { return At(x, y).ToColor(); }
    void Set(int x, int y, Color color) { At(x, y) = Pixel::From(color); }
    // Lays `color` over what is there.
    void Blend(int x, int y, Color color);
    // Bilinear; (0, 0) is the top left corner and (1, 1) the bottom right.
    Color Sample(Vec2 at) const;

    std::vector<Pixel>& Pixels() { return pixels; }
    const std::vector<Pixel>& Pixels() const { return pixels; }

    Image FlippedVertically() const;
    // Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedEdges();

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace engine
