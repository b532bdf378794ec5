// Skeletons, their poses, and the clips that move them.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/core/curve.h"

namespace engine {

constexpr int kMaxPoseBones = 17;

// The bones that clips move. The first is the hips, and a parent comes before its children.
struct Skeleton {
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 offset{0};  // from the parent, at rest
        Quat rest{1, 0, 0, 0};
    };

    // -1 when there is none of that name.
    int IndexOf(std::string_view name) const;

    std::vector<Bone> bones;
};

// Where the hips are, and every bone's rotation within its parent.
struct Pose {
    Vec3 hips{0};
    std::array<Quat, kMaxPoseBones> rotations;
};

// A weighted average of poses.
class PoseMixer {
public:
    void Add(const Pose& pose, float weight);
    // The weights must have added up to 1.
    void Finish(Pose& result) const;

private:
    Vec3 hips{0};
    std::array<Vec4, kMaxPoseBones> rotations{};
};

// One action, sampled densely enough that playing it only mixes two neighbouring frames.
struct Clip {
    struct Cue {
        float time;
        AnimatorId event;
        int argument;
    };
    struct Track {
        AnimatorId parameter;
        Curve values;
    };

    // `phase` runs from 0 to 1 over the clip.
    void Sample(float phase, float weight, PoseMixer& mixer) const;

    std::string name;
    float length = 1;  // seconds
    bool loops = false;
    std::vector<Pose> frames;  // evenly spaced, both ends included
    std::vector<Cue> cues;     // in time order
    std::vector<Track> curves;
    KeyedValue<Vec3> travel;  // the root's way from where it began, in its own frame
};

// A skeleton and the clips made for it.
struct ClipLibrary {
    // Reads the key-pose format that content/animation/skeleton.txt describes. The texts are taken
    // in order, as one. Throws std::runtime_error, quoting the line, when it can't.
    explicit ClipLibrary(std::span<const std::string> texts);

    // Throws std::out_of_range for an unknown name.
    const Clip& Get(std::string_view name) const;

    Skeleton skeleton;
    std::vector<Clip> clips;
};

}  // namespace engine
