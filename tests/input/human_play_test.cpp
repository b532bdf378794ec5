// A person plays the home side with the keyboard, a pad or the touch pad, through SDL's events
// alone, and every kind of play he can ask for happens.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/virtual_hands.h"
#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/statemachine/state_machine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "foundations/event_manager_in_game.h"
#include "input/player_actions.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "match/pitch_triggers.h"
#include "match/staged_foul.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using driver::HandsOn;
using engine::PadControl;

constexpr PadControl kPass = PadControl::Action1;
constexpr PadControl kShoot = PadControl::Action2;
constexpr PadControl kLoft = PadControl::Action3;
constexpr PadControl kJump = PadControl::Action4;
constexpr PadControl kRun = PadControl::RightBumper;
constexpr PadControl kPause = PadControl::Command;

// Seconds that a button is held. The pass tests tell the two apart by the time the team recorded:
// under 0.25 for the short press, over 0.4 for the full one.
constexpr float kShortPress = 0.1f;
constexpr float kFullPress = 0.5f;
// Seconds allowed for things that should follow at once: a loose ball crossing a line, or a player
// entering the state that a press asks for.
constexpr float kBallOut = 2;
constexpr float kLongestWait = 20;  // for a restart to be ready, or a kick to be made
constexpr float kRunFor = 1;
constexpr float kRanAtLeast = 2;  // metres in a second at a jog
constexpr float kSprintOverJog = 1.1f;
constexpr float kLoftedHeight = 2;
constexpr float kTurnedAtLeast = 30;      // degrees
constexpr float kSpeedLostAtMost = 0.3f;  // m/s, over the frames that a pause takes
constexpr float kKeeperWaitsAtLeast = 2;  // before he throws by himself
constexpr float kStealReach = 1.2f;
constexpr float kAtHisFeet = 0.5f;
constexpr float kBallRadius = 0.11f;
// Distances from the middle of the pitch: the touch line lies at x = 40, and the goal lines at z =
// 60 and z = -60.
constexpr float kTouchLine = 40, kGoalLine = 60;

// What a person's restart waits for before it listens to him, beside the arrow: the whistle, and
// the end of the taker's input lock (which a goal kick renews in every frame, and ignores).
struct Wait {
    bool whistle = true;
    bool lock = true;
};

// The home side's graphs, the match and the hands that play it.
class HumanMatch {
public:
    // The match is declared before the hands, so it's built first and the hands are plugged into a
    // running game. They are also destroyed first, after the destructor has let go of whatever
    // they held.
    explicit HumanMatch(HandsOn device)
        : match({.homeIsHuman = true}), hands(driver::VirtualHands::On(device)) {
        for (Player_Script* player : match.Home().arrayPlayers) {
            // A place in the team may be empty, or hold a player without a graph; neither has
            // states to record.
            if (!player || !player->fsm) continue;
            player->fsm->stateChanged.Subscribe(player,
                                                [this](std::string_view, std::string_view to) {
                                                    entered.emplace_back(to);
                                                    // The loft flag is read at the very moment the pass
                                                    // is prepared, because a test looks only some frames
                                                    // later. A later pass overwrites it.
                                                    if (to == "Preparing_Pass")
                                                        loftedWhenPrepared = match.Home().isAirPass;
                                                });
        }
    }

    ~HumanMatch() { hands->LetGo(); }

    // The home side kicks off the first half, and a person's kick-off waits for his pass.
    void KickOff() {
        // A failed ASSERT only returns from this method, so the plays call it inside
        // ASSERT_NO_FATAL_FAILURE, which ends the play as well.
        ASSERT_TRUE(match.RunUntilState("Intro", kLongestWait)) << match.State();
        Press(kPass);  // as a person leaves the intro
        ASSERT_TRUE(match.RunUntilState("Wait Kick Off", kLongestWait)) << match.State();
        ASSERT_TRUE(HomePlayerEnters("Kick_Offer")) << match.State();
        Press(kPass);
        ASSERT_TRUE(match.RunUntilState("Playing", kBallOut)) << match.State();
    }

    // Read afresh at each call, since control can move to another player. A test that means one
    // and the same man keeps the reference it got. There must be a player in control, as the
    // pointer isn't checked.
    Player_Script& Controlled() const { return *match.Home().InputPlayer; }

    // A press of the button for about the seconds given, then the frame in which it is let go.
    void Press(PadControl button, float seconds = kShortPress) {
        // The game runs while the button is down, so the length of the press can be measured; the
        // two frames after the release let the game see it go up.
        hands->Hold(button);
        match.Run(seconds);
        hands->Release(button);
        match.Step(2);
    }

    // True if one of the home players has entered the state at any time since the match was built,
    // as the record is never emptied.
    bool HomePlayerEnters(std::string_view state, float seconds = kLongestWait) {
        return match.sandbox.RunUntil([&] { return HasEntered(state); }, seconds);
    }

    bool HasEntered(std::string_view state) const {
        return std::ranges::find(entered, state) != entered.end();
    }

    // A person's restart listens to him once the arrow is up, and the whistle has gone for those
    // restarts that have one.
    bool ReadyForTheKick(Wait wait = {}) {
        // Waits for the arrow, the whistle and the lock to be right in the same frame. While there
        // is no taker the lock counts as closed, unless the caller chose not to wait for it.
        // Returns false if the longest wait runs out first.
        return match.sandbox.RunUntil(
            [this, wait] {
                const Player_Script* taker = InGameState_Script::candidateTosaque.Get();
                const bool whistled = !wait.whistle || match.Match().UntilAudioIsFinished;
                const bool unlocked = !wait.lock || (taker && taker->timeToAllowInputAgain <= 0);
                return ArrowSelector::IsEnabled && whistled && unlocked;
            },
            kLongestWait);
    }

    // Puts the ball half a metre ahead of the player and one radius above the grass, so it rests
    // on the ground. A player at (3, 0, 4) who faces +z gets it at (3, 0.11, 4.5). Both the event
    // and the ball are told of the new owner, and three frames let the graphs take it in.
    void GiveBallTo(Player_Script& player) {
        match.Ball().SetPosition(Flat(player.Position() + player.Forward() * kAtHisFeet) +
                                 kUp * kBallRadius);
        EventManagerInGame::InvokeChangeOwner(&player, 0);
        match.Ball().SetOwner(&player);
        match.Step(3);
    }

    // Ownership and the ball in his hands are set before the state is forced, so the keeper enters
    // Pass_Hand already holding it. The check after three frames catches a keeper who has lost it
    // before the play begins.
    GoalKeeper_Script& KeeperHoldsTheBall() {
        GoalKeeper_Script& keeper = *match.Home().myGoalKeeper;
        EventManagerInGame::InvokeChangeOwner(&keeper, 0);
        match.Ball().SetBallIsInHandsPlayer(&keeper);
        keeper.fsm->ForceState("Pass_Hand");
        match.Step(3);
        EXPECT_EQ(match.Ball().ballIsInHandsPlayer(), &keeper);
        return keeper;
    }

    // An away player on the ball right in front of the home player in control.
    void OpponentOnTheBallBeside(Player_Script& defender) {
        // The carrier is moved first, because GiveBallTo places the ball by where he stands and
        // which way he faces.
        Player_Script& carrier = match.Away(9);
        carrier.SetPosition(defender.Position() + defender.Forward() * kStealReach);
        GiveBallTo(carrier);
    }

    // A loose ball, last touched by the player given.
    void Loose(Vec3 from, Vec3 velocity, Player_Script& toucher) {
        // The owner is cleared before the ball is moved and given its speed. The last touch
        // matters as much as the path: it decides which side gets the restart when the ball goes
        // out.
        EventManagerInGame::InvokeChangeOwner(nullptr, 0);
        match.Ball().SetOwner(nullptr);
        match.Ball().SetPosition(from);
        match.Ball().rb->velocity = velocity;
        match.Touch(toucher);
    }

    // The sign of z at the goal that the side defends.
    float EndOf(const Team& defenders) const {
        // Goals and teams are matched by tag, and the middle of the goal's box gives the end: a
        // goal at z = -60 gives -1. Callers multiply by it to aim at a goal line whichever way the
        // sides play. With no such goal the test fails, and 1 is returned so that it can go on.
        for (const Goal_Script* goal : FindComponents<Goal_Script>()) {
            if (goal->Object().tag != defenders.Object().tag) continue;
            return Sign(goal->Object().Require<BoxCollider>().WorldBounds().Center().z);
        }
        ADD_FAILURE() << "no goal is kept by " << defenders.nameTeam;
        return 1;
    }

    // The way the camera looks, flat on the pitch.
    Vec3 ScreenUp() const {
        // The stick is read relative to the camera, so a test needs this direction to know where
        // "up" leads. Without a current camera it falls back to +z.
        const TRWCamera* rig = CameraManager::Instance().currentCamera;
        return rig ? Normalized(Flat(rig->Object().Forward())) : Vec3{0, 0, 1};
    }

    // How far the player in control goes in a while; he must keep control meanwhile.
    float StrideOver(float seconds) {
        // Measures the straight line from start to end, not the path run, so it suits a player who
        // holds one direction. The same man must be in control at the end, or the distance would
        // say nothing about his pace.
        Player_Script& runner = Controlled();
        const Vec3 start = runner.Position();
        match.Run(seconds);
        EXPECT_EQ(&Controlled(), &runner) << "he keeps control";
        return FlatDistance(runner.Position(), start);
    }

    float HighestBallOver(float seconds) {
        float highest = match.Ball().Position().y;
        match.sandbox.RunUntil(
            [&] {
                highest = std::max(highest, match.Ball().Position().y);
                return false;
            },
            seconds);
        return highest;
    }

    MatchFixture match;
    std::unique_ptr<driver::VirtualHands> hands;

    bool loftedWhenPrepared = false;

private:
    // The states entered by all the home players, mixed together in the order they happened.
    std::vector<std::string> entered;
};

// One entry of the table below. The name marks the failures of that play, and the function gets a
// match of its own that has not yet kicked off.
struct Play {
    const char* name;
    std::function<void(HumanMatch&)> playIt;
};

// The home side's number 9 is fouled by an away player, so the restart belongs to the person.
// Facing a penalty needs the roles the other way round and calls the fixture's version directly.
void Stage(HumanMatch& human, const char* kind, Vec3 spot) {
    Stage(human.match, {.victim = &human.match.Home(9),
                        .offender = &human.match.Away(3),
                        .kind = kind,
                        .spot = spot});
}

// The spot is the first child of the area's object, so the area must have at least one.
Vec3 PenaltySpotOf(const Area_Script& area) { return area.Object().Children().front()->Position(); }

const Play kPlays[] = {
    {"kick off",
     [](HumanMatch& human) {
         MatchFixture& match = human.match;
         ASSERT_TRUE(match.RunUntilState("Intro", kLongestWait)) << match.State();
         human.Press(kPass);
         ASSERT_TRUE(match.RunUntilState("Wait Kick Off", kLongestWait)) << match.State();
         // The first half is the home side's to start.
         ASSERT_TRUE(human.HomePlayerEnters("Kick_Offer")) << match.State();
         // A second goes by without a press, to show that the match doesn't start by itself.
         match.Run(1);
         EXPECT_EQ(match.State(), "Wait Kick Off") << "nobody kicks off for a person";
         human.Press(kPass);
         EXPECT_TRUE(match.RunUntilState("Playing", kBallOut)) << match.State();
         EXPECT_TRUE(match.HasEntered("Kicked Off"));
     }},
    {"run, then sprint",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         Player_Script& runner = human.Controlled();
         const Vec3 start = runner.Position();
         human.hands->Lean({0, 1});
         human.match.Run(kRunFor);
         // Only the part of the run that points away from the camera counts: a player who went 3
         // metres sideways would score 0 and fail.
         EXPECT_GT(Dot(runner.Position() - start, human.ScreenUp()), kRanAtLeast)
             << "up on the stick is away from the camera";

         // On the ball, so that control stays with him.
         human.GiveBallTo(human.Controlled());
         // The first second brings him up to speed and only the next is measured; the sprint is
         // given the same start. If he jogs 4 metres in the measured second, he has to sprint more
         // than 4.4.
         human.match.Run(kRunFor);
         const float jog = human.StrideOver(kRunFor);
         EXPECT_FALSE(human.Controlled().needRunFast);
         human.hands->Hold(kRun);
         human.match.Run(kRunFor);
         EXPECT_TRUE(human.Controlled().needRunFast);
         EXPECT_GT(human.StrideOver(kRunFor), jog * kSprintOverJog);
     }},
    {"pass short",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         human.GiveBallTo(human.Controlled());
         human.Press(kPass, kShortPress);
         EXPECT_TRUE(human.HomePlayerEnters("Preparing_Pass", kBallOut));
         // The press lasts about 0.1 seconds, so the recorded time must stay under 0.25. The long
         // pass has to record more than 0.4 of its 0.5, which leaves room for frames lost at
         // either end.
         EXPECT_LT(human.match.Home().finalTimePassButtonPressed(), kFullPress / 2);
         EXPECT_FALSE(human.loftedWhenPrepared);
     }},
    {"pass long",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         human.GiveBallTo(human.Controlled());
         human.Press(kPass, kFullPress);
         EXPECT_TRUE(human.HomePlayerEnters("Preparing_Pass", kBallOut));
         EXPECT_GT(human.match.Home().finalTimePassButtonPressed(), kFullPress * 0.8f);
     }},
    {"loft",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         human.GiveBallTo(human.Controlled());
         human.Press(kLoft);
         EXPECT_TRUE(human.HomePlayerEnters("Preparing_Pass", kBallOut));
         EXPECT_TRUE(human.loftedWhenPrepared);
     }},
    {"shoot",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         human.GiveBallTo(human.Controlled());
         human.Press(kShoot, kFullPress / 2);
         EXPECT_TRUE(human.HomePlayerEnters("Preparing_Shoot", kBallOut));
     }},
    {"head",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         // A loose ball drops toward him.
         Player_Script& header = human.Controlled();
         // The ball starts two metres ahead and three up and comes back at 2 m/s, so it is still
         // in the air and near him when the jump is pressed.
         human.Loose(header.Position() + header.Forward() * 2.0f + kUp * 3.0f,
                     -header.Forward() * 2.0f, human.match.Away(9));
         human.Press(kJump);
         EXPECT_TRUE(human.HomePlayerEnters("Cabezazo", kBallOut));
     }},
    {"steal",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         human.OpponentOnTheBallBeside(human.Controlled());
         // The button that passes when his side has the ball steals it when an opponent does; in
         // the same way the shot button becomes the tackle in the next play.
         human.Press(kPass);
         EXPECT_TRUE(human.HomePlayerEnters("Roba_Balon", kBallOut));
     }},
    {"tackle",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         human.OpponentOnTheBallBeside(human.Controlled());
         human.Press(kShoot);
         EXPECT_TRUE(human.HomePlayerEnters("Tackle", kBallOut));
     }},
    {"aim and take a throw-in",
     [](HumanMatch& human) {
         MatchFixture& match = human.match;
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         // One metre inside the line at 10 m/s, the ball is out after about a tenth of a second.
         // An away player touched it last, so the throw is the home side's.
         human.Loose({kTouchLine - 1, 0.3f, 10}, {10, 0, 0}, match.Away(6));
         ASSERT_TRUE(match.RunUntilState("Throw Aim", kBallOut)) << match.State();
         ASSERT_TRUE(human.ReadyForTheKick());
         // The ball left at x = 40, so straight into the pitch is -x. After a second of leaning,
         // the arrow must point more than 30 degrees away from that.
         const Vec3 intoThePitch{-1, 0, 0};
         human.hands->Lean({1, 0});
         match.Run(kRunFor);
         human.hands->Lean({0, 0});
         EXPECT_GT(Angle(intoThePitch, ArrowSelector::NewDir), kTurnedAtLeast)
             << "the stick turns the arrow";
         human.Press(kPass);
         EXPECT_TRUE(match.RunUntilState("Thrown", kLongestWait)) << match.State();
     }},
    {"aim and take a corner",
     [](HumanMatch& human) {
         MatchFixture& match = human.match;
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         const float end = human.EndOf(match.Away());
         human.Loose({20, 0.3f, end * (kGoalLine - 1)}, {0, 0, end * 10}, match.Away(3));
         ASSERT_TRUE(match.RunUntilState("Corner Aim", kBallOut)) << match.State();
         // The corner is taken without waiting for a whistle; the arrow and the taker's lock are
         // still waited for.
         ASSERT_TRUE(human.ReadyForTheKick({.whistle = false}));
         human.Press(kLoft);
         EXPECT_TRUE(match.RunUntilState("Playing", kLongestWait)) << match.State();
     }},
    {"take a goal kick as keeper",
     [](HumanMatch& human) {
         MatchFixture& match = human.match;
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         const float end = human.EndOf(match.Home());
         // The same path as for the corner but at the home end, and last touched by an attacker,
         // so the keeper gets a goal kick.
         human.Loose({20, 0.3f, end * (kGoalLine - 1)}, {0, 0, end * 10}, match.Away(9));
         ASSERT_TRUE(match.RunUntilState("GK Aim", kBallOut)) << match.State();
         ASSERT_TRUE(human.ReadyForTheKick({.lock = false}));
         human.Press(kPass);
         EXPECT_TRUE(match.RunUntilState("Playing", kLongestWait)) << match.State();
     }},
    {"take a foul",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         Stage(human, "Foul", {10, 0, -10});
         ASSERT_TRUE(human.ReadyForTheKick()) << human.match.State();
         human.Press(kPass);
         EXPECT_TRUE(human.match.RunUntilState("Playing", kLongestWait)) << human.match.State();
     }},
    {"shoot a free kick",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         const float end = human.EndOf(human.match.Away());
         // 35 of the 60 metres toward the away goal, which leaves 25 to the goal line.
         Stage(human, "FreeKick", {5, 0, end * 35});
         ASSERT_TRUE(human.ReadyForTheKick()) << human.match.State();
         human.Press(kShoot);
         EXPECT_TRUE(human.match.RunUntilState("Playing", kLongestWait)) << human.match.State();
     }},
    {"take a penalty",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         Stage(human, "Penalty", PenaltySpotOf(*human.match.Home().areaOponent));
         ASSERT_TRUE(human.ReadyForTheKick()) << human.match.State();
         // The pass button is tried first and must leave the arrow up. If it took the kick, the
         // shot after it would prove nothing.
         human.Press(kPass);
         EXPECT_TRUE(ArrowSelector::IsEnabled) << "only the shot button takes a penalty";
         human.Press(kShoot);
         EXPECT_TRUE(human.HomePlayerEnters("Shooting", kLongestWait)) << human.match.State();
     }},
    {"face a penalty",
     [](HumanMatch& human) {
         MatchFixture& match = human.match;
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         const Vec3 spot = PenaltySpotOf(*match.Away().areaOponent);
         Stage(match, {.victim = &match.Away(9),
                       .offender = &match.Home(3),
                       .kind = "Penalty",
                       .spot = spot});
         // The dive follows the stick while the taker gets ready.
         InGameState_Script& inGame = match.Match();
         using Dive = InGameState_Script::EDirGK;
         // The second lean comes while the first choice stands, so this also shows that the keeper
         // can change his mind. A little height on the stick, 0.2 beside 0.8, still counts as a
         // dive at medium height.
         for (const auto& [lean, dive] : {std::pair{engine::Vec2{0.8f, 0.2f}, Dive::RIGHT_MEDIUM},
                                          std::pair{engine::Vec2{-0.8f, 0}, Dive::LEFT_MEDIUM}}) {
             human.hands->Lean(lean);
             EXPECT_TRUE(match.sandbox.RunUntil(
                 [&, dive = dive] { return inGame.LastDirectionChoosen == dive; }, kLongestWait))
                 << match.State();
         }
     }},
    {"throw as keeper",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         GoalKeeper_Script& keeper = human.KeeperHoldsTheBall();
         human.Press(kPass);
         // The wait is no longer than the time for which the keeper holds on by himself, so a
         // throw within it is an answer to the press.
         EXPECT_TRUE(human.match.sandbox.RunUntil(
             [&] { return human.match.Ball().ballIsInHandsPlayer() != &keeper; },
             kKeeperWaitsAtLeast));
     }},
    {"kick as keeper",
     [](HumanMatch& human) {
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         human.KeeperHoldsTheBall();
         human.Press(kShoot);
         EXPECT_TRUE(human.HomePlayerEnters("Drop_Kick", kBallOut));
     }},
    {"pause, resume, pause and leave",
     [](HumanMatch& human) {
         MatchFixture& match = human.match;
         ASSERT_NO_FATAL_FAILURE(human.KickOff());
         // Far from everybody, so that nobody stops it.
         human.Loose({-30, 0.3f, 25}, {3, 0, 0}, match.Home(9));
         // The keyboard pauses on the release of Escape, a pad on the press of its button.
         Vec3 rolling = match.Ball().rb->velocity;
         human.hands->Tap(kPause);
         ASSERT_TRUE(match.sandbox.RunUntil(
             [&] {
                 if (!InGameState_Script::isInPause) rolling = match.Ball().rb->velocity;
                 return InGameState_Script::isInPause;
             },
             1));
         match.Run(0.5f);
         ASSERT_TRUE(ui::View::IsShown("InGame", "Pause"));
         EXPECT_TRUE(match.Ball().isPaused);

         // Held rather than pressed for a set time, so that the ball's speed can be checked as
         // soon as the match resumes. A roll of 3 m/s before the pause may come back as 2.8, but
         // not as 2.5.
         human.hands->Hold(kPass);  // resume is chosen when the screen opens
         ASSERT_TRUE(match.sandbox.RunUntil([] { return !InGameState_Script::isInPause; }, 1));
         human.hands->Release(kPass);
         EXPECT_NEAR(Length(match.Ball().rb->velocity), Length(rolling), kSpeedLostAtMost)
             << "the ball rolls on";
         match.Step(2);
         EXPECT_EQ(Time::Scale(), 1);

         // The key that paused resumes once the screen is up, and the match stays resumed.
         human.hands->Tap(kPause);
         match.Run(0.5f);
         ASSERT_TRUE(InGameState_Script::isInPause);
         human.hands->Tap(kPause);
         match.Run(0.5f);
         EXPECT_FALSE(InGameState_Script::isInPause);
         EXPECT_EQ(Time::Scale(), 1);

         human.hands->Tap(kPause);
         match.Run(0.5f);
         ASSERT_TRUE(InGameState_Script::isInPause);
         // Moves left through the buttons until the wanted one is chosen. The stick goes back to
         // the middle after each lean so that the next counts as a new push, and eight tries keep
         // the loop from running for ever.
         for (int tries = 0; tries < 8; ++tries) {
             const ui::Selectable* chosen = ui::Selection::Current();
             if (chosen && chosen->Object().name == "Leave") break;
             human.hands->Lean({-1, 0});
             match.Step(2);
             human.hands->Lean({0, 0});
             match.Step(2);
         }
         human.Press(kPass);
         EXPECT_TRUE(match.sandbox.RunUntil([] { return Scenes::IsOpen("MainMenu"); }, 3));
     }},
};

class HumanPlay : public testing::TestWithParam<HandsOn> {};

// A new match is built for each play and torn down before the next, so nothing carries over. A
// fatal failure inside a play leaves only its function, and the remaining plays still run.
TEST_P(HumanPlay, EveryKindOfPlayAnswersTheHands) {
    for (const Play& play : kPlays) {
        SCOPED_TRACE(play.name);
        HumanMatch human(GetParam());
        play.playIt(human);
    }
}

// The whole table is played once for each kind of hands. The device's name becomes the end of the
// test's name, so it must be unique and made of characters that the test library accepts there.
INSTANTIATE_TEST_SUITE_P(, HumanPlay, testing::ValuesIn(driver::kEveryKindOfHands),
                         [](const auto& info) { return std::string(driver::NameOf(info.param)); });

}  // namespace
}  // namespace game
