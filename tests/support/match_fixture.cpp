/*
 * Brings up a whole match in a sandbox and lets a test steer it. The constructor fills in
 * Communicator::match, loads the "Match" scene and steps until its state machine runs; from then
 * on each state entered is noted. KickOff goes on from there to "Playing". The ball helpers don't
 * score or call a throw-in themselves: they place the ball just inside a line with some speed, and
 * the match finds out when the caller runs the sandbox on.
 */
#include "support/match_fixture.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/communicator.h"
#include "match/in_game_state.h"
#include "match/pitch_triggers.h"
#include "match/scorer_manager.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "scenes/catalog.h"
#include "startup/remote_config_game.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

// Upper limits for RunUntil and not fixed waits: a run ends as soon as its condition holds.
constexpr float kLongestLoad = 10;
constexpr float kLongestWalkOut = 60;
// Just short of the goal line, flying on into the net before anybody can reach it.
constexpr float kShortOfMouthCentre = 1.6f;
// At this speed the 1.6 to the middle of the mouth takes about 0.27 seconds, if nothing slows the
// ball.
constexpr float kSpeedIntoNet = 6;
constexpr float kShortOfTouchLine = 1.0f;
constexpr float kSpeedOverTouchLine = 6;

// Splits at the first slash: "Cup/Reds" gives the folder "Cup" and the name "Reds". Without a
// slash both get the whole text, because npos + 1 wraps round to 0.
void EnterClub(const std::string& club, std::string& folder, std::string& name) {
    const size_t slash = club.find('/');
    folder = club.substr(0, slash);
    name = club.substr(slash + 1);
}

}  // namespace

MatchFixture::MatchFixture(Setup setup) : sandbox(setup.seed) {
    RegisterCatalog();
    // A match test ends where the menus begin; without them an empty scene takes their place.
    if (!Scenes::Exists("MainMenu")) Scenes::Register({"MainMenu", [] {}});
    // Has to come before the match is filled in below, as it clears what an earlier test left in
    // the shared state.
    Communicator::Reset();
    // A match from the menus comes after the tutorial, whose variants would otherwise run.
    Communicator::tutorial.isTutorial = false;
    // No remote values means the usual settings, so a test that has fetched others can't change
    // this match.
    RemoteConfigGame::ApplyRemoteSettings(std::nullopt);
    InformationMatch& match = Communicator::match;
    EnterClub(setup.home, match.localTeamCompetition, match.localTeam);
    EnterClub(setup.away, match.visitTeamCompetition, match.visitTeam);
    match.isLocalCPU = !setup.homeIsHuman;
    match.isVisitCPU = !setup.awayIsHuman;
    match.visitWearAlternative = true;
    match.typeSubCompetition = setup.kind;
    match.extraTimeAllow = setup.extraTimeAllow;
    // The match loader reads the options from the save folder, the shipped ones when it has none.
    if (setup.beforeLoad) setup.beforeLoad();
    Scenes::Load("Match");
    const bool started = sandbox.RunUntil(
        [] {
            // Looked up again at every check, because the component, its state machine and the
            // machine's start may come in different frames after the load.
            const auto* inGame = FindComponent<InGameState_Script>();
            return inGame && inGame->fsm && inGame->fsm->IsEnabled();
        },
        kLongestLoad);
    EXPECT_TRUE(started) << "the match graph did not start";
    // The fatal ASSERT macros can't be used in a constructor, so it leaves by hand. No state is
    // noted then, and there may be no match for the accessors to find.
    if (!started) return;
    // The subscription reports later changes only, so the state the machine is already in is added
    // by hand.
    statesEntered.emplace_back(State());
    // The callback keeps a pointer to this fixture, which therefore must stay where it is while
    // the match runs. The names are copied into the list, as a view need not outlive the call.
    Match().fsm->stateChanged.Subscribe(&Match(), [this](std::string_view, std::string_view to) {
        statesEntered.emplace_back(to);
    });
}

// Also finds a state that has come and gone between two steps of the test, which State() would
// miss.
bool MatchFixture::HasEntered(std::string_view state) const {
    return std::ranges::find(statesEntered, state) != statesEntered.end();
}

MatchFixture::~MatchFixture() = default;

// Found anew at each call and not kept. The accessors for teams, players, ball and state go
// through here, so they need a match scene that is loaded.
InGameState_Script& MatchFixture::Match() const {
    return *Handle<InGameState_Script>(FindComponent<InGameState_Script>());
}

Team& MatchFixture::Home() const { return *Match().local; }

Team& MatchFixture::Away() const { return *Match().visit; }

Player_Script& MatchFixture::Home(int index) const { return *Home().arrayPlayers.at(index); }

Player_Script& MatchFixture::Away(int index) const { return *Away().arrayPlayers.at(index); }

Sphere& MatchFixture::Ball() const { return *Match().sphere; }

const ScorerManager& MatchFixture::Score() const { return ScorerManager::Instance(); }

std::string_view MatchFixture::State() const { return Match().GetState(); }

bool MatchFixture::RunUntilState(std::string_view state, float seconds) {
    return sandbox.RunUntil([this, state] { return Match().IsState(state); }, seconds);
}

// A failed ASSERT leaves this method but not the test that called it, which goes on unless it
// checks for the failure.
void MatchFixture::KickOff() {
    ASSERT_TRUE(RunUntilState("Intro", kLongestLoad)) << "stuck in \"" << State() << "\"";
    // Sent once "Intro" is reached, since the event is meant for that state; it starts the way to
    // "Playing".
    Send("KeyPressed");
    ASSERT_TRUE(RunUntilState("Playing", kLongestWalkOut)) << "stuck in \"" << State() << "\"";
}

void MatchFixture::Send(std::string_view event) { Match().SendEvent(event); }

void MatchFixture::Touch(Player_Script& player) { Match().SetLastTouched(&player); }

void MatchFixture::PutBallInGoalOf(const Team& defenders) {
    for (const Goal_Script* goal : FindComponents<Goal_Script>()) {
        // A goal belongs to the team whose scene object carries the same tag.
        if (goal->Object().tag != defenders.Object().tag) continue;
        const Bounds mouth = goal->Object().Require<BoxCollider>().WorldBounds();
        // From the middle of the mouth, back towards the pitch and on into the net.
        const Vec3 intoNet = Normalized(Flat(mouth.Center()));
        Sphere& ball = Ball();
        ball.SetOwner(nullptr);
        // The pitch is centred on the origin, so the flattened direction to the mouth points out
        // of the pitch. With the mouth's centre at z = 50 and x = 0, the ball starts at z = 48.4
        // and flies towards larger z; at the other end both signs turn round.
        ball.SetPosition(mouth.Center() - intoNet * kShortOfMouthCentre);
        ball.rb->velocity = intoNet * kSpeedIntoNet;
        return;
    }
    ADD_FAILURE() << "no goal is kept by " << defenders.nameTeam;
}

void MatchFixture::PutBallOverTouchLine() {
    Sphere& ball = Ball();
    const Vec3 from = ball.Position();
    for (const Banda_Script* line : FindComponents<Banda_Script>()) {
        const Bounds box = line->Object().Require<BoxCollider>().WorldBounds();
        // Takes the line on the ball's half, by the sign of x; a ball at exactly 0 goes with the
        // negative side.
        if ((box.Center().x > 0) != (from.x > 0)) continue;
        const float out = box.Center().x > 0 ? 1.0f : -1.0f;
        // The edge that faces the pitch. For a box from x = 34 to 36 it is 34, and the ball starts
        // at 33 moving at +6; for one from -36 to -34 it is -34, and the ball starts at -33 moving
        // at -6.
        const float edge = out > 0 ? box.min.x : box.max.x;
        ball.SetOwner(nullptr);
        ball.SetPosition({edge - out * kShortOfTouchLine, from.y, from.z});
        ball.rb->velocity = Vec3{out * kSpeedOverTouchLine, 0, 0};
        return;
    }
    ADD_FAILURE() << "no touch line on the ball's side";
}

void MatchFixture::SetClock(float gameSeconds) {
    // Writes the clock alone and runs no frame, so whatever depends on the time follows when the
    // caller steps the sandbox.
    Match().scorerTime->currentTimeMatch = gameSeconds;
}

}  // namespace game
