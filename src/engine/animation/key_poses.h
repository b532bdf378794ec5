// A clip as it is written: a few keys on channels that say where hips, hands and feet are.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/animation/clip.h"

namespace engine {

// The channels of the limbs come in pairs, left first. Both are written as for the right side.
enum class Channel {
    At,
    Hips,
    Spine,
    Chest,
    Head,
    FootL,
    FootR,
    ToeL,
    ToeR,
    HandL,
    HandR,
    ElbowL,
    ElbowR,
    PalmL,
    PalmR,
};

using ChannelValues = std::map<Channel, Vec3>;

class KeyPoses {
public:
    // Replaces what the channels had at that time.
    void Key(float time, const ChannelValues& values);
    // Left for right.
    KeyPoses Mirrored() const;
    // Repeats the keys, mirrored, that much later.
    void Alternate(float after);

    // Fills the clip's frames. Channels without keys take their value from `unkeyed`.
    void SampleInto(Clip& clip, const Skeleton& skeleton, const ChannelValues& unkeyed) const;

    bool airborne = false;  // the feet go with the hips

private:
    std::map<Channel, std::map<float, Vec3>> channels;
};

}  // namespace engine
