// What the loading screen gives the player to read: a tip, and the controls.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "foundations/fwd.h"

namespace game {

class TipManager : public Component {
public:
    int tipNumber = 0;

    // Set by the scene. Every term has its picture at the same index.
    std::vector<std::string> tipTerms;
    std::vector<Sprite> tipSrpites;
    Handle<ui::Image> spriteTipShow;
    Handle<ui::Text> textShow;

private:
    void OnStart() override;
};

class InstructionsManager : public Component {
public:
    void SelectInstructions();

    Handle<SceneObject> classicMobile, touchableMobile, switchNintendo, windows;
};

}  // namespace game
