// The roads of a league and a cup: a new competition chosen screen by screen, one match played
// from the hub, the rest simulated to the end; and the road back into a saved competition.
#include <fmt/format.h>

#include <chrono>

#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/popup.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"
#include "frontend/carousels.h"
#include "frontend/view_choose_competition.h"
#include "frontend/view_settings.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;
using namespace game;

constexpr float kLongestLoad = 20;
constexpr float kLongestCelebration = 40;
constexpr float kCelebrationAfterTheHub = 1;  // for the won event to load its scene
constexpr float kCelebrationPicture = 4;      // the trophy is raised at three seconds
constexpr int kMostMatchdays = 64;
constexpr float kWarningShows = 0.5f;  // for a word on a damaged save to come up

constexpr size_t kMostClubs = 64;
constexpr float kTableSettles = 0.5f;
constexpr float kBracketFlight = 2.5f;

CurrentCompetitionState& Running() { return Communicator::currentCompetition; }

std::string StrongestClubOf(const std::string& competition) {
    const CompetitionContent content = Helper::LoadCompetitionContent(competition);
    const std::string folder = Helper::CheckCompetitionExceptions(competition);
    std::string strongest;
    int best = -1;
    for (std::string club : content.teams) {
        if (club.ends_with(Storage::kSaveExtension)) {
            club.resize(club.size() - Storage::kSaveExtension.size());
        }
        const int rating = Helper::ComputeBenchmarkScore(Helper::LoadTeamData(folder, club));
        if (rating > best) {
            best = rating;
            strongest = club;
        }
    }
    return strongest;
}

}  // namespace

// A cup goes on to its final after the human club is out: the hub still simulates its stages.
bool Tour::CompetitionIsOver() const {
    if (Running().IsLeague()) return Running().IsSeasonOver();
    return Running().currentCupRound == CupRound::Result_Final;
}

void Tour::League() { PlayACompetition(true); }

void Tour::Cup() { PlayACompetition(false); }

void Tour::PlayACompetition(bool isLeague) {
    OpenTheGame(false);
    StartCompetition(isLeague);
    PlayTheNextHubMatch();
    SimulateToTheEnd();
}

// From the main menu to the hub of a new league or cup.
void Tour::StartCompetition(bool isLeague) {
    const char* kind = isLeague ? "National" : "Continental";
    const auto toTheChoice = [&] { Choose("Competition"); };
    // A competition saved by an earlier route is replaced, when the game asks.
    const auto toTheKind = [&] {
        const bool asks = VIEW_NewCompetitionOrContinue::hasGameSaved;
        Choose("New");
        if (asks) AnswerThePopup(1);
    };
    const auto toTheCompetition = [&] { Choose(kind); };
    Visit("NewOrContinue", "Main", toTheChoice);
    Visit("Kind", "NewOrContinue", toTheKind);
    Visit("Tournament", "Kind", toTheCompetition);

    const auto competitionShown = [] {
        return FindComponent<VIEW_ChooseTournament>()->selectorCompetition->text->text;
    };
    const std::string competition = competitionShown();
    Submit();
    ReachNode("Club");
    const auto clubShown = [] {
        return FindComponent<VIEW_ChooseTeamTournament>()->sideSelectorTeams->text->text;
    };
    BackAndForth("Club", "Tournament", [&] {
        Expect(competitionShown() == competition,
               "the competition chosen, " + competition + ", was lost on the way back");
        Submit();
    });
    // A player out to lift the trophy picks the strongest club on offer.
    const std::string strongest = StrongestClubOf(VIEW_ChooseTournament::tournament);
    for (size_t step = 0; step < kMostClubs && clubShown() != strongest; ++step) {
        if (IsTouch()) {
            Tap("Club/Right");
        } else {
            Lean({1, 0});
        }
    }
    const std::string club = clubShown();
    Expect(club == strongest, "the club carousel never showed " + strongest);
    Picture("Club-chosen");
    Submit();
    ReachNode("Hub");
    Expect(Running().competitionName == competition && Running().namePlayerTeam == club,
           fmt::format("the hub runs {} for {}, not {} for {}", Running().competitionName,
                       Running().namePlayerTeam, competition, club));
    Expect(Running().IsLeague() == isLeague, "the hub runs the other kind of competition");

    // Back to the main menu, and into the same competition again by continuing it.
    const std::string before = Running().ToString();
    BackAndForth("Hub", "Main", [&] {
        toTheChoice();
        ReachNode("NewOrContinue", false);
        Choose("Continue");
    });
    Expect(Running().ToString() == before, "continuing did not bring back the same competition");
    LookAtTheStandings();
}

// The table or the bracket, and the line-up, each left by its back action.
void Tour::LookAtTheStandings() {
    const bool isLeague = Running().IsLeague();
    Choose("Standings");
    ReachNode(isLeague ? "Table" : "Bracket", false);
    // The bracket's camera flies to the human club's tie first.
    Wait(isLeague ? kTableSettles : kBracketFlight);
    Picture(isLeague ? "Table" : "Bracket");
    Back();
    ReachNode("Hub", false);
    Choose("Team");
    ReachNode("H.Lineup");
    Back();
    ReachNode("Hub", false);
}

void Tour::PlayTheNextHubMatch() {
    const auto toTheSide = [&] { Choose("Play"); };
    // A finger takes the human club's side; keys and pads were put on it.
    const auto throughTheSide = [&] {
        if (IsTouch()) Tap(Communicator::match.isLocalCPU ? "TouchAway" : "TouchHome");
        Submit();
    };
    const auto throughTheLineUp = [&] {
        ReachProceed();
        Submit();
    };
    Visit("C.Side", "Hub", toTheSide);
    throughTheSide();
    ReachNode("C.Lineup");
    BackAndForth("C.Lineup", "Hub", [&] {
        toTheSide();
        ReachNode("C.Side", false);
        throughTheSide();
    });
    Visit("C.Kit", "C.Lineup", throughTheLineUp);
    Choose("Proceed");
    ReachNode("Loading");

    const ChosenMatch chosen = ChosenMatch::FromTheRecord();
    const std::string& human = Running().namePlayerTeam;
    Expect((chosen.localTeam == human) != chosen.isLocalCPU &&
               (chosen.visitTeam == human) != chosen.isVisitCPU,
           "the human does not play his own club's side");
    WaitForTheMatch();
    PlayTheMatch(&chosen);
    // The title reloads the competition and goes on to the hub unseen.
    ReachNode("Hub");
    QuitAndContinue();
}

void Tour::SimulateToTheEnd() {
    using Clock = std::chrono::steady_clock;
    double slowest = 0;
    for (int day = 0; day < kMostMatchdays && !CompetitionIsOver(); ++day) {
        if (!IsTouch()) SelectByArrows("Simulate");
        const auto start = Clock::now();
        IsTouch() ? Tap("Simulate") : Submit();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The result, and before it the news of an elimination.
        while (ui::Popup::AnyVisible()) CloseThePopup();
    }
    Expect(CompetitionIsOver(), "the competition never ends");
    notes.push_back(
        fmt::format("the slowest simulated matchday took {:.1f} ms with its frames", slowest));

    // The hub notices the end when it opens again: a human win loads the celebration, once.
    Wait(kCelebrationAfterTheHub);
    const bool won = Scenes::IsOpen("Celebration");
    if (won) {
        Wait(kCelebrationPicture);
        Picture("celebration");
        Until([] { return Scenes::IsOpen("MainMenu"); }, kLongestCelebration,
              "the celebration to end");
        // The menus come back on the hub after a competition's match; after a simulated end, on
        // the main menu, from which the competition is continued.
        Until([] { return ActiveNode() == "Hub" || ActiveNode() == "Main"; }, kLongestLoad,
              "the hub or the main menu after the celebration");
        if (ActiveNode() == "Main") {
            ReachNode("Main", false);
            Choose("Competition");
            ReachNode("NewOrContinue", false);
            Choose("Continue");
        }
        ReachNode("Hub");
        notes.push_back(fmt::format("{} won {}, and the trophy was lifted",
                                    Running().namePlayerTeam, Running().competitionName));
    } else {
        notes.push_back(fmt::format("{} did not win {}{}", Running().namePlayerTeam,
                                    Running().competitionName,
                                    Running().isPlayerEliminatedInCup
                                        ? ": knocked out, and the cup was simulated to its final"
                                        : ""));
        Picture("Hub-over");
    }
    Expect(Running().wasCelebrationShowed == won, "the celebration was not marked as shown");
    Wait(kCelebrationAfterTheHub);
    Expect(!Scenes::IsOpen("Celebration"), "the celebration came a second time");
    // Nor does it come again when the finished competition is continued.
    BackAndForth("Hub", "Main", [&] {
        Choose("Competition");
        ReachNode("NewOrContinue", false);
        Choose("Continue");
    });
    Wait(kCelebrationAfterTheHub);
    Expect(!Scenes::IsOpen("Celebration"), "continuing the won competition celebrated it again");
}

void Tour::Continue() {
    OpenTheGame(false);
    // The settings keep what is changed on them.
    const auto toTheSettings = [&] { Choose("Settings"); };
    toTheSettings();
    ReachNode("Settings");
    auto& settings = *FindComponent<VIEW_Settings>();
    const bool replays = settings.togglesReplays.front()->IsOn();
    Choose("Replays");
    Expect(settings.togglesReplays.front()->IsOn() != replays, "the replays would not change");
    BackAndForth("Settings", "Main", toTheSettings);
    Expect(settings.togglesReplays.front()->IsOn() != replays,
           "the replays setting was lost on the way back");
    Back();
    ReachNode("Main", false);

    Choose("Competition");
    ReachNode("NewOrContinue");
    // The screen reads the saved file as it opens: a damaged one is set aside there and then, with
    // a word to the player, and only a new competition is offered.
    Wait(kWarningShows);
    const bool toldOfDamage = ui::Popup::AnyVisible();
    if (toldOfDamage) notes.push_back("the saved competition was damaged: the game said so");
    while (ui::Popup::AnyVisible()) CloseThePopup();
    bool continued = false;
    if (Communicator::HasCompetitionFileSaved()) {
        Choose("Continue");
        Wait(kWarningShows);
        // A damaged file is set aside with a word to the player, and only a new one is offered.
        continued = !ui::Popup::AnyVisible();
        if (continued) ReachNode("Hub");
        if (!continued) notes.push_back("the saved competition was damaged: the game said so");
        while (ui::Popup::AnyVisible()) CloseThePopup();
    } else if (!toldOfDamage) {
        notes.push_back("no competition was saved: the continue route starts a league");
    }
    if (!continued) {
        Choose("New");
        ReachNode("Kind", false);
        Choose("National");
        ReachNode("Tournament", false);
        Submit();
        ReachNode("Club", false);
        Submit();
        ReachNode("Hub");
    }
    LookAtTheStandings();

    if (!CompetitionIsOver()) {
        const int day = Running().roundDay;
        const CupRound stage = Running().currentCupRound;
        Choose("Simulate");
        while (ui::Popup::AnyVisible()) CloseThePopup();
        Expect(Running().IsLeague() ? Running().roundDay == day + 1
                                    : Running().currentCupRound != stage,
               "the simulated day did not move the competition on");
        Picture("Hub-simulated");
    }

    QuitAndContinue();
}

// Quitting the game from the hub, straight after a result, and starting it again brings back the
// same competition.
void Tour::QuitAndContinue() {
    const std::string before = Running().ToString();
    Restart();
    OpenTheGame(false);
    Choose("Competition");
    ReachNode("NewOrContinue", false);
    Choose("Continue");
    ReachNode("Hub", false);
    Expect(Running().ToString() == before, "the competition came back changed after a restart");
}

}  // namespace tour
