// A player's way through the game's screens, by SDL's events alone. The routes are what such a
// player sets out to do; the rest of the class is the screen-by-screen work they share: waiting for
// a screen, moving over it, choosing on it, leaving it by its back action, and a picture of it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "driver/virtual_hands.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/platform/runtime.h"
#include "tour/frame_report.h"

namespace engine {
class SceneObject;
}

namespace tour {

// A quality level by its name ("High") or its number from 0.
std::optional<int> QualityNamed(std::string_view name);

struct Options {
    std::string route = "all";
    std::string input = "keyboard";
    std::string saveDir;
    std::string out;
    // Plays in a window on the display, drawn after every frame, in place of one off screen.
    bool window = false;
    uint64_t seed = 1;
    int width = 0;  // 0 is the screen's nominal size
    int height = 0;
    std::string quality;          // a level's name or number; empty keeps the game's own
    std::string comparedQuality;  // a level drawn by turns with it while open play is timed
    float monkeySeconds = 0;
    // Where the newcomer's road leaves its friendly: after so many seconds of the match, as soon
    // as its graph is in the state named, if one is.
    float leaveAfter = 30;
    std::string leaveIn;
    // The newcomer clicks on to the league's kits before the line-up's tokens are all filled.
    bool clickEarly = false;
};

// The game waits on something that never comes, or shows what it should not; the text says where,
// and what was awaited.
class Stuck : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a road finds, or else where it stands and what it found instead.
inline void Expect(bool kept, const std::string& what) {
    if (!kept) throw Stuck(what);
}

// What the menus were told to play, to be found again in the match.
struct ChosenMatch {
    std::string localTeam, visitTeam;
    bool isLocalCPU = true, isVisitCPU = true;
    std::string localTactic;
    bool localWearAlternative = false;
    std::vector<int> lineUp;  // the human club's, as the sheet left it; empty if not shown

    // As the match record holds it now, on the loading screen.
    static ChosenMatch FromTheRecord(std::vector<int> lineUp = {});
};

class Tour {
public:
    explicit Tour(const Options& options);
    ~Tour();

    // Each runs its road to the end, throwing Stuck where it can't go on.
    void Tutorial();
    void Friendly();
    void League();
    void Cup();
    void Training();
    void Continue();
    // A first start as a new player makes it: the drills, a friendly on the away side left by the
    // pause screen in the middle, then a new league, its line-up left by a click of the mouse.
    void Newcomer();
    // Random keys, buttons or touches in the menus for the given simulated seconds.
    void Monkey(float seconds);

    // Quits the game, saving what it saves on the way out, and starts it again, as each road
    // after the first does.
    void Restart();

    const std::vector<std::string>& Errors() const { return errors; }
    // Frame times and loads, while pictures are drawn.
    const std::optional<FrameReport>& Report() const { return report; }
    // What the routes found worth telling that is not a fault, such as a cup the human club lost.
    const std::vector<std::string>& Notes() const { return notes; }

private:
    // The routes' own steps.
    void OpenTheGame(bool playTheTutorial);
    // As a player would in the settings, once the game has read its own.
    void ChooseOptions();
    void PlayTheDrills();
    void SetUpTheFriendly();
    // Swaps a forward with the first outfield substitute on the line-up sheet.
    void SwapOnTheSheet();
    void PlayACompetition(bool isLeague);
    void StartCompetition(bool isLeague);
    void PlayTheNextHubMatch();
    void SimulateToTheEnd();
    void QuitAndContinue();
    void LookAtTheStandings();
    void WaitForTheMatch();
    void CheckTheMatchIsTheOneChosen(const ChosenMatch& chosen);
    bool CompetitionIsOver() const;
    // Leans right until the carousel shows the text.
    void TurnUntil(const std::function<std::string()>& shown, const std::string& wanted,
                   const std::string& what);
    // Turns the panel's carousels ("Home" or "Away") to the club of the competition.
    void PickClub(std::string_view panel, const std::string& competition, const std::string& club);
    // Plays the match by the bot until it is time to leave it, then leaves it by the pause screen.
    void LeaveTheMatchMidway();
    // Seconds from the first of open play.
    void PlayFor(float seconds);

    // The match, from the first frame it exists to the menus after it. `chosen`, if given, is
    // checked against the loaded match.
    void PlayTheMatch(const ChosenMatch* chosen = nullptr);

    // Screens.
    static std::string ActiveNode();
    void ReachNode(const std::string& node, bool picture = true);
    // Goes on to the screen by `forward`, leaves it once by its back action for `previous`, and
    // comes back by `forward` again.
    void Visit(const std::string& node, const std::string& previous,
               const std::function<void()>& forward);
    // Leaves the screen by its back action for `previous`, and comes back by `forward`.
    void BackAndForth(const std::string& node, const std::string& previous,
                      const std::function<void()>& forward);
    void ReachProceed();
    void CloseThePopup();
    void AnswerThePopup(size_t answer);

    // Hands.
    bool IsTouch() const;
    void TouchAt(engine::Vec2 point);
    void Tap(std::string_view path);
    // The mouse goes over the control at that path on the screen shown, and clicks it.
    void Click(std::string_view path);
    void Submit();
    void Back();
    // Selects the control at the path ("Home/SecondKit") by arrows, or taps it, and uses it.
    void Choose(std::string_view path);
    void SelectByArrows(std::string_view path);
    void Lean(engine::Vec2 way);

    // Time.
    void Until(const std::function<bool()>& done, float seconds, const std::string& what);
    void Step(int frames);
    void Wait(float seconds);

    void Picture(std::string_view name);

    const Options& options;
    std::vector<std::string> errors;
    std::vector<std::string> notes;
    // What the last match played showed: its goals, and whether a goal was replayed.
    int goalsSeen = 0;
    bool replaySeen = false;
    engine::LogListener errorListener;
    std::optional<engine::Runtime> runtime;
    std::unique_ptr<driver::VirtualHands> hands;
    std::optional<FrameReport> report;
    int pictures = 0;
    long frames = 0;  // stepped since the tour began
};

// The control at a path of names below the root, each a descendant of the one before it.
engine::SceneObject* FindByPath(const engine::SceneObject& root, std::string_view path);
// Whether the object, or one of its parents, is what the path's last name calls, with the path's
// earlier names among its ancestors.
bool IsAtPath(const engine::SceneObject& object, std::string_view path);

}  // namespace tour
