/*
 * Carries each live animator through its pass and keeps the little state that ties the steps
 * together. Calls from the game mostly write parameters or leave a single pending request, which
 * the next pass takes up; a rebind acts at once. Callbacks may rebind in the middle of a pass, so
 * the steps after them compare the `rebinds` count and stop if it has moved. In pose-only mode the
 * live situation waits in `suspended`, while the same fields serve for display.
 */
#include "engine/animation/animator.h"

#include <numeric>
#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/roster.h"

namespace engine {
namespace {

Roster<Animator> liveAnimators;

}  // namespace

void Animator::OnEnable() { liveAnimators.Add(this); }

void Animator::OnDisable() { liveAnimators.Remove(this); }

void Animator::UpdateAll() {
    liveAnimators.ForEach(
        [](Animator& animator) { RunGuarded(animator.Object(), [&] { animator.RunPass(); }); });
}

// What the game asks of it

void Animator::SetController(const AnimatorController& controller) {
    if (table == &controller) return;
    // Pose-only mode ends first, so that the live state is back before it is left. Leave comes
    // before the table changes, because exit callbacks may still read parameters by the old
    // controller's names.
    SetPoseOnly(false);
    Leave();
    table = &controller;
    Rebind();
}

void Animator::Rebind() {
    if (!table) return;
    SetPoseOnly(false);
    Leave();
    ++rebinds;
    values = {};
    layerWeights = {};
    request.reset();
    // The first state is the default. It is only shown here; its behaviours begin in the next
    // pass, when ChangeState finds none running.
    Show({0, 0, table->states.front().fade});
}

float Animator::GetFloat(AnimatorId parameter) const {
    const int index = table ? table->IndexOfParameter(parameter) : -1;
    return index < 0 ? 0 : values[index];
}

void Animator::SetFloat(AnimatorId parameter, float value) {
    const int index = table ? table->IndexOfParameter(parameter) : -1;
    // A NaN let in would spoil every damped step after it, since each starts from the stored
    // value.
    if (index >= 0 && std::isfinite(value)) values[index] = value;
}

void Animator::SetFloat(AnimatorId parameter, float target, float dampTime, float deltaTime) {
    if (deltaTime <= 0) return;
    // The fraction stays below 1 for a positive `dampTime`, so the value doesn't overshoot. With
    // 0.1 s and a step of 0.02 s it goes 0.02 / 0.12, a sixth of the remaining way; with a
    // `dampTime` of 0 it arrives at once.
    SetFloat(parameter, Lerp(GetFloat(parameter), target, deltaTime / (dampTime + deltaTime)));
}

void Animator::Play(AnimatorId name) {
    if (IsInState(name)) {
        // The latest call wins: asking for the present state cancels a change that is still
        // pending.
        request.reset();
    } else {
        Ask(name, 0, {});
    }
}

void Animator::Play(AnimatorId name, float normalizedTime) { Ask(name, normalizedTime, {}); }

void Animator::CrossFade(AnimatorId name, float seconds) {
    if (!IsInState(name)) Ask(name, 0, seconds);
}

void Animator::Ask(AnimatorId stateId, double atPhase, std::optional<float> fade) {
    const int index = table ? table->IndexOfState(stateId) : -1;
    // A new request replaces the pending one, but an unknown name leaves that one in place.
    if (index >= 0) request = {index, atPhase, fade.value_or(table->states[index].fade)};
}

AnimatorStateInfo Animator::currentState() const {
    if (!state) return {};
    return {state->id.hash, state->tag, length, static_cast<float>(phase)};
}

int Animator::IndexOfLayer(AnimatorId layer) const {
    for (int i = 0; table && i < std::ssize(table->layers); ++i) {
        if (table->layers[i].id == layer) return i;
    }
    return -1;
}

bool Animator::HasLayer(AnimatorId layer) const { return IndexOfLayer(layer) >= 0; }

float Animator::GetLayerWeight(AnimatorId layer) const {
    return HasLayer(layer) ? layerWeights[IndexOfLayer(layer)] : 0;
}

void Animator::SetLayerWeight(AnimatorId layer, float weight) {
    if (HasLayer(layer)) layerWeights[IndexOfLayer(layer)] = Clamp01(weight);
}

// Capture and playback

AnimatorCapture Animator::Capture() const {
    return {
        currentState().hash, static_cast<float>(phase), applyRootMotion, table, values, weights};
}

void Animator::Restore(const AnimatorCapture& capture) {
    if (!capture.controller) return;
    // SetController would end pose-only mode, so the table is swapped directly. The live one is
    // kept in `suspended`.
    if (suspended) {
        table = capture.controller;
    } else {
        SetController(*capture.controller);
    }
    for (size_t i = 0; i < table->parameters.size(); ++i) {
        if (table->parameters[i].type != ParameterType::Trigger) values[i] = capture.parameters[i];
    }
    applyRootMotion = capture.rootMotion;
    Play(capture.state, capture.normalizedTime);
    // A live animator takes up the request in its next pass. One that only poses shows it now, so
    // that the captured weights can be laid over those that Show has just worked out.
    if (!suspended || !request) return;
    Show(*std::exchange(request, {}));
    weights = capture.weights;
    if (state->latched) length = state->length;
}

// Entering and leaving the mode both drop a pending request. The behaviours are neither exited nor
// entered, so those that had begun carry on afterwards as if there had been no break.
void Animator::SetPoseOnly(bool poseOnly) {
    if (!table || poseOnly == suspended.has_value()) return;
    request.reset();
    if (poseOnly) {
        suspended = Capture();
        return;
    }
    table = suspended->controller;
    values = suspended->parameters;
    applyRootMotion = suspended->rootMotion;
    Show({table->IndexOfState(suspended->state), suspended->normalizedTime, 0});
    // After Show, which weighs the clips itself and would overwrite these.
    weights = suspended->weights;
    suspended.reset();
}

// The pass

void Animator::RunPass() {
    if (!table || (sleepsOutOfView && !view.Seen(Object()))) return;
    const float deltaTime = speed * (ignoresTimeScale ? Time::UnscaledDelta() : Time::Delta());
    const unsigned rebindsBefore = rebinds;
    ChangeState();

    // If a callback in ChangeState rebound the animator, its state hasn't begun yet, so this pass
    // only poses it. With no time passing, too, the pose is all that is done.
    if (deltaTime > 0 && rebinds == rebindsBefore) {
        // A latched state keeps the weights it was entered with, whatever its parameters do later.
        if (!state->latched) Weigh();
        // Phase counts in lengths of the state: 0.5 s in a state of 2 s adds 0.25. It moves on
        // before RunState, which works on the span from the old phase to the new.
        const double fromPhase = std::exchange(phase, phase + deltaTime / length);
        if (!suspended) RunState(fromPhase);
    }

    ApplyPose(deltaTime);
    if (ikListeners.empty()) return;
    for (size_t i = 0; i < ikListeners.size(); ++i) {
        const Component* owner = ikListeners[i].owner;
        if (owner && owner->IsLive()) ikListeners[i].call(0);
    }
    ik.Apply();
}

// Makes at most one change a pass, and a pending request comes before any transition.
void Animator::ChangeState() {
    if (request) {
        const Request target = *std::exchange(request, {});
        return suspended ? Show(target) : Enter(target);
    }
    if (suspended) return;
    if (!behaviours) Begin();
    // A frozen animator chooses no transition and keeps its triggers set until it runs again.
    if (speed == 0) return;

    const std::optional<int> target = ChooseTransition();
    // Cleared only after the choice, so a trigger has one pass in which to be used.
    if (table->dropsUnusedTriggers) {
        for (int trigger : table->triggers) values[trigger] = 0;
    }
    if (!target) return;
    // Between two loops of the same clips the figure goes on in step, as if nothing had changed:
    // there is nothing to fade.
    const AnimatorState& next = table->states[*target];
    if (next.loops && state->loops && next.clips == state->clips) {
        // The loops already done are dropped: a phase of 3.4 goes on at 0.4.
        Enter({*target, phase - std::floor(phase), 0});
    } else {
        Enter({*target, 0, next.fade});
    }
}

// The first transition that passes wins: those from any state, then the state's own, then the move
// to `next` at its end. The ones from any state skip the present state, which would otherwise be
// restarted.
std::optional<int> Animator::ChooseTransition() {
    const auto known = [this](AnimatorId target) {
        const int index = table->IndexOfState(target);
        if (index < 0) throw std::logic_error(table->name + " leads to a state that it lacks");
        return index;
    };
    for (const AnimatorTransition& transition : table->fromAny) {
        if (transition.target != state->id && Passes(transition)) return known(transition.target);
    }
    for (const AnimatorTransition& transition : state->transitions) {
        if (Passes(transition)) return known(transition.target);
    }
    // `hold` is in seconds and is turned into phase: a state of 2 s with a hold of 1 s moves on
    // once past 1.5.
    if (state->next != AnimatorId{} && phase > 1 + state->hold / length) return known(state->next);
    return {};
}

bool Animator::Passes(const AnimatorTransition& transition) {
    using Test = AnimatorCondition::Test;
    for (const auto& [test, parameter, limit] : transition.conditions) {
        const float value = GetFloat(parameter);
        const bool holds = test == Test::Triggered ? value != 0
                           : test == Test::Equals  ? value == limit
                           : test == Test::Beyond  ? std::abs(value) > limit
                                                   : std::abs(value) < limit;
        if (!holds) return false;
    }
    // Triggers are used up only when every condition holds, so a transition that fails leaves them
    // for the next one.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.test == Test::Triggered) ResetTrigger(condition.parameter);
    }
    return true;
}

void Animator::Enter(const Request& target) {
    const unsigned rebindsBefore = rebinds;
    Leave();
    // An exit callback has rebound the animator. The target is an index into the table of before,
    // so it is dropped.
    if (rebinds != rebindsBefore) return;
    Show(target);
    Begin();
}

void Animator::Leave() {
    // Both fields are cleared before the calls, so an exit callback that rebinds, and so comes
    // here again, finds nothing left to exit.
    const Behaviours* leaving = std::exchange(behaviours, nullptr);
    const size_t entered = std::exchange(enteredBehaviours, 0);
    const AnimatorStateInfo info = currentState();
    for (size_t i = 0; i < entered; ++i) (*leaving)[i]->OnStateExit(*this, info);
}

// A state's behaviours are made at its first entry and used again at later ones. List entries
// don't move, so `behaviours` stays valid when other states add theirs.
void Animator::Begin() {
    auto found = std::ranges::find_if(behavioursByState,
                                      [this](const auto& entry) { return entry.first == state; });
    if (found == behavioursByState.end()) {
        found = behavioursByState.emplace(found, state, Behaviours{});
        for (const auto& make : state->behaviours) found->second.push_back(make());
    }
    behaviours = &found->second;
    CallBehaviours([this](StateBehaviour& behaviour, const AnimatorStateInfo& info) {
        // Counted before the call, so that each enter is matched by one exit. If the second of
        // three behaviours rebinds while entering, the first two are exited and the third is never
        // entered.
        ++enteredBehaviours;
        behaviour.OnStateEnter(*this, info);
    });
}

template <class Call>
void Animator::CallBehaviours(Call call) {
    const Behaviours* called = behaviours;
    // Stops as soon as a callback has left the state, since the remaining behaviours no longer
    // belong to the present one.
    for (size_t i = 0; called && called == behaviours && i < called->size(); ++i) {
        call(*(*called)[i], currentState());
    }
}

void Animator::Show(const Request& target) {
    const AnimatorState* shown = &table->states[target.state];
    // Showing the same state again starts no new fade. The fade begins from the last pose as it
    // was blended, so a change in the middle of another fade doesn't jump.
    if (std::exchange(state, shown) != shown && hasPose) {
        fadingPose = pose;
        // A frozen animator would never get out of the old pose.
        fadeLength = fadeLeft = speed > 0 ? target.fade : 0;
    }
    phase = target.phase;
    Weigh();
}

void Animator::Weigh() {
    length = state->length;
    weights = {1};
    if (!state->weigher) return;

    const std::span<float> used(weights.data(), state->clips.size());
    // The weigher starts from zeros and need only fill in the clips it wants. If it gives no
    // weight at all, the first clip plays alone.
    used[0] = 0;
    state->weigher(*this, used);
    float total = std::accumulate(used.begin(), used.end(), 0.0f);
    if (total <= 0) total = used[0] = 1;
    length = 0;
    for (size_t i = 0; i < used.size(); ++i) {
        // Weights of 1 and 3 become 0.25 and 0.75; with clips of 1 s and 2 s the state then lasts
        // 1.75 s. The clips share one phase, so they stay in step despite their different lengths.
        used[i] /= total;
        length += used[i] * state->clips[i]->length;
    }
}

void Animator::RunState(double fromPhase) {
    const unsigned rebindsBefore = rebinds;
    SendEvents(fromPhase);
    if (rebinds != rebindsBefore) return;
    // Curves come before the behaviours, which can then read this pass's values.
    SetCurves();
    CallBehaviours([this](StateBehaviour& behaviour, const AnimatorStateInfo& info) {
        behaviour.OnStateUpdate(*this, info);
    });
    if (rebinds == rebindsBefore) MoveRoot(fromPhase);
}

void Animator::SendEvents(double fromPhase) {
    const unsigned rebindsBefore = rebinds;
    for (const auto& [seconds, event, argument] : state->events) {
        double due = seconds / state->length;
        // Moves the event to its first occurrence at or after `fromPhase`. One due at 0.25, in a
        // pass from 2.9 to 3.3, gets ceil(2.65) = 3 added and is sent at 3.25.
        if (state->loops) due += std::ceil(fromPhase - due);
        // The start of the span counts and its end doesn't, so an event that falls between two
        // passes is sent once.
        if (due < fromPhase || due >= phase) continue;
        for (size_t i = 0; i < listeners.size(); ++i) {
            if (listeners[i].event == event && listeners[i].owner) listeners[i].call(argument);
        }
        if (rebinds != rebindsBefore) return;
    }
}

void Animator::SetCurves() {
    // Zeroed first, because a clip without one of these curves would otherwise leave the value of
    // the clip before it.
    for (int parameter : table->curveFloats) values[parameter] = 0;
    if (state->clips.empty()) return;
    const Clip& clip = *state->clips.front();
    for (const Clip::Track& curve : clip.curves) {
        SetFloat(curve.parameter, curve.values.Evaluate(ClipPhase(phase) * clip.length));
    }
}

void Animator::MoveRoot(double fromPhase) {
    rootDelta = kZero;
    for (size_t i = 0; i < state->clips.size(); ++i) {
        const Clip& clip = *state->clips[i];
        if (weights[i] == 0 || clip.travel.keys.empty()) continue;
        const auto reached = [&](double at) { return clip.travel.Evaluate(at * clip.length); };
        rootDelta += Object().ToWorldDirection(reached(phase) - reached(fromPhase)) * weights[i];
    }

    bool handled = false;
    CallBehaviours([&](StateBehaviour& behaviour, const AnimatorStateInfo& info) {
        // With `|=` every behaviour is still called after one has handled the move. `rootDelta` is
        // ready by then, so a behaviour can read it and move the figure in its own way.
        handled |= behaviour.OnStateMove(*this, info);
    });
    if (!handled && applyRootMotion && !IsZero(rootDelta)) {
        Object().SetPosition(Position() + rootDelta);
    }
}

// Posing

float Animator::ClipPhase(double atPhase) const {
    // A loop at 2.3 is sampled at 0.3, while any other state stays on its last frame once past 1.
    return static_cast<float>(state->loops ? atPhase - std::floor(atPhase)
                                           : std::min(atPhase, 1.0));
}

void Animator::PoseNow() {
    if (!table) return;
    if (request) ChangeState();
    fadeLeft = 0;
    ApplyPose(0);
}

void Animator::FindBones() {
    const Skeleton& skeleton = table->library->skeleton;
    // Collected apart and moved over when complete, so a missing bone leaves `bones` empty and the
    // next pose searches again.
    std::vector<SceneObject*> found;
    for (const Skeleton::Bone& bone : skeleton.bones) {
        found.push_back(Object().FindDescendant(bone.name));
        if (!found.back()) throw std::runtime_error("the figure has no bone " + bone.name);
    }
    bones = std::move(found);
    // Read before the first pose moves this bone. Hips at 0.9 on a skeleton made with 1.0 give
    // 0.9, which ApplyPose multiplies into the height of the hips.
    stature = bones.front()->LocalPosition().y / skeleton.bones.front().offset.y;
    ik.FindBones(Object());
}

void Animator::SamplePose(float deltaTime) {
    fadeLeft = std::max(0.0f, fadeLeft - deltaTime);
    // With 0.05 s left of a 0.2 s fade the old pose counts 0.25 and the clips share 0.75. Without
    // a fade there is no division, as `fadeLength` may be 0.
    const float old = fadeLeft > 0 ? fadeLeft / fadeLength : 0;

    PoseMixer mixer;
    const float at = ClipPhase(phase);
    for (size_t i = 0; i < state->clips.size(); ++i) {
        if (weights[i] > 0) state->clips[i]->Sample(at, weights[i] * (1 - old), mixer);
    }
    if (old > 0) mixer.Add(fadingPose, old);
    mixer.Finish(pose);
    hasPose = true;
}

void Animator::AddLayers(float deltaTime) {
    // One clock serves all layers and runs on through changes of state, so their clips don't start
    // again.
    layerTime += deltaTime;
    for (size_t i = 0; i < table->layers.size(); ++i) {
        if (layerWeights[i] == 0) continue;
        const auto& [id, clip, covered] = table->layers[i];
        PoseMixer mixer;
        mixer.Add(pose, 1 - layerWeights[i]);
        clip->Sample(std::fmod(layerTime / clip->length, 1.0), layerWeights[i], mixer);
        Pose mixed;
        mixer.Finish(mixed);
        // Only the bones that the layer covers take the mix. A later layer mixes with the result
        // of the earlier ones.
        for (int bone : covered) pose.rotations[bone] = mixed.rotations[bone];
    }
}

void Animator::ApplyPose(float deltaTime) {
    if (state->mover) state->mover(Object(), ClipPhase(phase));
    // A state without clips may still move the object through `mover`, and leaves the bones as
    // they are.
    if (state->clips.empty()) return;
    if (bones.empty()) FindBones();

    SamplePose(deltaTime);
    AddLayers(deltaTime);
    bones.front()->SetLocalPosition(pose.hips * stature);
    for (size_t i = 0; i < bones.size(); ++i) bones[i]->SetLocalRotation(pose.rotations[i]);
}

}  // namespace engine
