// A new player's first evening with the game: he plays the drills, then a friendly on the away side
// in which he tries the formations and makes a swap, and leaves it from the pause screen before the
// end; then he starts a league and goes to his first match from the line-up with a mouse click.
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "foundations/communicator.h"
#include "frontend/carousels.h"
#include "frontend/line_up_widgets.h"
#include "frontend/view_choose_competition.h"
#include "frontend/view_choose_side.h"
#include "frontend/view_pre_field.h"
#include "match/in_game_state.h"
#include "soak/side_driver.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;
using namespace game;

constexpr float kLongestLoad = 20;
constexpr float kLongestMatch = 40 * 60;
constexpr int kMostTurns = 40;  // of a carousel, to reach what it is turned to
constexpr int kFramesToTurn = 60;
constexpr int kFormations = 3;  // a full turn of the formation carousel comes back to the first
constexpr uint64_t kMatchSeed = 1;
constexpr int kFramesBetweenPresses = 30;
constexpr float kLineUpFills = 3;
constexpr float kEarlyClick = 0.4f;

// The bot plays the human's side.
std::unique_ptr<soak::SideDriver> HumansBot() {
    const InformationMatch& record = Communicator::match;
    const bool humanAtHome = !record.isLocalCPU || record.isVisitCPU;
    return soak::EnterSide(soak::SideInput::Bot, humanAtHome, kMatchSeed);
}

}  // namespace

// A carousel takes no other turn while it turns, so each lean waits for the next name.
void Tour::TurnUntil(const std::function<std::string()>& shown, const std::string& wanted,
                     const std::string& what) {
    for (int step = 0; step < kMostTurns && shown() != wanted; ++step) {
        const std::string before = shown();
        Lean({1, 0});
        for (int frame = 0; frame < kFramesToTurn && shown() == before; ++frame) Step(1);
    }
    Expect(shown() == wanted, fmt::format("the {} never showed {}, but {}", what, wanted, shown()));
}

void Tour::PickClub(std::string_view panel, const std::string& competition,
                    const std::string& club) {
    const std::string competitionPath = fmt::format("{}/Competition", panel);
    const std::string clubPath = fmt::format("{}/Club", panel);
    const auto textOf = [](const std::string& path) {
        const SceneObject* control = FindObject(path);
        const auto* carousel = control ? control->Get<Carousel>() : nullptr;
        return carousel && carousel->text ? carousel->text->text : std::string();
    };
    SelectByArrows(competitionPath);
    TurnUntil([&] { return textOf(competitionPath); }, competition, competitionPath);
    SelectByArrows(clubPath);
    TurnUntil([&] { return textOf(clubPath); }, club, clubPath);
}

void Tour::PlayFor(float seconds) {
    const auto player = HumansBot();
    float played = 0;
    Until(
        [&] {
            const auto* match = FindComponent<InGameState_Script>();
            if (!match) throw Stuck("the match ended before it was left");
            if (match->IsState("Playing") || played > 0) played += Time::kFrame;
            if (played < seconds) player->Act(*match);
            return played >= seconds;
        },
        kLongestMatch, "the match to play on");
}

void Tour::LeaveTheMatchMidway() {
    const auto player = HumansBot();
    float played = 0;
    Until(
        [&] {
            const auto* match = FindComponent<InGameState_Script>();
            if (!match) throw Stuck("the match ended before it was left");
            if (match->IsState("Playing") || played > 0) played += Time::kFrame;
            const bool due = played >= options.leaveAfter &&
                             (options.leaveIn.empty() || match->IsState(options.leaveIn));
            if (!due) player->Act(*match);
            return due;
        },
        kLongestMatch,
        options.leaveIn.empty() ? "the moment to leave the match"
                                : "the match to be in " + options.leaveIn);
    notes.push_back(fmt::format("the friendly was left after {:.1f} s{}", played,
                                options.leaveIn.empty() ? "" : ", in " + options.leaveIn));
    // Some moments, such as a replay, take no pause: he plays on, and presses Escape now and then
    // until the pause screen comes.
    int frame = 0;
    Until(
        [&] {
            if (ActiveNode() == "Pause") return true;
            const auto* match = FindComponent<InGameState_Script>();
            if (!match) throw Stuck("the match ended before it was left");
            if (frame++ % kFramesBetweenPresses == 0) {
                driver::TapKey(Key::Escape);
            } else {
                player->Act(*match);
            }
            return false;
        },
        kLongestLoad, "the pause screen");
    hands->LetGo();
    ReachNode("Pause");
    Click("Leave");
    Until([] { return Scenes::IsOpen("MainMenu"); }, kLongestLoad, "the menus after leaving");
    ReachNode("Main", false);
}

void Tour::Newcomer() {
    OpenTheGame(true);

    // A friendly on the away side, Mainz against Wolfsburg.
    Choose("Friendly");
    ReachNode("F.Side");
    const auto keyboardSide = [] {
        const auto* screen = FindComponent<VIEW_ChooseSide>();
        return screen && screen->sides[0] ? screen->sides[0]->side : SideController::Side::LEFT;
    };
    for (int step = 0; step < 2 && keyboardSide() != SideController::Side::RIGHT; ++step) {
        Lean({1, 0});
    }
    Expect(keyboardSide() == SideController::Side::RIGHT, "the keys would not join the away side");
    Submit();
    ReachNode("F.Clubs");
    // A submit passes from the home club to the away one.
    PickClub("Home", "Germany", "Mainz");
    Submit();
    PickClub("Away", "Germany", "Wolfsburg");
    Click("Proceed");
    ReachNode("F.Lineup");
    Expect(Communicator::match.isLocalCPU && !Communicator::match.isVisitCPU,
           "the human does not play the away side");

    // Every formation in turn, and back to the first; then a swap.
    auto& formation = *FindComponent<VIEW_PreField>()->sideSelectorTactic;
    const std::string first = formation.Current();
    SelectByArrows("Formation");
    for (int turn = 0; turn < kFormations; ++turn) {
        Lean({1, 0});
        Wait(0.5f);
    }
    Expect(formation.Current() == first, "a full turn of the formations did not come back");
    SwapOnTheSheet();
    Click("Proceed");
    ReachNode("F.Kit");
    Choose("Proceed");
    ReachNode("Loading");
    WaitForTheMatch();
    LeaveTheMatchMidway();

    // A new league: England, with Bournemouth.
    Choose("Competition");
    ReachNode("NewOrContinue");
    Choose("New");
    ReachNode("Kind");
    Choose("National");
    ReachNode("Tournament");
    TurnUntil(
        [] { return FindComponent<VIEW_ChooseTournament>()->selectorCompetition->text->text; },
        "England", "competition");
    Submit();
    ReachNode("Club");
    TurnUntil(
        [] { return FindComponent<VIEW_ChooseTeamTournament>()->sideSelectorTeams->text->text; },
        "Bournemouth", "club");
    Submit();
    ReachNode("Hub");
    Choose("Play");
    ReachNode("C.Side");
    Submit();
    ReachNode("C.Lineup");
    // Early, the click lands while the portraits are still being taken.
    Wait(options.clickEarly ? kEarlyClick : kLineUpFills);
    Click("Proceed");
    ReachNode("C.Kit");
    Choose("Proceed");
    ReachNode("Loading");
    WaitForTheMatch();
    // What matters here is the way in; a little of the match shows that it plays.
    PlayFor(options.leaveAfter);
}

}  // namespace tour
