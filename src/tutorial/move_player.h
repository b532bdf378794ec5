// The first drill: the pupil steers his man along a chain of arrows on the grass, and into the end
// area once the last arrow is passed.
#pragma once

#include <optional>

#include "foundations/fwd.h"

namespace engine::ui {
class Image;
}
namespace engine {
class AudioSource;
class SpriteRenderer;
class TouchButtonControl;
}  // namespace engine

namespace game {

class TutorialManager;

class Move_Player : public Component {
public:
    // The pop-up's button: builds the man and hands him to the pupil.
    void LoadStuff();

    // Set by the scene.
    Handle<TouchButtonControl> touchButtonControlAction1;
    Handle<TouchButtonControl> touchButtonControlAction2;
    Handle<TouchButtonControl> touchButtonControlRightBumper;
    Handle<SceneObject> startPoint;

    Handle<Player_Script> player;
    Handle<TutorialManager> tutorialManager;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    Routine BuildDrill();
};

// One arrow of the chain. It counts only while it is the current one.
class CheckPassTutorial : public Component {
public:
    void Success();
    void MarkDone();
    void SetAsCurrent();

    Handle<SpriteRenderer> arrow;  // a tween on its object makes it beckon
    Handle<CheckPassTutorial> next;
    bool current = false;
    bool done = false;
    Handle<AudioSource> audioSource;

private:
    void OnStart() override;
};

// The volume of an arrow: a man counts when he runs in facing the arrow's way.
class CheckPassTriggerTutorial : public Component {
public:
    Handle<CheckPassTutorial> checkPassTutorial;

    // The angle between two directions, in degrees; 0 when either has no length.
    static float AngleBetween(Vec3 a, Vec3 b);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

// Where the drill ends, once the last arrow is done.
class EndPointAreaTutorial : public Component {
public:
    void WaitAndFinsish();

    Handle<CheckPassTutorial> lastCheckPass;
    bool justEntered = false;

private:
    void OnEnable() override { justEntered = false; }
    void OnTriggerEnter(Collider& other) override;
};

class ConeTutorial : public Component {};

// While the arrow to run through next is out of the picture, a pointer at the edge of the screen
// shows the way back to it; the end area counts once the last arrow is done.
class NextArrowPointer : public Component {
public:
    // The point the man must reach next, or none outside the drill.
    static std::optional<Vec3> NextTarget(const Move_Player& drill);

    // Set by the scene.
    Handle<Move_Player> drill;
    Handle<ui::Image> pointer;

private:
    void OnLateUpdate() override;
};

// Whether a collider is part of a man: its object hangs straight under his root.
bool IsPartOfPlayer(const Collider& collider);

}  // namespace game
