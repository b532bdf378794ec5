// The pause screen as a person at the match meets it: it darkens the match behind it, its controls
// follow one another the same way on every shape of window, and the warning before a competition
// match is given up opens on the choice that keeps it.
#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/popup.h"
#include "engine/ui/selectable.h"
#include "engine/ui/terms.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "frontend/view_pause.h"
#include "match/in_game_state.h"
#include "support/match_fixture.h"

namespace game {
namespace {

using driver::HandsOn;
using ui::Direction;

constexpr int kFramesToPause = 10;
constexpr float kShowSeconds = 1;
constexpr float kLongestLoad = 60;

// Pauses by the pad's command button and waits until the screen is fully up.
VIEW_Pause& Pause(MatchFixture& match, driver::VirtualHands& pad) {
    // A person's side waits for him at the kick-off.
    EXPECT_TRUE(match.RunUntilState("Intro", kLongestLoad)) << match.State();
    match.Send("KeyPressed");
    EXPECT_TRUE(match.RunUntilState("Wait Kick Off", kLongestLoad)) << match.State();
    pad.Tap(PadControl::Command);
    match.Step(kFramesToPause);
    EXPECT_TRUE(InGameState_Script::isInPause);
    match.Run(kShowSeconds);
    return *FindComponent<VIEW_Pause>();
}

std::string SelectedName() {
    const ui::Selectable* current = ui::Selection::Current();
    return current ? current->Object().name : "nothing";
}

TEST(PauseScreen, DarkensTheMatchAndStepsThroughItsControlsAlikeOnEveryWindow) {
    // From the default choice: up through the options and back down, across the buttons and back.
    const std::vector<Direction> moves{
        Direction::Up,   Direction::Up,   Direction::Up,    Direction::Up,   Direction::Up,
        Direction::Up,   Direction::Down, Direction::Down,  Direction::Down, Direction::Down,
        Direction::Down, Direction::Left, Direction::Right, Direction::Left, Direction::Up};
    std::vector<std::string> firstWalk;
    for (const auto& [width, height] :
         {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{2400, 1080}, std::pair{720, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        const auto pad = driver::VirtualHands::On(HandsOn::Pad);
        MatchFixture match({.homeIsHuman = true});
        VIEW_Pause& pause = Pause(match, *pad);
        const SceneObject* dim = pause.Object().FindChild("Dim");
        ASSERT_TRUE(dim && dim->IsActive()) << "the match shows undimmed behind the screen";

        std::vector<std::string> walk{SelectedName()};
        for (Direction move : moves) {
            ui::Selectable* current = ui::Selection::Current();
            ASSERT_TRUE(current);
            if (ui::Selectable* next = current->Neighbour(move)) next->Select();
            walk.push_back(SelectedName());
        }
        if (firstWalk.empty()) {
            firstWalk = walk;
            EXPECT_EQ(walk.front(), "Proceed");
            EXPECT_EQ(walk.at(6), "Quality") << "the way up leads through every option";
            EXPECT_EQ(walk.at(11), "Proceed") << "and down again to where it began";
            EXPECT_EQ(walk.at(12), "Leave");
        } else {
            EXPECT_EQ(walk, firstWalk);
        }
    }
    Screen::Resize(Screen::kNominalWidth, Screen::kNominalHeight);
}

TEST(PauseScreen, TheWarningBeforeGivingUpALeagueMatchOpensOnCancel) {
    const auto pad = driver::VirtualHands::On(HandsOn::Pad);
    MatchFixture match({.kind = TypeSubCompetition::LEAGUE, .homeIsHuman = true});
    VIEW_Pause& pause = Pause(match, *pad);
    pause.OnClickGotoMainMenu();
    match.Run(kShowSeconds);
    const ui::Popup* warning = ui::Popup::Front();
    ASSERT_TRUE(warning);
    const ui::Selectable* chosen = ui::Selection::Current();
    ASSERT_TRUE(chosen);
    ASSERT_EQ(warning->buttons.size(), 2u);
    EXPECT_EQ(chosen, warning->buttons[1].Get());
    EXPECT_EQ(warning->buttons[1]->label->text, ui::Translate("Dialog/Cancel"));

    // Submit, as out of habit, keeps the match.
    pad->Tap(PadControl::Action1);
    match.Run(kShowSeconds);
    EXPECT_FALSE(ui::Popup::AnyVisible());
    EXPECT_FALSE(Communicator::match.exitNonFinishedGame);
    EXPECT_TRUE(FindComponent<InGameState_Script>());
}

}  // namespace
}  // namespace game
