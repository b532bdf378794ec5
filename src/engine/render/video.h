// Short silent films, as Theora in an Ogg file. Their sides are multiples of 16 pixels.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/image.h"

namespace engine {

// The bytes of the file. `paint` gives each frame, by its time in seconds.
std::string EncodeVideo(int frameCount, int framesPerSecond,
                        const std::function<Image(float)>& paint);

class VideoDecoder {
public:
    // Throws if the bytes are no such film.
    explicit VideoDecoder(std::string_view file);
    ~VideoDecoder();

    double Seconds() const;
    // Moves on to the frame shown at this time, never back. False if `picture` already holds it.
    bool DecodeUpTo(double seconds, Image& picture);

private:
    struct Film;
    std::unique_ptr<Film> film;
};

}  // namespace engine
