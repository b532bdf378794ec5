// A side's bench and the man who stands in front of it.
#pragma once

#include "foundations/fwd.h"

namespace engine {
class Animator;
}

namespace game {

// Marks the floor under a seat's centre, facing as its sitter does.
class BenchChair : public Component {};

class Banquillo : public Component {
public:
    std::vector<Handle<BenchChair>> chairs;
};

class Coach : public Component {
public:
    Handle<Animator> anim;
    Handle<SceneObject> HeadBone;

    void OnStart() override;

private:
    Routine StartOutOfStep();
};

}  // namespace game
