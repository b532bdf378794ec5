/*
 * Creates textures whose pixels come late. Each factory stores either a finished image or a paint
 * function, which Pixels runs at the first request and then drops. Load also shares textures by
 * path for as long as somebody holds them.
 */
#include "engine/render/texture.h"

#include <map>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

constexpr int kDotSize = 32;

Image ReadImage(const std::string& address) {
    // Missing bytes become an empty string, so a failed read and a failed decode both end in the
    // warning and a 1 x 1 image.
    auto image = Image::Decode(Storage::ReadBytes(address, Location::Shipped).value_or(""));
    if (image) return *std::move(image);
    LogWarning("The picture {} cannot be read", address);
    return Image(1, 1);
}

}  // namespace

TexturePtr Texture::Load(const std::string& address, Sampling sampling) {
    static std::map<std::string, std::weak_ptr<Texture>> loaded;
    const std::optional<std::string> path = Storage::FindShipped(address);
    if (!path) return nullptr;
    // Weak pointers let a texture go with its last user. While it lives, later callers get it with
    // the first caller's sampling.
    TexturePtr texture = loaded[*path].lock();
    if (!texture) {
        texture = Deferred([address] { return ReadImage(address); }, sampling);
        texture->address = address;
        loaded[*path] = texture;
    }
    return texture;
}

TexturePtr Texture::FromImage(Image image, Sampling sampling) {
    TexturePtr texture = Deferred(nullptr, sampling);
    texture->image = std::move(image);
    return texture;
}

TexturePtr Texture::Deferred(std::function<Image()> paint, Sampling sampling) {
    auto texture = std::make_shared<Texture>();
    texture->paint = std::move(paint);
    texture->sampling = sampling;
    return texture;
}

TexturePtr Texture::RenderTarget(int width, int height) {
    TexturePtr texture = Deferred([=] { return Image(width, height); }, {.filter = Filter::Linear});
    // Lets Size answer without painting the image.
    texture->targetSize = Vec2(width, height);
    return texture;
}

TexturePtr Texture::SoftDot() {
    static const TexturePtr dot = Deferred(
        [] {
            Image image(kDotSize, kDotSize);
            for (int y = 0; y < kDotSize; ++y) {
                for (int x = 0; x < kDotSize; ++x) {
                    // Measures from pixel centres on a scale of -1 to 1: column 0 lies at -0.97,
                    // column 16 at 0.03.
                    const float out = Length((Vec2(x, y) + 0.5f) * (2.0f / kDotSize) - 1.0f);
                    image.Set(x, y, WithAlpha(kWhite, 1 - glm::smoothstep(0.25f, 0.97f, out)));
                }
            }
            return image;
        },
        {.filter = Filter::Linear});
    return dot;
}

const Image& Texture::Pixels() const {
    // Emptied before it is called, so it cannot run twice.
    if (paint) image = std::exchange(paint, nullptr)();
    return image;
}

Image& Texture::EditPixels() {
    // Painted first, or a later Pixels call would overwrite the edits.
    Pixels();
    uploaded = false;
    return image;
}

}  // namespace engine
