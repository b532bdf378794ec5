// Tells the player, once, of every save the game found damaged and put aside, and that no save will
// be made while another copy of the game holds the save folder. Placed on a canvas of the menus.
#pragma once

#include <string>
#include <vector>

#include "foundations/fwd.h"

namespace game {

class SaveNotice : public Component {
public:
    // What the player is told of these saves put aside, one line for each kind of save; the
    // competition is left out, since its own screen tells when the player goes to continue it.
    static std::vector<std::string> LinesFor(const std::vector<std::string>& files);

private:
    void OnUpdate() override;
};

}  // namespace game
