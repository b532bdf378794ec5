/*
 * Turns a few keys per channel into a clip's evenly spaced frames of bone rotations. SampleInto
 * builds one Spline per keyed channel, evaluates them all at each frame's time over the unkeyed
 * values, and gives the result to a Poser, whose constructor does the whole job and leaves its
 * answer in pose. Key, Mirrored and Alternate only edit the key tables, so they count only if
 * called before sampling. Poser reads channels with at(), which throws if one is neither keyed nor
 * given as unkeyed; only the palms may be absent.
 */
#include "engine/animation/key_poses.h"

#include <optional>
#include <stdexcept>

#include "engine/animation/inverse_kinematics.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr int kMostFrames = 120;  // long clips are slow ones

// Passes smoothly through its keys and never overshoots one, so a planted foot stays planted.
class Spline {
public:
    Spline(const std::map<float, Vec3>& keyed, const Clip& clip) {
        // A looping clip needs two extra laps on each side. With length 1 and a single key at
        // 0.25, time 0 lies between the copies at -0.75 and 0.25, and SlopeAt(-0.75) in turn needs
        // the one at -1.75.
        const int extraLaps = clip.loops ? 2 : 0;
        for (int lap = -extraLaps; lap <= extraLaps; ++lap) {
            for (const auto& [time, value] : keyed)
                keys.push_back({time + lap * clip.length, value});
        }
    }

    Vec3 At(float time) const {
        // Holding the end values also keeps the search below in range: past these two lines there
        // is a key on either side of time.
        if (time <= keys.front().time) return keys.front().value;
        if (time >= keys.back().time) return keys.back().value;
        // The first key strictly later than time, so span is above zero and t runs from 0 up to,
        // but not including, 1.
        const size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
        const Key &from = keys[next - 1], &to = keys[next];
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        // A cubic Hermite curve. The slope terms vanish at t = 0 and t = 1, so each key is met
        // exactly; slopes are per second, hence the factor span.
        return Lerp(from.value, to.value, t * t * (3 - 2 * t)) +
               span * t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    }

private:
    struct Key {
        float time;
        Vec3 value;
    };

    // The harmonic mean of the slopes on both sides, per axis: 1 and 3 give 1.5. Where they differ
    // in sign or one is flat the result is 0, which is what prevents overshoot.
    Vec3 SlopeAt(size_t i) const {
        if (i == 0 || i + 1 == keys.size()) return kZero;
        const Vec3 in = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        const Vec3 out = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        Vec3 slope = kZero;
        for (int axis = 0; axis < 3; ++axis) {
            const float product = in[axis] * out[axis];
            if (product > 0) slope[axis] = 2 * product / (in[axis] + out[axis]);
        }
        return slope;
    }

    std::vector<Key> keys;
};

struct Side {
    const char* hand;
    const char* foot;
    float outward;
    Channel footAt, toe, handAt, elbow, palm;

    // Mirroring across x negates the x of a position, but the y and z of a turn. For the left side
    // (0.1, 0, 0.2) becomes (-0.1, 0, 0.2).
    Vec3 Point(Vec3 written) const { return {written.x * outward, written.y, written.z}; }
    Quat Turn(Vec3 written) const {
        return Euler(written.x, written.y * outward, written.z * outward);
    }
};

using enum Channel;
constexpr Side kSides[] = {{"LeftHand", "LeftFoot", -1, FootL, ToeL, HandL, ElbowL, PalmL},
                           {"RightHand", "RightFoot", 1, FootR, ToeR, HandR, ElbowR, PalmR}};

// Turns the channels' values at one moment into the rotations of bones.
class Poser {
public:
    Poser(const Skeleton& skeleton, const ChannelValues& values, bool airborne)
        : skeleton(skeleton), values(values) {
        // PlaceLeg reads the hips' position and rotation, so both must be set before the loop over
        // the sides.
        pose.hips = values.at(At);
        pose.rotations[0] = Euler(values.at(Hips));
        pose.rotations[Bone("Spine")] = Euler(values.at(Spine));
        pose.rotations[Bone("Spine1")] = Euler(values.at(Chest));
        pose.rotations[Bone("Head")] = Euler(values.at(Head));
        for (const Side& side : kSides) {
            PlaceLeg(side, airborne);
            PlaceArm(side);
        }
    }

    Pose pose;

private:
    int Bone(const char* name) const {
        const int index = skeleton.IndexOf(name);
        if (index < 0) throw std::runtime_error(std::string("the skeleton lacks ") + name);
        return index;
    }
    int Parent(int bone) const { return skeleton.bones[bone].parent; }

    void PlaceLeg(const Side& side, bool airborne) {
        const int foot = Bone(side.foot);
        Vec3 ankle = side.Point(values.at(side.footAt));
        Quat sole = side.Turn(values.at(side.toe));
        // On the ground, feet are written in the space that the hips move in, so they stay put
        // while the hips move. With unturned hips at height 0.9, an ankle at 0.1 becomes -0.8
        // here. In the air they are already relative to the hips.
        if (!airborne) {
            const Quat intoHips = Inverse(pose.rotations[0]);
            ankle = intoHips * (ankle - pose.hips);
            sole = intoHips * sole;
        }
        // The knee turns out with the foot.
        const Vec3 toAnkle = ankle - skeleton.bones[Parent(Parent(foot))].offset;
        // The sum points halfway between the hips' right and the foot's, so a foot turned out by
        // 30 degrees takes the knee about 15 with it.
        PlaceLimb(foot, toAnkle, Cross(toAnkle, kRight + sole * kRight), 1, sole);
    }

    void PlaceArm(const Side& side) {
        std::optional<Quat> palm;
        if (values.contains(side.palm)) palm = side.Turn(values.at(side.palm));
        PlaceLimb(Bone(side.hand), side.Point(values.at(side.handAt)),
                  side.Point(values.at(side.elbow)), -1, palm);
    }

    // Everything is in the axes of the bone that the limb hangs from. At rest a knee points
    // forward (1) and an elbow back (-1).
    void PlaceLimb(int end, Vec3 toGoal, Vec3 pole, float jointFacing,
                   std::optional<Quat> endRotation) {
        const int lower = Parent(end);
        // A bone's offset starts at its parent's joint, so the upper bone's length is found in the
        // lower bone, and the lower one's in the end.
        const LimbBend bend = BendLimb(Length(skeleton.bones[lower].offset),
                                       Length(skeleton.bones[end].offset), toGoal, pole);
        const Vec3 hinge = Normalized(Cross(bend.joint, bend.end)) * jointFacing;
        const auto hanging = [&](Vec3 along) { return LookRotation(Cross(along, hinge), -along); };
        const Quat upperRotation = hanging(bend.joint);
        const Quat lowerRotation = hanging(bend.end - bend.joint);

        // Stored rotations are relative to the parent bone, so each one below first undoes the
        // rotation of the bone above it.
        pose.rotations[Parent(lower)] = upperRotation;
        pose.rotations[lower] = Inverse(upperRotation) * lowerRotation;
        // Without an end rotation the first two factors cancel, and the hand keeps its rest pose
        // on the forearm.
        pose.rotations[end] =
            Inverse(lowerRotation) * endRotation.value_or(lowerRotation) * skeleton.bones[end].rest;
    }

    const Skeleton& skeleton;
    const ChannelValues& values;
};

}  // namespace

void KeyPoses::Key(float time, const ChannelValues& values) {
    for (const auto& [channel, value] : values) channels[channel][time] = value;
}

KeyPoses KeyPoses::Mirrored() const {
    KeyPoses mirrored;
    mirrored.airborne = airborne;
    for (const auto& [channel, keys] : channels) {
        // Counted from FootL, left channels are even and right ones odd, so flipping the lowest
        // bit swaps sides: HandL is 4, HandR 5. Their values need no flip, as both sides are
        // written alike. Channels before FootL come out negative.
        const int limbChannel = static_cast<int>(channel) - static_cast<int>(FootL);
        if (limbChannel >= 0) {
            mirrored.channels[Channel(static_cast<int>(FootL) + (limbChannel ^ 1))] = keys;
            continue;
        }
        const Vec3 flip = channel == At ? Vec3(-1, 1, 1) : Vec3(1, -1, -1);
        for (const auto& [time, value] : keys) mirrored.channels[channel][time] = value * flip;
    }
    return mirrored;
}

void KeyPoses::Alternate(float after) {
    // Taken before any key is added, so the new keys are not repeated in turn. With after = 0.5, a
    // key at 0.1 gains a mirrored one at 0.6, replacing any already there.
    const KeyPoses secondHalf = Mirrored();
    for (const auto& [channel, keys] : secondHalf.channels) {
        for (const auto& [time, value] : keys) channels[channel][time + after] = value;
    }
}

void KeyPoses::SampleInto(Clip& clip, const Skeleton& skeleton,
                          const ChannelValues& unkeyed) const {
    std::vector<std::pair<Channel, Spline>> splines;
    for (const auto& [channel, keys] : channels) splines.emplace_back(channel, Spline(keys, clip));

    // One second gives 60 steps and so 61 frames; three seconds are held to 120 steps. The lower
    // bound keeps the division by steps valid for a clip of no length.
    const int steps = std::clamp(RoundToInt(clip.length * kFramesPerSecond), 1, kMostFrames);
    ChannelValues values = unkeyed;
    clip.frames.clear();
    clip.frames.reserve(steps + 1);
    for (int step = 0; step <= steps; ++step) {
        const float time = clip.length * step / steps;
        for (const auto& [channel, spline] : splines) values[channel] = spline.At(time);
        clip.frames.push_back(Poser(skeleton, values, airborne).pose);
    }
}

}  // namespace engine
