// What a goal does when the ball hits it: the net bulges and rustles, the frame rings and shakes.
#pragma once

#include "engine/audio/audio.h"
#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace engine {
class Cloth;
class Mesh;
}  // namespace engine

namespace game {

class NetCloth : public Component {
public:
    Handle<Cloth> cloth;
    Handle<Sphere> sphere;
    Handle<MeshRenderer> skinnedMesh;  // the net's own renderer, when it has one
    // A lighter mesh for a net at rest; none keeps the woven one.
    MeshPtr idleNetCloth;
    // Catches the ball inside the goal; the goal mouth switches it on and off.
    Handle<SceneObject> colliderWhenGoal;
    bool reverseNormals = true;

    bool isSimulating() const { return _isSimulating; }
    // Switching it off gives the ball's collider its own size back.
    void SetIsSimulating(bool value);

    void OnLoadedBall(Sphere* ball);

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    bool _isSimulating = false;
};

// Shows a cloth as the mesh it was woven from, moved to wherever its points have swung.
class ClothMesh : public Component {
public:
    Handle<Cloth> cloth;
    std::shared_ptr<Mesh> mesh;  // its vertices in the order of the cloth's points

    void OnLateUpdate() override;

private:
    uint32_t shownVersion = 0;
};

class NetSound : public Component {
public:
    Handle<AudioSource> audioSource;

    void OnCollisionEnter(const Collision& collision) override;
};

// On a post or the bar.
class MaterialSound : public Component {
public:
    std::vector<AudioClip> clip;
    Handle<AudioSource> source;
    Handle<SceneObject> frameGoal;  // optional: what shakes
    float dirShake = 3;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace game
