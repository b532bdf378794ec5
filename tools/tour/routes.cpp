// The roads through the game that stand outside a competition: the first start with its tutorial,
// a friendly, and both kinds of training. Each screen is left once by its back action and come
// back to, and what was chosen on it must still be chosen.
#include <fmt/format.h>

#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/popup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "frontend/carousels.h"
#include "frontend/line_up_widgets.h"
#include "frontend/view_choose_team.h"
#include "frontend/view_outfit.h"
#include "frontend/view_pre_field.h"
#include "frontend/view_training.h"
#include "match/in_game_state.h"
#include "team/team.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;
using namespace game;

constexpr float kLongestLoad = 20;
constexpr float kLookAtTraining = 10;  // seconds on the pitch before leaving it
constexpr int kFramesToLeave = 30;     // for a screen to start hiding
constexpr int kClubChoices = 2;        // home, then away
constexpr float kTutorialSettles = 1;  // after its fade, before the skip is asked for
constexpr int kFramesToAsk = 3;        // for the skip's question to come up
constexpr float kLongestFill = 5;
constexpr int kForwardPlace = 9;  // on the sheet, in every formation

template <class Screen>
Screen& Shown() {
    Screen* screen = FindComponent<Screen>();
    if (!screen) throw Stuck("no such screen is up");
    return *screen;
}

struct ShownClubs {
    std::string home, away;
    bool operator==(const ShownClubs&) const = default;
};

ShownClubs ClubsOnTheScreen() {
    const auto& screen = Shown<VIEW_ChooseTeam>();
    return {screen.textLocalTeam->text, screen.textVisitTeam->text};
}

}  // namespace

void Tour::OpenTheGame(bool playTheTutorial) {
    const std::shared_ptr<SceneLoad> start = Scenes::Load("Intro");
    Until([&] { return start->isDone; }, kLongestLoad, "the first scene");
    Until([] { return Scenes::IsOpen("MainMenu") || Scenes::IsOpen("Tutorial"); }, kLongestLoad,
          "the first scene to lead on");
    if (Scenes::IsOpen("Tutorial")) {
        if (playTheTutorial) {
            PlayTheDrills();
        } else {
            // Asked at any step: escape, the pad's command button, or the skip button.
            Until([] { return !ui::Popup::AnyVisible() && FindObject("TutorialCanvas/Skip"); },
                  kLongestLoad, "the tutorial to settle");
            Wait(kTutorialSettles);
            switch (hands->Device()) {
                case driver::HandsOn::Keyboard: driver::TapKey(Key::Escape); break;
                case driver::HandsOn::Pad: hands->Tap(PadControl::Command); break;
                case driver::HandsOn::Touch: Tap("TutorialCanvas/Skip"); break;
            }
            Step(kFramesToAsk);
            Picture("tutorial-skip");
            CloseThePopup();
        }
    } else if (playTheTutorial) {
        throw Stuck("the first start went to the menus, not to the tutorial");
    }
    Until([] { return Scenes::IsOpen("MainMenu"); }, kLongestLoad, "the menus to open");
    // Only the program's first visit shows the title; later ones pass on to the main menu.
    Until([] { return ActiveNode() == "Title" || ActiveNode() == "Main"; }, kLongestLoad,
          "the title or the main menu");
    if (ActiveNode() == "Title") {
        ReachNode("Title");
        Submit();
    }
    ReachNode("Main");
    ChooseOptions();
}

void Tour::Tutorial() {
    OpenTheGame(true);
    // Nothing of the drills lingers: the first match after them scores and replays as any other.
    SetUpTheFriendly();
    ReachNode("Main", false);
    Expect(goalsSeen > 0, "the first match after the tutorial had no goal");
    Expect(replaySeen, "the first match after the tutorial replayed no goal");
    notes.push_back(fmt::format("the first match after the tutorial had {} goals", goalsSeen));
    // The next start goes straight to the menus.
    Restart();
    const std::shared_ptr<SceneLoad> start = Scenes::Load("Intro");
    Until([&] { return start->isDone; }, kLongestLoad, "the first scene");
    bool sawTheTutorial = false;
    Until(
        [&] {
            sawTheTutorial |= Scenes::IsOpen("Tutorial");
            return Scenes::IsOpen("MainMenu");
        },
        kLongestLoad, "the second start to reach the menus");
    Expect(!sawTheTutorial, "the tutorial came up again on the next start");
}

void Tour::Friendly() {
    OpenTheGame(false);
    SetUpTheFriendly();
    // After a friendly the title passes on to the main menu unseen.
    ReachNode("Main", false);
}

void Tour::SetUpTheFriendly() {
    // Fingers choose their side themselves; keys and pads have joined the home side.
    const auto toTheSide = [&] { Choose("Friendly"); };
    const auto throughTheSide = [&] {
        if (IsTouch()) Tap("TouchHome");
        Submit();
    };
    // The first submit passes to the away club, the second goes on with both.
    const auto throughTheClubs = [&] {
        if (IsTouch()) {
            Tap("Proceed");
            return;
        }
        for (int press = 0; press < kClubChoices && ActiveNode() == "F.Clubs"; ++press) {
            Submit();
            Step(kFramesToLeave);
        }
    };
    const auto throughTheLineUp = [&] {
        ReachProceed();
        Submit();
    };
    std::vector<int> lineUp;

    Visit("F.Side", "Main", toTheSide);
    Visit("F.Clubs", "F.Side", throughTheSide);

    // Another home club than the one first shown.
    if (IsTouch()) {
        Tap("Home/Club/Next");
    } else {
        SelectByArrows("Home/Club");
        Lean({1, 0});
    }
    const ShownClubs clubs = ClubsOnTheScreen();
    throughTheClubs();
    ReachNode("F.Lineup");
    const InformationMatch chosenClubs = Communicator::match;
    Expect(chosenClubs.localTeam == clubs.home && chosenClubs.visitTeam == clubs.away,
           fmt::format("the clubs shown, {} and {}, are not the ones handed on, {} and {}",
                       clubs.home, clubs.away, chosenClubs.localTeam, chosenClubs.visitTeam));
    BackAndForth("F.Lineup", "F.Clubs", [&] {
        Expect(ClubsOnTheScreen() == clubs, "the clubs chosen were lost on the way back");
        throughTheClubs();
    });
    Expect(
        Communicator::match.localTeam == clubs.home && Communicator::match.visitTeam == clubs.away,
        "coming back to the clubs changed them");

    // Another formation.
    auto& formation = *Shown<VIEW_PreField>().sideSelectorTactic;
    const std::string firstFormation = formation.Current();
    if (IsTouch()) {
        for (int tap = 0; tap < 2 && formation.Current() == firstFormation; ++tap) {
            Tap("Formation");
        }
    } else {
        SelectByArrows("Formation");
        Lean({1, 0});
    }
    const std::string tactic = formation.Current();
    Expect(tactic != firstFormation, "the formation would not change");
    SwapOnTheSheet();
    Picture("F.Lineup-swapped");
    lineUp = Shown<VIEW_PreField>().indicesModifiedTactic.indices;
    throughTheLineUp();
    ReachNode("F.Kit");
    Expect(Communicator::match.localTactic == tactic, "the formation chosen, " + tactic +
                                                          ", is not the one handed to the match, " +
                                                          Communicator::match.localTactic);
    BackAndForth("F.Kit", "F.Lineup", [&] {
        Expect(Shown<VIEW_PreField>().sideSelectorTactic->Current() == tactic,
               "the formation chosen was lost on the way back");
        throughTheLineUp();
    });

    // The home side's second kit. Every visit of the screen starts from the first kits.
    Choose("Home/SecondKit");
    Picture("F.Kit-second");
    Expect(Shown<VIEW_Outfit>().toggleLocal->IsOn(), "the home side's second kit is not chosen");
    Choose("Proceed");
    ReachNode("Loading");

    const ChosenMatch chosen = ChosenMatch::FromTheRecord(lineUp);
    Expect(!chosen.isLocalCPU && chosen.isVisitCPU, "the human does not play the home side");
    Expect(chosen.localWearAlternative, "the second kit is not handed to the match");
    WaitForTheMatch();
    PlayTheMatch(&chosen);
}

void Tour::SwapOnTheSheet() {
    const auto& sheet = Shown<VIEW_PreField>();
    // A player reads the names before he swaps, and they come in one by one, formation by
    // formation.
    const auto named = [](const Handle<IconBase>& token) {
        return !token || !token->specs.Name.empty();
    };
    Until(
        [&] {
            return std::ranges::all_of(sheet.substitutes, named) &&
                   std::ranges::all_of(sheet.currentTactics->listIcons, named);
        },
        kLongestFill, "the line-up's tokens to fill");
    const std::vector<int> before = sheet.indicesModifiedTactic.indices;
    const std::string forward =
        fmt::format("Pitch/{}/Place{}", sheet.sideSelectorTactic->Current(), kForwardPlace);
    std::string substitute;
    for (const Handle<IconBase>& token : sheet.substitutes) {
        if (token && !token->IsGoalkeeper()) {
            substitute = fmt::format("Bench/Place{}/Token", token->index);
            break;
        }
    }
    Expect(!substitute.empty(), "the bench has no outfield player");
    // The first pick marks the token, the second swaps the two.
    for (const std::string& token : {forward, substitute}) {
        if (IsTouch()) {
            Tap(token);
        } else {
            SelectByArrows(token);
            Submit();
        }
    }
    Expect(sheet.indicesModifiedTactic.indices != before,
           "picking a forward and a substitute swapped nobody");
}

void Tour::WaitForTheMatch() {
    if (report) report->MatchLoading();
    Until([] { return ui::Selection::Current() != nullptr; }, kLongestLoad, "the match to load");
    Picture("Loading-ready");
    Submit();
    Until([] { return FindComponent<InGameState_Script>() != nullptr; }, kLongestLoad,
          "the match to open");
    if (report) report->MatchOpened();
}

void Tour::Training() {
    OpenTheGame(false);
    const auto toTraining = [&] { Choose("Training"); };
    Visit("Training", "Main", toTraining);

    // Free training, on a club other than the first shown, and left from the pitch.
    const auto toTheClub = [&] { Choose("FreeTraining"); };
    Visit("T.Club", "Training", toTheClub);
    if (IsTouch()) {
        Tap("Club/Next");
    } else {
        Lean({1, 0});
    }
    const std::string club = Shown<VIEW_ChooseTeamTrain>().textLocalTeam->text;
    Submit();
    ReachNode("Loading");
    WaitForTheMatch();
    Until([] { return FindComponent<InGameState_Script>()->local.Get() != nullptr; }, kLongestLoad,
          "the training side");
    const std::string trained = FindComponent<InGameState_Script>()->local->nameTeam;
    Expect(trained == club, "free training is with " + trained + ", not " + club);
    Wait(kLookAtTraining);
    Picture("free-training");
    if (IsTouch()) {
        Tap("BackFreeGame");
    } else {
        // The pause screen's way out.
        if (hands->Device() == driver::HandsOn::Keyboard) {
            driver::TapKey(Key::Escape);
        } else {
            hands->Tap(PadControl::Command);
        }
        Step(kFramesToAsk);
        ReachNode("Pause");
        Choose("Leave");
    }
    Until([] { return Scenes::IsOpen("MainMenu"); }, kLongestLoad, "the way back from training");
    ReachNode("Main", false);

    // Penalty practice.
    toTraining();
    ReachNode("Training", false);
    Visit("P.Kit", "Training", [&] { Choose("Penalties"); });
    Choose("Proceed");
    ReachNode("Loading");
    WaitForTheMatch();
    PlayTheMatch();
    ReachNode("Main", false);
}

}  // namespace tour
