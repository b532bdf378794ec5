// Bases of the components whose behaviour is a state graph.
#pragma once

#include <string>
#include <string_view>

#include "engine/statemachine/state_machine.h"
#include "foundations/fwd.h"

namespace game {

// Without a machine it is in no state, and events go nowhere.
class BaseVantorFSM : public Component {
public:
    Handle<StateMachine> fsm;

    // Binds the first machine on the object.
    void OnStart() override { fsm = Object().Get<StateMachine>(); }

    bool IsState(std::string_view comparer) const {
        return fsm && !comparer.empty() && fsm->ActiveState() == comparer;
    }
    std::string_view GetState() const { return fsm ? fsm->ActiveState() : std::string_view(); }
    virtual std::string_view GetPrevState() const {
        return fsm ? fsm->PreviousState() : std::string_view();
    }

    // False if the graph has no such event.
    bool SendEvent(std::string_view event);
    // After `delay` scaled seconds, unless the object is deactivated first.
    void SendEventDelay(std::string_view event, float delay);
    void ResetFSM();

private:
    Routine SendLater(std::string event, float delay);
};

// The controller of a scene in which football is played: a match or the tutorial.
class BaseGameManager : public BaseVantorFSM {
public:
    Handle<SceneObject> posFloorSelector;  // marks on the ground where a pass is aimed
};

}  // namespace game
