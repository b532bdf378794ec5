#include "engine/ui/video_player.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/video.h"
#include "engine/storage/storage.h"

namespace engine::ui {

VideoPlayer::VideoPlayer(const std::string& address) {
    const std::optional<std::string> file = Storage::ReadBytes(address, Location::Shipped);
    if (!file) {
        LogError("There is no film at {}", address);
        return;
    }
    try {
        decoder = std::make_unique<VideoDecoder>(*file);
    } catch (const std::exception& error) {
        LogError("The film {} cannot be read: {}", address, error.what());
    }
}

VideoPlayer::~VideoPlayer() = default;

double VideoPlayer::Seconds() const { return decoder ? decoder->Seconds() : 0; }

void VideoPlayer::OnUpdate() {
    if (playing) time += Time::Delta();
}

void VideoPlayer::Paint(const Brush& brush) const {
    if (!decoder) return;
    // Decoding waits for a look, so a game without a window pays nothing for its film.
    if (decoder->DecodeUpTo(time, frame)) texture->EditPixels() = frame;
    const Vec2 picture = texture->Size();
    if (picture.x <= 0 || picture.y <= 0) return;
    // The film keeps its shape and covers the box.
    const float scale = std::max(brush.size.x / picture.x, brush.size.y / picture.y);
    const Vec2 reach = picture * scale * 0.5f;
    brush.list.Picture({texture}, -reach, reach, color * brush.tint);
}

}  // namespace engine::ui
