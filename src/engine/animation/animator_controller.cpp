/*
 * Builds the table of states, parameters and layers through calls that change it in place. The
 * operations of a state return that same state, so they chain. Clips are looked up by name at once
 * and kept as pointers into the library, so the library must outlive the controller and its list
 * of clips must not change meanwhile. Names given as text are compared by their hashes afterwards.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/clip.h"

namespace engine {

AnimatorState& AnimatorState::Plays(std::string_view clip) { return Blends({clip}, nullptr); }

AnimatorState& AnimatorState::Blends(std::initializer_list<std::string_view> names,
                                     Weigher weighClips) {
    if (!library) throw std::logic_error("a controller without a library can't play clips");
    if (names.size() > kMaxBlendedClips) throw std::length_error("too many clips in a blend");
    for (std::string_view name : names) clips.push_back(&library->Get(name));
    weigher = weighClips;

    // The first clip sets length and looping here, so Lasts or Loops take effect only when called
    // after the clips are given.
    const Clip& first = *clips.front();
    length = first.length;
    loops = first.loops;
    // Cues are appended, not sorted: one added by hand at 0.2 s after a clip's cue at 0.5 s stays
    // behind it in the list.
    for (const Clip::Cue& cue : first.cues) Cue(cue.time, cue.event, cue.argument);
    return *this;
}

AnimatorState& AnimatorState::Latched() {
    latched = true;
    return *this;
}

AnimatorState& AnimatorState::Lasts(float seconds) {
    length = seconds;
    return *this;
}

AnimatorState& AnimatorState::Loops() {
    loops = true;
    return *this;
}

AnimatorState& AnimatorState::Animate(Mover move) {
    mover = std::move(move);
    return *this;
}

AnimatorState& AnimatorState::Cue(float seconds, AnimatorId event, int argument) {
    events.push_back({seconds, event, argument});
    return *this;
}

AnimatorState& AnimatorState::Tagged(AnimatorId name) {
    tag = name;
    return *this;
}

// There is one such target, so a second call replaces the first, while each To adds another
// transition.
AnimatorState& AnimatorState::Then(AnimatorId target, float holdSeconds) {
    next = target;
    hold = holdSeconds;
    return *this;
}

AnimatorController::AnimatorController(std::string name, const ClipLibrary* library)
    : name(std::move(name)), library(library) {}

void AnimatorController::Floats(std::initializer_list<std::string_view> names) {
    Declare(names, ParameterType::Float);
}

void AnimatorController::CurveFloats(std::initializer_list<std::string_view> names) {
    Declare(names, ParameterType::CurveFloat);
}

void AnimatorController::Ints(std::initializer_list<std::string_view> names) {
    Declare(names, ParameterType::Int);
}

void AnimatorController::Bools(std::initializer_list<std::string_view> names) {
    Declare(names, ParameterType::Bool);
}

void AnimatorController::Triggers(std::initializer_list<std::string_view> names) {
    Declare(names, ParameterType::Trigger);
}

void AnimatorController::Declare(std::initializer_list<std::string_view> names,
                                 ParameterType type) {
    for (std::string_view parameter : names) {
        const int index = static_cast<int>(parameters.size());
        // The 32nd parameter still fits and the 33rd throws. With at most 32 of 128 buckets taken,
        // the probing in BucketOf is sure to meet an empty one and end.
        if (index == kMaxParameters) throw std::length_error(name + " has too many parameters");
        parameters.push_back({std::string(parameter), parameter, type});
        buckets[BucketOf(parameter)] = {parameter, index};
        if (type == ParameterType::Trigger) triggers.push_back(index);
        if (type == ParameterType::CurveFloat) curveFloats.push_back(index);
    }
}

AnimatorState& AnimatorController::State(std::string_view stateName) {
    // Naming a known state again returns it for further description. The states are in a deque
    // because adding to its end leaves references handed out earlier valid, which a vector would
    // not.
    if (const int known = IndexOfState(stateName); known >= 0) return states[known];
    AnimatorState& state = states.emplace_back();
    state.id = stateName;
    state.library = library;
    return state;
}

void AnimatorController::Layer(std::string_view layerName, std::string_view clip,
                               std::initializer_list<std::string_view> bones) {
    if (layers.size() == kMaxLayers) throw std::length_error(name + " has too many layers");
    Overlay layer{layerName, &library->Get(clip), {}};
    const auto& all = library->skeleton.bones;
    // One pass finds whole branches because a parent comes before its children: if bone 3 is
    // named, bone 4 with parent 3 joins, and then bone 5 with parent 4.
    for (int i = 0; i < std::ssize(all); ++i) {
        if (std::ranges::count(bones, all[i].name) ||
            std::ranges::count(layer.bones, all[i].parent)) {
            layer.bones.push_back(i);
        }
    }
    layers.push_back(std::move(layer));
}

int AnimatorController::IndexOfState(AnimatorId id) const {
    const auto found = std::ranges::find(states, id, &AnimatorState::id);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

}  // namespace engine
