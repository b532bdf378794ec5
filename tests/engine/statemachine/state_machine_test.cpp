/*
 * Builds small state graphs on one machine, sends them events or lets time pass, and checks the
 * active state and a trail of letters left by the states' actions. The machine starts disabled, so
 * each test declares its states first and then enables it; each graph begins in its first declared
 * state.
 */
#include <gmock/gmock.h>

#include "engine/statemachine/graph.h"
#include "support/sandbox.h"

namespace engine {
namespace {

class Machines : public testing::Test {
protected:
    Machines() { machine.SetEnabled(false); }

    auto Note(char letter) {
        return [this, letter] { trail += letter; };
    }
    // Keeps a view of the event's name, so the text must outlive the action, as a literal does.
    auto Send(std::string_view event) {
        return [this, event] { machine.SendEvent(event); };
    }

    // Members are built in this order: the machine needs the sandbox, and the graph needs the
    // machine.
    Sandbox sandbox;
    StateMachine& machine = SceneObject::Create("Door").Add<StateMachine>();
    Graph<StateMachine> graph{machine, machine};
    std::string trail;
};

TEST_F(Machines, ActWithinTheCallAndDropWhatDoesNotMatch) {
    bool powered = false;
    graph.State("Shut").OnExit(Note('x')).On("Open", "Opening", [&] { return powered; });
    graph.State("Opening").OnEnter(Note('o')).Done("Ajar");
    graph.State("Ajar").OnEnter(Note('a')).On("Open", "Ajar");
    graph.Global("Slam", "Shut");

    machine.SendEvent("Slam");
    EXPECT_EQ(machine.ActiveState(), "");
    machine.SetEnabled(true);
    machine.SendEvent("Open");
    powered = true;
    // Event names match by case, so this is dropped although the guard now allows it.
    machine.SendEvent("OPEN");
    EXPECT_EQ(machine.ActiveState(), "Shut");

    machine.SendEvent("Open");
    // A transition to the state already active does nothing: no second 'a', and the previous state
    // stays "Opening".
    machine.SendEvent("Open");
    EXPECT_EQ(trail, "xoa");
    EXPECT_EQ(machine.PreviousState(), "Opening");
    machine.SendEvent("Slam");
    EXPECT_EQ(machine.ActiveState(), "Shut");
}

TEST_F(Machines, FinishTheirOwnStepFirstAndTakeTheLastEvent) {
    // The machine stays in A until the action ends, hence the 'A'. C replaces B, and Stray,
    // matching nothing, replaces neither.
    graph.State("A").On("B", "B").On("C", "C").EachFrame([this] {
        for (const char* event : {"B", "C", "Stray"}) machine.SendEvent(event);
        trail += machine.ActiveState();
    });
    graph.State("B").OnEnter(Note('b'));
    graph.State("C").OnEnter(Note('c')).EachFrame(Note('f'));
    machine.SetEnabled(true);
    sandbox.Step();
    EXPECT_EQ(trail, "Ac");
    sandbox.Step();
    EXPECT_EQ(trail, "Acf");
}

TEST_F(Machines, StandStillWhilePausedOrDisabled) {
    graph.State("A").OnEnter(Note('1')).Wait(1).OnEnter(Note('2')).Done("B");
    graph.State("B").On("Go", "C");
    graph.State("C").After(1, "D");
    graph.State("D");
    machine.SetEnabled(true);
    sandbox.Run(0.6f);
    machine.SetEnabled(false);
    sandbox.Run(5);
    // Enabling again resumes the wait, 0.6 s plus 0.5 s, without entering A anew.
    machine.SetEnabled(true);
    EXPECT_EQ(trail, "1");
    sandbox.Run(0.5f);
    EXPECT_EQ(trail, "12");

    machine.Pause();
    // An event sent during a pause is kept until Resume.
    machine.SendEvent("Go");
    EXPECT_EQ(machine.ActiveState(), "B");
    machine.Resume();
    EXPECT_EQ(machine.ActiveState(), "C");
    sandbox.Run(1.1f);
    EXPECT_EQ(machine.ActiveState(), "D");
}

TEST_F(Machines, ReportALoopAndAMisspeltState) {
    graph.State("A").On("Spin", "B").On("Typo", "Z");
    graph.State("B").OnEnter(Send("Next")).On("Next", "C");
    graph.State("C").Done("B");
    machine.SetEnabled(true);
    machine.SendEvent("Typo");
    // B and C lead to each other within one call, which must end with an error.
    machine.SendEvent("Spin");
    EXPECT_THAT(sandbox.TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("no state"), testing::HasSubstr("loops")));
}

}  // namespace
}  // namespace engine
