// The table that an Animator follows: parameters, states, and the transitions between them.
//
//     AnimatorController wipe("Wipe");
//     wipe.Triggers({"Close"});
//     wipe.State("Opened");  // the first state is the default
//     wipe.State("Closing").Lasts(1).Animate(SlideIn).With<Closing>().Then("Closed");
//     wipe.State("Closed");
//     wipe.FromAny("Closing", Triggered("Close"));
//
// A controller is shared by its animators and must outlive them: keep it in a static.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_id.h"

namespace engine {

class Animator;
class SceneObject;
struct AnimatorStateInfo;
struct Clip;
struct ClipLibrary;

// Code attached to a state. Each animator has its own copy, and every enter gets its exit.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
    // Returns true when it has dealt with Animator::deltaPosition(), in place of root motion.
    virtual bool OnStateMove(Animator&, const AnimatorStateInfo&) { return false; }
};

enum class ParameterType { Float, CurveFloat, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorId id;
    ParameterType type;
};

// What a transition waits for.
struct AnimatorCondition {
    enum class Test { Triggered, Equals, Beyond, Within };
    Test test;
    AnimatorId parameter;
    float value = 0;
};

// The transition uses the trigger up.
inline AnimatorCondition Triggered(AnimatorId trigger) {
    return {AnimatorCondition::Test::Triggered, trigger};
}
inline AnimatorCondition Equals(AnimatorId parameter, int value) {
    return {AnimatorCondition::Test::Equals, parameter, static_cast<float>(value)};
}
// The parameter's magnitude is over the limit.
inline AnimatorCondition Beyond(AnimatorId parameter, float limit) {
    return {AnimatorCondition::Test::Beyond, parameter, limit};
}
// The parameter's magnitude is under the limit.
inline AnimatorCondition Within(AnimatorId parameter, float limit) {
    return {AnimatorCondition::Test::Within, parameter, limit};
}

struct AnimatorTransition {
    AnimatorId target;
    std::vector<AnimatorCondition> conditions;  // all must hold
};

// One state of a controller. Its operations describe it, and chain.
class AnimatorState {
public:
    static constexpr int kMaxBlendedClips = 12;
    // Writes one weight for each clip of a blend. They start at 0 and need not add up to 1.
    using Weigher = void (*)(const Animator&, std::span<float> weights);
    using Mover = std::function<void(SceneObject&, float phase)>;

    // Length, looping, events, curves and root motion come from the clip.
    AnimatorState& Plays(std::string_view clip);
    // The clips run in step. Events and curves are those of the first.
    AnimatorState& Blends(std::initializer_list<std::string_view> names, Weigher weighClips);
    // The blend keeps the weights that it had on entry.
    AnimatorState& Latched();

    // For a state without clips: its length in seconds (otherwise 1), and whether it repeats.
    AnimatorState& Lasts(float seconds);
    AnimatorState& Loops();
    // Called in every pass with the animator's object and a phase from 0 to 1, to move it by hand.
    AnimatorState& Animate(Mover move);
    // Sends an event to the animator's listeners, so many seconds into the state.
    AnimatorState& Cue(float seconds, AnimatorId event, int argument = 0);

    AnimatorState& Tagged(AnimatorId name);
    template <class Behaviour, class... Arguments>
    AnimatorState& With(Arguments... arguments) {
        behaviours.push_back([=] { return std::make_unique<Behaviour>(arguments...); });
        return *this;
    }

    // Leaves for `target` once all the conditions hold.
    template <class... Conditions>
    AnimatorState& To(AnimatorId target, Conditions... conditions) {
        transitions.push_back({target, {conditions...}});
        return *this;
    }
    // Leaves for `target` at its end, or after holding its last pose that long. Without this a
    // state that doesn't loop holds its last pose for good.
    AnimatorState& Then(AnimatorId target, float holdSeconds = 0);

private:
    friend class Animator;
    friend class AnimatorController;

    struct TimedEvent {
        float seconds;
        AnimatorId event;
        int argument;
    };

    AnimatorId id;
    AnimatorId tag;
    const ClipLibrary* library = nullptr;
    std::vector<const Clip*> clips;
    Weigher weigher = nullptr;
    bool latched = false;
    bool loops = false;
    float length = 1;
    float fade = 0.1f;
    Mover mover;
    std::vector<TimedEvent> events;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
    std::vector<AnimatorTransition> transitions;
    AnimatorId next;
    float hold = 0;
};

class AnimatorController {
public:
    static constexpr int kMaxParameters = 32;
    static constexpr int kMaxLayers = 2;

    // `library` is needed only by states that play clips.
    explicit AnimatorController(std::string name, const ClipLibrary* library = nullptr);

    void Floats(std::initializer_list<std::string_view> names);
    // Floats that take the value of the playing clip's curve of that name, and 0 without one.
    void CurveFloats(std::initializer_list<std::string_view> names);
    void Ints(std::initializer_list<std::string_view> names);
    void Bools(std::initializer_list<std::string_view> names);
    void Triggers(std::initializer_list<std::string_view> names);
    // A trigger that one pass has no use for is forgotten, instead of firing in some later state.
    void DropUnusedTriggers() { dropsUnusedTriggers = true; }

    AnimatorState& State(std::string_view stateName);
    // A transition from every state but its target. These are tried first, in order.
    template <class... Conditions>
    void FromAny(AnimatorId target, Conditions... conditions) {
        fromAny.push_back({target, {conditions...}});
    }

    // Loops a clip over the named bones and all below them. Its weight starts at 0.
    void Layer(std::string_view layerName, std::string_view clip,
               std::initializer_list<std::string_view> bones);

    const std::string& Name() const { return name; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters; }

private:
    friend class Animator;

    struct Overlay {
        AnimatorId id;
        const Clip* clip;
        std::vector<int> bones;
    };

    // Parameters are looked up many times a frame, so they have a small hash table.
    struct Bucket {
        AnimatorId id;
        int index = -1;
    };
    static constexpr unsigned kBuckets = 4 * kMaxParameters;

    unsigned BucketOf(AnimatorId id) const {
        unsigned at = static_cast<unsigned>(id.hash) % kBuckets;
        while (buckets[at].index >= 0 && buckets[at].id != id) at = (at + 1) % kBuckets;
        return at;
    }
    void Declare(std::initializer_list<std::string_view> names, ParameterType type);
    // These two give -1 for an unknown name.
    int IndexOfParameter(AnimatorId id) const { return buckets[BucketOf(id)].index; }
    int IndexOfState(AnimatorId id) const;

    std::string name;
    const ClipLibrary* library;
    std::vector<AnimatorParameter> parameters;
    std::array<Bucket, kBuckets> buckets;
    std::vector<int> triggers;
    std::vector<int> curveFloats;
    std::deque<AnimatorState> states;
    std::vector<AnimatorTransition> fromAny;
    std::vector<Overlay> layers;
    bool dropsUnusedTriggers = false;
};

}  // namespace engine
