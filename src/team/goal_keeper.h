// The goalkeeper: an outfield player with a graph of his own (keeper_graph.h), which calls the
// upper-case methods to position him, make saves and put the ball back into play.
#pragma once

#include "players/player.h"
#include "team/sphere.h"

namespace game {

class Goal_Script;

// Where a predicted flight goes through the plane across a keeper's facing, as he sees it.
struct PlaneCrossing {
    Vec3 local;  // x to his right, y up
    Vec3 world;
    float time;  // seconds from now
};

// The crossings of `path`, earliest first, for a ball now at `ball`. The path's times are those of
// its full prediction, which has since slid on by `slid` seconds.
std::vector<PlaneCrossing> CrossingsOfPlane(const Viewpoint& keeper, Vec3 ball,
                                            const std::vector<Sphere::PREDICT_NODE>& path,
                                            float slid);

// The phase of a dive.
enum class JUMPING_STATE { NONE, START, JUMPING, FLYING, EDN_FLYING, END_JUMP, ESPECIAL };

class GoalKeeper_Script : public Player_Script {
public:
    // The values of `sequence` during a drop kick.
    enum DropKickPhase { kHandled = -1, kHold, kToss, kKick, kRecover };

    static constexpr int HASH_SPEED = AnimatorHash("Speed");
    static constexpr int HASH_STRAFE = AnimatorHash("strafe");
    static constexpr int HASH_DISPLACE_TAG = AnimatorHash("Displace");

    // He leaves his line for a low ball this near, and goes back when it is this far.
    static constexpr float kComeOutDistance = 8.0f;

    void Reset() override;
    // Links him with the goal, area and goal line that carry his tag.
    void LoadedTeams(Team* local, Team* visitor);
    void OnChangeInputPlayerMyTeam(Player_Script* player, int indexHuman) override;
    void LoadSnapshot(const std::string& folder) override;
    void SaveSnapshot(const std::string& folder) override;

    // False after a back pass.
    bool CanTouchWithHands() const;
    bool IsInsideArea() const;
    bool HoldsBall() const;
    // The point of his goal area nearest to the ball.
    Vec3 GuardPoint() const;
    // Unlike SetCollidersEnabled, this switches his character controller too.
    void EnableAllColliders(bool b);
    // Stands and watches the ball.
    void Reposo();
    void SoundSaquePorteria();

    // Positioning
    void RESTING_INIT() override;
    void RESTING() override;
    void STOLE_BALL_INIT();
    void STOLE_BALL();
    void FORCED_TO_CONTROL_FOOTS_INIT();
    void FORCED_TO_CONTROL_FOOTS();

    // Saves
    void CATCH_SHOOT_INIT();
    void CATCH_SHOOT();
    void JUMP_GENERIC_INIT();
    void JUMP_GENERIC();
    void CheckHandsCollision();
    // Follows the predicted flight through his plane. True when it is time to dive, and he has.
    bool ReadShot();
    void CATCH_BALL_RUNNING();
    void CATCH_BALL_DOWN_INIT();
    void CATCH_BALL_DOWN();
    void UP_WITH_BALL_INIT();
    void UP_WITH_BALL();

    // Distribution
    void PASS_HAND_INIT();
    void PASS_HAND();
    void DROP_KICK_INIT();
    void DROP_KICK();
    Routine SAQUE_PUERTA_INIT();
    void SAQUE_PUERTA();
    Routine WaitAndPassHand(float time);
    Player_Script* SetPlayerToPassWithHand() const;
    Routine ApplyForceBall();
    Routine WaitAndShoot();
    // The drop kick's contact. `scatter`, at most 1 long, spoils the computer's aim.
    void KickFromHands(Vec3 scatter);

    // Events of his clips
    void _eventSaquePuerta();
    void _eventSaquePuertaPie(int i) { sequence = i; }
    void _eventUpBall() { bUpBall = true; }
    void _eventHitGround();
    void eventPassHand();
    void ImpulseJump(int i);
    void SetEnlargeArms(int set) { canEnlargeArms = set == 1; }

    Handle<Goal_Script> goal;
    AudioClip hitGround;
    JUMPING_STATE stateJumping = JUMPING_STATE::NONE;
    Vec3 predictedPoint;                // where a shot crosses his plane
    Vec3 targetRunningWhileCatchShoot;  // where it first did; zero until the shot has been read
    float predictedTime = 0;
    bool canEnlargeArms = false;
    bool bUpBall = false;
    float timeWaitToPlayAnim = 0;
    Vec3 destPassHand;
    bool handOrFoot = false;  // the computer's choice: true throws, false kicks

    // What his head and hands did in this frame, for the goal replay to record and play back.
    Vec3 recordedLookAtPosition;
    float recordedLookAtWeight = 0;
    float recordedLookAtWeightBody = 0;
    float recordedLookAtWeightHead = 0;
    Vec3 recordedTargetHandLeft;
    float recordedWeightHandLeft = 0;
    Vec3 recordedTargetHandRight;
    float recordedWeightHandRight = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    struct Snapshot;

    const Team& SideOfHisGoal() const;
    Vec3 CentreSpot() const;
    void OnAnimatorIK();
    void ApplyRecordedLook();
    void ApplyRecordedHands();
    bool CanReachForBall() const;
    bool IsAHandWithin(float distance) const;
    void DiveAt(Vec2 jump);
    void Parry();
    Routine GiveUpLowBall();
    std::string SnapshotFile(const std::string& folder, std::string_view part) const;

    float weightArms = 1;  // how far both hands are drawn to the ball

    float timeToGoOrigin = 0;
    float timeToGoOriginAgain = 0;
    float timeToOffsetRandom = 0;
    Vec3 offsetRestingPos;

    float timeMaxInStateCatchShoot = 0;
    bool mustRun = true;
    float timeToGetBallDown = 0;
    float timeGoUp = 0;
};

}  // namespace game
