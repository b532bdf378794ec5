/*
 * Runs the competition screens against the real competition manager and its saved file, and checks
 * what they show, where they lead and what they change in the record. The fixture builds the views
 * on a canvas with a navigation graph; Open goes to a node and lets simulated time pass before
 * handing back its component. Screens and tests share state through Communicator and static
 * choices such as VIEW_ChooseTournament::tournament, so a competition has to be generated before
 * the view that shows it is opened. One test loads the real menu scene instead of the fixture's
 * canvas.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "driver/virtual_hands.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/team_loader.h"
#include "frontend/competition_manager.h"
#include "frontend/view_choose_competition.h"
#include "frontend/view_competition_hub.h"
#include "frontend/view_cup_bracket.h"
#include "frontend/view_league_table.h"
#include "frontend/view_main_menu.h"
#include "match/penalties_array.h"
#include "scenes/catalog.h"
#include "scenes/menu/menu_scene.h"
#include "support/sandbox.h"

namespace game {
namespace {

using enum CupRound;

constexpr float kSettle = 0.6f;  // seconds for a view to show and its hooks to run

// The competition screens on a canvas of their own, with stand-ins for the nodes they lead to.
class CompetitionScreens : public testing::Test {
protected:
    CompetitionScreens() {
        Communicator::Reset();
        BuildScreens();
    }

    // Builds the canvas, the graph and the views anew. A test calls it a second time after a scene
    // load has taken the first canvas away, and graph then points to the new one.
    void BuildScreens() {
        BuildTogether([this] {
            SceneObject& canvas = widgets::Canvas("Canvas");
            SceneObject& backdrop = widgets::Box(canvas, "Backdrop", ui::Fill(), kBlack).Object();
            graph = &canvas.Add<ui::NavigationGraph>();
            // Buttons that lead out of the competition need a node to arrive at; an empty view is
            // enough, as the tests look at ActiveNode().
            for (const char* elsewhere : {"Main", "C.Side", "H.Lineup"}) {
                graph->AddNode(elsewhere, widgets::View(canvas, elsewhere));
            }
            AddCompetitionScreens({canvas, backdrop, *graph});
        });
        sandbox.Step();
    }
    ~CompetitionScreens() override { Communicator::Reset(); }

    static CurrentCompetitionState& State() { return Communicator::currentCompetition; }

    template <class Screen>
    Screen& Open(const char* node) {
        // The node name is also the name of the view's object, so one string serves both to go
        // there and to find the component.
        graph->GoTo(node);
        sandbox.Run(kSettle);
        Screen* screen = FindObject(node) ? FindObject(node)->Get<Screen>() : nullptr;
        EXPECT_NE(screen, nullptr) << node;
        return *screen;
    }

    // How often the competition-won event is raised from here on, with the real trophy scene to
    // load.
    const int& CountCelebrations() {
        RegisterCatalog();
        SceneObject& listener = SceneObject::Create("Listener");
        // Kept across scenes, because loading the trophy scene would otherwise remove the listener
        // along with the rest.
        listener.KeepAcrossScenes();
        EventManagerInGame::OnPlayerWonCompetition.Subscribe(&listener, [this] { ++celebrations; });
        // A reference to the fixture's counter, so the caller sees celebrations that come later.
        return celebrations;
    }

    // Answers every pop-up on the screen.
    void DismissPopups() {
        // Front() is read afresh after each wait, so a pop-up that follows another is answered
        // too.
        while (ui::Popup* popup = ui::Popup::Front()) {
            popup->Hide();
            sandbox.Run(kSettle);
        }
    }

    Sandbox sandbox;
    ui::NavigationGraph* graph = nullptr;
    int celebrations = 0;
};

TEST_F(CompetitionScreens, HubShowsTheNextFixtureAndHandsItToTheMatch) {
    CompetitionManager::Instance().GenerateLeague("Spain", "Girona");
    auto& hub = Open<VIEW_PantallitaTorneo>("Hub");
    // Day 0 is shown as matchday 1, and 20 clubs give 2 x 19 = 38.
    EXPECT_EQ(hub.textInformative3->text, "Matchday 1/38");
    const MatchTRW fixture = VIEW_PantallitaTorneo::LookForHumanMatch(0);
    EXPECT_TRUE(fixture.Involves("Girona"));
    EXPECT_NE(hub.textInformative2->text.find(fixture.teamLocal + " vs " + fixture.teamVisitor),
              std::string::npos);

    // A formation left over from a friendly must not reach the competition match.
    Communicator::match.localTactic = Communicator::match.visitTactic = "3-4-3";
    TacticModification lineUp;
    lineUp.tactic = "5-3-2";
    // The line-up is saved for Girona alone. Both tactics start at 3-4-3, so 5-3-2 on Girona's
    // side and 4-3-3 on the other show that the hub replaced both.
    ASSERT_TRUE(
        Storage::Save(TeamLoader::kLineUpKey, lineUp, TeamLoader::LineUpPath("Spain", "Girona")));
    hub.OnClickNextMatch();
    const InformationMatch& match = Communicator::match;
    EXPECT_EQ(match.typeSubCompetition, TypeSubCompetition::LEAGUE);
    EXPECT_FALSE(match.extraTimeAllow);
    // The side that is Girona must be off the computer's hands and the other side in them,
    // whichever way round the calendar has it.
    EXPECT_EQ(match.localTeam == "Girona", !match.isLocalCPU);
    EXPECT_EQ(match.visitTeam == "Girona", !match.isVisitCPU);
    const bool atHome = match.localTeam == "Girona";
    EXPECT_EQ(atHome ? match.localTactic : match.visitTactic, "5-3-2");
    EXPECT_EQ(atHome ? match.visitTactic : match.localTactic, "4-3-3");
    EXPECT_EQ(graph->ActiveNode(), "C.Side");
}

TEST_F(CompetitionScreens, SeasonEndsOnTheHubAndOnlyTheHumanWinnerCelebrates) {
    const int& celebrations = CountCelebrations();

    // Two seasons share one counter: the first, won by another club, must leave it at 0, and the
    // second, won by the human club, brings it to 1.
    for (const char* leader : {"Sevilla", "Girona"}) {
        CompetitionManager::Instance().GenerateLeague("Spain", "Girona");
        auto& hub = Open<VIEW_PantallitaTorneo>("Hub");
        while (!State().IsSeasonOver()) {
            // On the last matchday the leader is lifted by 200 points. A season of 38 wins is
            // worth 114, so no rival can catch up, whatever the simulated scores were.
            if (State().roundDay == State().endRoundDay - 1) {
                // One club runs away with it before the last matchday.
                State()
                    .teams[CompetitionManager::Instance().GetTeamIndexByNameForLeague(leader)]
                    .points += 200;
                hub.OnClickSimulateMatch();
                break;
            }
            hub.OnClickSimulateMatch();
            DismissPopups();
        }
        EXPECT_EQ(State().teams.front().name, leader);
        if (leader == std::string("Sevilla")) {
            EXPECT_EQ(celebrations, 0);
            EXPECT_FALSE(hub.buttonsToHideWhenEndSeason[0]->interactable);
            EXPECT_FALSE(hub.buttonsToHideWhenEndSeason[1]->interactable);
            // With both buttons disabled the selection has to move to one that still answers.
            EXPECT_EQ(ui::Selection::Current(), hub.clasificationButton.Get());
        }
        sandbox.Run(kSettle);
    }
    EXPECT_EQ(celebrations, 1);
    EXPECT_TRUE(Scenes::IsOpen("Celebration"));

    // The menu that follows the trophy reloads the record, which says it has been shown.
    ASSERT_TRUE(Communicator::LoadCompetition());
    EXPECT_TRUE(State().wasCelebrationShowed);
    // The trophy scene replaced the canvas, so the screens are built again before the hub can be
    // opened. This opening finds the flag in the record and raises no second event.
    BuildScreens();
    Open<VIEW_PantallitaTorneo>("Hub");
    EXPECT_EQ(celebrations, 1);
}

TEST_F(CompetitionScreens, CupHubAfterTheHumanClubIsOut) {
    CompetitionManager& manager = CompetitionManager::Instance();
    manager.GenerateCup("TRW America 2021", "Brazil");
    auto& hub = Open<VIEW_PantallitaTorneo>("Hub");
    EXPECT_NE(hub.textInformative3->text.find("Round of 16"), std::string::npos);

    // Elimination is set by hand, without a lost match, so all four stages are still to be played;
    // OnOpenView runs again to make the hub read the change.
    State().isPlayerEliminatedInCup = true;
    hub.OnOpenView();
    const ui::Button& play = *hub.buttonsToHideWhenEndSeason.at(0);
    const ui::Button& simulate = *hub.buttonsToHideWhenEndSeason.at(1);
    int presses = 0;
    while (State().currentCupRound != Result_Final) {
        // Out of the cup he can no longer play, but he can see it through to the final.
        EXPECT_FALSE(play.interactable);
        EXPECT_TRUE(simulate.interactable);
        hub.OnClickSimulateMatch();
        ++presses;
        // Checked before the pop-ups are dismissed, on each press including the one that plays the
        // final.
        EXPECT_EQ(ui::Popup::Front()->message->text,
                  ui::Translate("Dialog/Eliminated Cup Next Round"));
        DismissPopups();
    }
    EXPECT_EQ(presses, 4);  // round of 16, quarter-finals, semi-finals, final
    EXPECT_EQ(hub.textInformative2->text, ui::Translate("Main Menu/Your team was eliminated"));
    EXPECT_FALSE(simulate.interactable);

    // The handlers are called directly, past the disabled buttons, and must leave a finished cup
    // as it is: no pop-up and the same text.
    const std::string saved = Storage::FileText("Competition", State());
    hub.OnClickSimulateMatch();
    hub.OnClickNextMatch();
    EXPECT_FALSE(ui::Popup::AnyVisible());
    EXPECT_EQ(Storage::FileText("Competition", State()), saved);
}

TEST_F(CompetitionScreens, CupWonByTheHumanClubEndsOnTheHub) {
    const int& celebrations = CountCelebrations();

    CompetitionManager& manager = CompetitionManager::Instance();
    manager.GenerateCup("TRW America 2021", "Brazil");
    // Brazil plays every tie and wins it, here on penalties after a goalless draw.
    while (State().currentCupRound != Result_Final) {
        const MatchTRW tie = VIEW_PantallitaTorneo::LookForHumanMatch(0);
        ASSERT_TRUE(tie.Involves("Brazil"));
        const bool atHome = tie.teamLocal == "Brazil";
        InformationMatch& match = Communicator::match;
        match.typeSubCompetition = TypeSubCompetition::CUP;
        match.localTeam = tie.teamLocal;
        match.visitTeam = tie.teamVisitor;
        match.isLocalCPU = !atHome;
        match.isVisitCPU = atHome;
        // Five goals go to Brazil's side and four to the other, so a 0-0 becomes a win at home or
        // away.
        PenaltiesArray::score_local = atHome ? 5 : 4;
        PenaltiesArray::score_visit = atHome ? 4 : 5;
        manager.OnFinalResult(false);
    }
    // The score is static, so it is cleared before it can count in a later match.
    PenaltiesArray::score_local = PenaltiesArray::score_visit = 0;
    EXPECT_FALSE(State().isPlayerEliminatedInCup);
    EXPECT_EQ(State().final.Winner(), "Brazil");

    // The hub notices as it opens; the trophy scene takes over at the end of the frame.
    graph->GoTo("Hub");
    // Open is not used here: its wait would let the trophy scene replace the hub before its text
    // and buttons are read.
    auto& hub = *FindObject("Hub")->Get<VIEW_PantallitaTorneo>();
    EXPECT_EQ(hub.textInformative2->text, ui::Translate("Main Menu/Cup Finished"));
    EXPECT_FALSE(hub.buttonsToHideWhenEndSeason[0]->interactable);
    EXPECT_EQ(celebrations, 1);
    sandbox.Run(kSettle);
    EXPECT_TRUE(Scenes::IsOpen("Celebration"));
    ASSERT_TRUE(Communicator::LoadCompetition());
    EXPECT_TRUE(State().wasCelebrationShowed);
}

TEST_F(CompetitionScreens, TableIsSortedAndBuiltOnce) {
    CompetitionManager::Instance().GenerateLeague("Germany", "Monchengladbach");
    // Indexes 5 and 9 hold the clubs ranked 6 and 10; with 9 points each against 0 elsewhere they
    // become the first two rows.
    State().teams[5].points = 9;
    State().teams[9].points = 9;
    auto& table = Open<VIEW_Classification>("Table");
    graph->GoTo("Hub");
    sandbox.Run(kSettle);
    // The second visit must reuse the rows: building them again would give 36 instead of 18.
    Open<VIEW_Classification>("Table");

    const std::vector<TeamRank*> rows = table.contentList->Object().GetAllInChildren<TeamRank>();
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0]->nameTeam->text, State().teams[0].name);
    EXPECT_EQ(State().teams[0].rankingPos, 6);  // level on points, the earlier club stays ahead
    EXPECT_EQ(State().teams[1].rankingPos, 10);
    for (TeamRank* row : rows) {
        const bool isHuman = row->nameTeam->text == "Monchengladbach";
        // The human club's row is told apart by its background, whose green is above 0.9; the
        // other rows must not exceed that.
        EXPECT_EQ(row->Object().Get<ui::Image>()->color.g > 0.9f, isHuman) << row->nameTeam->text;
    }
}

TEST_F(CompetitionScreens, BracketFliesToTheHumanClubsTie) {
    CompetitionManager::Instance().GenerateCup("TRW America 2021", "Brazil");
    auto& bracket = Open<VIEW_CupViewer>("Bracket");
    // This cup begins at the round of 16, so the columns for earlier stages are hidden.
    EXPECT_FALSE(bracket.treintadosavos_Left->IsActive());
    EXPECT_FALSE(bracket.dieciseisabos_Right->IsActive());
    EXPECT_TRUE(bracket.octavos_Left->IsActive());
    ASSERT_TRUE(VIEW_CupViewer::target);
    const MatchSlotCupViewer& tie = *VIEW_CupViewer::target;
    EXPECT_TRUE(tie.teamLocal->text->text == "BRAZIL" || tie.teamVisit->text->text == "BRAZIL");
    const TeamSlotCupViewer& brazil =
        tie.teamLocal->text->text == "BRAZIL" ? *tie.teamLocal : *tie.teamVisit;
    EXPECT_TRUE(brazil.twbright);

    // Together with the wait in Open this makes 3.1 s, enough for the camera's opening flight to
    // end.
    sandbox.Run(2.5f);
    EXPECT_FALSE(VIEW_CupViewer::initialTransition);
    EXPECT_FLOAT_EQ(bracket.cam->fieldOfView, 50);
    // The camera ends square in front of the tie, 100 units away along z, with no offset across.
    const Vec3 offset = tie.Object().Position() - bracket.cam->Object().Position();
    EXPECT_NEAR(offset.z, 100, 0.01f);
    EXPECT_NEAR(Length(Vec2(offset.x, offset.y)), 0, 0.01f);
    EXPECT_FALSE(bracket.backdrop->IsActive());

    // Leaving takes the bracket's world away and brings the menu's backdrop back.
    bracket.OnBack();
    sandbox.Run(kSettle);
    EXPECT_EQ(graph->ActiveNode(), "Hub");
    EXPECT_FALSE(bracket.world->IsActive());
    EXPECT_TRUE(bracket.backdrop->IsActive());
}

// However far the stick leans, some of the bracket stays in the picture, in a cup of either size.
TEST_F(CompetitionScreens, TheBracketCameraStaysOverTheBracket) {
    for (const auto [cup, club] :
         {std::pair{"TRW America 2021", "Brazil"}, {"TRW Europe 2021", "France"}}) {
        CompetitionManager::Instance().GenerateCup(cup, club);
        auto& bracket = Open<VIEW_CupViewer>("Bracket");
        sandbox.Run(2.5f);
        // Counts the slots whose box, 40 by 10 units around the centre, overlaps the viewport,
        // which runs from 0 to 1 on both axes. A slot partly in the picture counts.
        const auto slotsInSight = [&] {
            int seen = 0;
            for (const TeamSlotCupViewer* slot :
                 bracket.world->GetAllInChildren<TeamSlotCupViewer>()) {
                const Vec3 centre = slot->Object().Position();
                const Vec3 low = bracket.cam->WorldToViewport(centre - Vec3(20, 5, 0));
                const Vec3 high = bracket.cam->WorldToViewport(centre + Vec3(20, 5, 0));
                seen += low.x < 1 && high.x > 0 && low.y < 1 && high.y > 0;
            }
            return seen;
        };
        // Each push lasts 6 s and starts where the last one ended, so the camera is driven towards
        // the corners as well as along the edges. One slot in sight is enough.
        for (Key key : {Key::Left, Key::Up, Key::Right, Key::Down, Key::Left}) {
            driver::SetKey(key, true);
            sandbox.Run(6);
            driver::SetKey(key, false);
            sandbox.Step(2);
            EXPECT_GT(slotsInSight(), 0) << cup << ": the camera panned off the bracket";
        }
        bracket.OnBack();
        sandbox.Run(kSettle);
    }
}

TEST_F(CompetitionScreens, ChoosingALeagueClubStartsAndSavesIt) {
    auto& start = Open<VIEW_NewCompetitionOrContinue>("NewOrContinue");
    EXPECT_FALSE(start.continueCompo->Object().IsActive());
    EXPECT_EQ(ui::Selection::Current(), start.newCompo.Get());

    start.newCompo->Click();
    sandbox.Run(kSettle);
    ASSERT_EQ(graph->ActiveNode(), "Kind");
    FindObject("Kind")->FindChild("Body/Sheet/Cards/National")->Get<ui::Button>()->Click();
    sandbox.Run(kSettle);
    ASSERT_EQ(graph->ActiveNode(), "Tournament");
    // The choice is static and may hold a value from an earlier test; emptied, it can pass the
    // check below only if it is filled on the way to the club view.
    VIEW_ChooseTournament::tournament.clear();
    FindObject("Tournament")->Get<VIEW_ChooseTournament>()->OnSelect();
    sandbox.Run(kSettle);
    ASSERT_EQ(graph->ActiveNode(), "Club");
    EXPECT_NE(std::ranges::count(Globals::ARRAY_COMPETITIONS_NATIONALS,
                                 VIEW_ChooseTournament::tournament),
              0);

    auto& club = *FindObject("Club")->Get<VIEW_ChooseTeamTournament>();
    const std::string chosen = club.ShownClub();
    club.OnSelect();
    sandbox.Run(kSettle);
    EXPECT_EQ(graph->ActiveNode(), "Hub");
    // Reading the file, not memory, shows that the choice was saved.
    ASSERT_TRUE(Communicator::LoadCompetition());
    EXPECT_TRUE(State().IsLeague());
    EXPECT_TRUE(
        State().teams[CompetitionManager::Instance().GetTeamIndexByNameForLeague(chosen)].isHuman);
}

TEST_F(CompetitionScreens, DamagedSaveIsRefusedWithAMessage) {
    CompetitionManager::Instance().GenerateLeague("Spain", "Girona");
    // Written straight to storage, past the manager, so that a negative day reaches the file.
    State().roundDay = -4;
    ASSERT_TRUE(Storage::Save("Competition", State(), "competition"));

    // The screen reads the file to say what it holds, and so finds the damage before it offers it.
    auto& start = Open<VIEW_NewCompetitionOrContinue>("NewOrContinue");
    EXPECT_EQ(graph->ActiveNode(), "NewOrContinue");
    ASSERT_NE(ui::Popup::Front(), nullptr);
    EXPECT_EQ(ui::Popup::Front()->message->text, ui::Translate("Dialog/Competition Damaged"));
    EXPECT_FALSE(start.continueCompo->Object().IsActive());
    sandbox.TakeWarnings();
}

// Continue says which competition it brings back, and a new one is started only when the player
// answers that it may take the saved one's place.
TEST_F(CompetitionScreens, ANewCompetitionAsksBeforeItReplacesTheSavedOne) {
    CompetitionManager::Instance().GenerateLeague("Spain", "Girona");
    const std::string saved = State().ToString();
    // With the record in memory emptied, what the screen shows must come from the file.
    State() = {};
    auto& start = Open<VIEW_NewCompetitionOrContinue>("NewOrContinue");
    ASSERT_TRUE(start.continueCompo->Object().IsActive());
    EXPECT_NE(start.continueDetail->text.find("Girona"), std::string::npos);
    EXPECT_NE(start.continueDetail->text.find("Spain"), std::string::npos);
    EXPECT_EQ(State().ToString(), CurrentCompetitionState{}.ToString())
        << "reading the file to describe it started the competition";

    // The first answer has to be the one that keeps the saved competition, since it stays on this
    // screen and lets New be pressed again; the second goes on to "Kind".
    for (const size_t answer : {0, 1}) {
        start.newCompo->Click();
        sandbox.Run(kSettle);
        ui::Popup* question = ui::Popup::Front();
        ASSERT_NE(question, nullptr);
        EXPECT_NE(question->message->text.find("Girona"), std::string::npos);
        // A hasty press keeps the saved competition.
        EXPECT_EQ(ui::Selection::Current(), question->buttons.at(0).Get());
        question->buttons.at(answer)->Click();
        sandbox.Run(kSettle);
        EXPECT_EQ(graph->ActiveNode(), answer == 0 ? "NewOrContinue" : "Kind");
    }
    // The file still holds the old competition at this point; choosing a club is what writes a new
    // one.
    ASSERT_TRUE(Communicator::LoadCompetition());
    EXPECT_EQ(State().ToString(), saved) << "the saved competition went before a new one was drawn";
}

TEST_F(CompetitionScreens, AFailedSaveIsToldOnTheHub) {
    // A folder in the file's place: nothing can be written there.
    std::filesystem::create_directory(sandbox.SaveFolder() + "/competition.sav");
    CompetitionManager::Instance().GenerateLeague("Spain", "Girona");
    // The errors logged by the failed save are taken out here, because the failure is expected.
    sandbox.TakeErrors();
    Open<VIEW_PantallitaTorneo>("Hub");
    ASSERT_NE(ui::Popup::Front(), nullptr);
    EXPECT_EQ(ui::Popup::Front()->message->text, ui::Translate("Dialog/Competition Not Saved"));
    // The hub clears the flag once it has told the player, so the message does not come again at
    // the next visit.
    EXPECT_FALSE(CompetitionManager::Instance().saveFailed);
}

// The menu scene as it comes back after a competition match: straight to the hub, and from there
// to the main menu and into the competition again.
TEST(CompetitionRoad, TheMenusComeBackToTheHubAfterACompetitionMatch) {
    Sandbox sandbox;
    RegisterCatalog();
    Communicator::Reset();
    ResetMenus();
    CompetitionManager::Instance().GenerateLeague("Italy", "Torino");
    // The name is emptied to show that the menu scene takes it back from the competition's record.
    CompetitionManager::Instance().playerTeam.clear();
    // This and the flag below are what the menu finds after a league match; both must be set
    // before the scene loads, as its first view depends on them.
    Communicator::match.typeSubCompetition = TypeSubCompetition::LEAGUE;
    VIEW_MainLogo::isItJustExecuted = false;
    Scenes::Load("MainMenu");

    // Looked up on each call, since the graph comes with the scene and is null until it exists.
    const auto graph = [] { return FindComponent<ui::NavigationGraph>(); };
    ASSERT_TRUE(sandbox.RunUntil([&] { return graph() && graph()->ActiveNode() == "Hub"; }, 3));
    EXPECT_EQ(CompetitionManager::Instance().playerTeam, "Torino");
    sandbox.Run(kSettle);
    auto* hub = FindComponent<VIEW_PantallitaTorneo>();
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->textInformative2->text.find("Torino"), std::string::npos);
    const char* pictures = std::getenv("COMPETITION_PICTURES");
    if (pictures) SavePicture(fmt::format("{}/menu-hub.png", pictures));

    hub->OnBack();
    ASSERT_TRUE(sandbox.RunUntil([&] { return graph()->ActiveNode() == "Main"; }, 3));
    sandbox.Run(kSettle);
    if (pictures) SavePicture(fmt::format("{}/menu-main.png", pictures));
    FindObject("Main")->FindDescendant("Competition")->Get<ui::Button>()->Click();
    ASSERT_TRUE(sandbox.RunUntil([&] { return graph()->ActiveNode() == "NewOrContinue"; }, 3));
    sandbox.Run(kSettle);
    auto* start = FindComponent<VIEW_NewCompetitionOrContinue>();
    ASSERT_TRUE(start->continueCompo->Object().IsActive());
    start->continueCompo->Click();
    EXPECT_TRUE(sandbox.RunUntil([&] { return graph()->ActiveNode() == "Hub"; }, 3));
    Communicator::Reset();
}

// Every text of the screens lies on the screen, at three shapes of screen, with the longest names.
TEST_F(CompetitionScreens, NothingIsCutAtAnyShape) {
    // Pictures are written just when this variable is set, into the folder it names; the checks
    // run either way.
    const char* pictures = std::getenv("COMPETITION_PICTURES");
    // Wide, nearly square and very wide: 16:9, 4:3 and 20:9.
    const struct { int width, height; } shapes[] = {{1280, 720}, {1024, 768}, {2400, 1080}};
    // The order matters: Bracket plays on in the cup that Hub generates, and Table then replaces
    // it with a league. For the next shape Hub starts a new cup.
    const struct {
        const char* node;
        std::function<void()> competition;
    } screens[] = {
        {"Hub",
         [] {
             CompetitionManager::Instance().GenerateCup("TRW Europe 2021", "Republic of Ireland");
         }},
        {"Bracket",
         [] {
             // A stage played, so that the bracket shows results as well as ties to come.
             CompetitionManager::Instance().SimulateMatches(true);
             CompetitionManager::Instance().GenerateNextRoundCup();
         }},
        {"Table",
         [] { CompetitionManager::Instance().GenerateLeague("Germany", "Monchengladbach"); }},
        {"NewOrContinue", [] {}},
        {"Kind", [] {}},
        {"Tournament",
         [] { VIEW_ChooseTypeTournament::typeCompetition = CompetitionFilter::CONTINENTAL; }},
        {"Club", [] { VIEW_ChooseTournament::tournament = "Germany"; }},
    };
    for (const auto& [width, height] : shapes) {
        if (pictures) Window::Open({.width = width, .height = height, .offscreen = true});
        Screen::Resize(width, height);
        for (const auto& [node, competition] : screens) {
            competition();
            graph->GoTo(node);
            if (pictures && node == std::string("Bracket")) {
                // Half way through the flight, with the whole bracket in view.
                sandbox.Run(0.5f);
                SavePicture(fmt::format("{}/{}-flight-{}x{}.png", pictures, node, width, height));
            }
            sandbox.Run(node == std::string("Bracket") ? 2.5f : kSettle);
            for (ui::Text* text : FindObject(node)->GetAllInChildren<ui::Text>()) {
                if (text->text.empty()) continue;
                const ui::ScreenBox box = ui::ScreenBoxOf(text->Object());
                // A scrolled list may run past the bottom; across, it must fit like the rest.
                const bool isScrolled = text->Object().GetInParents<ui::ScrollView>() != nullptr;
                // Half a unit of tolerance allows for rounding at the edges.
                EXPECT_TRUE(box.min.x >= -0.5f && box.max.x <= width + 0.5f &&
                            (isScrolled || (box.min.y >= -0.5f && box.max.y <= height + 0.5f)))
                    << node << " " << width << "x" << height << ": " << text->text;
            }
            if (pictures) {
                SavePicture(fmt::format("{}/{}-{}x{}.png", pictures, node, width, height));
            }
        }
    }
}

}  // namespace
}  // namespace game
