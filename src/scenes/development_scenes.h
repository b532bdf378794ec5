// The scenes that developers open with `football --scene NAME` to try one piece of the game on
// its own. No menu leads to them.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundations/fwd.h"

namespace game {

struct DevelopmentScene {
    std::string_view name;
    std::string_view purpose;  // for the developers' notes
};

const std::vector<DevelopmentScene>& DevelopmentScenes();
void RegisterDevelopmentScenes();

// Sets up a match scene for development: the intro is left at once, and `onReady` runs once
// everything is loaded, for rigs that need the sides.
class DevelopmentMatch : public Component {
public:
    std::function<void(InGameState_Script&)> onReady;

private:
    void OnUpdate() override;

    bool leftIntro = false;
    bool ready = false;
};

// A ground opened as a scene of its own has nobody's camera to be seen through: this puts one
// high in the stand, looking down the pitch. Added to a match, it does nothing.
class GroundViewer : public Component {
private:
    void OnStart() override;
};

// Brings the training ground in around a scene that plays without a match.
class TrainingGroundBackdrop : public Component {
private:
    void OnStart() override;
};

}  // namespace game
