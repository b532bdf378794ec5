// Tells the player, once, of every save the game found damaged and put aside, and that no save will
// be made while another copy of the game holds the save folder. Placed on a canvas of the menus.
#pragma once

#include <string>
#include <vector>

#include "foundations/fwd.h"

namespace game {

class SaveNotice : public Component {
public:
    // The names the player knows these saves by, each kind once. The competition is left out: its
    // own screen tells of it when the player goes to continue it.
    static std::vector<std::string> KindsOf(const std::vector<std::string>& files);

private:
    void OnUpdate() override;
};

}  // namespace game
