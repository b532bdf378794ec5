/*
 * Plays matches through MatchFixture, which advances the engine frame by frame, and checks how the
 * match's state machine, scoreboard, clock, ball and teams answer. Most tests kick off, bring
 * about one situation by moving the ball, setting fields or firing events, then run until a named
 * state is entered or a time limit passes. Much of the match's state lives in static flags, the
 * ScorerManager instance and the static event lists, so it can outlast a single match; the first
 * two tests watch that border. Times come in two kinds that must not be mixed: seconds given to
 * the fixture's runs, and seconds of the match clock, set with SetClock and read from
 * currentTimeMatch.
 */
#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/audio/audio.h"
#include "engine/render/screen.h"
#include "engine/statemachine/state_machine.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/pitch_triggers.h"
#include "match/scorer_manager.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "presentation/camera_rigs.h"
#include "support/match_fixture.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

using Kind = TypeSubCompetition;

// Seconds of the match clock, the unit of currentTimeMatch: 46 * 60 = 2760. The half is over once
// the clock goes beyond this value.
constexpr float kFirstHalfEnds = 46 * 60;
constexpr float kSecondHalfEnds = 91 * 60;
// How far short of a period's end the clock is set, in match seconds. The first half then starts
// its last moment at 2760 - 0.5 = 2759.5, so the play that follows has to carry the clock over the
// end by itself.
constexpr float kJustPast = 0.5f;
// Upper limits for waiting on a state. They only bound a run that never gets there; a test that
// measures how long something takes uses its own numbers.
constexpr float kLongestGoal = 5;
constexpr float kLongestBreak = 30;
// Serves as the y of a ball put down by hand, so that its centre is one radius above zero height.
constexpr float kBallRadius = 0.19f;

// Names a player by side and place in the team instead of by reference, so that a table of cases
// can be written before the match it is played in exists.
struct Touch {
    bool home;
    int index;
};

// Resolves a Touch against the match given. The reference is into that match's team, so it must be
// looked up again for every new fixture and not kept from one case to the next.
Player_Script& PlayerOf(MatchFixture& match, Touch touch) {
    return touch.home ? match.Home(touch.index) : match.Away(touch.index);
}

// A new match

TEST(NewMatch, StartsWithNothingLeftOverFromTheMatchBefore) {
    // A match left in the middle of a restart, with a ball in flight and the arrow up.
    for (bool* phase : {&InGameState_Script::isInKickOff, &InGameState_Script::isInCornerStates,
                        &InGameState_Script::isInSaqueBandaStates,
                        &InGameState_Script::isInSaquePuertaStates, &InGameState_Script::isInFault,
                        &InGameState_Script::isInFreeKick, &InGameState_Script::isInPenalty,
                        &InGameState_Script::isInPass, &InGameState_Script::isInShoot,
                        &InGameState_Script::isInAmonestacion, &InGameState_Script::isInGoal,
                        &InGameState_Script::isInPause, &InGameState_Script::IsVisitantTurnThrow,
                        &ArrowSelector::IsEnabled, &PenaltiesArray::IsInPenaltyArray}) {
        *phase = true;
    }
    // The one flag dirtied the other way round: a new match has to raise it, so it starts lowered
    // here. Left as true, the check below would pass even if nothing had been reset.
    InGameState_Script::isInIntro = false;
    ArrowSelector::NewDir = {-1, 0, 0};
    InGameState_Script::TimeTouchBallInTackle = InGameState_Script::TimeTouchPlayerTackle = 1;
    // Three default entries are enough to make the list non-empty, which is all the later check on
    // empty() needs.
    Sphere::resultsPredict.assign(3, {});

    // The fixture has to be built after the statics are dirtied, since building the match is what
    // is expected to reset them. No frame is run before the checks, so the reset must be complete
    // by the end of construction.
    MatchFixture match;
    EXPECT_TRUE(InGameState_Script::isInIntro);
    EXPECT_FALSE(InGameState_Script::isInKickOff);
    EXPECT_FALSE(InGameState_Script::isInCornerStates);
    EXPECT_FALSE(InGameState_Script::isInSaqueBandaStates);
    EXPECT_FALSE(InGameState_Script::isInSaquePuertaStates);
    EXPECT_FALSE(InGameState_Script::isInFault);
    EXPECT_FALSE(InGameState_Script::isInFreeKick);
    EXPECT_FALSE(InGameState_Script::isInPenalty);
    EXPECT_FALSE(InGameState_Script::isInPass);
    EXPECT_FALSE(InGameState_Script::isInShoot);
    EXPECT_FALSE(InGameState_Script::isInAmonestacion);
    EXPECT_FALSE(InGameState_Script::isInGoal);
    EXPECT_FALSE(InGameState_Script::isInPause);
    EXPECT_FALSE(InGameState_Script::IsVisitantTurnThrow);
    EXPECT_FALSE(ArrowSelector::IsEnabled);
    EXPECT_EQ(ArrowSelector::NewDir, Vec3{}) << "the first restart faces the last match's aim";
    EXPECT_FALSE(PenaltiesArray::IsInPenaltyArray);
    EXPECT_EQ(InGameState_Script::TimeTouchBallInTackle, 0);
    EXPECT_EQ(InGameState_Script::TimeTouchPlayerTackle, 0);
    EXPECT_TRUE(Sphere::resultsPredict.empty());
    // A member of the match rather than a static, so it shows the starting value of the new
    // object.
    EXPECT_FALSE(match.Match().isInExtraTime);

    // And the match goes on to its kick-off as any other.
    match.KickOff();
    EXPECT_EQ(match.State(), "Playing");
}

// The events are static and outlive any match, while the handlers belong to objects of one match.
// A player who subscribed and was destroyed must no longer be reached when the event fires.
TEST(NewMatch, HearsNothingFromAFoulOfTheMatchBefore) {
    {
        // Left from the pause menu while the fouled player waited to take his free kick.
        MatchFixture earlier;
        earlier.KickOff();
        // Puts the player into his wait for the kick, and the block then ends with that wait
        // unfinished. The order matters: the earlier fixture is destroyed before the next one is
        // built.
        earlier.Home(7).AwaitKickFromFault();
    }
    MatchFixture match;
    match.KickOff();
    // The earlier player is gone: the sanitizers' build fails here if his handler is still called.
    EventManagerInGame::InvokePassFinish();
    EventManagerInGame::InvokeShootFinish();
    // A second of play after both events shows that the new match did not take them for a kick of
    // its own and leave open play.
    match.Run(1);
    EXPECT_EQ(match.State(), "Playing");
}

// Goals

TEST(Goals, CountForTheScorersAndAreCreditedToTheirLastManOnTheBall) {
    // The credit goes to the last man of the scoring side, not to the last man on the ball. In the
    // own goal the touches are home 9, then away 3, and the ball enters the away goal: the home
    // side gets 1 and the credit falls back past the defender to home 9.
    const struct {
        const char* story;
        bool intoAwayGoal;
        std::vector<Touch> touches;
        int home, away;
        Touch credited;
    } cases[] = {
        {"home forward scores", true, {{false, 4}, {true, 9}}, 1, 0, {true, 9}},
        {"away defender scores an own goal", true, {{true, 9}, {false, 3}}, 1, 0, {true, 9}},
        {"away forward scores", false, {{true, 2}, {false, 10}, {false, 10}}, 0, 1, {false, 10}},
    };
    for (const auto& [story, intoAwayGoal, touches, home, away, credited] : cases) {
        SCOPED_TRACE(story);
        // A new match for each case, so scores and touches start from nothing and the expected
        // score is that of a single goal.
        MatchFixture match;
        match.KickOff();
        for (Touch touch : touches) match.Touch(PlayerOf(match, touch));
        // Takes the side that concedes, not the one that scores.
        match.PutBallInGoalOf(intoAwayGoal ? match.Away() : match.Home());

        ASSERT_TRUE(match.RunUntilState("Goal", kLongestGoal));
        EXPECT_EQ(match.Score().score_local, home);
        EXPECT_EQ(match.Score().score_visiting, away);
        // Compared by address, so PlayerOf must be given the same match that received the touches.
        EXPECT_EQ(match.Match().LastTeamPLayerTouched.Get(), &PlayerOf(match, credited));
        // The side that conceded kicks off, and the score stands when play resumes.
        EXPECT_EQ(InGameState_Script::IsVisitantTurnThrow, intoAwayGoal);
        ASSERT_TRUE(match.RunUntilState("Playing", kLongestBreak)) << match.State();
        // The sum is 1 in all three cases, so a goal lost or counted twice on the way back to play
        // shows here whichever side scored it.
        EXPECT_EQ(match.Score().score_local + match.Score().score_visiting, 1);
    }
}

// The celebration's slow motion stretches the goal's waits, which count the game's time.
TEST(Goals, HandOverToTheReplayAfterTwoSecondsOrSkipItWithinThree) {
    // The waits can only end on a whole frame, so the summed time may run a little past the exact
    // figure. At 60 frames a second 0.05 is three frames.
    constexpr float kFrameSlack = 0.05f;
    for (const bool replays : {true, false}) {
        SCOPED_TRACE(replays ? "replays on" : "replays off");
        MatchFixture match;
        // Set after the fixture is built and before the goal, so that the choice is in place when
        // the goal state has to pick its way out.
        Communicator::gameOptions.replay = replays;
        match.KickOff();
        match.PutBallInGoalOf(match.Away());
        ASSERT_TRUE(match.RunUntilState("Goal", kLongestGoal));
        // Two sums over the same frames: one of scaled time, which slow motion shortens, and one
        // of real time. At half speed two seconds of the game take four real ones, so the two
        // cannot stand in for each other.
        float gameSeconds = 0;
        float realSeconds = 0;
        // The limit is in real seconds so that the loop ends even if game time nearly stops. If
        // the goal state is never left, the loop gives up after five and the check of the next
        // state fails.
        while (match.State() == "Goal" && realSeconds < kLongestGoal) {
            match.Step();
            gameSeconds += Time::Delta();
            realSeconds += Time::UnscaledDelta();
        }
        if (replays) {
            EXPECT_EQ(match.State(), "Replay Wipe");
            // Checked from both sides: with replays on, the handover must come neither earlier nor
            // later than two game seconds. Without replays only an upper limit holds, and that one
            // is in real time.
            EXPECT_NEAR(gameSeconds, 2, kFrameSlack);
        } else {
            EXPECT_EQ(match.State(), "Wipe");
            EXPECT_LE(realSeconds, 3 + kFrameSlack);
        }
    }
}

TEST(Goals, AKeeperCarryingTheBallOverHisLineConcedesNothing) {
    MatchFixture match;
    match.KickOff();
    GoalKeeper_Script& keeper = *match.Away().myGoalKeeper;
    // The ball must be in his hands before it is moved over the line, since the holder is what
    // tells this from an ordinary goal.
    match.Ball().SetBallIsInHandsPlayer(&keeper);
    match.PutBallInGoalOf(match.Away());
    match.Run(1);
    EXPECT_EQ(match.Score().score_local, 0);
    // The score alone would not be enough: the ball behind the line must not lead to a goal or to
    // a restart either.
    EXPECT_TRUE(match.Match().IsState("Playing")) << match.State();
}

// The scoreboard

TEST(Scoreboard, OpensAndClosesOnRequestAndCountsOnlyAGoalOfASide) {
    using State = ScorerManager::STATE_SCORE_HUD;
    MatchFixture match;
    match.KickOff();
    ScorerManager& board = ScorerManager::Instance();
    match.Run(3);
    ASSERT_EQ(board.state, State::OPEN) << "the kick-off shows the board";

    board.Fold(1);
    // The state changes within the call itself, before a frame has run. Reaching CLOSED takes the
    // animation, hence the run that follows.
    EXPECT_EQ(board.state, State::CLOSING);
    match.Run(4);
    EXPECT_EQ(board.state, State::CLOSED);
    board.Fold(1);
    EXPECT_EQ(board.state, State::CLOSED) << "a closed board stays as it is";
    // The second request arrives while the first is still opening the board. It must neither be
    // refused into a wrong state nor keep the board from ending up open.
    board.UnFold(1);
    board.UnFold(1);
    EXPECT_EQ(board.state, State::OPENING);
    match.Run(4);
    EXPECT_EQ(board.state, State::OPEN);

    // The argument is the side that gets the goal: the away team raises score_visiting. A null
    // side is accepted and counts for nobody, so after both calls the score is 0 to 1.
    EventManagerInGame::InvokeOnGoal(&match.Away());
    EventManagerInGame::InvokeOnGoal(nullptr);
    EXPECT_EQ(board.score_local, 0);
    EXPECT_EQ(board.score_visiting, 1);
    // The number and the text on the board are kept separately, so both are checked, here and
    // again after the restart.
    EXPECT_EQ(board.labelVisit.front()->text, "1");
    EXPECT_FALSE(board.IsItDraw());
    // Playing the match again starts from nothing.
    match.Match().RESTART_GAME();
    EXPECT_EQ(board.score_visiting, 0);
    EXPECT_EQ(board.labelVisit.front()->text, "0");
    EXPECT_TRUE(board.IsItDraw());
}

// While the board folds and unfolds, a name or a score squeezed out of shape would run into its
// neighbours: whatever shows must keep its proportions, and all of it shows once the board is open.
TEST(Scoreboard, ShowsNoTextSqueezedWhileItFoldsAndUnfolds) {
    MatchFixture match;
    match.KickOff();
    ScorerManager& board = ScorerManager::Instance();
    const std::vector<const ui::Text*> texts = {
        board.abbreviationLocal.Get(), board.abbreviationVisit.Get(),
        board.labelLocal.front().Get(), board.labelVisit.front().Get()};
    const SceneObject& root = board.Object();
    // Multiplies the scales from the text up to the board, leaving out the board's own, and gives
    // the smaller axis over the larger: 1 keeps the proportions, while 0.5 wide by 1 high gives
    // 0.5 and falls under the limit of 0.6. kTinyLength keeps the division defined when both axes
    // have shrunk to zero; the result is then 0.
    const auto shape = [&](const ui::Text& text) {
        Vec3 scale{1};
        for (const SceneObject* at = &text.Object(); at && at != &root; at = at->Parent()) {
            scale *= at->LocalScale();
        }
        return std::min(scale.x, scale.y) / std::max({scale.x, scale.y, kTinyLength});
    };
    // Opacity multiplies down the tree, so a text shows only as much as all the groups above it
    // let through. Two groups at 0.5 give 0.25, which the watch below treats as not seen.
    const auto shown = [&](const ui::Text& text) {
        float alpha = 1;  // the board's own group among the rest
        for (const SceneObject* at = &text.Object(); at; at = at->Parent()) {
            if (const ui::Group* group = at->Get<ui::Group>()) alpha *= group->alpha;
        }
        return alpha;
    };
    // Looks at every frame, because a squeeze may last only part of the animation. 4 * 60 frames
    // are four seconds at 60 a second. A failed ASSERT inside a lambda leaves only the lambda, so
    // the test still goes on to its next step.
    const auto watch = [&](const char* moment) {
        for (int frame = 0; frame < 4 * 60; ++frame) {
            match.Step();
            for (const ui::Text* text : texts) {
                // Nearly invisible texts may have any shape; without this limit the normal folding
                // to nothing would be reported.
                if (shown(*text) > 0.3f) {
                    ASSERT_GT(shape(*text), 0.6f) << text->Object().name << " while it " << moment;
                }
            }
        }
    };
    match.Run(3);
    board.Fold(1);
    watch("folds");
    board.UnFold(1);
    watch("unfolds");
    ASSERT_EQ(board.state, ScorerManager::STATE_SCORE_HUD::OPEN);
    for (const ui::Text* text : texts) {
        EXPECT_GT(shown(*text), 0.85f) << text->Object().name << " is faded on the open board";
    }
}

// The board opens after a fold just as the match first showed it, at every shape of screen, and
// nothing on it lies over anything else: the names keep clear of the score and of the shields, and
// no shield is seen much larger than the board.
TEST(Scoreboard, OpensAgainAsItIsLaidOutWithNothingOnItOverlapping) {
    using State = ScorerManager::STATE_SCORE_HUD;
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1280, 720},
                                        std::pair{2400, 1080}, std::pair{720, 1280}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Before the fixture, so that the match is built and laid out at this size from the start.
        Screen::Resize(width, height);
        MatchFixture match;
        match.KickOff();
        ScorerManager& board = ScorerManager::Instance();
        // Listed from left to right as they should stand on the board. The overlap check compares
        // each part only with the one before it, so it depends on this order.
        const SceneObject* parts[] = {board.leftShield.Get(),
                                      &board.abbreviationLocal->Object(),
                                      &board.labelLocal.front()->Object(),
                                      &board.labelVisit.front()->Object(),
                                      &board.abbreviationVisit->Object(),
                                      board.rightShield.Get()};
        // Measured afresh at every call, so the same function gives the layout before the fold and
        // after it.
        const auto boxes = [&] {
            std::vector<ui::ScreenBox> laidOut;
            for (const SceneObject* part : parts) laidOut.push_back(ui::ScreenBoxOf(*part));
            return laidOut;
        };
        match.Run(4);
        ASSERT_EQ(board.state, State::OPEN);
        const std::vector<ui::ScreenBox> first = boxes();
        // Taken while the board is open. It is also the yardstick for the size of the shields
        // later, when the board itself is moving.
        const ui::ScreenBox panel = ui::ScreenBoxOf(*board.mainScorer);
        for (size_t i = 0; i < first.size(); ++i) {
            const std::string name = parts[i]->name;
            EXPECT_GE(first[i].min.x, panel.min.x) << name << " sticks out of the board";
            EXPECT_LE(first[i].max.x, panel.max.x) << name << " sticks out of the board";
            if (i > 0) {
                // Neighbours are enough: if every part starts at or after the end of the one
                // before, no two parts further apart can overlap either. Only the x axis is
                // compared.
                EXPECT_LE(first[i - 1].max.x, first[i].min.x) << name << " overlaps";
            }
        }

        board.Fold(1);
        match.Run(6);
        ASSERT_EQ(board.state, State::CLOSED);
        // A shield lands from high over the board, but is seen only once it is nearly down.
        board.UnFold(1);
        // A shot's slow motion may stretch the unfold, which plays in the match's time.
        for (int frame = 0; frame < 10 * 60 && board.state != State::OPEN; ++frame) {
            match.Step();
            for (const SceneObject* shield : {board.leftShield.Get(), board.rightShield.Get()}) {
                if (shield->Get<ui::Group>()->alpha < 0.3f) continue;
                // Measured against the height of the open board: a panel 100 high lets a visible
                // shield be less than 150.
                ASSERT_LT(ui::ScreenBoxOf(*shield).Size().y, panel.Size().y * 1.5f)
                    << shield->name << " is shown huge";
            }
        }
        ASSERT_EQ(board.state, State::OPEN);
        const std::vector<ui::ScreenBox> again = boxes();
        for (size_t i = 0; i < first.size(); ++i) {
            // Compares corners rather than sizes, so a part that kept its size but moved is caught
            // too.
            EXPECT_NEAR(glm::distance(again[i].min, first[i].min), 0, 0.5f) << parts[i]->name;
            EXPECT_NEAR(glm::distance(again[i].max, first[i].max), 0, 0.5f) << parts[i]->name;
        }
    }
    // The screen size does not belong to the fixture and would stay for the tests that run
    // afterwards.
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

// Lines

TEST(Lines, AnUntouchedBallThatWentOutWhilePlayStoodStillIsCalledOutWhenPlayResumes) {
    // Both spots lie two units beyond their line, one on the x axis and one on z, while the other
    // coordinate stays well inside the pitch.
    const struct {
        const char* line;
        Vec3 out;
        const char* restart;
    } cases[] = {
        {"touch line", {Globals::WIDTH_FIELD / 2 + 2, kBallRadius, 0}, "Throw Setup"},
        {"goal line", {20, kBallRadius, Globals::HEIGHT_FIELD / 2 + 2}, "End Line"},
    };
    for (const auto& [line, out, restart] : cases) {
        SCOPED_TRACE(line);
        MatchFixture match;
        ASSERT_TRUE(match.RunUntilState("Intro", 10));
        match.Send("KeyPressed");
        // Stops between the kick-off and open play. The ball has to be moved in this gap, so that
        // it is already out when play begins instead of crossing the line during it.
        ASSERT_TRUE(match.RunUntilState("First Pass", 30)) << match.State();
        // Before anybody has played it, the ball rolls out.
        ASSERT_EQ(match.Match().lastTouched(), nullptr);
        Sphere& ball = match.Ball();
        ball.SetOwner(nullptr);
        ball.SetPosition(out);
        ASSERT_TRUE(match.RunUntilState("Playing", 1));
        match.Run(1);
        // Asks whether the state was passed through, not whether it is the present one, because a
        // second is long enough for the restart to have moved on.
        EXPECT_TRUE(match.HasEntered(restart)) << testing::PrintToString(match.StatesEntered());
        EXPECT_TRUE(match.RunUntilState("Playing", kLongestBreak)) << "the restart was never taken";
    }
}

// Open play

TEST(Lines, TheGoalLineGivesTheSpotsOnTheSideWhereTheBallWentOut) {
    // The number called z is only the sign of the end, not a coordinate. For {-20, -1} the ball
    // goes to x = -20 and z = -(HEIGHT_FIELD / 2 + 2), just behind the home goal line.
    const struct {
        const char* where;
        float x, z;
    } cases[] = {
        {"home end, +x side", 20, -1},
        {"home end, -x side", -20, -1},
        {"away end, +x side", 20, 1},
        {"away end, -x side", -20, 1},
    };
    for (const auto& [where, x, end] : cases) {
        SCOPED_TRACE(where);
        MatchFixture match;
        match.KickOff();
        Sphere& ball = match.Ball();
        ball.SetOwner(nullptr);
        ball.SetPosition({x, kBallRadius, end * (Globals::HEIGHT_FIELD / 2 + 2)});
        match.Step(2);
        ASSERT_TRUE(match.HasEntered("End Line")) << testing::PrintToString(match.StatesEntered());
        const InGameState_Script& inGame = match.Match();
        ASSERT_TRUE(inGame.cornerTrigger && inGame.cornerSource && inGame.saque_porteria);
        const auto* line = inGame.cornerTrigger->Get<Corner_Script>();
        ASSERT_NE(line, nullptr);
        // A product above zero means the same sign, so one line serves all four cases: at x = -20
        // the spot must have a negative x as well.
        EXPECT_GT(inGame.cornerSource->Position().x * x, 0) << "the corner spot on the other side";
        EXPECT_GT(inGame.cornerSource->Position().z * end, 0) << "a corner spot of the other end";
        EXPECT_GT(inGame.saque_porteria->Position().x * x, 0)
            << "the goal-kick spot on the other side";
        // Compares two yes-or-no answers. The goal-kick spot is the "up" one exactly when the
        // corner spot is, so both must come from the same half of the line; a mixed pair fails
        // either way round.
        EXPECT_EQ(inGame.saque_porteria == line->punto_saque_puerta_up,
                  inGame.cornerSource == line->upPosition)
            << "the goal-kick spot does not pair with the corner spot";
        EXPECT_EQ(inGame.areaCorner, line->area);
    }
}

TEST(KickOff, TheLastTwoOfTheSideStandOverTheBallFacingTheirKeeper) {
    MatchFixture match;
    ASSERT_TRUE(match.RunUntilState("Intro", 10));
    match.Send("KeyPressed");
    ASSERT_TRUE(match.RunUntilState("Wait Kick Off", 30)) << match.State();
    const InGameState_Script& inGame = match.Match();
    const Team::Players& home = match.Home().arrayPlayers;
    // The roles follow from the order of the array: the last player kicks and the one before him
    // receives.
    ASSERT_EQ(inGame.passerLocal.Get(), home.back().Get());
    ASSERT_EQ(inGame.passedLocal.Get(), home[home.size() - 2].Get());

    const Player_Script& taker = *inGame.passerLocal;
    const Player_Script& receiver = *inGame.passedLocal;
    const Vec3 facing = Normalized(Flat(taker.Forward()));
    // He turned to his keeper as he was placed; the keeper has walked on a little since.
    EXPECT_LT(Angle(facing, Flat(match.Home(0).Position() - taker.Position())), 20);
    const Vec3 toBall = Flat(match.Ball().Position() - taker.Position());
    // The dot product gives the distance straight ahead and the length gives the whole distance.
    // Both near 0.5 leave little room for an offset to the side; the same pair of checks places
    // the receiver 12 in front.
    EXPECT_NEAR(Dot(toBall, facing), 0.5f, 0.05f) << "the ball just in front of him";
    EXPECT_NEAR(Length(toBall), 0.5f, 0.05f);
    const Vec3 toReceiver = Flat(receiver.Position() - taker.Position());
    EXPECT_NEAR(Dot(toReceiver, facing), 12, 0.1f);
    EXPECT_NEAR(Length(toReceiver), 12, 0.1f);
    EXPECT_LT(Angle(Flat(receiver.Forward()), -facing), 1) << "the receiver faces the taker";
}

TEST(KickOff, WhistlesOnlyInTheHalvesAndStartsTheMatchATenthOfASecondLater) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    ASSERT_FALSE(inGame.refereeClips.empty());
    // The whistle is heard through the current camera's audio source, so the clip set there shows
    // whether it was blown.
    const Handle<TRWCamera> rig = CameraManager::Instance().currentCamera;
    ASSERT_TRUE(rig && rig->audioSource);
    int starts = 0;
    EventManagerInGame::OnStartMatch.Subscribe(&inGame, [&starts] { ++starts; });

    const struct {
        MatchTime period;
        bool whistles;
    } cases[] = {
        {MatchTime::NONE, false},  // the first kick-off of the match
        {MatchTime::FIRST_HALF, true},
        {MatchTime::SECOND_HALF, true},
        {MatchTime::EXTRA_TIME_FIRST_HALF, false},
        {MatchTime::EXTRA_TIME_SECOND_HALF, false},
    };
    for (const auto& [period, whistles] : cases) {
        SCOPED_TRACE(static_cast<int>(period));
        // Cleared for each case, or the clip left by an earlier whistle would count as a new one
        // in the periods that must stay silent.
        rig->audioSource->clip = {};
        starts = 0;
        inGame.matchTime = period;
        // KICK_OFF decides by the period, so it has to be set before the task is started. Starting
        // the task directly lets one match serve all five periods.
        inGame.StartTask(inGame.KICK_OFF());
        // Two frames are about 0.03 s, still short of the tenth of a second. The run of 0.1 s
        // after them then takes the total past it.
        match.Step(2);
        EXPECT_EQ(rig->audioSource->clip == *inGame.refereeClips.front(), whistles);
        EXPECT_EQ(starts, 0) << "the match starts a moment after the kick-off";
        match.Run(0.1f);
        EXPECT_EQ(starts, 1);
    }
}

// Open play

TEST(OpenPlay, ClearsTheFlagsOfTheLastKicksAndFoulsOneSecondIn) {
    MatchFixture match;
    match.KickOff();
    match.Run(0.5f);
    // Raised half a second into open play. The check at 0.5 + 0.3 = 0.8 s still finds them, and
    // the next wait reaches to 1.1 s, so the clearing has to fall around the one-second mark.
    InGameState_Script::isInFault = InGameState_Script::isInFreeKick = true;
    InGameState_Script::isInShoot = InGameState_Script::isInPass = true;
    match.Run(0.3f);
    EXPECT_TRUE(InGameState_Script::isInFault) << "not before the second is up";
    // All at once: a kick of open play may set its own flag again a moment later.
    EXPECT_TRUE(match.sandbox.RunUntil([] { return !InGameState_Script::isInFault; }, 0.3f));
    EXPECT_FALSE(InGameState_Script::isInFreeKick);
    EXPECT_FALSE(InGameState_Script::isInShoot);
    EXPECT_FALSE(InGameState_Script::isInPass);
}

// Pause

TEST(Pause, EscapeStopsTheMatchOnlyOnceItHasLoaded) {
    MatchFixture match;
    InGameState_Script& inGame = match.Match();
    // Everything has loaded by the time the graph runs: the one way to ask early is to forget it.
    inGame.allWasLoaded = false;
    // Pressed once before loading is done and once after. The first press must be dropped, not
    // remembered, or the match would be paused already when the kick-off is awaited.
    driver::TapKey(Key::Escape);
    match.Step(2);
    EXPECT_FALSE(InGameState_Script::isInPause) << "nothing to pause before the match has loaded";
    inGame.allWasLoaded = true;

    match.KickOff();
    driver::TapKey(Key::Escape);
    match.Step(2);
    ASSERT_TRUE(InGameState_Script::isInPause);
    EXPECT_TRUE(inGame.isInGameMenus);
    // Time is slowed to a thousandth, not to zero. The resume check below expects this same value
    // until a frame has passed.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);

    // The resume button: time moves again one frame after the pause has been lifted.
    inGame.isInGameMenus = false;
    // Starting the task runs its first part at once: the flag is down before any frame has been
    // stepped, while the time scale waits for the next one.
    inGame.StartTask(inGame.ResumeFromPause());
    EXPECT_FALSE(InGameState_Script::isInPause);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.001f);
    match.Step(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

// Sending off

TEST(SendingOff, TheOffenderLeavesThePitchWithoutTheBallOrTheControl) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    Player_Script& offender = match.Away(6);
    // The state entered below learns from these fields whom to send off, so they have to be filled
    // in before it is forced.
    inGame.WhoCommitPossibleFault = &offender;
    inGame.typeOfFoul = "Foul";
    EventManagerInGame::InvokeChangeOwner(&offender, 0);
    match.Away().ChangeInputPlayer(&offender);
    // Without these two the later checks would prove nothing: he must really have the ball and the
    // control before he can lose them.
    ASSERT_EQ(match.Ball().Owner(), &offender);
    ASSERT_EQ(match.Away().InputPlayer.Get(), &offender);

    // Jumps straight to the card without playing out the foul. The step and the event that follow
    // carry the graph on to the point where the player leaves.
    ASSERT_TRUE(inGame.fsm->ForceState("Red"));
    match.Step();
    match.Send("Back Foul");
    EXPECT_FALSE(offender.Object().IsActive());
    EXPECT_NE(match.Ball().Owner(), &offender);
    EXPECT_NE(match.Away().InputPlayer.Get(), &offender);
    // Control has to pass to somebody else; merely taking it from the offender would leave the
    // side with no controlled player.
    EXPECT_NE(match.Away().InputPlayer.Get(), nullptr);
}

// Periods

TEST(Periods, TheClockEndsTheFirstHalfAndTheEndsChange) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    // The first half begins with the first step of open play.
    EXPECT_EQ(inGame.matchTime, MatchTime::NONE);
    match.Step(2);
    EXPECT_EQ(inGame.matchTime, MatchTime::FIRST_HALF);

    // Taken before the half ends, because the teams exchange their targets then and the old values
    // are needed to see that each side received the other's.
    const Handle<SceneObject> homeLeftPost = match.Home().poleTargetLeft;
    const Handle<SceneObject> awayLeftPost = match.Away().poleTargetLeft;
    const Quat triggersBefore = inGame.triggersToSecondPart->Rotation();
    // Lowered so that the rest at half-time can be seen: a player at full stamina would look the
    // same with or without it.
    match.Home(5).stamina = 0.2f;

    // The half ends on the first step of play that passes its time, and not before.
    match.SetClock(kFirstHalfEnds - kJustPast);
    ASSERT_TRUE(match.RunUntilState("Half", 1));
    // The clock moves by this much in one physics step, so it is also the furthest it may stand
    // beyond the end if the half is closed on the first step that passes it.
    const float stepOfPlay = Time::kPhysicsStep * inGame.scorerTime->adder;
    EXPECT_GT(inGame.scorerTime->currentTimeMatch, kFirstHalfEnds);
    EXPECT_LE(inGame.scorerTime->currentTimeMatch, kFirstHalfEnds + stepOfPlay);
    EXPECT_EQ(inGame.matchTime, MatchTime::SECOND_HALF);
    EXPECT_EQ(match.Home().poleTargetLeft.Get(), awayLeftPost.Get());
    EXPECT_EQ(match.Away().poleTargetLeft.Get(), homeLeftPost.Get());
    EXPECT_FLOAT_EQ(match.Home(5).stamina, 1);
    // A dot product of -1 between the two forward directions means half a turn, so the triggers
    // now serve the opposite ends.
    EXPECT_NEAR(Dot(inGame.triggersToSecondPart->Rotation() * kForward, triggersBefore * kForward),
                -1, 1e-4f);
    EXPECT_TRUE(InGameState_Script::IsVisitantTurnThrow) << "the visitors kick off the second half";

    ASSERT_TRUE(match.RunUntilState("Half Screen", kLongestBreak));
    match.Send("Continue");
    ASSERT_TRUE(match.RunUntilState("Playing", kLongestBreak)) << match.State();
    EXPECT_EQ(inGame.matchTime, MatchTime::SECOND_HALF);
}

TEST(Periods, EachEndsOnTheClockAndTellsTheGraphAndTheHub) {
    const struct {
        MatchTime running;
        float endsAfter;
        MatchTime next;
        const char* graphState;
    } cases[] = {
        {MatchTime::FIRST_HALF, kFirstHalfEnds, MatchTime::SECOND_HALF, "Half"},
        {MatchTime::SECOND_HALF, kSecondHalfEnds, MatchTime::END_MATCH, "Full"},
        {MatchTime::EXTRA_TIME_FIRST_HALF, 106 * 60, MatchTime::EXTRA_TIME_SECOND_HALF,
         "Extra Half"},
        {MatchTime::EXTRA_TIME_SECOND_HALF, 121 * 60, MatchTime::END_EXTRA_TIME, "Extra End"},
    };
    for (const auto& [running, endsAfter, next, graphState] : cases) {
        SCOPED_TRACE(graphState);
        MatchFixture match({.kind = Kind::LEAGUE});
        match.KickOff();
        InGameState_Script& inGame = match.Match();
        std::vector<MatchTime> ended;
        // Collects the period each event reports. That is the one that has just ended, not the one
        // that follows, and the comparison with a list of one also catches an event sent twice.
        EventManagerInGame::OnMatchTimeChanged.Subscribe(
            &inGame, [&ended](MatchTime period) { ended.push_back(period); });
        // Set by hand so that a late period can be ended without playing those before it. The
        // first row ends at 2760 match seconds, the last at 121 * 60 = 7260.
        inGame.matchTime = running;
        match.SetClock(endsAfter - kJustPast);
        // Within this second the graph may already have left the state in question, so the check
        // goes through the states entered.
        match.Run(1);
        EXPECT_TRUE(match.HasEntered(graphState)) << testing::PrintToString(match.StatesEntered());
        EXPECT_EQ(ended, std::vector<MatchTime>{running});
        // At the end of the match and of extra time, the state entered decides the period at once.
        if (next != MatchTime::END_MATCH && next != MatchTime::END_EXTRA_TIME) {
            EXPECT_EQ(inGame.matchTime, next);
        }
    }
}

// Two things decide: the score must be level, and the kind must allow extra time. A friendly gets
// it even with the menus' flag off, the cup row has the flag on, and a level league match ends;
// the last row shows that a goal ends a friendly too.
TEST(Periods, ExtraTimeFollowsALevelMatchWhenItsKindAllowsIt) {
    const struct {
        Kind kind;
        bool allowedByMenus;
        bool homeScores;
        const char* next;
        MatchTime period;
    } cases[] = {
        {Kind::FRIENDLY, false, false, "Extra Start", MatchTime::EXTRA_TIME_FIRST_HALF},
        {Kind::CUP, true, false, "Extra Start", MatchTime::EXTRA_TIME_FIRST_HALF},
        {Kind::LEAGUE, false, false, "Leave", MatchTime::END_MATCH},
        {Kind::FRIENDLY, false, true, "Leave", MatchTime::END_MATCH},
    };
    for (const auto& [kind, allowedByMenus, homeScores, next, period] : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << static_cast<int>(kind) << ", goal " << homeScores);
        MatchFixture match({.kind = kind, .extraTimeAllow = allowedByMenus});
        match.KickOff();
        std::vector<std::string> entered;
        match.Match().fsm->stateChanged.Subscribe(
            &match.Match(),
            [&entered](std::string_view, std::string_view to) { entered.emplace_back(to); });
        if (homeScores) {
            match.PutBallInGoalOf(match.Away());
            ASSERT_TRUE(match.RunUntilState("Goal", kLongestGoal));
            ASSERT_TRUE(match.RunUntilState("Playing", kLongestBreak));
        }
        // The clock is put at 5460, exactly the end and not beyond it, so the next step of play
        // closes the half. The period has to be set as well, since it tells which end the clock is
        // measured against.
        match.Match().matchTime = MatchTime::SECOND_HALF;
        match.SetClock(kSecondHalfEnds);
        ASSERT_TRUE(match.RunUntilState("Full Screen", kLongestBreak)) << match.State();
        EXPECT_EQ(match.Match().matchTime, period);
        EXPECT_EQ(match.Match().isInExtraTime, period == MatchTime::EXTRA_TIME_FIRST_HALF);

        match.Send("Continue");
        EXPECT_TRUE(match.HasEntered(next))
            << "went through " << testing::PrintToString(match.StatesEntered());
    }
}

// Possession and touches

TEST(Possession, GoesWithTheBallsLastOwnerAndEndangersTheGoalHisSideAttacks) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    Team& home = match.Home();
    Team& away = match.Away();
    Sphere& ball = match.Ball();
    // Twelve metres out from the goal that the home side attacks.
    const Vec3 goal = home.goalTarget->Position();
    // Points from the goal line into the pitch whichever end the home side attacks: a goal at z =
    // 50 puts the ball at 38, one at z = -50 at -38.
    const float towardsCentre = goal.z > 0 ? -1.0f : 1.0f;
    const Vec3 nearGoal{goal.x, kBallRadius, goal.z + towardsCentre * 12};

    // Giving the ball an owner and taking him away leaves it loose but remembered as his, which is
    // what possession is read from.
    ball.SetOwner(&match.Home(9));
    ball.SetOwner(nullptr);  // loose now, last played by the home side
    ball.SetPosition(nearGoal);
    match.Step();
    EXPECT_EQ(inGame.TeamToHasPosession(), &home);
    // Danger belongs to the side whose goal is threatened: the home side has the ball near the
    // away goal, so away is in danger and home is at zero.
    EXPECT_GT(away.danger, 0.85f);
    EXPECT_EQ(home.danger, 0);

    ball.SetOwner(&match.Away(9));
    ball.SetOwner(nullptr);
    // The same spot with the other side in possession turns the picture round. Now only the home
    // goal can be threatened, and it is far away, so its value stays low.
    ball.SetPosition(nearGoal);
    match.Step();
    EXPECT_EQ(inGame.TeamToHasPosession(), &away);
    // The field still holds the side of the frame before, so reading it right after a change gives
    // the old owner; one more step brings it level.
    EXPECT_EQ(inGame.LastTeamToOwnBall.Get(), &home) << "one frame behind";
    EXPECT_EQ(away.danger, 0);
    EXPECT_LT(home.danger, 0.2f) << "the ball is at the far end from the home goal";
    match.Step();
    EXPECT_EQ(inGame.LastTeamToOwnBall.Get(), &away);
}

TEST(Touches, KeepEveryPlayerOnceInARowAndFindTheLastOfASide) {
    // Straight after loading, before anybody has played the ball.
    MatchFixture match;
    InGameState_Script& inGame = match.Match();
    // A player recorded earlier, put in by hand. Asking for the away side, which has no touch in
    // the list, has to return null and leave this field untouched.
    inGame.LastTeamPLayerTouched = &match.Home(3);
    inGame.SetLastTouched(&match.Home(6));
    EXPECT_EQ(inGame.CheckLastTeamPlayerTouched(match.Away().Object().tag), nullptr);
    EXPECT_EQ(inGame.LastTeamPLayerTouched.Get(), &match.Home(3)) << "a side that never touched";

    Player_Script& a = match.Home(7);
    Player_Script& b = match.Away(8);
    // The second touch by the same player in a row adds nothing, so the sequence reads a, b, a.
    // Looking up b's side must step back past the newest entry to find him.
    for (Player_Script* player : {&a, &a, &b, &a}) inGame.SetLastTouched(player);
    EXPECT_EQ(inGame.lastTouched(), &a);
    EXPECT_EQ(inGame.CheckLastTeamPlayerTouched(b.Object().tag), &b);
    EXPECT_EQ(inGame.CheckLastTeamPlayerTouched(a.Object().tag), &a);
}

TEST(Searches, LeaveOutKeepersAndPlayersWhoAreOffThePitch) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    const Team::Players& home = match.Home().arrayPlayers;
    Player_Script& keeper = match.Home(0);
    Player_Script& sentOff = match.Home(4);
    match.Ball().SetOwner(nullptr);
    match.Ball().SetPosition(keeper.Position());
    // Keeper and sent-off player are both put right at the ball, at distance zero, so either would
    // win the search if he were not left out.
    sentOff.SetPosition(keeper.Position());
    sentOff.Object().SetActive(false);

    Player_Script* nearBall = inGame.SearchPlayerNearBall(home);
    ASSERT_NE(nearBall, nullptr);
    EXPECT_NE(nearBall, &keeper);
    EXPECT_NE(nearBall, &sentOff);
    // The two searches differ: the one for the ball passes over keepers, while this one returns
    // the keeper standing on the spot. Only when he is given as the player to leave out does the
    // next nearest count, and the inactive one must not be it.
    EXPECT_EQ(InGameState_Script::SearchNearestPlayer(keeper.Position(), home), &keeper);
    EXPECT_NE(InGameState_Script::SearchNearestPlayer(keeper.Position(), home, &keeper), &sentOff);
}

// Snapshots

TEST(MatchSnapshot, RestoresTheRestartTheTouchesAndTheScoreAsTheyWere) {
    MatchFixture match;
    match.KickOff();
    InGameState_Script& inGame = match.Match();
    ScorerManager& score = ScorerManager::Instance();
    inGame.candidateTosaque = &match.Away(7);
    inGame.candidateToSaqueTarget = &match.Away(9);
    inGame.whoLastTouched = &match.Home(3);
    inGame.LastTeamPLayerTouched = &match.Home(10);
    // Left empty to cover the case of a null reference in a snapshot, which on loading does not
    // overwrite the value then present.
    inGame.WhoCommitPossibleFault = nullptr;
    inGame.typeOfFoul = "FreeKick";
    inGame.matchTime = MatchTime::SECOND_HALF;
    score.score_local = 2;
    score.score_visiting = 1;
    inGame.scorerTime->currentTimeMatch = 3000;

    const std::string folder = "Snapshots/Test";
    // The match and the scoreboard each store their own part in the same folder, so both have to
    // be saved and both loaded to get the whole situation back.
    inGame.SaveSnapshot(folder);
    score.SaveSnapshot(folder);

    // Every stored value is changed before loading, so a value that matches afterwards can only
    // have come from the snapshot.
    inGame.candidateTosaque = &match.Home(1);
    inGame.candidateToSaqueTarget = nullptr;
    inGame.whoLastTouched = &match.Away(2);
    inGame.LastTeamPLayerTouched = nullptr;
    inGame.WhoCommitPossibleFault = &match.Home(4);  // none was stored: it stays
    inGame.typeOfFoul.clear();
    inGame.matchTime = MatchTime::FIRST_HALF;
    score.score_local = score.score_visiting = 0;
    inGame.scorerTime->currentTimeMatch = 0;

    inGame.LoadSnapshot(folder);
    score.LoadSnapshot(folder);
    EXPECT_EQ(inGame.candidateTosaque.Get(), &match.Away(7));
    EXPECT_EQ(inGame.candidateToSaqueTarget.Get(), &match.Away(9));
    EXPECT_EQ(inGame.whoLastTouched.Get(), &match.Home(3));
    EXPECT_EQ(inGame.LastTeamPLayerTouched.Get(), &match.Home(10));
    EXPECT_EQ(inGame.WhoCommitPossibleFault.Get(), &match.Home(4));
    EXPECT_EQ(inGame.typeOfFoul, "FreeKick");
    EXPECT_EQ(inGame.matchTime, MatchTime::SECOND_HALF);
    EXPECT_EQ(score.score_local, 2);
    EXPECT_EQ(score.score_visiting, 1);
    EXPECT_FLOAT_EQ(inGame.scorerTime->currentTimeMatch, 3000);
    // Worked out from the restored clock, 3000 / 60 = 50, and not set by the test itself.
    EXPECT_EQ(inGame.scorerTime->minutes, 50);
    EXPECT_TRUE(inGame.IsState("Playing")) << inGame.GetState();
}

// Free training

TEST(FreeTraining, HasOneSideNoClockAndNoScore) {
    MatchFixture match({.kind = Kind::FREEGAME});
    ASSERT_TRUE(match.RunUntilState("Wait Kick Off", 90)) << "the intro should pass by itself";
    // The person kicks off: there is no computer side to do it.
    driver::SetKey(Key::Z, true);
    // The key is held for some frames before it is let go, so that both the press and the release
    // are seen by the running match.
    match.Run(0.3f);
    driver::SetKey(Key::Z, false);
    ASSERT_TRUE(match.RunUntilState("Playing", 5));
    InGameState_Script& inGame = match.Match();
    EXPECT_EQ(inGame.visit.Get(), nullptr);
    EXPECT_EQ(inGame.teams[1].Get(), nullptr);
    match.Run(2);
    // Two seconds of open play would have moved a running clock, so zero means that it stands
    // still in this kind of match.
    EXPECT_FLOAT_EQ(inGame.scorerTime->currentTimeMatch, 0);

    // With only one side on the pitch its own goal is the one to use. The goal state is still
    // entered, but nobody is given a point.
    match.PutBallInGoalOf(match.Home());
    ASSERT_TRUE(match.RunUntilState("Goal", kLongestGoal));
    EXPECT_EQ(match.Score().score_local + match.Score().score_visiting, 0);
}

}  // namespace
}  // namespace game
