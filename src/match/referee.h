// The referee on the pitch. He follows play and shows the cards; the match controller decides them.
#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator_id.h"
#include "foundations/match_interfaces.h"
#include "match/fwd.h"
#include "players/character_base.h"

namespace game {

// Where the referee stands while the ball is on one tile of the tactic grid.
struct RefereePositions {
    Vec3 centerTile{};  // metres
    Vec3 Position{};    // tactic units
};

struct RefereeSettings {
    std::vector<RefereePositions> refereePositions;  // row by row

    // Where he should stand, in metres, while the ball is over `ball`: the tiles near it, the
    // nearer the more. None when no tile is near enough.
    std::optional<Vec3> TargetFor(Vec3 ball) const;
};

class Referee_Script : public CharacterBase, public IPause {
public:
    static constexpr int HASH_MOVE_X = AnimatorHash("MoveX");
    static constexpr int HASH_MOVE_Z = AnimatorHash("MoveZ");
    static constexpr int HASH_SHOW_CARD = AnimatorHash("Carding");

    // Filled in by the scene
    Handle<Camera> _camera;       // the close-up of a booking
    Handle<ui::Image> _cameraUI;  // shows its picture
    Handle<SceneObject> card;
    RefereeSettings tacticsSettings;

    bool isCameraActive = false;

    // One frame of walking; false once he is there. With `judgeOnLookTarget`, arrival and the
    // walking animation go by the point that he looks at.
    bool MoveStrafe(Vec3 destination, Vec3 lookTarget, bool judgeOnLookTarget, float speedFactor);
    void MoveStrafeToPlayer(const Player_Script& player);
    void Idle(Vec3 lookTarget, bool forceStopAnim = false, bool NoRotate = false);
    void Reposo();

    void ShowCard(bool isRed);
    void HideCard();
    void ActiveCamera(bool active);

    // For authoring the table: stores where he stands as the selected tile's position.
    void UpdateTacticsPositions(const Team& team);

    void OnPause() override;
    void OnResume() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

    void OnBallLoaded(Sphere* ball);
    void OnAnimatorIK();
    void FollowPlay();
    void StandOffTheBall();
    void TurnTowards(Vec3 point, float degreesPerSecond);
    bool StartTurnAround(Vec3 localTarget);
    void EaseWalk(Vec3 wanted);
    void EaseParameter(int parameter, float wanted);

    Handle<CapsuleCollider> capsuleCollider;
    float radiusCapsule = 0;
    Handle<SceneObject> headTransform;
    float currentVelocity = 0;  // 1 walking, 0 standing
    float timeToTurnAgain = 1;
    float pausedSpeedAnimator = 1;
};

}  // namespace game
