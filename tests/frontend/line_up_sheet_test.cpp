#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "driver/virtual_hands.h"
#include "engine/scene/scenes.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "foundations/team_loader.h"
#include "frontend/competition_manager.h"
#include "frontend/line_up_widgets.h"
#include "frontend/view_main_menu.h"
#include "frontend/view_pre_field.h"
#include "players/player.h"
#include "scenes/catalog.h"
#include "support/sandbox.h"
#include "team/tactic.h"

namespace game {
namespace {

constexpr const char* kFolder = "Spain";
// Long enough for all 54 tokens, at 50 ms each.
constexpr float kFillSeconds = 3.5f;

// The line-up sheet of a friendly between the first two Spanish clubs.
class LineUpSheet : public testing::Test {
protected:
    LineUpSheet() {
        RegisterCatalog();
        Communicator::Reset();
        ResetMenus();
        const CompetitionContent spain = Helper::LoadCompetitionContent(kFolder);
        home = Database::WithoutExtension(spain.teams.at(0));
        away = Database::WithoutExtension(spain.teams.at(1));
        InformationMatch& match = Communicator::match;
        match.localTeamCompetition = match.visitTeamCompetition = kFolder;
        match.localTeam = home;
        match.visitTeam = away;
    }

    void Open(bool homeHuman, bool awayHuman) {
        Communicator::match.isLocalCPU = !homeHuman;
        Communicator::match.isVisitCPU = !awayHuman;
        Scenes::Load("MainMenu");
        sandbox.Step(2);
        FindComponents<ui::NavigationGraph>().front()->GoTo("F.Lineup");
        sheet = FindComponents<VIEW_PreField>().front();
        ASSERT_TRUE(sandbox.RunUntil([&] { return sheet->uiView->IsVisible(); }, 1));
    }

    IconBase& Token(int place) const {
        return place < kStarters ? *sheet->currentTactics->listIcons[place]
                                 : *sheet->substitutes[place - kStarters];
    }

    void Pick(int place) {
        ui::Selection::Set(&Token(place));
        driver::TapKey(Key::Enter);
        sandbox.Step(2);
    }

    void Press(Key key) {
        driver::TapKey(key);
        sandbox.Step(2);
    }

    static std::optional<TacticModification> Saved(const std::string& club) {
        return TeamLoader::SavedLineUp(kFolder, club);
    }

    Sandbox sandbox;
    std::string home, away;
    VIEW_PreField* sheet = nullptr;
};

TEST_F(LineUpSheet, SavesTheSwapOfTheClubItShowsAndNoOther) {
    Open(/*homeHuman=*/false, /*awayHuman=*/true);
    EXPECT_EQ(sheet->teamData.TeamName, Helper::LoadTeamData(kFolder, away).TeamName);

    // Picked while the tokens are still being filled: the swap must survive the filling.
    Pick(3);
    Pick(14);
    sandbox.Run(kFillSeconds);
    const std::vector<int>& indices = sheet->indicesModifiedTactic.indices;
    EXPECT_EQ(indices[3], 14);
    EXPECT_EQ(indices[14], 3);
    // Every formation shows the line-up that will be saved, under the name the match shows: the
    // record's, accents and all, and not the file's.
    const std::string swappedIn =
        Helper::ResolvePlayerName(Helper::LoadPlayerSpecs(sheet->teamData.players[14]).Name);
    for (TacticFieldMENU* layout : sheet->tactics) {
        EXPECT_EQ(layout->listIcons[3]->name->text, swappedIn) << layout->name;
    }

    Press(Key::Escape);
    const auto saved = Saved(away);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->indices, indices);
    EXPECT_FALSE(Saved(home)) << "the home club's line-up was written from the away club's sheet";
}

TEST_F(LineUpSheet, KeepersSwapOnlyWithKeepers) {
    Open(true, false);
    sandbox.Run(kFillSeconds);
    const std::vector<int> before = sheet->indicesModifiedTactic.indices;
    Pick(0);
    Pick(5);
    EXPECT_EQ(sheet->indicesModifiedTactic.indices, before);
    EXPECT_EQ(sheet->selectionmode, VIEW_PreField::SELECTIONMODE::NONE_SELECTED);

    const int reserveKeeper = 11;
    ASSERT_TRUE(Token(reserveKeeper).IsGoalkeeper());
    Pick(0);
    Pick(reserveKeeper);
    EXPECT_EQ(sheet->indicesModifiedTactic.indices[0], before[reserveKeeper]);
}

TEST_F(LineUpSheet, TwoHumansEachEditTheirOwnClub) {
    Open(true, true);
    sandbox.Run(kFillSeconds);
    sheet->sideSelectorTactic->SetTactic("5-3-2");
    sheet->OnClickProceed(*sheet->accept);
    sandbox.Step(2);
    EXPECT_EQ(Communicator::match.localTactic, "5-3-2");
    ASSERT_TRUE(Saved(home));
    // Still the sheet, now of the away club, filled with its own players: none of the home club's
    // is shown meanwhile.
    EXPECT_EQ(FindComponents<ui::NavigationGraph>().front()->ActiveNode(), "F.Lineup");
    EXPECT_EQ(sheet->nameTeam->text, Helper::LoadTeamData(kFolder, away).TeamName);
    std::set<std::string> homeMen;
    for (const std::string& file : Helper::LoadTeamData(kFolder, home).players) {
        homeMen.insert(Helper::LoadPlayerSpecs(file).Name);
    }
    for (int place = 0; place < kSquadSize; ++place) {
        EXPECT_FALSE(homeMen.contains(Token(place).specs.Name))
            << "place " << place << " still shows " << Token(place).specs.Name
            << " of the home club";
    }
    sandbox.Run(kFillSeconds);
    EXPECT_EQ(Token(1).specs.Name, sheet->teamData.players[1]);

    sheet->OnClickProceed(*sheet->accept);
    sandbox.Step(2);
    EXPECT_TRUE(Saved(away));
    EXPECT_EQ(FindComponents<ui::NavigationGraph>().front()->ActiveNode(), "F.Kit");
}

// Whatever the arrow keys land on must look different from what they left: a token, the formation
// carousel or the continue button.
TEST_F(LineUpSheet, EverySelectionTheKeysReachIsShown) {
    Open(/*homeHuman=*/true, /*awayHuman=*/false);
    sandbox.Run(kFillSeconds);
    // Drawn in order: a change that a portrait is painted over doesn't show.
    const auto looksSelected = [](const ui::Selectable& control) {
        bool shows = false;
        for (const ui::Graphic* graphic : control.Object().GetAllInChildren<ui::Graphic>()) {
            const auto* image = dynamic_cast<const ui::Image*>(graphic);
            if (image && image->form == ui::Image::Form::Picture) shows = false;
            if (graphic->selectedColor && *graphic->selectedColor != graphic->color) shows = true;
        }
        return shows;
    };
    std::set<const ui::Selectable*> reached;
    ui::Selection::Set(&Token(5));
    for (Key key : {Key::Left, Key::Up, Key::Up, Key::Up, Key::Right, Key::Right, Key::Right,
                    Key::Right, Key::Down, Key::Down, Key::Down, Key::Down, Key::Down}) {
        Press(key);
        const ui::Selectable* current = ui::Selection::Current();
        ASSERT_NE(current, nullptr);
        reached.insert(current);
        EXPECT_TRUE(looksSelected(*current)) << current->Object().name << " after a key";
    }
    EXPECT_GE(reached.size(), 5u) << "the keys hardly moved the selection";
}

// Nothing of one starter's token, his disc, rating or name, lies over another's, in any formation.
TEST_F(LineUpSheet, NoTokenCoversAnotherInAnyFormation) {
    Open(true, false);
    sandbox.Run(kFillSeconds);
    const auto overlap = [](const ui::ScreenBox& a, const ui::ScreenBox& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    const auto parts = [](const IconBase& token) {
        std::vector<ui::ScreenBox> boxes{ui::ScreenBoxOf(token.Object())};
        for (const char* part : {"NamePlate", "Badge"}) {
            if (const SceneObject* found = token.Object().FindChild(part)) {
                boxes.push_back(ui::ScreenBoxOf(*found));
            }
        }
        return boxes;
    };
    for (const char* formation : kFormationNames) {
        sheet->ChangeTactic(formation);
        sandbox.Step(2);
        for (int one = 0; one < kStarters; ++one) {
            for (int other = one + 1; other < kStarters; ++other) {
                for (const ui::ScreenBox& a : parts(Token(one))) {
                    for (const ui::ScreenBox& b : parts(Token(other))) {
                        EXPECT_FALSE(overlap(a, b))
                            << formation << ": places " << one << " and " << other << " overlap";
                    }
                }
            }
        }
    }
}

// The sheet draws the side attacking to the right, so a man on the side's right stands lower in the
// drawing: as he will in the match, where the formation's table places him.
TEST_F(LineUpSheet, EachManIsDrawnOnTheSideOfThePitchWhereHePlays) {
    Open(true, false);
    sandbox.Run(kFillSeconds);
    for (const char* formation : kFormationNames) {
        sheet->ChangeTactic(formation);
        sandbox.Step(2);
        // Its own goal at +z, the side faces -z, so its right is towards -x.
        const std::vector<Vec3> places =
            LoadSaveManager::Instance()
                .Load<Tactic>(Database::kTacticKey, Database::TacticPath(formation),
                              Location::Shipped)
                .kickOffAttack;
        for (int one = 1; one < kStarters; ++one) {
            for (int other = 1; other < kStarters; ++other) {
                const float towardsLeft = places[one].x - places[other].x;
                const float higher = ui::ScreenBoxOf(Token(one).Object()).Centre().y -
                                     ui::ScreenBoxOf(Token(other).Object()).Centre().y;
                if (towardsLeft > 1 && std::abs(higher) > 1) {
                    EXPECT_GT(higher, 0)
                        << formation << ": place " << one << " plays left of place " << other
                        << " but is drawn below";
                }
            }
        }
    }
}

// A new formation fills its lines with men of their positions, bringing them from the bench when
// the eleven are short, and going back brings the first eleven back.
TEST_F(LineUpSheet, ANewFormationSeatsEachLineByPosition) {
    Open(true, false);
    sandbox.Run(kFillSeconds);
    const std::vector<int> opening = sheet->indicesModifiedTactic.indices;
    const auto positionAt = [&](int place) { return Token(place).specs.Demarcation; };
    const struct {
        const char* formation;
        std::array<int, 3> lines;
    } cases[] = {{"5-3-2", {5, 3, 2}}, {"3-4-3", {3, 4, 3}}, {"4-3-3", {4, 3, 3}}};
    for (const auto& [formation, lines] : cases) {
        ui::Selection::Set(sheet->sideSelectorTactic.Get());
        while (sheet->sideSelectorTactic->Current() != formation) Press(Key::Enter);
        sandbox.Step(2);
        std::vector<int> squad = sheet->indicesModifiedTactic.indices;
        std::ranges::sort(squad);
        EXPECT_EQ(squad,
                  [] {
                      std::vector<int> all(kSquadSize);
                      std::iota(all.begin(), all.end(), 0);
                      return all;
                  }())
            << formation << ": somebody was lost or doubled";
        EXPECT_EQ(positionAt(0), static_cast<int>(Player_Script::TypePlayer::GOAL_KEEPER));
        int place = 1;
        for (int line = 0; line < 3; ++line) {
            for (int k = 0; k < lines[line]; ++k, ++place) {
                EXPECT_EQ(positionAt(place), line + 1)
                    << formation << ": place " << place << " holds a man of another line";
                const std::string& shown =
                    sheet->teamData.players[sheet->indicesModifiedTactic.indices[place]];
                EXPECT_EQ(Token(place).specs.Name, Helper::LoadPlayerSpecs(shown).Name);
            }
        }
    }
    const std::vector<int>& back = sheet->indicesModifiedTactic.indices;
    EXPECT_TRUE(std::equal(opening.begin(), opening.begin() + kStarters, back.begin()))
        << "the eleven of the first formation did not come back with it";
}

// Left from any substitute lands on a man on the pitch, in every formation, and never on the
// formation above it, where the next press would turn it.
TEST_F(LineUpSheet, LeftFromTheBenchGoesToThePitch) {
    Open(true, false);
    sandbox.Run(kFillSeconds);
    for (const char* formation : {"4-3-3", "5-3-2", "3-4-3"}) {
        ui::Selection::Set(sheet->sideSelectorTactic.Get());
        while (sheet->sideSelectorTactic->Current() != formation) Press(Key::Enter);
        for (int place = kStarters; place < kSquadSize; ++place) {
            ui::Selection::Set(&Token(place));
            Press(Key::Left);
            const auto* reached = dynamic_cast<const PlayerIcon*>(ui::Selection::Current());
            EXPECT_TRUE(reached && reached->Object().IsActive())
                << formation << ": Left from substitute " << place << " reached "
                << (ui::Selection::Current() ? ui::Selection::Current()->Object().name : "nothing");
        }
        EXPECT_EQ(sheet->sideSelectorTactic->Current(), formation);
    }
}

// Arrow keys on the way to the second man of a swap never call it off.
TEST_F(LineUpSheet, ThePickedManWaitsWhileTheKeysMove) {
    constexpr int kTopBack = 4;  // of the 4-3-3, below the formation's carousel
    Open(true, false);
    sandbox.Run(kFillSeconds);
    const std::string formation = sheet->sideSelectorTactic->Current();
    for (const auto& [picked, keys] : std::vector<std::pair<int, std::vector<Key>>>{
             {11, {Key::Right, Key::Right}}, {kTopBack, {Key::Up, Key::Right, Key::Left}}}) {
        Pick(picked);
        for (Key key : keys) {
            Press(key);
            if (key == Key::Up)
                EXPECT_EQ(ui::Selection::Current(), sheet->sideSelectorTactic.Get());
        }
        EXPECT_EQ(sheet->selectionmode, VIEW_PreField::SELECTIONMODE::SOURCE_SELECTED)
            << "picked " << picked;
        EXPECT_EQ(sheet->sideSelectorTactic->Current(), formation) << "picked " << picked;
        EXPECT_NE(ui::Selection::Current(), sheet->accept.Get()) << "picked " << picked;
        Pick(picked == kTopBack ? 3 : 12);
    }
}

// From the hub nothing opens the sheet onto a control, so it opens on the way on: a press of
// submit goes on rather than turning the formation.
TEST_F(LineUpSheet, FromTheHubItOpensOnContinue) {
    CompetitionManager::Instance().GenerateLeague(kFolder, home);
    VIEW_PreField::itComesFromPantallitaTorneo = true;
    Open(/*homeHuman=*/true, /*awayHuman=*/false);
    sandbox.Run(kFillSeconds);
    EXPECT_EQ(ui::Selection::Current(), sheet->accept.Get());
    VIEW_PreField::itComesFromPantallitaTorneo = false;
}

}  // namespace
}  // namespace game
