// The developers' result assigner: ends the running match 1-0 or 0-1, tells the competition engine
// and goes back to the menus, as if the match had been played to its end.
#pragma once

#include "foundations/fwd.h"

namespace game {

class ResultSimulator : public Component {
public:
    static void SimulateLocal();
    static void SimulateVisitor();

private:
    void OnUpdate() override;
    void OnGUI() override;
};

}  // namespace game
