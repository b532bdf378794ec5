// The match controller of the practice scene, where the away keeper faces one shot over and over.
#pragma once

#include "match/in_game_state.h"

namespace game {

class InGame_GK_Catching : public InGameState_Script {
public:
    Handle<SceneObject> ballPos;  // the shot leaves along its forward direction
    Handle<SceneObject> gkPos;
    Handle<Player_Script> gk;

private:
    void OnEnable() override;
    void OnUpdate() override {}
    void OnLateUpdate() override {}
    void OnDisable() override;

    void OnMatchReady();
    Routine ForcePassToKickOff();
};

}  // namespace game
