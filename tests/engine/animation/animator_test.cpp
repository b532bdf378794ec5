/*
 * Runs a figure through simulated frames and checks its states, clip events, curves, travel, sleep
 * out of view and arm goals. The fixture builds a clip library, a controller over it, and one
 * object per bone under the figure that carries the Animator. Tests steer by trigger, bool or
 * Play, let the sandbox advance, then read the animator, the figure's position and what Counter
 * recorded.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/storage.h"
#include "support/sandbox.h"

namespace engine {
namespace {

// A clip of our own on the game's skeleton, so that its event, curve and travel are known.
constexpr std::string_view kStepClip = R"(
clip Step 1
  event .5 Kick 7
  curve Reach 0 0 1 1
  travel 0 0 0  1 0 2
  0    stand
  100% stand  at 0 .80 0
)";

struct Counter : Component {
    void Kick(int argument) { kicks.push_back(argument); }
    // Called through ListenForIk, so a handGoal changed between frames is taken up at the next
    // call. It needs the Animator on its own object.
    void Reach() {
        Animator& animator = *Object().Get<Animator>();
        animator.ik.SetPosition(IkGoal::RightHand, handGoal);
        animator.ik.SetWeight(IkGoal::RightHand, 1);
    }

    std::vector<int> kicks;
    Vec3 handGoal{0};
};

class Animators : public testing::Test {
protected:
    // The controller is given the library's address; clips is declared ahead of it, so it is built
    // first and outlives it.
    Animators() : clips(Texts()), controller("Test", &clips) {
        controller.Triggers({"Go"});
        controller.CurveFloats({"Reach"});
        controller.State("Idle").Plays("Stand").Tagged("Calm").To("Walk", Triggered("Go"));
        controller.State("Walk").Plays("Step").Then("Idle");
        controller.Bools({"Aside"});
        // Jog and Sidle play the same clip, Run another, which gives the in-step test both kinds
        // of change.
        controller.State("Jog").Plays("Jog").To("Sidle", Equals("Aside", 1));
        controller.State("Sidle").Plays("Jog").To("Jog", Equals("Aside", 0));
        controller.State("Run").Plays("Run").To("Jog", Equals("Aside", 0));

        figure = &SceneObject::Create("Figure");
        std::vector<SceneObject*> bones;
        // A bone looks up its parent among those already made, so the skeleton must list parents
        // before children. A negative parent hangs the bone from the figure itself.
        for (const Skeleton::Bone& bone : clips.skeleton.bones) {
            SceneObject& parent = bone.parent < 0 ? *figure : *bones[bone.parent];
            bones.push_back(&parent.CreateChild(bone.name, bone.offset));
            bones.back()->SetLocalRotation(bone.rest);
        }
        animator = &figure->Add<Animator>(controller);
        animator->applyRootMotion = true;
        counter = &figure->Add<Counter>();
        animator->Listen("Kick", *counter, &Counter::Kick);
    }

    static std::vector<std::string> Texts() {
        return {Storage::ReadBytes("Animation/skeleton.txt", Location::Shipped).value(),
                Storage::ReadBytes("Animation/running.txt", Location::Shipped).value(),
                std::string(kStepClip)};
    }

    Sandbox sandbox;
    ClipLibrary clips;
    AnimatorController controller;
    SceneObject* figure;
    Animator* animator;
    Counter* counter;
};

TEST_F(Animators, FollowTheirTriggerSendTheClipsEventsCurvesAndTravelThenGoBack) {
    sandbox.Step(3);
    EXPECT_TRUE(animator->IsInState("Idle") && animator->HasTag("Calm"));
    const Vec3 start = figure->Position();

    animator->SetTrigger("Go");
    sandbox.Step();
    ASSERT_TRUE(animator->IsInState("Walk"));
    EXPECT_FALSE(animator->HasTag("Calm"));
    EXPECT_FALSE(animator->GetBool("Go")) << "the trigger was not used up";

    // Reach climbs from 0 to 1 over the one-second clip, so it reads about the time elapsed: 0.25
    // here, 0.75 after the next run. Kick sits at .5, between the two checks.
    sandbox.Run(0.25f);
    EXPECT_NEAR(animator->GetFloat("Reach"), 0.25f, 0.05f);
    EXPECT_TRUE(counter->kicks.empty());
    sandbox.Run(0.5f);
    EXPECT_EQ(counter->kicks, std::vector<int>{7});
    EXPECT_NEAR(animator->GetFloat("Reach"), 0.75f, 0.05f);

    // Walk goes back by itself when its clip ends. Kick must not have come twice, and the clip's
    // travel of 2 along z must have moved the figure.
    ASSERT_TRUE(sandbox.RunUntil([&] { return animator->IsInState("Idle"); }, 1));
    EXPECT_EQ(counter->kicks, std::vector<int>{7});
    EXPECT_NEAR(Distance(figure->Position(), start + Vec3(0, 0, 2)), 0, 0.05f);
}

// A loop that hands over to another of the same clips goes on where it was; one of other clips
// starts from the beginning.
TEST_F(Animators, GoOnInStepIntoALoopOfTheSameClips) {
    constexpr float kOneStep = 0.05f;  // of the clip, in a frame
    for (const bool sameClips : {true, false}) {
        SCOPED_TRACE(sameClips ? "the same clips" : "other clips");
        // Aside first takes the value that holds the starting state: false keeps Jog from Sidle,
        // true keeps Run from Jog. Flipping it below releases the change.
        animator->SetBool("Aside", !sameClips);
        animator->Play(std::string_view(sameClips ? "Jog" : "Run"));
        sandbox.Run(0.3f);
        const float before = animator->currentState().normalizedTime;
        animator->SetBool("Aside", sameClips);
        sandbox.Step();
        ASSERT_TRUE(animator->IsInState(std::string_view(sameClips ? "Sidle" : "Jog")));
        const float after = animator->currentState().normalizedTime;
        // Only the fraction of a loop carries over: 1.3 before would make 0.3 expected after.
        const float expected = sameClips ? before - std::floor(before) : 0;
        EXPECT_GE(after, expected);
        EXPECT_LT(after, expected + kOneStep);
    }
}

// A figure only for the eye stands while the one camera looks away from him, and goes on once it
// looks at him; its events wait with him.
TEST_F(Animators, ThatSleepOutOfViewStandWhileNoCameraSeesThem) {
    AddMesh(*figure, Mesh::Cube(), Material::Lit());
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 1, -6});
    eye.LookAt({0, 1, -12});
    eye.Add<Camera>();
    animator->sleepsOutOfView = true;
    animator->Play("Walk");

    // A second is the clip's whole length, so Kick would have come had the figure been awake; even
    // the state asked of Play is not entered yet.
    sandbox.Run(1);
    EXPECT_FALSE(animator->IsInState("Walk"));
    EXPECT_TRUE(counter->kicks.empty());

    eye.LookAt(figure->Position());
    sandbox.Run(1);
    EXPECT_EQ(counter->kicks, std::vector<int>{7});
}

TEST_F(Animators, BendAnArmToAGoalWithinReachAndPointItAtOneBeyond) {
    animator->ListenForIk(*counter, &Counter::Reach);
    sandbox.Step(2);
    SceneObject& shoulder = *figure->FindDescendant("RightArm");
    SceneObject& hand = *figure->FindDescendant("RightHand");
    // The sum of the two bone lengths is the same however the elbow bends, so any pose will do to
    // measure it.
    const float reach =
        Distance(shoulder.Position(), figure->FindDescendant("RightForeArm")->Position()) +
        Distance(figure->FindDescendant("RightForeArm")->Position(), hand.Position());

    for (const Vec3& aim : {Vec3(0.3f, 0.1f, 0.3f), Vec3(0.1f, -0.3f, 0.25f), Vec3(2, 0, 0)}) {
        counter->handGoal = shoulder.Position() + aim;
        sandbox.Step();
        EXPECT_FLOAT_EQ(animator->ik.GetWeight(IkGoal::RightHand), 1);
        const Vec3 reached = hand.Position() - shoulder.Position();
        if (Length(aim) < reach) {
            EXPECT_NEAR(Distance(reached, aim), 0, 0.01f);
        } else {
            // Beyond reach the arm must be straight: full length, and within about 8 degrees of
            // the aim, whose cosine is 0.99.
            EXPECT_NEAR(Length(reached), reach, 0.01f) << "the arm stretched";
            EXPECT_GT(Dot(Normalized(reached), Normalized(aim)), 0.99f);
        }
    }
}

}  // namespace
}  // namespace engine
