/*
 * Checks a component that works a state machine, its own object's or another's, and then the hub
 * that passes match events to listeners. The gate fixtures build a two-state graph and then step a
 * frame, in which the component finds its machine; the tests ask for states and send events, at
 * once or delayed. The hub's events are static and outlast a test, so the hub's test takes its
 * listeners off at the end.
 */
#include "foundations/base_vantor_fsm.h"

#include <gtest/gtest.h>

#include "engine/statemachine/graph.h"
#include "foundations/event_manager_in_game.h"
#include "support/sandbox.h"

namespace game {
namespace {

struct Gate : BaseVantorFSM {};

// A gate that opens and shuts on its graph's events.
struct GateFixture {
    // Members are initialised in this order: the sandbox must stand before an object is made, and
    // the object before its components.
    Sandbox sandbox;
    SceneObject& object = SceneObject::Create("Gate");
    StateMachine& machine = object.Add<StateMachine>();
    Gate& gate = object.Add<Gate>();

    GateFixture() {
        Graph<StateMachine> graph{machine, machine};
        graph.State("Shut").On("Open", "Open");
        graph.State("Open").On("Shut", "Shut");
        sandbox.Step();
    }
};

// The same gate, worked from another object, as a controller works its players' graphs.
struct RemoteGateFixture : GateFixture {
    SceneObject& remote = SceneObject::Create("Remote");
    Gate& control = remote.Add<Gate>();

    RemoteGateFixture() {
        sandbox.Step();
        // The remote object has no machine of its own, so its component is handed the gate's,
        // after the frame in which it starts and binds.
        control.fsm = &machine;
    }
};

TEST(StateGraphBase, WithoutAMachineItIsInNoStateAndSendsNothing) {
    Sandbox sandbox;
    Gate& gate = SceneObject::Create("Gate").Add<Gate>();
    sandbox.Step();
    EXPECT_FALSE(gate.fsm);
    EXPECT_FALSE(gate.IsState("Shut"));
    EXPECT_EQ(gate.GetState(), "");
    EXPECT_EQ(gate.GetPrevState(), "");
    EXPECT_FALSE(gate.SendEvent("Open"));
    gate.SendEventDelay("Open", 0.1f);
    // Runs past the 0.1 seconds, so that the delayed event comes due with no machine to take it.
    sandbox.Run(0.5f);
}

TEST(StateGraphBase, NamesStatesExactlyAndSendsOnlyWhatTheGraphKnows) {
    GateFixture fixture;
    Gate& gate = fixture.gate;
    ASSERT_TRUE(gate.fsm) << "bound when the object starts";
    EXPECT_TRUE(gate.IsState("Shut"));
    EXPECT_FALSE(gate.IsState("shut"));
    EXPECT_FALSE(gate.IsState(""));
    EXPECT_EQ(gate.GetPrevState(), "") << "no state before the first";

    EXPECT_FALSE(gate.SendEvent("Slam"));
    EXPECT_TRUE(gate.IsState("Shut"));
    EXPECT_TRUE(gate.SendEvent("Open"));
    EXPECT_EQ(gate.GetState(), "Open");
    EXPECT_EQ(gate.GetPrevState(), "Shut");
}

// A delayed event counts scaled time from the next frame on, and dies with its object's activity,
// not with the component's.
TEST(StateGraphBase, ADelayedEventWaitsInGameTime) {
    {
        GateFixture fixture;
        fixture.gate.SendEventDelay("Open", 0);
        EXPECT_TRUE(fixture.gate.IsState("Shut")) << "not within the call";
        fixture.sandbox.Step();
        EXPECT_TRUE(fixture.gate.IsState("Open"));
    }
    const struct {
        const char* what;
        std::function<void(RemoteGateFixture&)> meanwhile;
        bool delivered;
    } cases[] = {
        {"left alone", [](RemoteGateFixture&) {}, true},
        {"component disabled",
         [](RemoteGateFixture& fixture) { fixture.control.SetEnabled(false); }, true},
        {"object deactivated", [](RemoteGateFixture& fixture) { fixture.remote.SetActive(false); },
         false},
        {"paused", [](RemoteGateFixture&) { Time::SetScale(0); }, false},
    };
    for (const auto& [what, meanwhile, delivered] : cases) {
        // The sender sits on another object, so switching that object off leaves the gate's own
        // machine running and puts only the delayed event at stake.
        RemoteGateFixture fixture;
        fixture.control.SendEventDelay("Open", 0.5f);
        meanwhile(fixture);
        fixture.sandbox.Run(0.3f);
        EXPECT_TRUE(fixture.gate.IsState("Shut")) << what;
        // The first 0.3 seconds are short of the 0.5 asked for; 0.7 in all are past it, unless the
        // event was dropped or time stood still.
        fixture.sandbox.Run(0.4f);
        EXPECT_EQ(fixture.gate.IsState("Open"), delivered) << what;
        // The scale is global, so it is put back for the next case. The paused event has counted
        // nothing yet and still needs its whole 0.5 seconds.
        Time::SetScale(1);
        if (std::string_view(what) == "paused") {
            fixture.sandbox.Run(0.6f);
            EXPECT_TRUE(fixture.gate.IsState("Open")) << "once time runs again";
        }
    }
}

struct Listener : Tracked {
    int heard = 0;
    std::vector<const Team*> teams;
    void Hear(Player_Script*, int) { ++heard; }
    void Goal(Team* team) { teams.push_back(team); }
};

TEST(EventHub, KeepsEachEventsListenersApartAndByReceiver) {
    Sandbox sandbox;
    Listener home, away;
    EventManagerInGame::InvokeKickOff();  // nobody listens: nothing happens

    EventManagerInGame::OnChangeInputPlayerLocal.Subscribe(&home, &Listener::Hear);
    EventManagerInGame::OnChangeInputPlayerVisit.Subscribe(&away, &Listener::Hear);
    EventManagerInGame::OnChangeInputPlayerVisit.Subscribe(&home, &Listener::Hear);
    EventManagerInGame::InvokeChangeInputPlayerLocal(nullptr, 0);
    EXPECT_EQ(home.heard, 1);
    EXPECT_EQ(away.heard, 0) << "the two sides' events share a type, not a list";

    EventManagerInGame::OnChangeInputPlayerVisit.Unsubscribe(&home, &Listener::Hear);
    EventManagerInGame::InvokeChangeInputPlayerVisit(nullptr, 1);
    EXPECT_EQ(home.heard, 1);
    EXPECT_EQ(away.heard, 1) << "another receiver of the same method keeps its registration";

    EventManagerInGame::OnGoalScored.Subscribe(&home, &Listener::Goal);
    EventManagerInGame::InvokeOnGoal(nullptr);
    // A list with one null in it tells a call that came without a team from a call that never
    // came.
    EXPECT_EQ(home.teams, std::vector<const Team*>{nullptr}) << "none is delivered as it is";

    // Away was never on the local event and home has already left the visitors' one, so this also
    // unsubscribes receivers that are not registered.
    for (auto* event : {&EventManagerInGame::OnChangeInputPlayerLocal,
                        &EventManagerInGame::OnChangeInputPlayerVisit}) {
        event->Unsubscribe(&home);
        event->Unsubscribe(&away);
    }
    EventManagerInGame::OnGoalScored.Unsubscribe(&home);
}

}  // namespace
}  // namespace game
