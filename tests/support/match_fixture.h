// A real match in the real match scene, run headless frame by frame, with the means to stage a
// situation in it: touches, a ball in a goal, the clock at a given minute.
//
//     MatchFixture match({.kind = TypeSubCompetition::LEAGUE});
//     match.KickOff();
//     match.Touch(match.Home(9));
//     match.PutBallInGoalOf(match.Away());
//     EXPECT_TRUE(match.RunUntilState("Goal"));
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/shared_types.h"
#include "support/sandbox.h"

namespace game {

class InGameState_Script;
class Player_Script;
class ScorerManager;
class Sphere;
class Team;

class MatchFixture {
public:
    struct Setup {
        TypeSubCompetition kind = TypeSubCompetition::FRIENDLY;
        bool extraTimeAllow = false;  // as the menus would set it; a friendly always allows it
        std::string home = "Spain/Barcelona";
        std::string away = "Italy/Roma";
        uint64_t seed = 1;
        bool homeIsHuman = false;  // played through the input devices
        bool awayIsHuman = false;
        // Runs in the fixture's save folder before the scene loads, to leave saves there.
        std::function<void()> beforeLoad;
    };

    // Loads the match; the test fails unless its graph starts within a few seconds.
    explicit MatchFixture(Setup setup);
    MatchFixture() : MatchFixture(Setup{}) {}
    ~MatchFixture();

    InGameState_Script& Match() const;
    Team& Home() const;
    Team& Away() const;
    // By index in the side's list: 0 is the keeper.
    Player_Script& Home(int index) const;
    Player_Script& Away(int index) const;
    Sphere& Ball() const;
    const ScorerManager& Score() const;
    std::string_view State() const;

    void Run(float seconds) { sandbox.Run(seconds); }
    void Step(int frames = 1) { sandbox.Step(frames); }
    // False if the match graph is not in the state within the seconds of play.
    bool RunUntilState(std::string_view state, float seconds = 60);
    // Skips the intro and plays until open play begins; the test fails if it does not.
    void KickOff();
    // Sends an event to the match graph, as a screen or a player would.
    void Send(std::string_view event);
    // Every state that the match graph has entered since it started, in order; some last less
    // than a frame.
    const std::vector<std::string>& StatesEntered() const { return statesEntered; }
    bool HasEntered(std::string_view state) const;

    // Staging

    // As if the player had played the ball.
    void Touch(Player_Script& player);
    // Rolls the ball over the line of the goal that `defenders` keep, with nobody owning it.
    void PutBallInGoalOf(const Team& defenders);
    // Rolls the ball over the nearer touch line, level with where it is, with nobody owning it.
    void PutBallOverTouchLine();
    // Game seconds since the first kick-off.
    void SetClock(float gameSeconds);

    engine::Sandbox sandbox;

private:
    std::vector<std::string> statesEntered;
};

}  // namespace game
