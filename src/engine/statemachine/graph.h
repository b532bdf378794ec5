// Writes a state machine's graph so that it reads as its diagram:
//
//     Graph graph(machine, door);
//     graph.State("Shut").OnEnter(&Door::Lock).On("Open", "Opening", &Door::HasPower);
//     graph.State("Opening").EachFrame(&Door::Swing).After(2, "Ajar");
//     graph.Global("Slam", "Shut");
//
// Steps, guards and choices are methods of the owner, or functions that take the owner or nothing.
// A step that is a Routine is started as the owner's task, and so outlives the state.
#pragma once

#include <initializer_list>
#include <type_traits>

#include "engine/statemachine/state_machine.h"

namespace engine {

template <class Owner>
class Graph {
public:
    using Names = std::initializer_list<std::string_view>;

    // One or more states being written. A target is a state's name, or a function that chooses
    // one and gives an empty name to decline.
    class Selection {
    public:
        template <class Step>
        Selection& OnEnter(Step step) {
            for (auto* state : states) state->entry.push_back({graph.BindStep(step)});
            return *this;
        }
        // Holds back the later entry steps for scaled seconds.
        Selection& Wait(float seconds) {
            for (auto* state : states) state->entry.push_back({{}, seconds});
            return *this;
        }
        template <class Step>
        Selection& EachFrame(Step step) {
            for (auto* state : states) state->frame.push_back(graph.BindStep(step));
            return *this;
        }
        template <class Step>
        Selection& OnExit(Step step) {
            for (auto* state : states) state->exit.push_back(graph.BindStep(step));
            return *this;
        }
        // Adds the three steps of a new StateAction.
        template <class Kind, class... Args>
        Selection& Action(Args... args) {
            StateAction* action = &graph.machine.Adopt(std::make_unique<Kind>(args...));
            return OnEnter([action] { action->OnEnter(); })
                .EachFrame([action] { action->OnUpdate(); })
                .OnExit([action] { action->OnExit(); });
        }

        // Transitions for one event are tried in the order written, the global ones last.
        template <class Target>
        Selection& On(std::string_view event, Target target) {
            for (auto* state : states) state->transitions.push_back({event, graph.Choose(target)});
            return *this;
        }
        template <class Target, class Guard>
        Selection& On(std::string_view event, Target target, Guard guard) {
            return On(event, graph.ChooseIf(guard, target));
        }
        // Tested every frame, after the frame steps.
        template <class Condition, class Target>
        Selection& When(Condition condition, Target target) {
            for (auto* state : states) state->polled.push_back(graph.ChooseIf(condition, target));
            return *this;
        }
        template <class Target>
        Selection& After(float seconds, Target target) {
            const StateMachine* running = &graph.machine;
            return When([running, seconds] { return running->TimeInState() >= seconds; }, target);
        }
        // Taken as soon as the entry steps are through, unless an event came first.
        template <class Target>
        Selection& Done(Target target) {
            for (auto* state : states) state->done = graph.Choose(target);
            return *this;
        }

    private:
        friend class Graph;
        explicit Selection(const Graph& graph) : graph(graph) {}

        const Graph& graph;
        std::vector<StateDefinition*> states;
    };

    // The owner must live as long as the machine.
    Graph(StateMachine& machine, Owner& owner) : machine(machine), owner(owner) {}

    Selection State(std::string_view name) { return States({name}); }
    Selection States(Names names) {
        Selection selection(*this);
        for (std::string_view name : names) selection.states.push_back(&machine.Define(name));
        return selection;
    }
    // Of the states written so far.
    Selection AllStatesExcept(Names names) {
        Selection selection(*this);
        for (StateDefinition& state : machine.States()) {
            if (std::find(names.begin(), names.end(), state.name) != names.end()) continue;
            selection.states.push_back(&state);
        }
        return selection;
    }
    template <class Target>
    void Global(std::string_view event, Target target) {
        machine.AddGlobalTransition({event, Choose(target)});
    }

private:
    template <class Function>
    auto Bind(Function function) const {
        if constexpr (std::is_invocable_v<Function, Owner&>) {
            return [self = &owner, function] { return std::invoke(function, *self); };
        } else {
            return function;
        }
    }
    template <class Step>
    StateDefinition::Step BindStep(Step step) const {
        auto bound = Bind(step);
        if constexpr (std::is_same_v<decltype(bound()), Routine>) {
            return [self = &owner, bound] { self->StartTask(bound()); };
        } else {
            return bound;
        }
    }
    template <class Target>
    StateDefinition::Choice Choose(Target target) const {
        if constexpr (std::is_convertible_v<Target, std::string_view>) {
            return [name = std::string_view(target)] { return name; };
        } else {
            return Bind(target);
        }
    }
    template <class Guard, class Target>
    StateDefinition::Choice ChooseIf(Guard guard, Target target) const {
        return [allowed = StateDefinition::Test(Bind(guard)), choice = Choose(target)] {
            return allowed() ? choice() : std::string_view{};
        };
    }

    StateMachine& machine;
    Owner& owner;
};

}  // namespace engine
