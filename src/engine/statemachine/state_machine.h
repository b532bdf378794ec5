// A state machine with named states and events. Its graph is written with Graph (graph.h).
//
// An event that the active state has no transition for is dropped. One sent to an idle machine acts
// within the call. One sent while the machine runs a step of its own waits until that step returns,
// and the last one accepted wins. A state entered by a frame step gets its own first frame step in
// the next frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

class StateMachine;

// Behaviour of one state that keeps values between its steps.
class StateAction {
public:
    virtual ~StateAction() = default;
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    StateMachine& Machine() const { return *machine; }

private:
    friend class StateMachine;
    StateMachine* machine = nullptr;
};

// All names in a graph must outlive the machine, as string literals do.
struct StateDefinition {
    using Step = std::function<void()>;
    using Test = std::function<bool()>;
    // Gives the state to go to, or an empty name to stay.
    using Choice = std::function<std::string_view()>;

    struct EntryStep {
        Step run;
        float waitSeconds = 0;  // holds back the entry steps after it
    };
    struct Transition {
        std::string_view event;
        Choice target;
    };

    std::string_view name;
    std::vector<EntryStep> entry = {};
    std::vector<Step> frame = {};
    std::vector<Step> exit = {};
    std::vector<Transition> transitions = {};
    std::vector<Choice> polled = {};  // asked after the frame steps
    Choice done = {};                 // asked when the entry steps are through
};

// Enabled for the first time, it enters its first state at once. Disabled, it drops events and
// keeps its state, in which it goes on later without entry steps.
class StateMachine : public Component {
public:
    explicit StateMachine(std::string name = "FSM") : name(std::move(name)) {}

    // Raised before the new state's entry steps, with the state left and the state entered.
    Event<std::string_view, std::string_view> stateChanged;

    const std::string& Name() const { return name; }
    // Empty before the machine has started.
    std::string_view ActiveState() const { return active ? active->name : std::string_view{}; }
    // Empty before the first change.
    std::string_view PreviousState() const { return previous; }
    // Scaled seconds spent running in the active state.
    float TimeInState() const { return timeInState; }

    // Whether any state has a transition for it.
    bool DefinesEvent(std::string_view event) const;
    void SendEvent(std::string_view event);
    // Goes to a state without an event, as when restoring a snapshot. False if there is none such.
    bool ForceState(std::string_view state);
    // Leaves the active state for the first one.
    void Reset();

    // A paused machine takes no steps; it holds events and delivers them when it resumes.
    void Pause() { paused = true; }
    void Resume();

    void SetVariable(std::string_view variable, Component* value);
    // Null when it is unset, destroyed or of another class.
    template <class T>
    T* Variable(std::string_view variable) const {
        return dynamic_cast<T*>(FindVariable(variable));
    }

    // For Graph. A state is made when it is first named; the first one is the start.
    StateDefinition& Define(std::string_view state);
    std::deque<StateDefinition>& States() { return states; }
    void AddGlobalTransition(StateDefinition::Transition transition);
    StateAction& Adopt(std::unique_ptr<StateAction> action);

private:
    struct NamedComponent {
        std::string name;
        Handle<Component> value;
    };

    void OnEnable() override;
    void OnUpdate() override;

    Component* FindVariable(std::string_view variable) const;
    StateDefinition* Find(std::string_view state);
    bool Request(std::string_view state);
    void Run(const StateDefinition::Step& step);
    void RunEntrySteps();
    void RunFrameSteps();
    void Settle();
    void SwitchTo(StateDefinition& state);

    std::string name;
    std::deque<StateDefinition> states;
    std::vector<StateDefinition::Transition> globalTransitions;
    std::vector<std::unique_ptr<StateAction>> actions;
    std::vector<NamedComponent> variables;
    std::vector<std::string> heldEvents;

    StateDefinition* active = nullptr;
    StateDefinition* pending = nullptr;
    StateDefinition* entering = nullptr;  // while the exit steps run
    std::string_view previous;
    size_t nextEntryStep = 0;
    float entryWait = 0;
    float timeInState = 0;
    bool busy = false;
    bool paused = false;
};

}  // namespace engine
