// What ties the clips to the rules: code that runs as an animator enters, plays and leaves a state.
// Most of it keeps still during a goal replay, which drives the animators itself.
#pragma once

#include <string>

#include "engine/animation/animator_controller.h"
#include "foundations/fwd.h"

namespace game {

class Transition;

// Binds the character on the animator's object. `Begin`, `Play` and `End` are skipped during a
// replay, and so is everything after them until he has been bound.
template <class Character>
class CharacterBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info) override;

protected:
    virtual void Begin(Animator&) {}
    virtual void Play(Animator&, const AnimatorStateInfo&) {}
    virtual void End(Animator&) {}
    // After End, and in a replay too.
    virtual void AlwaysEnd(Animator&) {}

    Handle<Character> player;
};

using PlayerBehaviour = CharacterBehaviour<Player_Script>;
using KeeperBehaviour = CharacterBehaviour<GoalKeeper_Script>;

// Outfield players

// Keeps him on the ground, and tells the running blend what only the game knows.
class walkRun_StateMachine : public PlayerBehaviour {
public:
    bool OnStateMove(Animator& animator, const AnimatorStateInfo& info) override;

private:
    void Begin(Animator& animator) override;
    void Play(Animator& animator, const AnimatorStateInfo& info) override;
    void AlwaysEnd(Animator& animator) override;
};

// These three have nothing to do but bind.
class strafe_StateMachine : public PlayerBehaviour {};
class turnOnSpot_StateMachine : public PlayerBehaviour {};
class jumpBarrier_StateMachine : public PlayerBehaviour {};

class turnAround_StateMachine : public PlayerBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info) override;

private:
    void AlwaysEnd(Animator& animator) override;
};

// Stops the ball that he comes to rest on.
class idle_StateMachine : public PlayerBehaviour {
    void Begin(Animator& animator) override;
};

class standUp_StateMachine : public PlayerBehaviour {
    void Play(Animator& animator, const AnimatorStateInfo& info) override;
};

// Carries him on with the speed at which he was brought down.
class fall_StateMachine : public PlayerBehaviour {
public:
    bool OnStateMove(Animator& animator, const AnimatorStateInfo& info) override;

private:
    void Begin(Animator& animator) override;
    void Play(Animator& animator, const AnimatorStateInfo& info) override;
    void AlwaysEnd(Animator& animator) override;
};

class sad_StateMachine : public PlayerBehaviour {
    void Begin(Animator& animator) override;
};

// He is not `isOnFloor` for as long as these play.
class jumpCelebration_StateMachine : public PlayerBehaviour {
    void Begin(Animator& animator) override;
    void AlwaysEnd(Animator& animator) override;
};
class headShotFloor_StateMachine : public jumpCelebration_StateMachine {};

// A kicker's colliders are off, so that the ball he strikes doesn't hit him.
class KickBehaviour : public PlayerBehaviour {
protected:
    explicit KickBehaviour(bool& isUnderWay) : isUnderWay(isUnderWay) {}

private:
    void Begin(Animator& animator) override;
    void End(Animator& animator) override;

    bool& isUnderWay;
};
class pass_StateMachine : public KickBehaviour {
public:
    pass_StateMachine();
};
class shoot_StateMachine : public KickBehaviour {
public:
    shoot_StateMachine();
};

class saquebanda_StateMachine : public PlayerBehaviour {
    void Begin(Animator& animator) override;
    void End(Animator& animator) override;
};

// The template of the mud that a slide leaves behind; it is made for the pool.
inline constexpr const char* kMudMark = "MudMark";

// The slide: a wider capsule, a burst along the clip's curve, and a trail of mud.
class tackle_StateMachine : public PlayerBehaviour {
public:
    explicit tackle_StateMachine(std::string prefabBarro) : prefabBarro(std::move(prefabBarro)) {}

private:
    void Begin(Animator& animator) override;
    void Play(Animator& animator, const AnimatorStateInfo& info) override;
    void End(Animator& animator) override;
    void LeaveMud();

    std::string prefabBarro;  // the address of the mud mark
    Vec3 transformForward;
    bool hasCollided = false;
    double timeToInstanceAgain = 0;
    // The capsule's own shape, taken at his first tackle.
    bool hasShape = false;
    float originalRadius = 0;
    float height = 0;
    Vec3 center;
};

// The standing lunge.
class robabalon_StateMachine : public PlayerBehaviour {
    void Begin(Animator& animator) override;
    void Play(Animator& animator, const AnimatorStateInfo& info) override;
    void End(Animator& animator) override;

    Vec3 transformForward;
};

// The leap for a header, during which his capsule is out of the ball's way.
class headShotJump_StateMachine : public PlayerBehaviour {
public:
    explicit headShotJump_StateMachine(float speedBeforeJump = 0)
        : speedBeforeJump(speedBeforeJump) {}

private:
    void Begin(Animator& animator) override;
    void Play(Animator& animator, const AnimatorStateInfo& info) override;
    void AlwaysEnd(Animator& animator) override;

    float speedBeforeJump;
    float distanceToJump = 0;
    bool isAloft = false;
};

// Keepers

// The dive.
class jump_StateMachine : public KeeperBehaviour {
    void Begin(Animator& animator) override;
    void Play(Animator& animator, const AnimatorStateInfo& info) override;
    void End(Animator& animator) override;
};

// Putting a held ball back into play. Its end moves his graph on, and the match's if that waits.
class DistributionBehaviour : public KeeperBehaviour {
protected:
    explicit DistributionBehaviour(bool& wasThrown) : wasThrown(wasThrown) {}

    void Begin(Animator& animator) override;
    void End(Animator& animator) override;

private:
    bool& wasThrown;
    Handle<InGameState_Script> inGame;
};
class saqueMano_StateMachine : public DistributionBehaviour {
public:
    static inline bool wasThrowBall = true;

    saqueMano_StateMachine() : DistributionBehaviour(wasThrowBall) {}
};
class dropKick_StateMachine : public DistributionBehaviour {
public:
    static inline bool wasThrowBall = true;

    dropKick_StateMachine() : DistributionBehaviour(wasThrowBall) {}

private:
    void Begin(Animator& animator) override;
    void End(Animator& animator) override;
};

// The goal kick.
class saquePuerta_StateMachine : public KeeperBehaviour {
    void Begin(Animator& animator) override;
    void AlwaysEnd(Animator& animator) override;
};

// Moves him by a multiple of the clip's own movement.
class extraDelta_StateMachine : public KeeperBehaviour {
public:
    explicit extraDelta_StateMachine(float extraDelta = 1) : extraDelta(extraDelta) {}

    bool OnStateMove(Animator& animator, const AnimatorStateInfo& info) override;

private:
    float extraDelta;
};

// The referee and the wipe

class showCard_StateMachine : public CharacterBehaviour<Referee_Script> {
    void Begin(Animator& animator) override;
};

// These publish how far the wipe has come.
class WipeBehaviour : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info) override;

protected:
    Handle<Transition> transition;
};
class transitionClosing_StateMachine : public WipeBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info) override;
};
class transitionOpening_StateMachine : public WipeBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info) override;
};

// Starts a decorative figure's animator and cloth after a delay of its own, so that identical
// figures don't move in step.
class AnimatorRandomTime : public Component {
    void OnEnable() override;
    void OnDisable() override;
    Routine StartLate();
};

}  // namespace game
