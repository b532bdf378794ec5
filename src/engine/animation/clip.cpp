/*
 * Mixes poses by weight and finds bones and clips by name. Sampling a clip adds two neighbouring
 * frames to a mixer, which gathers sums over any number of clips until it is finished into a pose.
 */
#include "engine/animation/clip.h"

#include <stdexcept>

namespace engine {

int Skeleton::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

void PoseMixer::Add(const Pose& pose, float weight) {
    hips += pose.hips * weight;
    for (int i = 0; i < kMaxPoseBones; ++i) {
        const Quat& rotation = pose.rotations[i];
        const Vec4 added(rotation.x, rotation.y, rotation.z, rotation.w);
        // A rotation and its negative are the same one: take the nearer.
        rotations[i] += added * std::copysign(weight, glm::dot(rotations[i], added));
    }
}

// Normalizing makes the rotations independent of the total weight, but the hips are not divided by
// it: a total of 0.9 would draw them a tenth of the way to the origin.
void PoseMixer::Finish(Pose& result) const {
    result.hips = hips;
    for (int i = 0; i < kMaxPoseBones; ++i) {
        const Vec4 unit = glm::normalize(rotations[i]);
        result.rotations[i] = Quat(unit.w, unit.x, unit.y, unit.z);
    }
}

void Clip::Sample(float phase, float weight, PoseMixer& mixer) const {
    const float at = Clamp01(phase) * (frames.size() - 1);
    // Needs at least two frames. With 5 frames, phase 0.6 gives 2.4: frame 2 weighs 0.6 and frame
    // 3 0.4. Phase 1 gives 4, held to 3 so that the next frame exists.
    const size_t before = std::min(static_cast<size_t>(at), frames.size() - 2);
    mixer.Add(frames[before], weight * (before + 1 - at));
    mixer.Add(frames[before + 1], weight * (at - before));
}

const Clip& ClipLibrary::Get(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) throw std::out_of_range("there is no clip " + std::string(name));
    return *found;
}

}  // namespace engine
