#include "foundations/base_vantor_fsm.h"

namespace game {

bool BaseVantorFSM::SendEvent(std::string_view event) {
    if (!fsm || !fsm->DefinesEvent(event)) return false;
    fsm->SendEvent(event);
    return true;
}

void BaseVantorFSM::SendEventDelay(std::string_view event, float delay) {
    StartRoutine(SendLater(std::string(event), delay));
}

Routine BaseVantorFSM::SendLater(std::string event, float delay) {
    co_await Seconds(delay);
    if (fsm) fsm->SendEvent(event);
}

void BaseVantorFSM::ResetFSM() {
    if (fsm) fsm->Reset();
}

}  // namespace game
