// The spectators: flat, animated pictures spread over the stands, and the flags that they wave.
#pragma once

#include <set>

#include "engine/render/fwd.h"
#include "foundations/singleton.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace game {

// Fills one section of the stands. Thousands of spectators would be too dear as objects, so each is
// an entry here and an instance in one renderer for its sheet.
class PublicSpawner : public Component {
public:
    struct Place {
        int variant;  // 0 to 9: which people of the sheet sit here
        int sheet;    // in `prefabPublic`
        Vec3 position;
        float yaw;
    };

    static constexpr int kVariants = 10;

    Handle<Collider> meshColliderToCheck;  // on the layer "PublicBase"
    std::vector<Place> placesAlreadyUsed;
    std::vector<MaterialPtr> prefabPublic;
    float separation = 1;
    Handle<ParticleSystem> particleSystems;  // optional
    Handle<SceneObject> vfx;                 // optional
    float timeElapsed = 0;
    float randomTimeToWait = 0;

    void SpawnPublic();
    void RemovePublicItems();
    // Spreads from `pos` in steps of `separation` for as long as this section lies below.
    void FindPlaceToAllowPerson(Vec3 pos, float separation);
    // Frees the spots that the fill has taken, and shuffles each spectator a little off his own.
    void RemoveColliders();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void ShowSpectators();

    std::set<std::pair<int, int>> takenSpots;
};

// The ripple of a flag's cloth, as a time that the shader of the renderer beside it reads.
class PointCache : public Component {
public:
    float time = 0;

    void Advance(float seconds);

    void OnCreate() override { Show(); }

private:
    void Show();
};

class public_flag : public Component {
public:
    Handle<PointCache> pointCache;
    Handle<Animator> animator;
    bool canStart = false;

    void OnStart() override;
    void OnUpdate() override;

private:
    Routine StartOutOfStep();
};

class PublicManager : public Singleton<PublicManager> {
public:
    std::vector<Handle<PublicSpawner>> spawners;
    std::vector<Handle<public_flag>> flags;
    bool isCelebration = false;

    void OnLoadedStadium();
    void OnMatchStart();

    void OnEnable() override;
    void OnDisable() override;
};

// Steps the five crowd sheets through their four frames.
class PublicBillboardAnimation : public Component {
public:
    MaterialPtr public1, public2, public3, public4, public5;
    float timeToChangeFrame = 0;

    // Each sheet starts at another frame, so that the crowd does not move as one.
    void RestoreOffsets();

    void OnUpdate() override;
    void OnDestroy() override { RestoreOffsets(); }
};

}  // namespace game
