#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"
#include "foundations/team_loader.h"
#include "frontend/competition_manager.h"
#include "frontend/view_choose_side.h"
#include "frontend/view_main_menu.h"
#include "match/in_game_state.h"
#include "presentation/camera_manager.h"
#include "scenes/catalog.h"
#include "scenes/widgets.h"
#include "support/sandbox.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kLongestScreenChange = 3;

// The menus as a person finds them when the program starts, driven by the keyboard alone.
class MenuRoad : public testing::Test {
protected:
    MenuRoad() {
        RegisterCatalog();
        Communicator::Reset();
        ResetMenus();
    }

    void OpenMenus() {
        Scenes::Load("MainMenu");
        ASSERT_TRUE(ReachNode("Title"));
    }

    static ui::NavigationGraph* Graph() {
        const auto graphs = FindComponents<ui::NavigationGraph>();
        return graphs.empty() ? nullptr : graphs.front();
    }

    static ui::View& ActiveView() {
        for (ui::View* view : FindComponents<ui::View>()) {
            if (view->IsVisible()) return *view;
        }
        throw std::logic_error("no view is visible");
    }

    // The node is active, and its view has finished showing.
    bool ReachNode(const std::string& node) {
        return sandbox.RunUntil(
            [&] {
                ui::NavigationGraph* graph = Graph();
                if (!graph || graph->ActiveNode() != node) return false;
                for (ui::View* view : FindComponents<ui::View>()) {
                    if (view->IsVisible()) return true;
                }
                return false;
            },
            kLongestScreenChange);
    }

    void Press(Key key) {
        driver::TapKey(key);
        sandbox.Step(2);
    }

    void ReachProceedByArrows() {
        constexpr int kMostSteps = 16;
        for (int step = 0; step < kMostSteps && !ProceedIsSelected(); ++step) {
            Press(step % 2 ? Key::Down : Key::Right);
        }
        ASSERT_TRUE(ProceedIsSelected()) << "the arrows never reach the proceed button";
    }

    static bool ProceedIsSelected() {
        const ui::Selectable* current = ui::Selection::Current();
        return current && current->Object().name == "Proceed";
    }

    std::string Node() { return Graph() ? Graph()->ActiveNode() : std::string(); }

    // What the side screen tells the player about the sides that nobody takes.
    static std::string SideNote() {
        const SceneObject* note = ActiveView().Object().FindDescendant("Note");
        return note && note->IsActive() ? note->Get<ui::Text>()->text : std::string();
    }

    Sandbox sandbox;
};

TEST_F(MenuRoad, TheIntroLeadsToTheMenusOnceTheTutorialIsDone) {
    Communicator::tutorial.isTutorial = false;
    ASSERT_TRUE(Communicator::SaveTutorial());
    Communicator::Reset();
    Scenes::Load("Intro");
    // The film, its grace second and the fade come first.
    EXPECT_TRUE(sandbox.RunUntil([] { return Scenes::IsOpen("MainMenu"); }, 10));
    EXPECT_FALSE(Communicator::tutorial.isTutorial);
    EXPECT_TRUE(ReachNode("Title"));
}

TEST_F(MenuRoad, AFriendlyIsSetUpByKeysAndEveryStepCanBeUndone) {
    OpenMenus();
    const struct {
        Key key;
        const char* node;
    } road[] = {
        {Key::Enter, "Main"},    {Key::Enter, "F.Side"},  {Key::Escape, "Main"},
        {Key::Enter, "F.Side"},  {Key::Enter, "F.Clubs"}, {Key::Escape, "F.Side"},
        {Key::Enter, "F.Clubs"},
    };
    for (const auto& [key, node] : road) {
        Press(key);
        ASSERT_TRUE(ReachNode(node)) << "expected " << node << ", at " << Node();
    }
    EXPECT_EQ(Communicator::match.typeSubCompetition, TypeSubCompetition::FRIENDLY);

    // The first submit passes to the away club, the second goes on with both, and the keys' hints
    // say so: a row of its own while the away club has the focus.
    const auto awayHintsShow = [] {
        const SceneObject* row = ActiveView().Object().FindChild("Hints");
        const SceneObject* away = row ? row->FindChild("Hints") : nullptr;
        return away && away->IsActive() && !row->Get<ui::Graphic>()->IsEnabled();
    };
    sandbox.Step(2);
    EXPECT_FALSE(awayHintsShow());
    Press(Key::Enter);
    EXPECT_EQ(Node(), "F.Clubs");
    EXPECT_TRUE(awayHintsShow());
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("F.Lineup"));
    const InformationMatch chosen = Communicator::match;
    EXPECT_FALSE(chosen.localTeam.empty());
    EXPECT_FALSE(chosen.visitTeam.empty());
    // The keyboard plays at home; nobody joined the away side.
    EXPECT_FALSE(chosen.isLocalCPU);
    EXPECT_TRUE(chosen.isVisitCPU);

    // Back to the clubs and on again: they are still the ones chosen.
    Press(Key::Escape);
    ASSERT_TRUE(ReachNode("F.Clubs"));
    Press(Key::Enter);
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("F.Lineup"));
    EXPECT_EQ(Communicator::match.localTeam, chosen.localTeam);
    EXPECT_EQ(Communicator::match.visitTeam, chosen.visitTeam);

    // The proceed button is the sheet's way on for keys: it lies down and right of everything.
    ReachProceedByArrows();
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("F.Kit"));
    // The formation on the sheet is the one saved for the club and handed to the match.
    const auto saved = TeamLoader::SavedLineUp(chosen.localTeamCompetition, chosen.localTeam);
    ASSERT_TRUE(saved);
    EXPECT_EQ(Communicator::match.localTactic, saved->tactic);
    Press(Key::Escape);
    ASSERT_TRUE(ReachNode("F.Lineup"));
    ReachProceedByArrows();
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("F.Kit"));
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("Loading"));
    // The held load is ready at once, and the match waits for the player.
    EXPECT_TRUE(sandbox.RunUntil([] { return ui::Selection::Current() != nullptr; }, 2));
    Press(Key::Enter);
    EXPECT_TRUE(sandbox.RunUntil([] { return Scenes::IsOpen("Match"); }, 2));
    EXPECT_EQ(Communicator::match.indexInputDeviceLocal.size(), 2u);
}

// With the keyboard taken off both sides the computer plays the whole match, and Escape still
// pauses it: nobody is shut in a match that he cannot leave.
TEST_F(MenuRoad, AMatchThatNobodyPlaysStillPausesByEscape) {
    OpenMenus();
    for (const char* node : {"Main", "F.Side"}) {
        Press(Key::Enter);
        ASSERT_TRUE(ReachNode(node)) << "expected " << node << ", at " << Node();
    }
    EXPECT_EQ(SideNote(), "The computer plays a side that nobody takes");
    Press(Key::Right);
    // The line-up sheet, with nobody to show it to, goes on by itself.
    for (const char* node : {"F.Clubs", "F.Clubs", "F.Kit", "Loading"}) {
        Press(Key::Enter);
        ASSERT_TRUE(ReachNode(node)) << "expected " << node << ", at " << Node();
    }
    EXPECT_TRUE(Communicator::match.isLocalCPU);
    EXPECT_TRUE(Communicator::match.isVisitCPU);
    EXPECT_TRUE(sandbox.RunUntil([] { return ui::Selection::Current() != nullptr; }, 2));
    Press(Key::Enter);
    ASSERT_TRUE(sandbox.RunUntil([] { return Scenes::IsOpen("Match"); }, 2));
    InGameState_Script* match = nullptr;
    ASSERT_TRUE(sandbox.RunUntil(
        [&] {
            match = FindComponent<InGameState_Script>();
            return match && match->IsState("Intro");
        },
        60));
    Press(Key::Enter);
    ASSERT_TRUE(sandbox.RunUntil([&] { return match->IsState("Playing"); }, 60));
    sandbox.Run(1);
    Press(Key::Escape);
    sandbox.Step(5);
    EXPECT_TRUE(InGameState_Script::isInPause);
}

// The touch side buttons are there to be tapped: the one not chosen looks like any other button
// of the menus, its words white, and the chosen one stands out brighter still.
TEST_F(MenuRoad, TheSideButtonsLookReadyToTap) {
    OpenMenus();
    for (const char* node : {"Main", "F.Side"}) {
        Press(Key::Enter);
        ASSERT_TRUE(ReachNode(node)) << "expected " << node << ", at " << Node();
    }
    VIEW_ChooseSide& screen = *FindComponents<VIEW_ChooseSide>().front();
    const auto drawn = [](const ui::Graphic& graphic, const ui::Selectable& control) {
        return glm::min(Vec3(graphic.color * control.Tint()), Vec3(1));
    };
    const auto brightness = [](Vec3 color) { return color.r + color.g + color.b; };
    for (int chosen : {-1, 0, 1}) {
        if (chosen >= 0) screen.OnClickSide(*screen.twoButtons[chosen]);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(fmt::format("button {} with {} chosen", i, chosen));
            const ui::Button& button = *screen.twoButtons[i];
            const Vec3 plate = drawn(*button.Object().Get<ui::Image>(), button);
            const Vec3 words = drawn(*button.label, button);
            EXPECT_GT(brightness(words), 2.7f) << "its words are greyed out";
            if (i == chosen) {
                EXPECT_GT(brightness(plate), brightness(Vec3(0.2f, 0.35f, 0.7f)));
            } else {
                EXPECT_NEAR(glm::distance(plate, Vec3(palette::kRaised)), 0, 0.02f)
                    << "it looks darker than a button";
            }
        }
    }
}

TEST_F(MenuRoad, APadJoinsTheAwaySide) {
    OpenMenus();
    const auto pad = driver::VirtualHands::On(driver::HandsOn::Pad);
    sandbox.Step();
    const auto tap = [&](PadControl button) {
        pad->Tap(button);
        sandbox.Step(3);
    };
    tap(PadControl::Action1);
    ASSERT_TRUE(ReachNode("Main"));
    tap(PadControl::Action1);
    ASSERT_TRUE(ReachNode("F.Side"));
    pad->Lean({1, 0});
    sandbox.Step(3);
    pad->Lean({0, 0});
    tap(PadControl::Action1);
    ASSERT_TRUE(ReachNode("F.Clubs"));
    // The keyboard stayed at home, and the pad, the second device, went away.
    ASSERT_EQ(VIEW_ChooseSide::indexInputDeviceVisit.size(), 2u);
    ASSERT_TRUE(VIEW_ChooseSide::indexInputDeviceVisit[0]);
    EXPECT_EQ(VIEW_ChooseSide::indexInputDeviceVisit[0]->index, 1);
    EXPECT_FALSE(VIEW_ChooseSide::isLocalCPU);
    EXPECT_FALSE(VIEW_ChooseSide::isVisitCPU);
    tap(PadControl::Action2);
    EXPECT_TRUE(ReachNode("F.Side"));
}

TEST_F(MenuRoad, TouchReachesTheClubsAndComesBack) {
    OpenMenus();
    const auto touch = [&](const char* name) {
        const SceneObject* control = ActiveView().Object().FindDescendant(name);
        ASSERT_TRUE(control) << name << " on " << Node();
        driver::TouchAt(ui::ScreenBoxOf(*control).Centre());
        sandbox.Step(3);
    };
    touch("Play");
    ASSERT_TRUE(ReachNode("Main"));
    touch("Friendly");
    ASSERT_TRUE(ReachNode("F.Side"));
    touch("Proceed");
    EXPECT_EQ(Node(), "F.Side") << "nothing chosen yet, so the proceed button is off";
    touch("TouchAway");
    touch("Proceed");
    ASSERT_TRUE(ReachNode("F.Clubs"));
    EXPECT_TRUE(VIEW_ChooseSide::isLocalCPU);
    EXPECT_FALSE(VIEW_ChooseSide::isVisitCPU);
    touch("Back");
    EXPECT_TRUE(ReachNode("F.Side"));
}

// The hub has already given a competition match its sides: the player's club stays his with the
// keyboard taken to the centre, and the side screen says so instead of promising that club to the
// computer.
TEST_F(MenuRoad, ACompetitionMatchKeepsThePlayersClubWithTheKeyboardInTheCentre) {
    Scenes::Load("MainMenu");
    sandbox.Step(2);
    CompetitionManager::Instance().GenerateCup("TRW Europe 2021", "Austria");
    ASSERT_TRUE(Communicator::SaveCurrentCompetition());
    VIEW_MainLogo::isItJustExecuted = false;
    Communicator::match.typeSubCompetition = TypeSubCompetition::CUP;
    Scenes::Load("MainMenu");
    ASSERT_TRUE(ReachNode("Hub"));
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("C.Side"));
    const InformationMatch& match = Communicator::match;
    const bool atHome = match.localTeam == "Austria";
    ASSERT_NE(atHome, match.visitTeam == "Austria");
    VIEW_ChooseSide& screen = *FindComponents<VIEW_ChooseSide>().front();
    Press(atHome ? Key::Right : Key::Left);
    ASSERT_EQ(screen.sides[0]->side, SideController::Side::CENTER);
    EXPECT_EQ(SideNote(), "The computer plays every club but yours");

    for (const char* node : {"C.Lineup", "C.Kit", "Loading"}) {
        if (Node() == "C.Lineup") ReachProceedByArrows();
        Press(Key::Enter);
        ASSERT_TRUE(ReachNode(node)) << "expected " << node << ", at " << Node();
    }
    EXPECT_EQ(match.isLocalCPU, !atHome);
    EXPECT_EQ(match.isVisitCPU, atHome);
    EXPECT_TRUE(sandbox.RunUntil([] { return ui::Selection::Current() != nullptr; }, 2));
    Press(Key::Enter);
    ASSERT_TRUE(sandbox.RunUntil([] { return Scenes::IsOpen("Match"); }, 2));
    InGameState_Script* inGame = nullptr;
    ASSERT_TRUE(sandbox.RunUntil(
        [&] {
            inGame = FindComponent<InGameState_Script>();
            return inGame && inGame->IsState("Intro");
        },
        60));
    const Team& austria = atHome ? *inGame->local : *inGame->visit;
    const Team& rival = atHome ? *inGame->visit : *inGame->local;
    EXPECT_TRUE(austria.playerActions) << "nobody plays the player's club";
    EXPECT_FALSE(rival.playerActions);
}

TEST_F(MenuRoad, AfterAFriendlyTheTitleMovesOnUnseen) {
    VIEW_MainLogo::isItJustExecuted = false;
    Communicator::match.typeSubCompetition = TypeSubCompetition::FRIENDLY;
    Scenes::Load("MainMenu");
    ASSERT_TRUE(ReachNode("Main"));
}

TEST_F(MenuRoad, AfterALeagueMatchTheTitleReturnsToTheHubOfTheSavedLeague) {
    Scenes::Load("MainMenu");
    sandbox.Step(2);
    const std::string first = Helper::LoadCompetitionContent("Spain").teams.at(0);
    CompetitionManager::Instance().GenerateLeague("Spain", first);
    const std::string club = Communicator::currentCompetition.namePlayerTeam;
    ASSERT_FALSE(club.empty());
    ASSERT_TRUE(Communicator::SaveCurrentCompetition());

    // The match is over: the menus come back with the competition only in its file.
    Communicator::currentCompetition = {};
    CompetitionManager::Instance().playerTeam.clear();
    VIEW_MainLogo::isItJustExecuted = false;
    Communicator::match.typeSubCompetition = TypeSubCompetition::LEAGUE;
    Scenes::Load("MainMenu");
    ASSERT_TRUE(ReachNode("Hub"));
    EXPECT_EQ(Communicator::currentCompetition.namePlayerTeam, club);
    EXPECT_EQ(CompetitionManager::Instance().playerTeam, club);
}

TEST_F(MenuRoad, PenaltyPracticeGoesStraightToTheKitsAndBack) {
    OpenMenus();
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("Main"));
    FindComponents<ui::NavigationGraph>().front()->GoTo("Training");
    ASSERT_TRUE(ReachNode("Training"));
    Press(Key::Right);
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("P.Kit"));
    EXPECT_EQ(Communicator::match.typeSubCompetition, TypeSubCompetition::PENALTIES);
    EXPECT_EQ(Communicator::match.localTeam, "Argentina");
    EXPECT_EQ(Communicator::match.visitTeam, "France");
    Press(Key::Escape);
    EXPECT_TRUE(ReachNode("Training"));
}

TEST_F(MenuRoad, TheSettingsAreSavedAsTheScreenCloses) {
    OpenMenus();
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("Main"));
    FindComponents<ui::NavigationGraph>().front()->GoTo("Settings");
    ASSERT_TRUE(ReachNode("Settings"));
    const bool replaysBefore = Communicator::gameOptions.replay;
    // Down to the replays' switch, and flip it.
    Press(Key::Down);
    Press(Key::Enter);
    EXPECT_NE(Communicator::gameOptions.replay, replaysBefore);
    Press(Key::Escape);
    ASSERT_TRUE(ReachNode("Main"));
    const auto saved = Storage::TryLoad<GameOptions>("options", "options");
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->replay, replaysBefore);
}

TEST_F(MenuRoad, TheTrainingRoadsLeadToTheirMatches) {
    OpenMenus();
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("Main"));
    Press(Key::Right);
    Press(Key::Right);
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("Training"));
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("T.Club"));
    Press(Key::Enter);
    ASSERT_TRUE(ReachNode("Loading"));
    const InformationMatch& match = Communicator::match;
    EXPECT_EQ(match.typeSubCompetition, TypeSubCompetition::FREEGAME);
    EXPECT_TRUE(match.localTeam.ends_with(".bytes")) << match.localTeam;
    EXPECT_TRUE(match.isVisitCPU);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The tip on the loading screen is there while the match loads, and goes with the screen.
TEST_F(MenuRoad, TheLoadingScreenShowsItsTipOnlyWhileItWaits) {
    OpenMenus();
    const auto waits = FindComponents<WaitCamera>(/*includeInactive=*/true);
    ASSERT_EQ(waits.size(), 1u);
    const Handle<SceneObject> tip = waits.front()->timeLineStuff;
    ASSERT_TRUE(tip);
    Graph()->GoTo("Loading");
    ASSERT_TRUE(ReachNode("Loading"));
    EXPECT_TRUE(tip->IsActive());
    Graph()->GoTo("Main");
    ASSERT_TRUE(ReachNode("Main"));
    EXPECT_FALSE(tip->IsActiveSelf());
}

}  // namespace
}  // namespace game
