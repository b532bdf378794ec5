/*
 * Checks the goal overlay and the trophy scene by letting time run and reading the state that
 * results. The overlay tests work inside a MatchFixture and drive CelebrationManager through
 * SetActiveCelebration. The trophy tests register the figure templates, call BuildTrophyScene and
 * run a Sandbox up to the moment of interest. Communicator holds global state that outlives a
 * sandbox, so a test that sets currentCompetition empties it again at its end.
 */
#include "presentation/celebration.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "foundations/communicator.h"
#include "players/player.h"
#include "scenes/celebrations.h"
#include "scenes/figures.h"
#include "support/match_fixture.h"
#include "support/sandbox.h"

namespace game {
namespace {

TEST(GoalCelebration, ShowsOnlyOverlayNumberZeroAndOnlyInARealMatch) {
    const struct {
        TypeSubCompetition kind;
        int number;
        bool shown;
    } cases[] = {{TypeSubCompetition::FRIENDLY, 0, true},
                 {TypeSubCompetition::FRIENDLY, 1, false},
                 {TypeSubCompetition::FREEGAME, 0, false}};
    for (const auto& [kind, number, shown] : cases) {
        // A match of its own for each row, so that the overlay shown by the first row cannot still
        // be up in the second.
        MatchFixture match({.kind = kind});
        CelebrationManager& celebrations = *FindComponent<CelebrationManager>();
        celebrations.SetActiveCelebration(number);
        match.Step();
        EXPECT_EQ(celebrations.celebration1->Object().IsActiveSelf(), shown) << number;
    }
}

TEST(GoalCelebration, LastsFiveSecondsFromWhenItWasFirstShown) {
    MatchFixture match;
    CelebrationManager& celebrations = *FindComponent<CelebrationManager>();
    const SceneObject& overlay = celebrations.celebration1->Object();
    celebrations.SetActiveCelebration(0);
    match.Run(3);
    // The second call must not restart the time: 3 + 1.9 = 4.9 s still shows the overlay and 5.1 s
    // does not. Counted from this call it would stay until 8 s.
    celebrations.SetActiveCelebration(0);  // a second goal sound, say
    match.Run(1.9f);
    EXPECT_TRUE(overlay.IsActiveSelf());
    match.Run(0.2f);
    EXPECT_FALSE(overlay.IsActiveSelf());
}

// The lift waits on its first frame, the cup still on its plinth, until the time line signals it;
// the others cheer from wherever their clips happened to be.
TEST(TrophyScene, TheCaptainHoldsTheStartOfTheLiftUntilItIsSignalled) {
    engine::Sandbox sandbox;
    RegisterFigureTemplates();
    Communicator::currentCompetition.competitionName = "Spain";
    Communicator::currentCompetition.namePlayerTeam = "Barcelona";
    BuildTrophyScene();
    sandbox.Run(1);

    CelebrationSceneManager& scene = *FindComponent<CelebrationSceneManager>();
    // Guards the index on the next line: with too few players the test stops here instead of
    // reading past the end.
    ASSERT_GT(scene.arrayPlayers.size(), size_t(CelebrationSceneManager::kCupLifter));
    const Animator& lifter = *scene.arrayPlayers[CelebrationSceneManager::kCupLifter]->animator;
    EXPECT_TRUE(lifter.IsInState("Trophy"));
    EXPECT_NEAR(lifter.currentState().normalizedTime, 0, 1e-4f);
    EXPECT_EQ(lifter.speed, 0);
    Communicator::currentCompetition = {};
}

TEST(TrophyScene, TheCupTurnsOnItsStandUntilTheCaptainTakesItAndGlintsForHalfASecondAsHeDoes) {
    engine::Sandbox sandbox;
    RegisterFigureTemplates();
    BuildTrophyScene();
    sandbox.Run(1);
    SceneObject& cup = *FindObject("cup");
    const Vec3 facing = cup.Forward();
    sandbox.Run(0.5f);
    // Half a second at 90 degrees a second is 45; the 2 degrees of slack are about 0.02 s of
    // turning.
    EXPECT_NEAR(Angle(facing, cup.Forward()), 45, 2) << "a quarter turn a second, upright";
    EXPECT_NEAR(cup.Up().y, 1, 1e-4f);

    // A handle, because the glint is expected to be destroyed during the test: it then reads as
    // false, where a plain pointer would dangle.
    const Handle<SceneObject> glint(cup.FindChild("Glint"));
    ASSERT_TRUE(glint);
    EXPECT_FALSE(glint->IsActive());
    const CelebrationSceneManager& scene = *FindComponent<CelebrationSceneManager>();
    ASSERT_TRUE(sandbox.RunUntil([&] { return scene.playerCelebrator->trophyGrabbed; }, 15));
    EXPECT_TRUE(glint && glint->IsActive());
    // The local rotation leaves out whatever the cup's parent does, so a moving hand does not
    // count as the cup turning.
    const Quat inHand = cup.LocalRotation();
    sandbox.Run(0.6f);
    EXPECT_FALSE(glint);
    EXPECT_LT(Angle(inHand, cup.LocalRotation()), 0.1f) << "in his hand it no longer turns";
}

// The trophy scene's time line is a cinematic from its start to the fade, and one left half way
// through leaves no cinematic behind for the next match.
TEST(TrophyScene, IsACinematicUntilItFadesOrIsLeft) {
    RegisterFigureTemplates();
    Communicator::currentCompetition.competitionName = "Spain";
    Communicator::currentCompetition.namePlayerTeam = "Barcelona";
    for (const bool leftHalfWay : {false, true}) {
        SCOPED_TRACE(leftHalfWay ? "left half way" : "watched to the end");
        {
            // The inner block destroys the sandbox before the last check. In the round left half
            // way, that is what has to end the cinematic.
            engine::Sandbox sandbox;
            BuildTrophyScene();
            sandbox.Run(1);
            EXPECT_TRUE(Communicator::gameOptions.IsInCinematic);
            if (!leftHalfWay) {
                // With the second already run this makes 10.5 s, by which time the fade must have
                // ended the cinematic.
                sandbox.Run(9.5f);
                EXPECT_FALSE(Communicator::gameOptions.IsInCinematic);
            }
        }
        EXPECT_FALSE(Communicator::gameOptions.IsInCinematic);
    }
    Communicator::currentCompetition = {};
}

}  // namespace
}  // namespace game
