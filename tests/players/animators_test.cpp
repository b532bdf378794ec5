/*
 * Plays animation clips on figures set on an empty pitch, frame by frame, and measures what comes
 * of them: where feet, hands and head are, how far the body travels, which flags and colliders
 * change. Bare figures serve where a clip alone is measured, built players where its behaviours
 * act on the game. The usual order is to step the pitch so that the figures are running, set a
 * parameter, trigger or state, run on for a while and then read the results. Shoot and replay
 * flags are static, so one left raised would carry over into the next test.
 */
#include "players/animators.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/statemachine/graph.h"
#include "engine/statemachine/state_machine.h"
#include "match/in_game_state.h"
#include "players/pitch_figures.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/replay_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"

namespace game {
namespace {

// Notes the frame in which a clip's event arrives with the argument awaited.
class EventEar : public Component {
public:
    // Keeps the first matching frame: once it is set, later events with the same argument leave it
    // alone, and events with another argument are ignored.
    void Heard(int argument) {
        if (argument == awaited && !frame) frame = Time::Frame();
    }
    // Must be set before the clip runs, since arguments are compared as they arrive.
    int awaited = 0;
    std::optional<int64_t> frame;
};

// One row of the kick table. The start function sets the kick off, the event and argument are what
// the clip must send, and contactSeconds runs from the first frame after the start to that event.
struct Kick {
    const char* name;
    std::string_view controller;
    std::function<void(Animator&)> start;
    AnimatorId event;
    int argument;
    const char* foot;
    float contactSeconds;
    bool backward = false;      // a heel swings back through the ball
    float highestAnkle = 0.3f;  // a ball on the ground is 0.38 m tall
};

void Trigger(Animator& animator, AnimatorId trigger) { animator.SetTrigger(trigger); }

// The foot swings through the ball in the very frame in which the kick's event tells the game to
// send it off.
TEST(Clips, EveryKickMeetsTheBallInTheFrameOfItsContactEvent) {
    // Passes are started by a float whose sign picks the direction, shots by a trigger, and the
    // corner and the drop kick by playing their state directly. A pass to the right is struck with
    // the left foot. The drop kick is the one row that raises the ankle limit, to 0.8.
    const Kick kicks[] = {
        {"pass", kOutfieldAnimator, [](Animator& a) { a.SetFloat("PassZ", 1); }, "_eventPass", 1,
         "RightFoot", 0.09f},
        {"pass to the left", kOutfieldAnimator, [](Animator& a) { a.SetFloat("PassX", -1); },
         "_eventPass", 1, "RightFoot", 0.09f},
        {"pass to the right", kOutfieldAnimator, [](Animator& a) { a.SetFloat("PassX", 1); },
         "_eventPass", 1, "LeftFoot", 0.09f},
        {"back heel", kOutfieldAnimator, [](Animator& a) { a.SetFloat("PassZ", -1); }, "_eventPass",
         1, "RightFoot", 0.09f, true},
        {"shot", kOutfieldAnimator, [](Animator& a) { Trigger(a, "tiro_derecha"); }, "_eventShoot",
         1, "RightFoot", 0.2f},
        {"left-footed shot", kOutfieldAnimator, [](Animator& a) { Trigger(a, "tiro_izquierda"); },
         "_eventShoot", 1, "LeftFoot", 0.2f},
        {"placed shot", kOutfieldAnimator, [](Animator& a) { Trigger(a, "tiro_corto_izquierda"); },
         "_eventShoot", 1, "LeftFoot", 0.2f},
        {"power shot", kOutfieldAnimator, [](Animator& a) { Trigger(a, "tiro_alto_derecha"); },
         "_eventShoot", 1, "RightFoot", 0.2f},
        {"penalty", kOutfieldAnimator, [](Animator& a) { Trigger(a, "penalty"); }, "_eventShoot", 1,
         "RightFoot", 0.55f},
        {"corner", kOutfieldAnimator, [](Animator& a) { a.Play("saque_corner"); },
         "_eventSaqueCorner", 2, "RightFoot", 0.55f},
        {"goal kick", kKeeperAnimator, [](Animator& a) { Trigger(a, "saque_puerta"); },
         "_eventSaquePuertaPie", 2, "RightFoot", 0.8f},
        {"drop kick", kKeeperAnimator, [](Animator& a) { a.Play("Drop Kick"); },
         "_eventSaquePuertaPie", 2, "RightFoot", 1.35f, false, 0.8f},
    };
    for (const Kick& kick : kicks) {
        SCOPED_TRACE(kick.name);
        // A new pitch for each row, so that no parameter or trigger of the kick before is still
        // set on the figure.
        PitchFigures pitch;
        SceneObject& figure = pitch.BareFigure(LoadAnimatorController(kick.controller));
        Animator& animator = figure.Require<Animator>();
        EventEar& ear = figure.Add<EventEar>();
        ear.awaited = kick.argument;
        animator.Listen(kick.event, ear, &EventEar::Heard);
        pitch.Step();

        kick.start(animator);
        // The kick's first frame is the next one stepped, hence the 1: an event in that very frame
        // counts as 0 s, and one three frames later as three times kFrame.
        const int64_t started = Time::Frame() + 1;
        Vec3 foot = PitchFigures::BoneInRoot(figure, kick.foot);
        Vec3 footBefore = foot;
        // Ends in the frame of the event, or after two seconds if none comes. The limit turns a
        // missing event into a failed assertion instead of an endless loop.
        for (int frame = 0; frame < 2 * Time::kFramesPerSecond && !ear.frame; ++frame) {
            pitch.Step();
            // The exchange stores the new position and hands back the old one, so when the loop
            // ends the two values are the foot in the event's frame and in the frame before it.
            footBefore = std::exchange(foot, PitchFigures::BoneInRoot(figure, kick.foot));
        }
        // Stops the test here if the event did not come, because the next line dereferences the
        // frame.
        ASSERT_TRUE(ear.frame);
        EXPECT_NEAR((*ear.frame - started) * Time::kFrame, kick.contactSeconds, Time::kFrame);

        EXPECT_LT(foot.y, kick.highestAnkle) << "the foot is down at the ball";
        EXPECT_GT(foot.z, 0.05f) << "which lies in front of him";
        // The way covered in one frame divided by the frame's length gives metres a second. It is
        // measured in the figure's own axes, so a heel swinging back shows as a negative z.
        const Vec3 swing = (foot - footBefore) / Time::kFrame;
        EXPECT_GT(Length(swing), 1.0f) << "and swinging through";
        if (kick.backward) {
            EXPECT_LT(swing.z, 0);
        }
    }
}

TEST(Controllers, AllLoadWithEveryClipTheyPlay) {
    for (std::string_view name :
         {kOutfieldAnimator, kKeeperAnimator, kRefereeAnimator, kCoachAnimator, kTrophyAnimator}) {
        EXPECT_NO_THROW(LoadAnimatorController(name)) << name;
        // Two loads of one name must return the same object, which is why addresses are compared
        // and not contents.
        EXPECT_EQ(&LoadAnimatorController(name), &LoadAnimatorController(name)) << "one each";
    }
    EXPECT_THROW(LoadAnimatorController("Animators/Nobody"), std::invalid_argument);
}

// The foot on the ground keeps still while the body passes over it, at every pace of the blend.
TEST(Clips, RunnersFeetDoNotSlideAtAnySpeedOrInAnyDirection) {
    constexpr float kOnTheGround = 0.1f;  // the ankle of a flat foot is at 0.08
    // Metres a second to his right and ahead; sideways only counts while he strafes.
    const struct {
        Vec3 velocity;
        bool strafes;
    } paces[] = {
        {{0, 0, 1.3f}, false}, {{0, 0, 2.2f}, false}, {{0, 0, 3.2f}, false}, {{0, 0, 4.4f}, false},
        {{0, 0, 5.5f}, false}, {{0, 0, 7.0f}, false}, {{0, 0, 8.4f}, false}, {{0, 0, -2.5f}, true},
        {{2.2f, 0, 0}, true},  {{-2.2f, 0, 0}, true},
    };
    for (const auto& [velocity, strafes] : paces) {
        SCOPED_TRACE(testing::Message() << velocity.x << ", " << velocity.z << " m/s");
        PitchFigures pitch;
        SceneObject& runner = pitch.BareFigure(LoadAnimatorController(kOutfieldAnimator));
        Animator& animator = runner.Require<Animator>();
        // Both sums grow over the same frames, those with a foot on the ground, so their quotient
        // is the share of the way that the planted foot slipped.
        float slid = 0, covered = 0;
        for (int frame = 0; frame < 3 * Time::kFramesPerSecond; ++frame) {
            animator.SetBool("strafe", strafes);
            // The blend takes a quarter of the speed: 8.4 m/s ahead is set as 2.1, and 2.2 m/s
            // sideways as 0.55.
            animator.SetFloat("MoveX", velocity.x / 4);
            animator.SetFloat("MoveZ", velocity.z / 4);
            const Vec3 left = runner.FindDescendant("LeftFoot")->Position();
            const Vec3 right = runner.FindDescendant("RightFoot")->Position();
            // The root is moved by hand by what this pace covers in a frame, and the step then
            // poses the legs. A foot stays put in the world only if the clip takes it back by just
            // as much, which is what the test measures.
            runner.SetPosition(runner.Position() + velocity * Time::kFrame);
            pitch.Step();
            if (frame < Time::kFramesPerSecond) continue;  // the blend settles in
            // Whichever foot is on the ground carries him.
            const bool onLeft = left.y < right.y;
            // The foot is chosen by its height before the step and the same foot is looked up
            // again afterwards. Choosing anew would compare the left foot with the right in the
            // frame where they change over.
            const Vec3 planted = onLeft ? left : right;
            const Vec3 now = runner.FindDescendant(onLeft ? "LeftFoot" : "RightFoot")->Position();
            // Both ends of the frame must be low, so a frame in which the foot lands or lifts off
            // is not taken for sliding.
            if (std::max(planted.y, now.y) > kOnTheGround) continue;
            slid += FlatDistance(now, planted);
            covered += Length(velocity) * Time::kFrame;
        }
        EXPECT_TRUE(animator.IsInState(std::string_view(strafes ? "Strafe" : "WalkRun")));
        // Two seconds are measured, and at least 0.2 s of them must have a foot down: at 5.5 m/s
        // that is 1.1 m of 11 m. Without this check a runner who hardly touched the ground would
        // be judged on a handful of frames.
        EXPECT_GT(covered, Length(velocity) * 0.2f) << "a foot is down for part of every stride";
        EXPECT_LT(slid / covered, 0.2f);
    }
}

TEST(RootMotion, AGoalKickCarriesTheKeeperUpToTheBallAndNoFurther) {
    PitchFigures pitch;
    // He stands at z = 50 and faces toward smaller z, so 50 minus his z is the way he has come
    // forward.
    GoalKeeper_Script& keeper = pitch.Keeper({0, 0, 50}, LookRotation(-kForward));
    pitch.Step();
    // Raised by hand, so that finding it false at the end shows that the goal kick cleared it.
    keeper.cantBeOwner = true;
    keeper.animator->SetTrigger("saque_puerta");
    // The same 0.8 s at which the kick table expects a goal kick to meet the ball, so this is the
    // length of his run-up.
    pitch.Run(0.8f);
    const float runUp = 50 - keeper.Position().z;
    EXPECT_GT(runUp, 1.7f);
    EXPECT_LT(runUp, 2.5f);
    // One second later the upper bound is still 2.5 m: he must not go on walking after the kick.
    pitch.Run(1);
    EXPECT_LT(50 - keeper.Position().z, 2.5f);
    EXPECT_NEAR(keeper.Position().x, 0, 0.05f);
    // Until he is done, nobody may give him the ball back.
    EXPECT_FALSE(keeper.cantBeOwner);
    EXPECT_FLOAT_EQ(keeper.timeToBeSelectable, 0.5f);
}

// "JumpX" and "JumpY" are a third of the way from him to where the ball will pass.
TEST(RootMotion, ADiveCarriesTheKeeperAcrossAsFarAsTheBallIs) {
    // The bounds are signed positions along x, with his right positive. By the scale above, a
    // JumpX of 1 stands for a ball 3 m to his right, and he must end 0.9 to 1.4 m across; his arms
    // have to cover the rest.
    const struct {
        float jumpX, jumpY;
        float leastAcross, mostAcross;
    } dives[] = {
        {0, 0.33f, -0.2f, 0.2f},   // at him: he blocks where he stands
        {0.5f, 0.1f, 0.1f, 0.6f},  // within reach
        {1, 0.1f, 0.9f, 1.4f},     // far to his right: a stride more than within reach
        {-1, 0.6f, -1.4f, -0.9f},  // high to his left
    };
    for (const auto& dive : dives) {
        SCOPED_TRACE(testing::Message() << dive.jumpX << ", " << dive.jumpY);
        PitchFigures pitch;
        GoalKeeper_Script& keeper = pitch.Keeper();
        pitch.Step();
        keeper.animator->SetFloat("JumpX", dive.jumpX);
        keeper.animator->SetFloat("JumpY", dive.jumpY);
        keeper.animator->Play(kDiveState);
        // One frame is enough to enter the dive, so the tag and the jumping state must both show
        // at once, before he has travelled.
        pitch.Step();
        EXPECT_TRUE(keeper.animator->HasTag("jumping"));
        EXPECT_NE(keeper.stateJumping, JUMPING_STATE::NONE);
        pitch.Run(1.4f);
        // Checked before the position, as it shows that the dive is over and that he is measured
        // where it left him.
        EXPECT_EQ(keeper.stateJumping, JUMPING_STATE::END_JUMP);
        EXPECT_GE(keeper.Position().x, dive.leastAcross);
        EXPECT_LE(keeper.Position().x, dive.mostAcross);
        EXPECT_NEAR(keeper.Position().z, 0, 0.2f);
    }
}

TEST(Clips, AKeeperLeavesTheGroundWithBothArmsOut) {
    PitchFigures pitch;
    SceneObject& keeper = pitch.BareFigure(LoadAnimatorController(kKeeperAnimator));
    Animator& animator = keeper.Require<Animator>();
    pitch.Step();
    // A positive JumpX sends him to his right, so both hands must lie at a greater x than his
    // head, the left one having crossed over.
    animator.SetFloat("JumpX", 0.6f);
    animator.SetFloat("JumpY", 0.6f);
    animator.Play(kDiveState);
    // A moment in mid-flight. An ankle above 0.25 m is clear of the ground, as that of a flat foot
    // is at 0.08.
    pitch.Run(0.42f);

    const Vec3 head = PitchFigures::BoneInRoot(keeper, "Head");
    for (const char* foot : {"LeftFoot", "RightFoot"}) {
        EXPECT_GT(PitchFigures::BoneInRoot(keeper, foot).y, 0.25f) << foot;
    }
    for (const char* hand : {"LeftHand", "RightHand"}) {
        const Vec3 at = PitchFigures::BoneInRoot(keeper, hand);
        EXPECT_GT(at.x, head.x) << hand << " reaches out beyond his head, toward the ball";
        EXPECT_GT(at.y, 1.5f) << hand;
    }
}

// A keeper carries the ball 0.3 m along his right hand's forward axis and 0.1 m along its up axis.
TEST(Clips, AKeeperHoldsTheBallBetweenHisHandsAboveTheReachOfFeet) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "on the move" : "standing");
        PitchFigures pitch;
        SceneObject& keeper = pitch.BareFigure(LoadAnimatorController(kKeeperAnimator));
        Animator& animator = keeper.Require<Animator>();
        animator.SetBool("holding", true);
        animator.SetLayerWeight("Holding", 1);  // as his running behaviour sets them
        animator.SetFloat("MoveZ", running ? 0.4f : 0);
        // Half a second for the holding pose and the running blend to settle before the hands are
        // measured.
        pitch.Run(0.5f);

        // Through a whole stride.
        const SceneObject& right = *keeper.FindDescendant("RightHand");
        const SceneObject& left = *keeper.FindDescendant("LeftHand");
        // Counter and step both advance by five frames, so one second is sampled at even intervals
        // and the hold is tested at different points of the stride.
        for (int frame = 0; frame < Time::kFramesPerSecond; frame += 5) {
            pitch.Step(5);
            // Where the ball would be carried, worked out from the right hand's position and axes
            // alone. The left hand has no part in it, so the check below fails if the two hands
            // drift apart or the right one twists.
            const Vec3 ball = right.Position() + right.Forward() * 0.3f + right.Up() * 0.1f;
            EXPECT_LT(Distance(ball, (right.Position() + left.Position()) / 2.0f), 0.2f);
            EXPECT_GT(ball.y, 0.6f);
            EXPECT_GT(keeper.ToLocalPoint(ball).z, 0.1f) << "in front of him";
        }
    }
}

TEST(Behaviours, ATackleSlidesOnAWiderCapsuleAndGivesItBackAfter) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder();
    pitch.Step();
    CapsuleCollider& capsule = *player.mainCapsuleCollider;
    // Read after the first step and before the tackle, so that the end can be compared with his
    // real size and not with fixed numbers.
    const float radius = capsule.Radius(), height = capsule.Height();

    player.animator->SetTrigger("tackle");
    // Half a second in he is still sliding, so the wider capsule must be in place and the tackle
    // not yet reported as ended.
    pitch.Run(0.5f);
    EXPECT_TRUE(player.animator->IsInState("Tackle"));
    EXPECT_FLOAT_EQ(capsule.Radius(), 0.44f);
    EXPECT_FLOAT_EQ(capsule.Height(), 1.65f);
    EXPECT_FALSE(player.tackleEnded);

    pitch.Run(1);
    EXPECT_TRUE(player.tackleEnded);
    EXPECT_FLOAT_EQ(capsule.Radius(), radius);
    EXPECT_FLOAT_EQ(capsule.Height(), height);
    // With nobody in the way, the burst of the clip carries him about four metres.
    EXPECT_NEAR(player.Position().z, 3.9f, 0.3f);
    EXPECT_NEAR(player.Position().x, 0, 0.01f);
}

// The match graph as the header sees it: in "Playing", or stopped by the whistle.
struct WhistleFixture {
    // The match controller and the ball hang on an inactive object: they are there to be pointed
    // at, not to run. The ball leads to the match and the match to the machine. No state is forced
    // here, so open play rests on the machine starting in "Playing", the first one defined.
    explicit WhistleFixture(PitchFigures& pitch) {
        SceneObject& graph = SceneObject::Create("MatchGraph");
        machine = &graph.Add<StateMachine>();
        machine->Define("Playing");
        machine->Define("Foul");
        SceneObject& parked = SceneObject::Create("Parked");
        parked.SetActive(false);
        match = &parked.Add<InGameState_Script>();
        match->fsm = machine;
        ball = &parked.Add<Sphere>();
        ball->inGame = match;
        pitch.Step();
    }
    // These three point at components that belong to scene objects. The fixture frees nothing, and
    // must not be used once its pitch is gone.
    StateMachine* machine;
    InGameState_Script* match;
    Sphere* ball;
};

TEST(Behaviours, AHeaderLandsWithItsCapsuleEvenWhenTheWhistleGoesInMidAir) {
    for (const bool whistled : {false, true}) {
        SCOPED_TRACE(whistled ? "whistled in the air" : "in open play");
        PitchFigures pitch;
        WhistleFixture play(pitch);
        Player_Script& player = pitch.Outfielder();
        // Gives the header its way to the match: from the player to the ball, on to the match
        // controller and its state machine.
        player.sphere = play.ball;
        pitch.Step();
        CapsuleCollider& capsule = *player.mainCapsuleCollider;
        // Taken before the jump, to be compared exactly with the centre after landing.
        const Vec3 centre = capsule.Center();

        player.animator->Play("jumping");
        pitch.Run(0.4f);
        EXPECT_FALSE(player.isOnFloor);
        // In the air the capsule stays but its centre drops by more than 19 m. If the landing
        // failed to undo that, he would play on without a body where he stands.
        EXPECT_LT(capsule.Center().y, centre.y - 19) << "out of the ball's way";
        EXPECT_GT(player.yposJumpHeading, 0);

        // The whistle falls between take-off and landing, so the jump began in "Playing" and ends
        // outside it. The end must restore the capsule whatever the state is by then.
        if (whistled) play.machine->ForceState("Foul");
        pitch.Run(0.6f);
        EXPECT_FALSE(player.animator->IsInState("jumping"));
        EXPECT_EQ(capsule.Center(), centre);
        EXPECT_TRUE(player.isOnFloor);
        EXPECT_LE(player.Position().y, player.floorYpos) << "back on the ground";
    }
}

TEST(Behaviours, AHeaderOutsideOpenPlayLeavesTheCapsuleAlone) {
    PitchFigures pitch;
    WhistleFixture play(pitch);
    // The match is stopped before he jumps, unlike in the test above, where it stops during the
    // jump.
    play.machine->ForceState("Foul");
    Player_Script& player = pitch.Outfielder();
    player.sphere = play.ball;
    pitch.Step();
    const Vec3 centre = player.mainCapsuleCollider->Center();
    player.animator->Play("jumping");
    // Checked in every frame of the second, because a capsule moved away and put back would look
    // untouched at the end.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        pitch.Step();
        ASSERT_EQ(player.mainCapsuleCollider->Center(), centre);
    }
}

// The match waits for a keeper to put the ball back in one state, and has its breaks in others.
TEST(Behaviours, TheEndOfADropKickMovesTheMatchOnOnlyFromWhereItWaitedForIt) {
    for (const bool whistled : {false, true}) {
        SCOPED_TRACE(whistled ? "the half ended during the throw" : "in open play");
        PitchFigures pitch;
        WhistleFixture play(pitch);
        // Both waiting states answer the same "Continue", with different targets. If the drop kick
        // sent it regardless of the state, the whistled round would go from "Half Part" to "Second
        // Half" and the last check would catch it.
        Graph<InGameState_Script> graph(*play.machine, *play.match);
        graph.State("Pass Hand").On("Continue", "Playing");
        graph.State("Half Part").On("Continue", "Second Half");
        graph.State("Second Half");
        play.machine->ForceState("Pass Hand");
        GoalKeeper_Script& keeper = pitch.Keeper();
        pitch.Step();
        keeper.sphere = play.ball;

        keeper.animator->Play("Drop Kick");
        // After 1 s the ball has not been struck yet, as the kick table puts contact at 1.35 s, so
        // the break begins in the middle of the action.
        pitch.Run(1);
        EXPECT_FALSE(keeper.mainCapsuleCollider->IsEnabled());
        if (whistled) play.machine->ForceState("Half Part");
        pitch.Run(1.5f);
        // The capsule comes back in both rounds: the state decides whether the match moves on, not
        // whether the keeper is restored.
        EXPECT_TRUE(keeper.mainCapsuleCollider->IsEnabled());
        EXPECT_EQ(play.machine->ActiveState(), whistled ? "Half Part" : "Playing");
    }
}

// The replay drives poses itself: the clips it shows change nothing, but for the flags that must
// come right whatever happens.
TEST(Behaviours, DuringAReplayOnlyTheUnguardedEndsAct) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder();
    GoalKeeper_Script& keeper = pitch.Keeper({5, 0, 0});
    pitch.Step();
    const float radius = player.mainCapsuleCollider->Radius();
    player.animator->SetTrigger("jumpcelebration");  // once in play, which binds its behaviour
    pitch.Run(1);
    // Raises the static flag for the rest of the test and lowers it however the test is left.
    // Being declared after the pitch it is destroyed first, so the flag is down before the figures
    // go.
    struct Replaying {
        Replaying() { ReplayManager::itIsReplaying = true; }
        ~Replaying() { ReplayManager::itIsReplaying = false; }
    } replay;

    player.animator->SetTrigger("tackle");
    keeper.animator->Play(kDiveState);
    // At this point in normal play the tackle would have widened the capsule and the dive would
    // have switched the controller off.
    pitch.Run(0.3f);
    EXPECT_FLOAT_EQ(player.mainCapsuleCollider->Radius(), radius);
    EXPECT_TRUE(keeper.locomotion->cc->IsEnabled()) << "the dive did not take his controller";

    pitch.Run(1.2f);
    // Set false by hand, so that the true at the end can be put down to the celebration.
    player.isOnFloor = false;
    player.animator->SetTrigger("jumpcelebration");
    pitch.Run(1);
    EXPECT_TRUE(player.isOnFloor) << "the celebration's end still puts him back on his feet";
}

// A strip of six frames of a figure's clip, seen from his right (white) and from the front (gold),
// for a person to tell the action from. Lines from each bone to its parent.
class ClipStrip {
public:
    // Six panels of 180 pixels side by side make a picture 1080 wide, and two rows make it 360
    // high. At 80 pixels a metre a man of 2 m takes up 160 of a panel's 180.
    static constexpr int kFrames = 6, kPanel = 180, kScale = 80;

    ClipStrip() : picture(kFrames * kPanel, 2 * kPanel, Rgb(0x1b5e20)) {}

    void Draw(int frame, const SceneObject& figure) {
        // Walks the skeleton shared by the figures and finds both ends of each line by name. A
        // root has no parent to be joined to and is skipped. The figure must have all the bones
        // named there.
        for (const Skeleton::Bone& bone : FigureClips().skeleton.bones) {
            if (bone.parent < 0) continue;
            const std::string& parent = FigureClips().skeleton.bones[bone.parent].name;
            const Vec3 a = PitchFigures::BoneInRoot(figure, parent);
            const Vec3 b = PitchFigures::BoneInRoot(figure, bone.name);
            // The upper row plots z across, so he faces the right edge; the lower one plots x.
            Line(frame, 0, {a.z, a.y}, {b.z, b.y}, Rgb(0xffffff));
            Line(frame, 1, {a.x, a.y}, {b.x, b.y}, Rgb(0xffc107));
        }
    }

    void Save(const std::string& path) const { picture.SavePng(path); }

private:
    void Line(int frame, int row, Vec2 from, Vec2 to, Color color) {
        // Turns metres into pixels. The origin is the middle of the panel, 10 pixels above its
        // lower edge, and y is subtracted because rows count downward. In frame 2 of row 0 the
        // point (0.5, 1) lands at x = 360 + 90 + 40 = 490 and y = 180 - 10 - 80 = 90.
        const auto pixel = [&](Vec2 at) {
            return Vec2(frame * kPanel + kPanel / 2 + at.x * kScale,
                        (row + 1) * kPanel - 10 - at.y * kScale);
        };
        const Vec2 a = pixel(from), b = pixel(to);
        // Steps are shorter than a pixel, so the line has no gaps. The added 1 keeps the divisor
        // above zero when both ends coincide.
        const int steps = static_cast<int>(Length(b - a)) + 1;
        for (int i = 0; i <= steps; ++i) {
            const Vec2 at = Lerp(a, b, static_cast<float>(i) / steps);
            for (int dx = 0; dx < 2; ++dx) {
                for (int dy = 0; dy < 2; ++dy) {
                    const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                    // Points beyond the picture are dropped, while a limb that reaches past its
                    // own panel is drawn into the next.
                    if (x >= 0 && y >= 0 && x < picture.Width() && y < picture.Height()) {
                        picture.Set(x, y, color);
                    }
                }
            }
        }
    }

    Image picture;
};

// Each of these clips is an action of its own: the body moves through it, and the feet stay on
// the ground. PICTURES=FOLDER keeps a strip of each.
TEST(Clips, TheTurnsAndTheStandingHeaderMoveWithTheirFeetOnTheGround) {
    struct Shown {
        const char* state;
        float turn;  // "Turn" as the state is entered, which picks its side
        float seconds;
    };
    // The turns are listed with both signs, since each side is a clip to be checked. The header's
    // name is used as a C string, so its constant has to end in a null character.
    const Shown clips[] = {
        {"TurnOnSpot", 0.5f, 0.5f},
        {"TurnOnSpot", -0.5f, 0.5f},
        {"TurnAround", 1, 0.6f},
        {"TurnAround", -1, 0.6f},
        {kStandingHeaderState.data(), 0, 0.7f},
    };
    for (const Shown& clip : clips) {
        SCOPED_TRACE(testing::Message() << clip.state << " " << clip.turn);
        PitchFigures pitch;
        SceneObject& figure = pitch.BareFigure(LoadAnimatorController(kOutfieldAnimator));
        Animator& animator = figure.Require<Animator>();
        pitch.Step();
        // Set before the state is played, because the side is picked on entry.
        animator.SetFloat("Turn", clip.turn);
        animator.Play(std::string_view(clip.state));
        pitch.Step();
        ASSERT_TRUE(animator.IsInState(std::string_view(clip.state)));

        ClipStrip strip;
        // Starts at 1 m, higher than an ankle gets with the feet on the ground, so the first
        // sample replaces it.
        float lowestAnkle = 1, headTravel = 0;
        Vec3 head = PitchFigures::BoneInRoot(figure, "Head");
        for (int frame = 0; frame < ClipStrip::kFrames; ++frame) {
            strip.Draw(frame, figure);
            for (const char* foot : {"LeftFoot", "RightFoot"}) {
                lowestAnkle = std::min(lowestAnkle, PitchFigures::BoneInRoot(figure, foot).y);
            }
            // Each panel is drawn before time moves on, so the first shows the start of the clip.
            // A clip of 0.6 s is sampled every 0.1 s.
            pitch.Run(clip.seconds / ClipStrip::kFrames);
            const Vec3 now = PitchFigures::BoneInRoot(figure, "Head");
            // Adds up the path and not the distance between start and end, so a head that dips and
            // comes back still counts as moving.
            headTravel += Distance(head, now);
            head = now;
        }
        EXPECT_GT(lowestAnkle, 0.05f) << "a foot goes into the ground";
        EXPECT_GT(headTravel, 0.15f) << "the clip hardly moves him";
        // Pictures are written only when the variable is set. The suffix for a negative turn keeps
        // the two sides of one state from overwriting each other.
        if (const char* folder = std::getenv("PICTURES")) {
            strip.Save(std::string(folder) + "/clip-" + clip.state +
                       (clip.turn < 0 ? "-left" : "") + ".png");
        }
    }
}

// How he turns, strafes and heads shows in states of their own, whose behaviours keep his flags.
TEST(Behaviours, TurningStrafingAndHeadingStandingEachHaveTheirState) {
    // The start function runs once, the other before every frame for commands that must be
    // repeated. Either may be empty, so both are tested before the call.
    struct Move {
        const char* state;
        std::function<void(Player_Script&)> eachFrame;
        std::function<void(Player_Script&, PitchFigures&)> start;
    };
    // Captures the point by value, as the returned function outlives this call.
    const auto runTo = [](Vec3 point) {
        return [point](Player_Script& player) { player.locomotion->GoTo(point, 1); };
    };
    const Move moves[] = {
        {"TurnOnSpot",
         [](Player_Script& p) {
             // The point lies straight behind him, so he has half a turn to make.
             p.locomotion->Idle({0, 0, -10});
         },
         {}},
        {"TurnAround", runTo({0, 0, -30}),
         [](Player_Script& p, PitchFigures& pitch) {
             // Runs ahead for a second first. The repeated command then sends him to z = -30, and
             // only a man already at pace has to turn around.
             for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
                 p.locomotion->GoTo({0, 0, 30}, 1);
                 pitch.Step();
             }
         }},
        {"Strafe", runTo({10, 0, 0}),
         [](Player_Script& p, PitchFigures&) { p.locomotion->SetStrafe(true); }},
        {kStandingHeaderState.data(),
         {},
         [](Player_Script& p, PitchFigures&) { p.animator->Play(kStandingHeaderState); }},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.state);
        PitchFigures pitch;
        Player_Script& player = pitch.Outfielder();
        pitch.Step();
        // Set by hand, so that the header has a true value to lower and raise again.
        player.isOnFloor = true;
        if (move.start) move.start(player, pitch);
        bool entered = false, turnEndedInside = true, onFloorInside = true;
        for (int frame = 0; frame < Time::kFramesPerSecond && !entered; ++frame) {
            if (move.eachFrame) move.eachFrame(player);
            pitch.Step();
            entered = player.animator->IsInState(std::string_view(move.state));
        }
        ASSERT_TRUE(entered);
        // Follows the state to its end with the command still repeated. There is no frame limit,
        // so every row must lead out of its state. Each flag stays true only if it was true in all
        // of those frames; one false frame is enough to show that the behaviour lowered it.
        while (player.animator->IsInState(std::string_view(move.state))) {
            turnEndedInside = turnEndedInside && player.turnEnded;
            onFloorInside = onFloorInside && player.isOnFloor;
            if (move.eachFrame) move.eachFrame(player);
            pitch.Step();
        }
        if (std::string_view(move.state) == "TurnAround") {
            EXPECT_FALSE(turnEndedInside);
            EXPECT_TRUE(player.turnEnded);
        }
        if (std::string_view(move.state) == kStandingHeaderState) {
            EXPECT_FALSE(onFloorInside) << "in the air as far as the header knows";
            EXPECT_TRUE(player.isOnFloor);
        }
    }
}

// A man whom nothing turns any more, as when a restart takes him over in the middle of a turn,
// stops showing one however far the turn had to go.
TEST(Behaviours, ATurnThatNobodyAsksForIsNotShown) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder();
    pitch.Step();
    // Asked for once and not repeated, unlike in the test above.
    player.locomotion->Idle({0, 0, -10});
    pitch.Step();
    ASSERT_TRUE(player.animator->IsInState("TurnOnSpot"));

    pitch.Run(1);  // long enough for one turning clip to end
    int turningFrames = 0;
    // A request left standing would start the turn again once its clip had ended. Counting over a
    // whole further second catches that, where a single look might fall between two turns.
    for (int frame = 0; frame < Time::kFramesPerSecond; ++frame) {
        pitch.Step();
        turningFrames += player.animator->IsInState("TurnOnSpot");
    }
    EXPECT_EQ(turningFrames, 0);
}

TEST(Behaviours, AKickerIsOutOfTheBallsWayForAsLongAsHisKickLasts) {
    PitchFigures pitch;
    Player_Script& player = pitch.Outfielder();
    pitch.Step();
    player.animator->SetTrigger("tiro_derecha");
    pitch.Step();
    // The static flag and the capsule must change together, one frame after the trigger, well
    // before the foot meets the ball at 0.2 s.
    EXPECT_TRUE(InGameState_Script::isInShoot);
    EXPECT_FALSE(player.mainCapsuleCollider->IsEnabled());
    pitch.Run(1);
    EXPECT_FALSE(InGameState_Script::isInShoot);
    EXPECT_TRUE(player.mainCapsuleCollider->IsEnabled());
}

}  // namespace
}  // namespace game
