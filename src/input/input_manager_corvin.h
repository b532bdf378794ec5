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

// Without one, nobody is there to press a button, and the match must move on by itself.
bool HasHumanSide(const InGameState_Script& inGame);

}  // namespace game
