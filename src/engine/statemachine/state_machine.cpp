/*
 * Turns events, polled choices and forced changes into state switches through one slot, pending,
 * which Request and ForceState fill and Settle empties. While OnUpdate or Settle runs steps, busy
 * is set, so a request made inside a step only fills the slot and the outer call switches once the
 * steps are done. SwitchTo runs the exit steps, moves active and runs entry steps up to the first
 * wait, which OnUpdate counts down before going on at nextEntryStep.
 */
#include "engine/statemachine/state_machine.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// More switches than this in one go can only be a loop in the graph.
constexpr int kLongestChain = 100;

using Transitions = std::vector<StateDefinition::Transition>;

std::string_view TargetOf(const Transitions& transitions, std::string_view event) {
    for (const auto& transition : transitions) {
        if (transition.event != event) continue;
        // An empty name declines, so the search goes on: with two transitions for one event, the
        // second is asked when the first one's guard fails.
        if (const std::string_view target = transition.target(); !target.empty()) return target;
    }
    return {};
}

bool Mentions(const Transitions& transitions, std::string_view event) {
    return std::ranges::find(transitions, event, &StateDefinition::Transition::event) !=
           transitions.end();
}

}  // namespace

StateDefinition& StateMachine::Define(std::string_view state) {
    if (StateDefinition* found = Find(state)) return *found;
    // Growing a deque at its end moves no element, so active, pending and the pointers held by
    // Graph stay valid.
    return states.emplace_back(StateDefinition{state});
}

void StateMachine::AddGlobalTransition(StateDefinition::Transition transition) {
    globalTransitions.push_back(std::move(transition));
}

StateAction& StateMachine::Adopt(std::unique_ptr<StateAction> action) {
    action->machine = this;
    return *actions.emplace_back(std::move(action));
}

StateDefinition* StateMachine::Find(std::string_view state) {
    const auto found = std::ranges::find(states, state, &StateDefinition::name);
    return found == states.end() ? nullptr : &*found;
}

void StateMachine::SetVariable(std::string_view variable, Component* value) {
    std::erase_if(variables, [&](const NamedComponent& old) { return old.name == variable; });
    variables.push_back({std::string(variable), value});
}

Component* StateMachine::FindVariable(std::string_view variable) const {
    const auto found = std::ranges::find(variables, variable, &NamedComponent::name);
    return found == variables.end() ? nullptr : found->value.Get();
}

bool StateMachine::DefinesEvent(std::string_view event) const {
    return Mentions(globalTransitions, event) ||
           std::ranges::any_of(states, [&](const StateDefinition& state) {
               return Mentions(state.transitions, event);
           });
}

void StateMachine::SendEvent(std::string_view event) {
    if (!active || !IsLive()) return;
    if (paused) {
        // Only the name is held; its target is chosen on resuming, from the state active by then.
        heldEvents.emplace_back(event);
        return;
    }
    // An event sent by an exit step is meant for the state that is being entered.
    const StateDefinition& listener = entering ? *entering : *active;
    std::string_view target = TargetOf(listener.transitions, event);
    if (target.empty()) target = TargetOf(globalTransitions, event);
    if (Request(target)) Settle();
}

bool StateMachine::ForceState(std::string_view state) {
    StateDefinition* found = Find(state);
    if (!found) return false;
    // Skips Request and its same-state test, so forcing the active state runs its exit and entry
    // steps again.
    pending = found;
    Settle();
    return true;
}

void StateMachine::Reset() {
    if (active) ForceState(states.front().name);
}

void StateMachine::Resume() {
    paused = false;
    // The list is emptied before delivery. If the first of two events leads to a step that pauses
    // again, the second is held anew.
    for (const std::string& event : std::exchange(heldEvents, {})) SendEvent(event);
}

void StateMachine::OnEnable() {
    if (!active && !states.empty()) ForceState(states.front().name);
}

void StateMachine::OnUpdate() {
    if (paused) return;
    OnEnable();  // for a graph written after the machine was enabled
    if (!active) return;

    busy = true;
    timeInState += Time::Delta();
    if (entryWait > 0) {
        entryWait -= Time::Delta();
        // A wait of 0.5 with frames of 0.2 ends in the third frame. Frame steps run during the
        // wait too.
        if (entryWait <= 0) RunEntrySteps();
    }
    RunFrameSteps();
    busy = false;
    Settle();
}

bool StateMachine::Request(std::string_view state) {
    // Needs an active state. A transition to the current state does nothing, not even its exit
    // steps.
    if (state.empty() || state == (entering ? entering : active)->name) return false;
    StateDefinition* found = Find(state);
    if (!found) {
        LogError("{}: the graph {} has no state \"{}\"", Object().name, name, state);
        return false;
    }
    pending = found;
    return true;
}

void StateMachine::Run(const StateDefinition::Step& step) { RunGuarded(Object(), step); }

void StateMachine::RunEntrySteps() {
    while (!pending && nextEntryStep < active->entry.size()) {
        const StateDefinition::EntryStep& step = active->entry[nextEntryStep++];
        if (step.run) Run(step.run);
        entryWait = step.waitSeconds;
        if (entryWait > 0) return;
    }
    // A wait written last delays this as well. It is asked once per entry, so a choice that
    // declines here is not tried again.
    if (!pending && active->done) RunGuarded(Object(), [this] { Request(active->done()); });
}

void StateMachine::RunFrameSteps() {
    for (const auto& step : active->frame) {
        if (!pending) Run(step);
    }
    for (const auto& choice : active->polled) {
        if (!pending) RunGuarded(Object(), [&] { Request(choice()); });
    }
}

void StateMachine::Settle() {
    if (busy) return;
    busy = true;
    for (int switches = 0; pending; ++switches) {
        StateDefinition& next = *std::exchange(pending, nullptr);
        // Switches 0 to 99 run; the next is dropped, and the machine stays in the state it entered
        // last.
        if (switches == kLongestChain) {
            LogError("{}: the graph {} loops through \"{}\"", Object().name, name, next.name);
            break;
        }
        SwitchTo(next);
    }
    busy = false;
}

void StateMachine::SwitchTo(StateDefinition& state) {
    if (active) {
        entering = &state;
        for (const auto& step : active->exit) Run(step);
        entering = nullptr;
        previous = active->name;
    }
    active = &state;
    nextEntryStep = 0;
    entryWait = timeInState = 0;
    RunGuarded(Object(), [this] { stateChanged.Raise(previous, active->name); });

    // An event from the exit steps must not cut this state's entry short.
    StateDefinition* const afterEntry = std::exchange(pending, nullptr);
    RunEntrySteps();
    // A request made by the entry steps or by done replaces the one set aside.
    if (!pending) pending = afterEntry;
}

}  // namespace engine
