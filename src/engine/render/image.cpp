/*
 * Holds pixels as bytes and does its arithmetic on float colours, converting through Pixel::From
 * and ToColor on the way in and out. Files are decoded from and encoded to memory, and saving
 * builds on encoding.
 */
#include "engine/render/image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

// Must equal the size of Pixel in bytes, since Decode copies and EncodePng reads the pixels as raw
// memory.
constexpr int kChannels = 4;

// Adding 0.5 rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128. A byte that went through ToColor
// comes back unchanged.
std::uint8_t ToByte(float value) {
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

Pixel Pixel::From(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Image::Image(int width, int height, Color fill)
    : width(width), height(height), pixels(std::size_t(width) * height, Pixel::From(fill)) {}

std::optional<Image> Image::Decode(std::string_view bytes) {
    int width = 0, height = 0, channelsInFile = 0;
    stbi_uc* decoded =
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                              &width, &height, &channelsInFile, kChannels);
    if (!decoded) return std::nullopt;
    Image image(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded, image.pixels.size() * kChannels);
    stbi_image_free(decoded);
    return image;
}

std::string Image::EncodePng() const {
    std::string bytes;
    // The library takes a plain function pointer, so the lambda captures nothing and receives the
    // string as `target`. It may be called several times, each call adding a piece.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, width, height, kChannels, pixels.data(), 0);
    return bytes;
}

void Image::SavePng(const std::string& path) const {
    // Made absolute first, because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed before the test, so that a failure in the last buffered bytes is noticed too.
    file << EncodePng() << std::flush;
    if (!file) throw std::runtime_error("Cannot write " + path);
}

void Image::Blend(int x, int y, Color color) {
    if (color.a >= 1) return Set(x, y, color);
    if (color.a <= 0) return;
    const Color below = Get(x, y);
    // The part of the lower colour that still shows. Alpha 0.5 over alpha 0.5 leaves 0.25, for
    // 0.75 in all, so the colours mix as 2/3 to 1/3. The returns above keep `alpha` from being
    // zero.
    const float showing = below.a * (1 - color.a);
    const float alpha = color.a + showing;
    Set(x, y, Color((Vec3(color) * color.a + Vec3(below) * showing) / alpha, alpha));
}

Color Image::Sample(Vec2 at) const {
    // Pixel centres lie at halves. In an image 4 wide, 0.5 gives 0.5 * 4 - 0.5 = 1.5, midway
    // between pixels 1 and 2. The clamp repeats the border pixels beyond the outer centres.
    const Vec2 texel = glm::clamp(at * Size() - 0.5f, Vec2(0), Size() - 1.0f);
    const int left = int(texel.x), top = int(texel.y);
    const int right = std::min(left + 1, width - 1), bottom = std::min(top + 1, height - 1);
    const Vec2 part = texel - Vec2(left, top);
    return glm::mix(glm::mix(Get(left, top), Get(right, top), part.x),
                    glm::mix(Get(left, bottom), Get(right, bottom), part.x), part.y);
}

Image Image::FlippedVertically() const {
    Image flipped(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&At(0, y), width, &flipped.At(0, height - 1 - y));
    return flipped;
}

void Image::BleedEdges() {
    std::vector<bool> coloured(pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i) coloured[i] = pixels[i].a > 0;

    // Outwards from what is painted, so that each clear pixel takes the nearest colour.
    std::vector<int> front;
    for (int i = 0; i < int(pixels.size()); ++i) {
        if (coloured[i]) front.push_back(i);
    }
    // `front` grows while it is walked, which makes the search breadth first; it goes by index
    // because push_back may move the storage.
    for (std::size_t next = 0; next < front.size(); ++next) {
        const int from = front[next];
        const int x = from % width;
        // Sideways steps are checked against the row: with width 4, pixel 7 has no right
        // neighbour, though 8 exists in the next row. Steps up and down that leave the image fail
        // the range test below.
        for (int to :
             {x > 0 ? from - 1 : -1, x + 1 < width ? from + 1 : -1, from - width, from + width}) {
            if (to < 0 || to >= int(pixels.size()) || coloured[to]) continue;
            // Alpha stays 0, so the picture looks the same until it is filtered.
            pixels[to] = {pixels[from].r, pixels[from].g, pixels[from].b, 0};
            coloured[to] = true;
            front.push_back(to);
        }
    }
}

}  // namespace engine
