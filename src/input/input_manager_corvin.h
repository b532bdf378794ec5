// Gives every human side its action set once a match has loaded.
#pragma once

#include "foundations/singleton.h"

namespace game {

class InputManagerCorvin : public Singleton<InputManagerCorvin> {
public:
    void Initialize(Sphere* ball);
    void OnLoadedAllActions();

    Handle<InGameState_Script> inGame;
    Handle<Sphere> sphere;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
