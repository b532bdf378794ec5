// An outfield player, and the base of the keeper. His graph, his clips, his side, the ball and the
// restarts hand work to one another through the timers and flags kept here.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animator_id.h"
#include "engine/audio/audio.h"
#include "foundations/match_interfaces.h"
#include "foundations/player_specs.h"
#include "players/character_base.h"

namespace engine {
class Material;
class ParticleSystem;
class SkinnedMeshRenderer;
struct CastHit;
}  // namespace engine

namespace game {

class BaseGameManager;
class PlayerIK;
class Waypoint;
struct KickButton;

// A place and a heading, for asking what lies ahead of it (z) and to its right (x).
struct Viewpoint {
    Vec3 position;
    Quat rotation;

    static Viewpoint Facing(Vec3 position, Vec3 direction) {
        return {position, LookRotation(direction)};
    }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - position); }
    Vec3 ToWorld(Vec3 point) const { return position + rotation * point; }
};

class Player_Script : public CharacterBase, public IPause, public ILoadSaveSnapshot {
public:
    enum class TypePlayer { GOAL_KEEPER, DEFENDER, MIDDLER, ATTACKER };
    // From where a tackle hit its victim.
    enum class FaultAngle { BACK, SIDE, FRONT };

    using Players = std::vector<Handle<Player_Script>>;
    using PlayerAndValue = std::pair<Handle<Player_Script>, float>;

    static constexpr int HASH_MOVE_X = AnimatorHash("MoveX");
    static constexpr int HASH_MOVE_Z = AnimatorHash("MoveZ");

    // Life (player.cpp)

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Reset() override;
    // Also stops him.
    void SetPosition(Vec3 pos) override;
    // Takes the place where he stands as his own.
    void SetUp();
    void ManageStamina();

    void OnLoadedAllActions();
    void OnLoadedTeams(Team* local, Team* visit);
    void OnLoadedBall(Sphere* ball);
    void OnPassPositionResult(Vec3 pos);
    void OnChangeOwner(Player_Script* player, int indexHuman);
    virtual void OnChangeInputPlayerMyTeam(Player_Script* /*player*/, int /*indexH*/) {}

    bool IsKeeper() const { return type == TypePlayer::GOAL_KEEPER; }
    bool IsTeamMateOf(const Player_Script& other) const;
    bool OwnsBall() const;
    bool IsSelectable() const { return timeToBeSelectable < 0.1f; }
    // Metres a second, without sprinting.
    float TopSpeed() const;
    // The match is in open play.
    bool IsMatchPlaying() const;
    // Open play, or the tutorial.
    bool IsPlayLive() const;
    // Neither live nor waiting for a kick-off.
    bool IsPlayStopped() const;
    // Makes him his side's controlled player.
    void TakeControl();
    void PlaySound(AudioClip sound);

    // Pause, snapshots, bench and looks (player_services.cpp)

    void OnPause() override;
    void OnResume() override;
    void LoadSnapshot(const std::string& folder) override;
    void SaveSnapshot(const std::string& folder) override;
    // The animator's state, time and parameters, in one snapshot file; the keeper's use it too.
    void SaveAnimatorSnapshot(const std::string& file) const;
    void LoadAnimatorSnapshot(const std::string& file);
    void Describe(Fields& fields);
    // Seats a substitute; does nothing for a starter.
    void SetBanquillo();
    Routine WaitAndPlaySitAnim(int rnd);
    void ChangeShaders(bool debug, Color colorDebug);

    // A person's control (player_control.cpp). Holding a button charges a timer of the side;
    // letting go raises a request, which the player in control turns into an event of his graph.

    void Case_Controlling();
    void InputCaseControlling();
    void RefreshInputDependingCameraStyle();
    void CheckRequires();
    void ResetInputTimeValues() {}

    void InputSaque_KickOff();
    void InputFreeKick();
    void InputFault();
    void inputCabezazo();
    void InputSaque_PenaltyShooter();
    void InputSaque_Puerta();
    void InputSaque_Banda();
    void InputCorner();
    void InputDropKick();

    // The computer's presses (player_control.cpp). Each holds its button for half of `barForce`
    // in seconds. Whoever starts one sets its CPUisGoing flag.

    Routine SimulatePassInput(float barForce, std::string nameEvent);
    Routine SimulateShootInput(float barForce, std::string nameEvent, Vec3 dirFinal);
    Routine SimulatePassFoulInput(float barForce, std::string nameEvent);
    Routine SimulateShootFreeKickInput(float barForce, std::string nameEvent, Vec3 dirFinal);
    Routine SimulateShootPenaltyInput(float barForce, std::string nameEvent);
    Routine SimulateCornerInput(float barForce, std::string nameEvent);
    Routine SimulateSaqueBandaInput(float barForce, std::string nameEvent);

    // The ball at his feet, and the events of his clips (player_ball.cpp)

    void FootControl();
    void ControlBall();
    void CalculateShoot(float pulsatingTimeShoot);
    // Walks toward the ball for a frame; false once he is within `distance` of it.
    bool FakePosRot(float distance, float speed);
    bool IsBallFlat() const;
    // Within a header's reach of the top of his head.
    bool IsBallAtHead() const;
    // Strikes the ball if it is at his head and he has not struck it in this jump.
    void TryHeader();

    void _eventPass(int startedPass);
    void _eventShoot(int index);
    void _eventTackle();
    void _eventSaqueBanda() { throwedSaqueBanda = true; }
    void _eventSaqueCorner(int i);
    void EndJump() { isOnFloor = true; }
    void FootStep(int /*side*/) {}
    void EnableFootControl(int isEnable) { enableFootControl = isEnable == 1; }

    // The computer's running (player_decisions.cpp)

    void Conscience();
    void CheckIfStaying();
    void Case_CPU_Control();
    Vec3 GetPosToCheck(int tries) const;
    bool CheckPlaceIsFree(Vec3 posToCheck, CastHit& hit);
    void Stole_Ball();
    void GoForBall();
    void Guard();
    void LookSafePosition(const Player_Script& opponent);
    Vec3 CheckIfGetApartNeccessary(Vec3 targetPosFloor) const;
    // Whether he gets there in time. Needs a predicted bounce.
    bool GetTimeToArriveBounceBall(float& timeToArriveBounceBall) const;
    void CheckCPUCabezazo();
    Vec3 AskForSpacePosition(float barForce) const;
    bool IsComingToMe(const Player_Script& rivalToDribble) const;
    bool IsComingFasterThan(float f) const;
    // Orders two points by their distance from him: -1, 0 or 1.
    int Comparison(Vec3 x, Vec3 y) const;
    // Writes his place into the table of `team` that is being edited.
    void UpdateTacticsPositions(Team& team) const;

    // The computer's shots and passes (player_kick_choice.cpp)

    void IsWorthShoot();
    void SetRandomDistanceToShoot();
    void IsWorthPass();
    void TryPass(const Viewpoint& view);
    // The outfield players further ahead than `z_rel_offset`, nearest first.
    void SortPlayersByDistance(const Viewpoint& view, const Players& listPlayers,
                               float z_rel_offset, std::vector<Player_Script*>& outList) const;
    bool AnalyzePlayerToPass(const Player_Script& playerCandidate, float& distance) const;
    static Player_Script* AnyPlayerInFront(const Viewpoint& view, const Players& players,
                                           float distance);

    // Steals, tackles and fouls (player_tackles.cpp)

    void CheckForRobaBalon();
    void CheckForTackle();
    void OnRoboBalonTry();
    void CheckForTropiezo(Player_Script* offender);
    void CheckForFault(Player_Script* victim, Player_Script* commiter, bool comesFromCheat);
    void OnCollisionEnter(const Collision& collision) override;
    // These two come from the contact arbiter.
    void OnEnterCollision(Player_Script* player);
    void OnExitCollision() {}
    void OrderOpponentsAgainstMe(const Players& arrayPlayers);
    static int SorterSqrtDistance(const PlayerAndValue& x, const PlayerAndValue& y);
    Routine SlownDownBall();

    void FALL_INIT();
    Routine FALL();
    Routine HurtAudio();
    void RAISE();
    void ISFAULT();
    void ISINSIDEAREA();
    void ISCLOSETOAREA();
    Routine WaitAndChangeCamera(float f);
    void MARK_TYPE_FAUL(std::string_view typOfFault);
    // Has the end of his next kick resume play. Harmless to repeat.
    void AwaitKickFromFault();
    void EventPassOrShootFromFault();

    // The other steps of his graph (player_states.cpp)

    virtual void RESTING_INIT();
    virtual void RESTING();
    void RESTING_ALERT();
    bool IsHalfwayToBall() const;
    // The second man of a side without the ball, who closes in behind the one who goes for it.
    bool BacksUpTheChase() const;
    virtual void SCORTING_INIT();
    virtual void SCORTING();
    virtual void MOVE_AUTOMATIC_INIT();
    void INIT_TACKLE();
    void TACKLE();
    void ROBA_BALON_INIT();
    void ROBA_BALON();
    void CABEZAZO_INIT();
    void CABEZAZO();
    void PREPARE_TO_KICK_OFF();
    void KICK_OFFER();
    void SAQUE_BANDA();
    void SAQUE_CORNER();
    void BARRIER_INIT();
    void CHECK_FOR_EFFECT_INIT();
    void CHECK_FOR_EFFECT();
    void GO_TO_FIELD_INIT();
    void GO_TO_FIELD();
    void WAIT_TO_PLAY();
    void GO_TO_TUNNEL_INIT();
    void GO_TO_TUNNEL();
    void CELEBRATION();
    Routine DEFEAT();
    void LEAVING_INIT();
    void LEAVING();
    void BARRIER() {}
    void PENALTY_INIT() {}
    void LITTLE_PAUSE() {}
    void GET_CAPTURE() {}

    // Who he is. Stats are fractions; a player in a portrait or a drill may have no side.
    Player_Specs playerSpecs;
    TypePlayer type = TypePlayer::DEFENDER;
    Handle<Team> MyTeam;
    Handle<BaseGameManager> gameManager;  // only in the tutorial
    int indexInTeam = 0;
    int playerNumber = 0;
    bool isInBanquillo = false;
    bool forceHeadLabel = false;

    // His parts and sounds.
    Handle<Player_Locomotion> locomotion;
    Handle<PlayerIK> ik;
    Handle<SkinnedMeshRenderer> skinned;
    Handle<ParticleSystem> smokeRunParticles;
    std::vector<AudioClip> pass_sound;
    std::vector<AudioClip> shot_sound;
    std::vector<AudioClip> hurtClips;
    AudioClip control_sound;
    AudioClip skid;
    AudioClip head_sound;

    // Running.
    float stamina = 1;
    bool needRunFast = false;
    Vec3 targetPosition;  // in the formation
    Vec3 checkPoint;      // where he is dribbling to, or where the last pass was aimed
    bool bCheckPointReached = false;
    Vec3 originalForwardDir;
    float distanceToAllowMoveAutomatic = 0;  // a new target nearer than this is not worth a walk
    float timeElapsed = 0;                   // of the window in which his running is measured
    bool isStaying = false;

    // Marking the rival he was ordered against, while his own side is without the ball.
    Handle<Player_Script> opponentCover;
    Vec3 randomOffsetCover;  // about the point goal-side of that rival
    float timeToRandomCoverOffset = 0;

    // Having the ball, and being in control.
    Vec3 sphereInvPos;  // the ball as he sees it
    Vec3 sphereInvDir;
    int indexDistance = 0;  // 0 for the nearest of his side to the ball
    bool cantBeOwner = false;
    bool isInKindControllingState = false;
    bool enableFootControl = false;
    float timeToBeSelectable = 1;
    float timeToAllowInputAgain = 1;
    float timeToGetBallAgain = 0;
    float timeDribbingStep = 1;  // since his last swerve past a rival
    float periodDribblingStep = 1;

    // The kick under way. A sequence is 0 before the contact, 1 at it, -1 once that has been seen
    // and 2 at the end of the clip.
    Handle<Player_Script> bestCandidatePlayer;  // the computer's choice of receiver
    Handle<Player_Script> targetPlayer;
    float distancePassOrShoot = 0;
    Vec3 calculatedVelocityPass;
    Vec3 _calculatedVelocityShoot;
    Vec3 _dirForwardPassOrShoot;
    int passSequence = 0;
    int shootSequence = 0;
    float randomDistanceToShoot = 9;
    bool CPUisGoingToPass = false;
    bool CPUisGoingToAirPass = false;
    bool CPUisGoingToShoot = false;
    bool CPUisGoingSaqueBanda = false;
    bool CPUisGoingCorner = false;

    // The header under way.
    std::string typeCabezazo;  // its animator state
    Vec3 targetPosHead;
    float yposJumpHeading = 0;
    bool bHittedBallWithHead = false;
    bool isOnFloor = false;

    // Tackles and their consequences.
    Handle<Player_Script> isCollidingWith;
    std::vector<PlayerAndValue> opponentDistSqrt;
    FaultAngle angleTackle = FaultAngle::BACK;
    bool tackleEnded = false;
    bool turnEnded = false;
    bool isInvolvedInPossibleFault = false;
    float timeToCheckTackleAgain = 0;
    float timeToCheckRoboBalonAgain = 0;
    int normalFaults = 0;
    int yellowCards = 0;

    // Restarts, the walk-out and celebrations.
    bool bKickOffer = false;
    float timeToKickOffCPU = 0;
    int sequence = 0;  // the step of a corner, goal kick or drop kick
    bool throwedSaqueBanda = false;
    bool saqueBandaEnded = false;
    Handle<Waypoint> nextWayPoint;  // the first of the path
    bool waitToStart = false;
    bool arrivedCelebreationPoint = false;

    // Where a ball held in the hand sits, along the right hand's right, up and forward axes.
    float tempHandOffsetX = 0;
    float tempHandOffsetY = 0.1f;
    float tempHandOffsetZ = 0.3f;

protected:
    // Keeps a held ball at his right hand.
    void HoldBallInHand();

private:
    using Buttons = std::initializer_list<const KickButton*>;

    void ListenToClips();
    void RunSideTimers();
    void DecayComputerCharges();

    Routine WithdrawLapsedRequests();
    void ChargeButton(const KickButton& button, float decay);
    void ChargeSetPiece(Buttons buttons, bool listening);
    bool AnyRequested(Buttons buttons) const;
    bool IsInputLocked() const;
    void WalkByStick();
    Routine PassNextFrame();
    void AnswerOtherRequests();
    void StartHeader();
    Routine HoldButton(const KickButton& button, float barForce, bool needsOpenPlay,
                       bool& released);

    void CarryGluedBall();
    void MarkTurfUnderBall(Quat rotation);
    float DistanceToBall() const;

    void ChooseDribbleTarget();
    void ChoosePassOrDribble();
    Vec3 ChooseShotAim() const;

    Vec3 HalfwayToBall() const;
    void FaceAimingArrow();
    void AdvanceWaypoint();

    float timeToControlBallAgain = -1;
    float timeToSoundControlBall = 0;
    float timeToDetermineIfDribbleOrPass = 0;
    float timeToAllowJumpCPUAgain = 0;
    float desiredSpeedGoForBall = 0;
    float distanceMoved = 0;
    Vec3 offSetGuard;
    float timeGetNewRandomOffset = 0;

    float timeResting = 0;
    float timeToAllowMoveAgain = 0;
    float timeToWaitBeforeLiving = 0;
    float randomTimeToJumpCelebration = 0;
    Viewpoint matrixInitEffect;
    Handle<Waypoint> currentWaypoint;
    bool lastWaypoint = false;

    std::shared_ptr<Material> originalMaterial;
    bool frozen = false;  // between OnPause and OnResume
    float pausedSpeedAnimator = 0;
    Vec3 pausedCurrentVelocity;
    float pausedtimeToAllowInputAgain = 0;
};

}  // namespace game
