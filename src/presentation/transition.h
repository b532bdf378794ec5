// The wipe that covers the picture between the phases of a match. Once closed it opens again by
// itself, and sends "Transition" so that the graph moves on under the cover.
#pragma once

#include <vector>

#include "engine/scene/tween.h"
#include "foundations/fwd.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class Transition : public Component {
public:
    enum class TransitionState { OPENING, OPENED, CLOSING, CLOSED };

    void Open();
    void Close();
    void OnCompleteClose();
    void EnableAllChildren(bool enable);

    // It follows the animator's states, not the calls.
    TransitionState isOpened = TransitionState::OPENED;

    // Set by the scene.
    Handle<InGameState_Script> inGame;
    Handle<Animator> animator;
    std::vector<Handle<SceneObject>> objectsToDisable;  // its visible parts
    Handle<SceneObject> light;                          // the gleam that sweeps across it
    Handle<SceneObject> orig, dest;                     // the two ends of the sweep
    Handle<Component> cameraBlend;                      // the intro's camera work

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Tween& Sweep(const SceneObject& from, const SceneObject& to);
    Routine EndCameraBlend();

    Handle<AudioSource> _audioSource;
    Handle<Tween> sweep;
    bool isClosing = false;
};

}  // namespace game
