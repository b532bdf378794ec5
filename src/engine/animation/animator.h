// Plays an AnimatorController on an object: states, events, root motion, the pose of its bones.
//
// The animation pass runs between the updates and the late updates, drawn or not. For each
// animator it takes a pending Play or one transition, advances time, sends events, sets curves,
// calls the state's behaviours, moves the root, poses the bones and applies inverse kinematics.
// Names that the controller doesn't have are ignored, and read as zero.
#pragma once

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct AnimatorStateInfo {
    bool IsName(AnimatorId name) const { return hash == name.hash; }
    bool IsTag(AnimatorId name) const { return tag == name; }

    int hash = 0;  // of its name; Play takes it
    AnimatorId tag;
    float length = 0;          // seconds
    float normalizedTime = 0;  // elapsed / length; keeps growing past 1
};

// What an animator was doing at one moment. Plain data, cheap to copy.
struct AnimatorCapture {
    int state = 0;
    float normalizedTime = 0;
    bool rootMotion = false;
    const AnimatorController* controller = nullptr;
    std::array<float, AnimatorController::kMaxParameters> parameters{};
    std::array<float, AnimatorState::kMaxBlendedClips> weights{};
};

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(const AnimatorController& controller) { SetController(controller); }

    const AnimatorController* controller() const { return table; }
    // Like Rebind, with another controller. Does nothing when it is the present one.
    void SetController(const AnimatorController& controller);
    // Leaves the present state, zeroes parameters and layer weights and starts from the default.
    void Rebind();

    float GetFloat(AnimatorId parameter) const;
    int GetInteger(AnimatorId parameter) const { return static_cast<int>(GetFloat(parameter)); }
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(AnimatorId parameter, float value);
    // One step of an approach to `target` with a time constant of `dampTime` seconds.
    void SetFloat(AnimatorId parameter, float target, float dampTime, float deltaTime);
    void SetInteger(AnimatorId parameter, int value) { SetFloat(parameter, float(value)); }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(AnimatorId parameter) { SetFloat(parameter, 1); }
    void ResetTrigger(AnimatorId parameter) { SetFloat(parameter, 0); }

    // Goes to the state in the next pass. The present state isn't restarted, unless a time is
    // given.
    void Play(AnimatorId name);
    void Play(AnimatorId name, float normalizedTime);
    // Play, with a fade of the caller's length.
    void CrossFade(AnimatorId name, float seconds);
    AnimatorStateInfo currentState() const;
    bool IsInState(AnimatorId name) const { return currentState().IsName(name); }
    bool HasTag(AnimatorId tag) const { return currentState().IsTag(tag); }

    bool HasLayer(AnimatorId layer) const;
    float GetLayerWeight(AnimatorId layer) const;
    void SetLayerWeight(AnimatorId layer, float weight);

    // Calls a method, which takes an int or nothing, whenever a clip sends that event. The listener
    // need not be enabled, and is forgotten when it is destroyed.
    template <class Listener, class Method>
    void Listen(AnimatorId event, Listener& listener, Method method) {
        listeners.push_back({event, &listener, [&listener, method](int argument) {
                                 if constexpr (std::is_invocable_v<Method, Listener&, int>) {
                                     std::invoke(method, listener, argument);
                                 } else {
                                     std::invoke(method, listener);
                                 }
                             }});
    }
    // Calls a method in every pass in which the listener is enabled, once the bones are posed.
    // That is the place to set the goals of `ik`.
    template <class Listener, class Method>
    void ListenForIk(Listener& listener, Method method) {
        ikListeners.push_back(
            {{}, &listener, [&listener, method](int) { std::invoke(method, listener); }});
    }

    // How far the clips moved the root in this pass, in world space.
    Vec3 deltaPosition() const { return rootDelta; }

    AnimatorCapture Capture() const;
    // Takes up the captured controller, state, time and parameters; triggers are left alone.
    void Restore(const AnimatorCapture& capture);
    // While on, the animator shows what it is told to and nothing else happens: no transitions,
    // behaviours, events or root motion. Switched off, it goes on from where it was before.
    void SetPoseOnly(bool poseOnly);

    // Poses the bones now, without a fade, for a picture that can't wait for the pass.
    void PoseNow();

    // The frame's animation pass.
    static void UpdateAll();

    float speed = 1;  // 0 freezes it
    bool applyRootMotion = false;
    bool ignoresTimeScale = false;
    // For figures that are only for the eye: no pass, and so no events, while no camera has any
    // of their renderers in view.
    bool sleepsOutOfView = false;
    InverseKinematics ik;

private:
    using Behaviours = std::vector<std::unique_ptr<StateBehaviour>>;

    struct Subscription {
        AnimatorId event;
        Handle<Component> owner;
        std::function<void(int)> call;
    };
    struct Request {
        int state;
        double phase;
        float fade;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Ask(AnimatorId stateId, double atPhase, std::optional<float> fade);
    void RunPass();
    void ChangeState();
    std::optional<int> ChooseTransition();
    bool Passes(const AnimatorTransition& transition);
    void Enter(const Request& target);
    void Leave();
    void Begin();
    void Show(const Request& target);
    void Weigh();
    void RunState(double fromPhase);
    void SendEvents(double fromPhase);
    void SetCurves();
    void MoveRoot(double fromPhase);
    template <class Call>
    void CallBehaviours(Call call);

    void FindBones();
    void SamplePose(float deltaTime);
    void AddLayers(float deltaTime);
    void ApplyPose(float deltaTime);
    float ClipPhase(double atPhase) const;
    int IndexOfLayer(AnimatorId layer) const;

    const AnimatorController* table = nullptr;
    std::array<float, AnimatorController::kMaxParameters> values{};
    std::array<float, AnimatorController::kMaxLayers> layerWeights{};
    std::optional<Request> request;

    const AnimatorState* state = nullptr;
    double phase = 0;
    float length = 1;
    std::array<float, AnimatorState::kMaxBlendedClips> weights{};
    Vec3 rootDelta;

    // Behaviours are kept across a change of controller, which one of them may be asking for.
    std::list<std::pair<const AnimatorState*, Behaviours>> behavioursByState;
    Behaviours* behaviours = nullptr;  // of the state that has begun
    size_t enteredBehaviours = 0;
    unsigned rebinds = 0;  // tells a pass that a callback has pulled its state from under it
    std::optional<AnimatorCapture> suspended;  // while it only poses

    std::vector<Subscription> listeners;
    std::vector<Subscription> ikListeners;

    std::vector<SceneObject*> bones;  // its own descendants, which last as long as it does
    float stature = 1;                // against the skeleton that the clips were made for
    Pose pose;
    Pose fadingPose;
    bool hasPose = false;
    float fadeLength = 0;
    float fadeLeft = 0;
    double layerTime = 0;
    ViewLook view;
};

}  // namespace engine
