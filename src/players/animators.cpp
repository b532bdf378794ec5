#include "players/animators.h"

#include <array>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/storage/storage.h"
#include "players/animator_behaviours.h"

namespace game {
namespace {

// The clip sources, in the order in which they are read: the skeleton and its poses come first.
constexpr std::array kClipFiles{"skeleton", "running", "outfield", "keeper", "gestures"};
constexpr std::string_view kClipFolder = "Animation/";

// Running

// The gaits from a standstill to a sprint, and the speed in m/s at which each is modelled.
struct Gait {
    int clip;
    float speed;
};
// The animator's movement values are a quarter of the speed.
constexpr float kSpeedPerMoveValue = 4.0f;
// The referee's values run to 0.5 at the players' top speed times a half.
constexpr float kRefereeSpeedPerMoveValue = 7.0f;
constexpr float kBackpedalSpeed = 2.5f;
constexpr float kSidestepSpeed = 2.2f;

// Shares `weight` between the two gaits that bracket `speed`.
void WeighGaits(std::span<const Gait> gaits, float speed, float weight, std::span<float> weights) {
    if (speed <= gaits.front().speed) {
        weights[gaits.front().clip] += weight;
        return;
    }
    for (size_t i = 1; i < gaits.size(); ++i) {
        if (speed > gaits[i].speed && i + 1 < gaits.size()) continue;
        const float along = InverseLerp(gaits[i - 1].speed, gaits[i].speed, speed);
        weights[gaits[i - 1].clip] += weight * (1 - along);
        weights[gaits[i].clip] += weight * along;
        return;
    }
}

// Clips of a running blend, by their place in it.
struct RunningClips {
    int stand, backpedal, sidestepRight, sidestepLeft;
    std::span<const Gait> forward;
};

// Forward running by its gaits; going backwards or sideways fades in from a stand as the speed
// rises, so that nobody slides with his feet still.
void WeighRunning(const RunningClips& clips, Vec2 velocity, std::span<float> weights) {
    const float along = std::abs(velocity.y), across = std::abs(velocity.x);
    // Mixed by these shares, each clip must go at the sum of the two speeds for the planted foot
    // to keep pace with the ground in both directions at once.
    const float speed = along + across;
    if (speed < kTinyLength) {
        weights[clips.stand] = 1;
        return;
    }
    const float forwardShare = along / speed;
    if (velocity.y >= 0) {
        WeighGaits(clips.forward, speed, forwardShare, weights);
    } else {
        const float pace = Clamp01(speed / kBackpedalSpeed);
        weights[clips.backpedal] += forwardShare * pace;
        weights[clips.stand] += forwardShare * (1 - pace);
    }
    const float sideShare = 1 - forwardShare;
    const float pace = Clamp01(speed / kSidestepSpeed);
    weights[velocity.x >= 0 ? clips.sidestepRight : clips.sidestepLeft] += sideShare * pace;
    weights[clips.stand] += sideShare * (1 - pace);
}

Vec2 MoveValues(const Animator& animator, float scale) {
    return Vec2(animator.GetFloat("MoveX"), animator.GetFloat("MoveZ")) * scale;
}

enum PlayerRun { kStand, kWalk, kJog, kRun, kSprint, kBackpedal, kSideRight, kSideLeft };
constexpr std::array kPlayerGaits{Gait{kStand, 0}, Gait{kWalk, 1.3f}, Gait{kJog, 3.2f},
                                  Gait{kRun, 5.5f}, Gait{kSprint, 8.0f}};

void WeighPlayerRun(const Animator& animator, std::span<float> weights) {
    Vec2 velocity = MoveValues(animator, kSpeedPerMoveValue);
    // Unless he strafes, "MoveX" only says which way he turns.
    if (!animator.GetBool("strafe")) velocity.x = 0;
    WeighRunning({kStand, kBackpedal, kSideRight, kSideLeft, kPlayerGaits}, velocity, weights);
}

void WeighRefereeRun(const Animator& animator, std::span<float> weights) {
    WeighRunning({kStand, kBackpedal, kSideRight, kSideLeft, kPlayerGaits},
                 MoveValues(animator, kRefereeSpeedPerMoveValue), weights);
}

// The keeper faces the ball and always strafes. Standing, he is set for a shot, or holds the ball.
enum KeeperRun {
    kReady,
    kKeeperWalk,
    kKeeperJog,
    kKeeperRun,
    kKeeperBack,
    kKeeperRight,
    kKeeperLeft,
    kHold
};
constexpr std::array kKeeperGaits{Gait{kReady, 0}, Gait{kKeeperWalk, 1.3f}, Gait{kKeeperJog, 3.2f},
                                  Gait{kKeeperRun, 5.5f}};

void WeighKeeperRun(const Animator& animator, std::span<float> weights) {
    WeighRunning({kReady, kKeeperBack, kKeeperRight, kKeeperLeft, kKeeperGaits},
                 MoveValues(animator, kSpeedPerMoveValue), weights);
    if (animator.GetBool("holding")) std::swap(weights[kReady], weights[kHold]);
}

// Kicks

enum PassClip { kPassStraight, kPassLeft, kPassRight, kPassHeel };

// "PassX" and "PassZ" say where the ball goes, as he sees it.
void WeighPass(const Animator& animator, std::span<float> weights) {
    const float across = animator.GetFloat("PassX"), along = animator.GetFloat("PassZ");
    if (along < 0 && -along >= std::abs(across)) {
        weights[kPassHeel] = 1;
        return;
    }
    const float side = std::abs(across) / (std::abs(across) + std::max(along, 0.0f));
    weights[kPassStraight] = 1 - side;
    weights[across < 0 ? kPassLeft : kPassRight] = side;
}

// Turns

enum TurnClip { kTurnRight, kTurnLeft };

// "Turn" is the rest of his turn, in half turns, to his right.
void WeighTurn(const Animator& animator, std::span<float> weights) {
    weights[animator.GetFloat("Turn") >= 0 ? kTurnRight : kTurnLeft] = 1;
}

// Saves

enum SaveClip {
    kBlock,
    kSmother,
    kLeap,
    kLowRight,
    kHighRight,
    kFarLowRight,
    kFarHighRight,
    kLowLeft,
    kHighLeft,
    kFarLowLeft,
    kFarHighLeft,
};
// "JumpX" and "JumpY" are a third of the way to the ball, to his right and up.
constexpr float kJumpScale = 3.0f;
constexpr float kLowestReach = 0.2f, kHighestReach = 2.6f;
constexpr float kStandingReach = 0.6f;  // closer than this to his middle, he doesn't dive
constexpr float kDiveReach = 1.2f;      // a dive covers this much without moving his feet
constexpr float kFarthestDive = 2.0f;
constexpr float kLowBall = 0.5f, kChestBall = 1.0f, kHighBall = 1.7f;

void WeighSave(const Animator& animator, std::span<float> weights) {
    const float across = kJumpScale * animator.GetFloat("JumpX");
    const float height =
        Clamp(kJumpScale * animator.GetFloat("JumpY"), kLowestReach, kHighestReach);
    const float reach = std::abs(across);

    // Straight at him he blocks, smothers or leaps; off to a side he dives, and far off he also
    // travels, by as much as the clip's root motion covers.
    const float dive = InverseLerp(0, kStandingReach, reach);
    const float standing = 1 - dive;
    if (height < kChestBall) {
        const float low = InverseLerp(kChestBall, kLowBall, height);
        weights[kSmother] = standing * low;
        weights[kBlock] = standing * (1 - low);
    } else {
        const float high = InverseLerp(kChestBall, kHighBall, height);
        weights[kLeap] = standing * high;
        weights[kBlock] = standing * (1 - high);
    }

    const float far = Clamp(reach - kDiveReach, 0, kFarthestDive) / kFarthestDive;
    const float high = InverseLerp(kLowBall, kHighBall, height);
    const bool right = across >= 0;
    weights[right ? kLowRight : kLowLeft] = dive * (1 - far) * (1 - high);
    weights[right ? kHighRight : kHighLeft] = dive * (1 - far) * high;
    weights[right ? kFarLowRight : kFarLowLeft] = dive * far * (1 - high);
    weights[right ? kFarHighRight : kFarHighLeft] = dive * far * high;
}

// The controllers

// He sets off once either movement value passes the first, and stands once both are under the
// second, so that he does not flicker between the two.
constexpr float kSetsOff = 0.1f, kStandsStill = 0.05f;
// He turns on the spot once a standing turn has more than a quarter of a half turn to go, and turns
// about at a run once it has more than three quarters.
constexpr float kTurnsOnSpot = 0.25f, kTurnsAbout = 0.75f;
constexpr float kRunningMoveValue = 0.25f;
// In the run-up to a header he goes on at this many metres a second.
constexpr float kHeaderRunUp = 1.0f;
// The dive's root motion, taken whole.
constexpr float kDiveTravel = 1.0f;
// A keeper down on a low ball gives it up after holding the pose this long.
constexpr float kLongestStoop = 0.7f;

void DeclareSitting(AnimatorController& controller, AnimatorId back) {
    constexpr std::array kSitting{"Sit_Upright", "Sit_Forward", "Sit_Arms_Folded",
                                  "Sit_Chin_In_Hand"};
    for (int n = 1; n <= std::ssize(kSitting); ++n) {
        const std::string state = "Sit" + std::to_string(n);
        controller.State(state).Plays(kSitting[n - 1]).To(back, Equals("Sit", 0));
        controller.FromAny(state, Equals("Sit", n));
    }
}

AnimatorState& RunningState(AnimatorController& c, std::string_view name) {
    return c.State(name)
        .Blends({"Stand", "Walk", "Jog", "Run", "Sprint", "Backpedal", "Sidestep_Right",
                 "Sidestep_Left"},
                WeighPlayerRun)
        .With<walkRun_StateMachine>();
}

void BuildOutfield(AnimatorController& c) {
    c.Floats({"MoveX", "MoveZ", "PassX", "PassZ", "Turn"});
    c.CurveFloats({"tackle_displacement", "robo_balon_avance", "JumpCurve"});
    c.Ints({"caer", "sad", "Sit"});
    c.Bools({"strafe"});
    c.Triggers({"tackle", "roba_balon", "tropiezo", "saque_banda", "jumpcelebration", "penalty",
                "tiro_corto_derecha", "tiro_derecha", "tiro_alto_derecha", "tiro_corto_izquierda",
                "tiro_izquierda", "tiro_alto_izquierda", "triunfo", "derrota", "saque_corner",
                "jump_barrier"});
    c.DropUnusedTriggers();

    // Standing, running and turning, from which the moves below start.
    c.State("Idle")
        .Plays("Idle")
        .With<idle_StateMachine>()
        .To("WalkRun", Beyond("MoveZ", kSetsOff))
        .To("WalkRun", Beyond("MoveX", kSetsOff))
        .To("TurnOnSpot", Beyond("Turn", kTurnsOnSpot));
    RunningState(c, "WalkRun")
        .To("Strafe", Equals("strafe", 1))
        .To("TurnAround", Beyond("Turn", kTurnsAbout), Beyond("MoveZ", kRunningMoveValue));
    // With his eyes on the ball, he runs whichever way he must.
    RunningState(c, "Strafe").With<strafe_StateMachine>().To("WalkRun", Equals("strafe", 0));
    for (const char* state : {"WalkRun", "Strafe"}) {
        c.State(state).To("Idle", Within("MoveX", kStandsStill), Within("MoveZ", kStandsStill));
    }
    // The code turns him; these only show his feet doing it.
    c.State("TurnAround")
        .Blends({"Turn_About_Right", "Turn_About_Left"}, WeighTurn)
        .Latched()
        .With<turnAround_StateMachine>()
        .Then("WalkRun");
    c.State("TurnOnSpot")
        .Blends({"Turn_Right", "Turn_Left"}, WeighTurn)
        .Latched()
        .With<turnOnSpot_StateMachine>()
        .To("WalkRun", Beyond("MoveZ", kSetsOff))
        .Then("Idle");
    // A trigger that the state does not take up is lost, so each of these takes them.
    for (const char* state : {"Idle", "WalkRun", "Strafe", "TurnAround", "TurnOnSpot"}) {
        c.State(state)
            .To("Tropiezo", Triggered("tropiezo"))
            .To("ThrowHold", Triggered("saque_banda"))
            .To("JumpCelebration", Triggered("jumpcelebration"));
    }
    c.State("Tropiezo").Plays("Stumble").Then("Idle");
    c.State("JumpCelebration")
        .Plays("Jump_For_Joy")
        .With<jumpCelebration_StateMachine>()
        .Then("Idle");

    // Kicks. The contact comes early, as the ball rolls free during the wind-up.
    c.State("Pass")
        .Blends({"Pass", "Pass_Left", "Pass_Right", "Pass_Heel"}, WeighPass)
        .Latched()
        .With<pass_StateMachine>()
        .Then("Idle");
    c.FromAny("Pass", Beyond("PassX", 0));
    c.FromAny("Pass", Beyond("PassZ", 0));
    constexpr std::array<std::pair<const char*, const char*>, 6> kShots{{
        {"tiro_derecha", "Shoot_Right"},
        {"tiro_corto_derecha", "Shoot_Short_Right"},
        {"tiro_alto_derecha", "Shoot_High_Right"},
        {"tiro_izquierda", "Shoot_Left"},
        {"tiro_corto_izquierda", "Shoot_Short_Left"},
        {"tiro_alto_izquierda", "Shoot_High_Left"},
    }};
    for (const auto& [trigger, clip] : kShots) {
        c.State(clip).Plays(clip).With<shoot_StateMachine>().Then("Idle");
        c.FromAny(std::string_view(clip), Triggered(std::string_view(trigger)));
    }
    c.State("Penalty").Plays("Penalty").With<shoot_StateMachine>().Then("Idle");
    c.FromAny("Penalty", Triggered("penalty"));

    // Winning the ball.
    c.State("Tackle").Plays("Tackle").With<tackle_StateMachine>(std::string(kMudMark)).Then("Idle");
    c.FromAny("Tackle", Triggered("tackle"));
    c.State("Steal").Plays("Steal").With<robabalon_StateMachine>().Then("Idle");
    c.FromAny("Steal", Triggered("roba_balon"));

    // Going down, and getting up again.
    constexpr std::array kFalls{"Fall_Forward", "Fall_Rolling", "Fall_Sideways"};
    for (int n = 1; n <= std::ssize(kFalls); ++n) {
        const std::string state = "Fall" + std::to_string(n);
        c.State(state)
            .Plays(kFalls[n - 1])
            .Tagged("fall_and_up")
            .With<fall_StateMachine>()
            .Then("StandUp");
        c.FromAny(state, Equals("caer", n));
    }
    c.State("StandUp")
        .Plays("Stand_Up")
        .Tagged("fall_and_up")
        .With<standUp_StateMachine>()
        .Then("Idle");

    // In the air.
    c.State("jumping").Plays("Header").With<headShotJump_StateMachine>(kHeaderRunUp).Then("Idle");
    c.State(kStandingHeaderState)
        .Plays("Header_Standing")
        .With<headShotFloor_StateMachine>()
        .Then("Idle");
    c.State("Jump").Plays("Wall_Jump").With<jumpBarrier_StateMachine>().Then("Idle");

    // Restarts. The throw-in's trigger comes twice: to take the ball overhead, and to throw it.
    c.State("ThrowHold").Plays("Throw_Hold").To("Throw", Triggered("saque_banda"));
    c.State("Throw").Plays("Throw").With<saquebanda_StateMachine>().Then("Idle");
    c.State("saque_corner").Plays("Corner").Then("Idle");

    // After the whistle, and on the bench.
    constexpr std::array kSad{"Sad_Hands_On_Head", "Sad_Hands_On_Hips", "Sad_Bent_Double",
                              "Sad_On_Knees"};
    for (int n = 1; n <= std::ssize(kSad); ++n) {
        const std::string state = "Sad" + std::to_string(n);
        c.State(state).Plays(kSad[n - 1]).With<sad_StateMachine>();
        c.FromAny(state, Equals("sad", n));
    }
    DeclareSitting(c, "Idle");

    // Whoever runs off to celebrate raises his arms over whatever his legs do.
    c.Layer("Victory", "Victory", {"LeftArm", "RightArm"});
}

void BuildKeeper(AnimatorController& c) {
    c.Floats({"MoveX", "MoveZ", "Speed", "JumpX", "JumpY"});
    c.Bools({"strafe", "holding"});
    c.Ints({"Sit"});
    c.Triggers({"portero_atrapa_balon_bajo", "portero_levanta_balon", "cancel", "saque_puerta"});
    c.DropUnusedTriggers();

    // His running is also his standing: his positioning moves him only in this state.
    c.State("WalkRun")
        .Blends({"Keeper_Ready", "Walk", "Jog", "Run", "Backpedal", "Sidestep_Right",
                 "Sidestep_Left", "Keeper_Hold"},
                WeighKeeperRun)
        .With<walkRun_StateMachine>();
    // On the move too, a held ball stays between his hands.
    c.Layer("Holding", "Keeper_Hold", {"LeftArm", "RightArm"});

    c.State(kDiveStateName)
        .Blends({"Save_Block", "Save_Smother", "Save_Leap", "Dive_Low_Right", "Dive_High_Right",
                 "Dive_Far_Low_Right", "Dive_Far_High_Right", "Dive_Low_Left", "Dive_High_Left",
                 "Dive_Far_Low_Left", "Dive_Far_High_Left"},
                WeighSave)
        .Latched()
        .Tagged("jumping")
        .With<jump_StateMachine>()
        .With<extraDelta_StateMachine>(kDiveTravel)
        .Then("WalkRun");

    // Gathering a low ball: he stays down until told to get up, or gives up.
    c.State("PickUp")
        .Plays("Pick_Up")
        .To("WalkRun", Triggered("cancel"))
        .Then("WalkRun", kLongestStoop);
    c.FromAny("PickUp", Triggered("portero_atrapa_balon_bajo"));
    c.State("GetUp").Plays("Get_Up").Then("WalkRun");
    c.FromAny("GetUp", Triggered("portero_levanta_balon"));

    c.State("portero_saque_mano_alto")
        .Plays("Hand_Throw")
        .With<saqueMano_StateMachine>()
        .Then("WalkRun");
    c.State("Drop Kick").Plays("Drop_Kick").With<dropKick_StateMachine>().Then("WalkRun");
    c.State("GoalKick").Plays("Goal_Kick").With<saquePuerta_StateMachine>().Then("WalkRun");
    c.FromAny("GoalKick", Triggered("saque_puerta"));

    DeclareSitting(c, "WalkRun");
}

void BuildReferee(AnimatorController& c) {
    c.Floats({"MoveX", "MoveZ"});
    c.Triggers({"Hide_Card", "turn_around_left", "turn_around_right"});

    c.State("WalkRun")
        .Blends({"Stand", "Walk", "Jog", "Run", "Sprint", "Backpedal", "Sidestep_Right",
                 "Sidestep_Left"},
                WeighRefereeRun)
        .To("cambio_sentido_left", Triggered("turn_around_left"))
        .To("cambio_sentido_right", Triggered("turn_around_right"));
    // He turns by code; the clip only shows his feet doing it.
    c.State("cambio_sentido_left").Plays("Turn_Left").Then("WalkRun");
    c.State("cambio_sentido_right").Plays("Turn_Right").Then("WalkRun");
    c.State("Carding")
        .Plays("Show_Card")
        .With<showCard_StateMachine>()
        .To("WalkRun", Triggered("Hide_Card"));
}

void BuildCoach(AnimatorController& c) {
    c.Triggers({"Start"});
    c.State("Still").Plays("Coach_Still").To("Gesture", Triggered("Start"));
    c.State("Gesture").Plays("Coach_Gesture");
}

void BuildTrophyScene(AnimatorController& c) {
    c.State("Cheering").Plays("Cheering");
    c.State("Rallying").Plays("Rallying");
    c.State("Standing Clap").Plays("Standing_Clap");
    c.State("Trophy").Plays("Trophy");
}

void BuildFlagBearer(AnimatorController& c) { c.State("Wave").Plays("Flag_Wave"); }

struct Recipe {
    std::string_view name;
    void (*build)(AnimatorController&);
};
constexpr std::array kRecipes{
    Recipe{kOutfieldAnimator, BuildOutfield},  Recipe{kKeeperAnimator, BuildKeeper},
    Recipe{kRefereeAnimator, BuildReferee},    Recipe{kCoachAnimator, BuildCoach},
    Recipe{kTrophyAnimator, BuildTrophyScene}, Recipe{kFlagBearerAnimator, BuildFlagBearer},
};

}  // namespace

const ClipLibrary& FigureClips() {
    static const ClipLibrary library = [] {
        std::vector<std::string> texts;
        for (const char* file : kClipFiles) {
            const std::string address = std::string(kClipFolder) + file + ".txt";
            std::optional<std::string> text = Storage::ReadBytes(address, Location::Shipped);
            if (!text) throw std::runtime_error("the clips in " + address + " are missing");
            texts.push_back(std::move(*text));
        }
        return ClipLibrary(texts);
    }();
    return library;
}

const AnimatorController& LoadAnimatorController(std::string_view name) {
    // Built on first use, and kept for the program's life, as animators point into them.
    static std::map<std::string, AnimatorController, std::less<>> built;
    if (const auto found = built.find(name); found != built.end()) return found->second;
    for (const Recipe& recipe : kRecipes) {
        if (recipe.name != name) continue;
        const auto made = built.try_emplace(std::string(name), std::string(name), &FigureClips());
        try {
            recipe.build(made.first->second);
        } catch (...) {
            built.erase(made.first);  // a controller that lacks a clip is no controller
            throw;
        }
        return made.first->second;
    }
    throw std::invalid_argument("there is no animator controller " + std::string(name));
}

}  // namespace game
