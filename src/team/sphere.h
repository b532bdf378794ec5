// The match ball: who owns it, where it is going, and the alarm it raises when that is a goal.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/audio.h"
#include "foundations/base_vantor_fsm.h"
#include "foundations/fwd.h"
#include "foundations/match_interfaces.h"

namespace engine {
class Fields;
class RigidBody;
class SphereCollider;
class TrailRenderer;
class Tween;
}  // namespace engine

namespace game {

class Sphere : public BaseVantorFSM, public IPause, public ILoadSaveSnapshot {
public:
    // One sample of the predicted flight.
    struct PREDICT_NODE {
        Vec3 pos;
        float time = 0;  // since the full prediction that it belongs to
        Vec3 velocity;

        void Describe(Fields& fields);
    };

    // Refreshed after each frame.
    static inline Vec3 sphere_flat;  // the point on the pitch under the ball
    static inline bool isGoingDown = false;
    // The next two seconds, earliest first. It is kept up only in open play.
    static inline std::vector<PREDICT_NODE> resultsPredict;

    // The velocity that lobs a ball from `sphere` to `target`, leaving at `angle` degrees. It is
    // not a number when the target is too high for that angle.
    static Vec3 BallisticVel(Vec3 target, float angle, Vec3 sphere, float drag,
                             float limitedMaxSpeed);

    // Possession. Whoever decides on a new owner announces him on the event hub.

    Player_Script* Owner() const;  // null while the ball is loose
    Player_Script* LastOwner() const;
    // Oldest first; an empty entry is a loose ball.
    const std::vector<Handle<Player_Script>>& OwnerHistory() const { return _owner; }
    // Who had it before `player` did, as far as the history goes back.
    Player_Script* OwnerBefore(const Player_Script& player) const;
    // Writes the history without telling anybody.
    void SetOwner(Player_Script* player);
    void OnChangeOwner(Player_Script* player, int humanIndex);
    void CheckPossibleOwner();

    Player_Script* ballIsInHandsPlayer() const;
    // A ball in the hands neither falls nor collides.
    void SetBallIsInHandsPlayer(Player_Script* player);

    // Puts the ball down at rest.
    void SetPosition(Vec3 position);
    // Sends the ball off and has its flight predicted anew. A velocity that is not a number is
    // replaced by `fallback`.
    void Launch(Vec3 velocity, Vec3 fallback);
    // Side 0 is the home side. Its colliders stay off for as long as the ball lives.
    void DisableCollidersOnTeam(int i);

    // Prediction

    // Appends a path of `timeTocalculate` seconds to resultsPredict.
    void Predict(const RigidBody& rigidbody, Vec3 position, Vec3 velocity, float timeTocalculate);
    // -1 when no bounce is in sight.
    float GetTimeToWhenBallBounce() const;

    void OnPause() override;
    void OnResume() override;
    void LoadSnapshot(const std::string& folder) override;
    void SaveSnapshot(const std::string& folder) override;
    void Describe(Fields& fields);

    Handle<RigidBody> rb;
    Handle<SphereCollider> sphereCollider;
    float originalRadius = 0;
    Handle<TrailRenderer> trail;
    Handle<AudioSource> audioSource;
    Handle<InGameState_Script> inGame;  // none in the tutorial

    // Set by the ball's template.
    std::array<AudioClip, 3> bounce;   // soft, medium and hard
    std::string prefabBarroCollision;  // the address of the mud mark
    Handle<SceneObject> instanceBlobShadow;

    float timeDisabledOwner = 0;  // nobody can own the ball until this has counted up past 0
    float TimeToActivateNearPlayerAgain = 0;
    Vec3 directionEffect;  // the curl a free-kick taker's stick asks for; no kick bends with it

    std::optional<PREDICT_NODE> firstBouncePosition;  // in fact the last bounce on the path
    std::optional<PREDICT_NODE> lastPredictedNode;
    bool fullPredictionisCalculated = false;  // clear it to have the whole path predicted again
    float offsetTimePredict = 0;              // how far the path has slid since then
    float timeTocalculatePredictStep = 0;
    Vec3 lastDirection;
    float lastSpeed = 0;
    Vec3 predictBallPosFloor;

private:
    struct Candidate {
        Player_Script* player;
        float distance;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    void RefuseVelocityThatIsNotANumber();
    Player_Script* NewestOwnerBut(const Player_Script* skipped) const;
    void StepPossession();
    void CollectCandidates();
    void NoticeSharpTurn();
    void KeepPathUp();
    void SlidePath();
    PREDICT_NODE StepAhead(const PREDICT_NODE& from, float drag);
    void SetShortPath(std::initializer_list<PREDICT_NODE> nodes);
    void MoveBounceMarker();
    // False when the ball heads for a goal that nobody keeps.
    bool RaiseShotAlarm();
    void MarkHighBall();
    void FadeTrail();
    void PlayBounce(float speed);
    Routine KeepCollidersOff(int side);

    std::vector<Handle<Player_Script>> _owner;  // oldest first; an empty entry is a loose ball
    std::vector<Candidate> listCandidates;
    Handle<Player_Script> holder;
    Handle<Tween> markerPulse;

    bool frozen = false;  // between OnPause and OnResume
    bool pausedWasKinematic = false;
    Vec3 pausedVelocity;
    Vec3 pausedAngularVelocity;
};

}  // namespace game
