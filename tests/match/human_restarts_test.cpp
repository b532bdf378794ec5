#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "foundations/event_manager_in_game.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kBallOut = 2;
constexpr float kLongestWhistle = 3;
constexpr float kLongestThrow = 5;
constexpr float kLongestHold = 0.5f;
constexpr float kMetresForALongHold = 30;
constexpr float kShortestCharge = 0.1f;

// The home side is a person's from now on; the ball goes out off an away player.
Player_Script& ThrowInForAPerson(MatchFixture& match) {
    match.KickOff();
    match.Home().isHuman = true;
    EventManagerInGame::InvokeChangeOwner(nullptr, 0);
    match.Ball().SetOwner(nullptr);
    match.Ball().SetPosition({39, 0.3f, 10});
    match.Ball().rb->velocity = {10, 0, 0};
    match.Touch(match.Away(6));
    EXPECT_TRUE(match.RunUntilState("Throw Aim", kBallOut)) << match.State();
    return *InGameState_Script::candidateTosaque;
}

TEST(HumanRestarts, ALongHoldThrowsToTheManThirtyMetresAlongTheArrow) {
    MatchFixture match;
    Player_Script& taker = ThrowInForAPerson(match);
    ASSERT_TRUE(taker.MyTeam->isLocal);
    InGameState_Script& inGame = match.Match();
    ASSERT_TRUE(
        match.sandbox.RunUntil([&] { return inGame.UntilAudioIsFinished; }, kLongestWhistle));
    EXPECT_TRUE(ArrowSelector::IsEnabled);
    EXPECT_NEAR(ArrowSelector::NewDir.x, -1, 0.05f) << "the arrow points into the pitch";

    // The pass button let go after a full hold.
    Team& side = match.Home();
    side.SetFinalTimePassButtonPressed(kLongestHold);
    side.SetRequiredPass(true);
    ASSERT_TRUE(match.RunUntilState("Throw", 1)) << match.State();
    const Vec3 aim = taker.Position() + ArrowSelector::NewDir * kMetresForALongHold;
    Player_Script* expected =
        InGameState_Script::SearchNearestPlayer(aim, side.arrayPlayers, &taker);
    ASSERT_TRUE(match.RunUntilState("Thrown", kLongestThrow)) << match.State();
    EXPECT_EQ(side.InputPlayer.Get(), expected) << "the receiver takes over";
    EXPECT_GT(Dot(Flat(match.Ball().rb->velocity), Flat(expected->Position() - taker.Position())),
              0);
}

// A foul on a home player, whose side a person plays, and the whistle has gone.
Player_Script& RestartForAPerson(MatchFixture& match, std::string kind, Vec3 spot) {
    match.KickOff();
    match.Home().isHuman = true;
    Player_Script& taker = match.Home(9);
    match.Away(3).normalFaults = 0;
    Stage(match, {.victim = &taker, .offender = &match.Away(3), .kind = kind, .spot = spot});
    const bool whistled =
        match.sandbox.RunUntil([&] { return match.Match().UntilAudioIsFinished; }, 10);
    EXPECT_TRUE(whistled);
    match.Step(2);
    return taker;
}

TEST(HumanRestarts, AShotLetGoWithAPassAtADirectFreeKickIsAShot) {
    MatchFixture match;
    Player_Script& taker = RestartForAPerson(match, "FreeKick", {0, 0, -30});
    ASSERT_TRUE(match.Match().IsState("FreeKick")) << match.State();
    match.Home().SetRequiredPass(true);
    match.Home().SetRequiredShoot(true);
    match.Step();
    EXPECT_TRUE(taker.IsState("Preparing_Shoot") || taker.IsState("Shooting")) << taker.GetState();
}

// While he waits to take a free kick, a person's stick puts curl on the ball, across the pitch
// and along it; a penalty gets none.
TEST(HumanRestarts, TheStickCurlsAFreeKickButNotAPenalty) {
    struct Restart {
        const char* kind;
        Vec3 spot;
        Vec2 stick;
        bool curls;
    };
    const Restart restarts[] = {
        {"FreeKick", {0, 0, -30}, {1, 0}, true},
        {"Foul", {10, 0, -10}, {0, -1}, true},
        {"Penalty", {0, 0, -40}, {1, 0}, false},
    };
    for (const Restart& restart : restarts) {
        SCOPED_TRACE(restart.kind);
        MatchFixture match;
        Player_Script& taker = RestartForAPerson(match, restart.kind, restart.spot);
        ASSERT_TRUE(taker.IsState("Set_Piece")) << taker.GetState();
        Team& side = match.Home();
        side.playerActions = nullptr;  // nobody's hands on the stick but the test's
        side.fHorizontal = restart.stick.x;
        side.fVertical = restart.stick.y;
        match.Step();

        const SceneObject& pitch = match.Match().Object();
        const Vec3 curl =
            restart.curls
                ? 15.0f * Flat(restart.stick.x * pitch.Right() + restart.stick.y * pitch.Forward())
                : kZero;
        EXPECT_NEAR(Distance(match.Ball().directionEffect, curl), 0, 1e-3f);
    }
}

enum class Button { Pass, AirPass };

// A restart that the home side, a person's, takes after the ball went out at `from`.
struct PersonsRestart {
    const char* story;
    Vec3 from, velocity;  // the goal lines in units of the end that the home side attacks
    bool homeLast;        // touched it last
    const char* aim;      // the state in which the taker aims
    float metresPerHeldSecond;
    Button button;
    float held;
};

TEST(HumanRestarts, AHoldAimsAlongTheArrowAtTheNearestTeamMateToItsEnd) {
    constexpr float kThrow = 60, kLongPass = 120;  // metres of aim per second held
    const PersonsRestart cases[] = {
        {"a throw-in let go at once",
         {39, 0.3f, 10},
         {10, 0, 0},
         false,
         "Throw Aim",
         kThrow,
         Button::Pass,
         0},
        {"a low corner let go at once",
         {20, 0.3f, 59},
         {0, 0, 10},
         false,
         "Corner Aim",
         kLongPass,
         Button::Pass,
         0},
        {"a lofted corner after a full hold",
         {-20, 0.3f, 59},
         {0, 0, 10},
         false,
         "Corner Aim",
         kLongPass,
         Button::AirPass,
         kLongestHold},
        {"a goal kick let go at once",
         {20, 0.3f, -59},
         {0, 0, -10},
         false,
         "GK Aim",
         kLongPass,
         Button::Pass,
         0},
        {"a goal kick after a full hold",
         {-20, 0.3f, -59},
         {0, 0, -10},
         false,
         "GK Aim",
         kLongPass,
         Button::Pass,
         kLongestHold},
    };
    constexpr float kLongestRestart = 10;
    for (const PersonsRestart& restart : cases) {
        SCOPED_TRACE(restart.story);
        MatchFixture match;
        match.KickOff();
        Team& side = match.Home();
        side.isHuman = true;
        const float attacked = Sign(side.goalTarget->Position().z);
        const auto toEnd = [&](Vec3 v) { return Vec3{v.x, v.y, v.z * attacked}; };
        EventManagerInGame::InvokeChangeOwner(nullptr, 0);
        match.Ball().SetOwner(nullptr);
        match.Ball().SetPosition(toEnd(restart.from));
        match.Ball().rb->velocity = toEnd(restart.velocity);
        match.Touch(restart.homeLast ? match.Home(6) : match.Away(6));
        ASSERT_TRUE(match.RunUntilState(restart.aim, kBallOut)) << match.State();
        Player_Script& taker = *InGameState_Script::candidateTosaque;
        ASSERT_EQ(taker.MyTeam.Get(), &side);
        // The corner waits for no whistle; the others do.
        const bool isCorner = std::string_view(restart.aim) == "Corner Aim";
        ASSERT_TRUE(match.sandbox.RunUntil(
            [&] { return isCorner || match.Match().UntilAudioIsFinished; }, kLongestWhistle));
        match.Run(1);  // past the arrow's input lock
        ASSERT_TRUE(match.Match().IsState(restart.aim)) << match.State();

        if (restart.button == Button::Pass) {
            side.SetFinalTimePassButtonPressed(restart.held);
            side.SetRequiredPass(true);
        } else {
            side.SetFinalTimeAirPassButtonPressed(restart.held);
            side.SetRequiredAirPass(true);
        }
        // The receiver is chosen as the ball leaves, from where they all stand then.
        Vec3 aim{};
        float held = 0;
        Player_Script* expected = nullptr;
        const bool given = match.sandbox.RunUntil(
            [&] {
                if (side.InputPlayer != &taker) return true;
                held = restart.button == Button::Pass ? side.finalTimePassButtonPressed()
                                                      : side.finalTimeAirPassButtonPressed();
                aim =
                    taker.Position() + ArrowSelector::NewDir * (held * restart.metresPerHeldSecond);
                expected = InGameState_Script::SearchNearestPlayer(aim, side.arrayPlayers, &taker);
                return false;
            },
            kLongestRestart);
        ASSERT_TRUE(given) << match.State() << ", the taker " << taker.GetState();
        // The side keeps a press of no time at all as its shortest charge.
        EXPECT_NEAR(held, std::max(restart.held, kShortestCharge), 1e-4f);
        // Players stand nearly still at a restart, but the nearest by a hair may be another by
        // the frame in which the ball leaves.
        constexpr float kTie = 0.5f;
        ASSERT_TRUE(expected);
        EXPECT_LT(FlatDistance(side.InputPlayer->Position(), aim),
                  FlatDistance(expected->Position(), aim) + kTie)
            << side.InputPlayer->Object().name << " was given the ball, not "
            << expected->Object().name;
    }
}

}  // namespace
}  // namespace game
