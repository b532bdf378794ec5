// Shows a shipped film in its element, and holds the last frame. Frames are decoded only when they
// are drawn.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {
class VideoDecoder;
}

namespace engine::ui {

class VideoPlayer : public Graphic {
public:
    // A film that cannot be read is logged, and has no length.
    explicit VideoPlayer(const std::string& address);
    ~VideoPlayer() override;

    double Seconds() const;
    void Play() { playing = true; }

    void Paint(const Brush& brush) const override;

private:
    void OnUpdate() override;

    std::unique_ptr<VideoDecoder> decoder;
    mutable engine::Image frame;  // the one decoded last
    TexturePtr texture = Texture::FromImage({}, {.filter = Filter::Linear});
    double time = 0;
    bool playing = false;
};

}  // namespace engine::ui
