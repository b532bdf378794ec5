// A picture that materials and the interface can show. Its pixels are read or painted only when
// somebody looks at them, so a game without a window pays nothing for it.
// On a mesh, v = 0 is the bottom of the picture.
#pragma once

#include <functional>
#include <string>

#include "engine/render/fwd.h"
#include "engine/render/image.h"

namespace engine {

enum class Wrap { Clamp, Repeat };
enum class Filter {
    Nearest,
    Linear,
    Mipmapped,  // bilinear within the nearest mipmap: half the cost of Trilinear
    Trilinear
};

struct Sampling {
    Wrap wrap = Wrap::Clamp;
    Filter filter = Filter::Trilinear;
};

struct GpuTexture;

class Texture {
public:
    // Shared with everybody who loads the same address; null if there is no such asset.
    static TexturePtr Load(const std::string& address, Sampling sampling = {});
    static TexturePtr FromImage(Image image, Sampling sampling = {});
    // `paint` runs once, when the pixels are first needed.
    static TexturePtr Deferred(std::function<Image()> paint, Sampling sampling = {});
    // For a camera or a canvas to draw into; its Pixels() stay clear.
    static TexturePtr RenderTarget(int width, int height);

    // A white disc that fades towards its rim, for particles and glows.
    static TexturePtr SoftDot();

    const Image& Pixels() const;
    // Changes show from the next drawn frame.
    Image& EditPixels();
    Vec2 Size() const { return targetSize.x > 0 ? targetSize : Pixels().Size(); }
    const std::string& Address() const { return address; }

private:
    friend struct GpuTexture;

    std::string address;
    Sampling sampling;
    Vec2 targetSize;
    mutable bool uploaded = false;
    mutable std::function<Image()> paint;
    mutable Image image;
    mutable std::shared_ptr<GpuTexture> gpu;
};

// A picture, or a part of one, as the interface and sprite renderers show it. May be empty.
struct Sprite {
    TexturePtr texture;
    Vec2 min{0, 0};  // top left corner, as a fraction of the texture
    Vec2 max{1, 1};

    // Empty if there is no such asset.
    static Sprite Load(const std::string& address) { return {Texture::Load(address)}; }

    Vec2 Size() const { return texture ? texture->Size() * (max - min) : Vec2(0); }
    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace engine
