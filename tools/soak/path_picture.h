// A top view of where both sides and the ball went in the first half, to see whether the sides
// hold their shape or swarm.
#pragma once

#include <string>

#include "engine/render/image.h"
#include "foundations/fwd.h"

namespace soak {

class PathPicture {
public:
    PathPicture();

    // Once a frame; it draws only in the first half's open play.
    void Record(const game::InGameState_Script& match);
    void Save(const std::string& path) const;

private:
    void Dot(engine::Vec3 place, engine::Color color);
    void DrawPitch();

    engine::Image picture;
    int frame = 0;
};

}  // namespace soak
