/*
 * Checks the address filter and the loading text as plain function calls, then the main menu
 * through a fixture that loads its scene in a sandbox. The fixture replaces the menu's way of
 * opening addresses with one that appends to a list, so no browser starts and the tests can count
 * openings. Its tests begin on the title; those that need the menu itself move the navigation
 * graph to "Main" and then act by simulated clicks and keys.
 */
#include <gtest/gtest.h>

#include "driver/virtual_hands.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/platform/browser.h"
#include "engine/scene/scenes.h"
#include "engine/ui/view.h"
#include "foundations/communicator.h"
#include "frontend/view_loading_match.h"
#include "frontend/view_main_menu.h"
#include "scenes/catalog.h"
#include "startup/loading.h"
#include "support/sandbox.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

TEST(CommunityLinks, OnlyWebAddressesAreOpened) {
    const struct {
        // Refused are other schemes, a scheme with nothing after it, and an http(s) address
        // holding a space or a quote.
        const char* address;
        bool opened;
    } cases[] = {
        {"https://chat.example.org/invite/abc", true},
        {"http://example.org", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/\"; rm -rf ~", false},
        {"ftp://example.org", false},
    };
    for (const auto& [address, opened] : cases) EXPECT_EQ(IsWebAddress(address), opened) << address;
}

TEST(LoadingScreen, ShowsThePercentWithHalvesToTheEvenNeighbour) {
    const struct {
        // 0.125 is 12.5 percent and gives 12, where rounding halves up would give 13; 13.5 goes up
        // to 14, again the even one.
        float progress;
        const char* shown;
    } cases[] = {{0, "0%"},     {0.125f, "12%"},  {0.115f, "12%"}, {0.135f, "14%"},
                 {0.5f, "50%"}, {0.999f, "100%"}, {1, "100%"}};
    for (const auto& [progress, shown] : cases) {
        // The dots are part of the match: without them "100%" would pass for an expected "0%".
        EXPECT_TRUE(VIEW_LoadingMatch::ProgressText(progress).ends_with("..." + std::string(shown)))
            << progress << ": " << VIEW_LoadingMatch::ProgressText(progress);
    }
}

// The main menu with a community invitation, and a browser that only counts.
class MainMenuScreen : public testing::Test {
protected:
    MainMenuScreen() {
        RegisterCatalog();
        Communicator::Reset();
        ResetMenus();
        Scenes::Load("MainMenu");
        sandbox.Step(2);
        // The title shows first, so the search takes in inactive objects too.
        menu = FindComponents<VIEW_MainMenu>(/*includeInactive=*/true).front();
        menu->openAddress = [this](const std::string& address) { opened.push_back(address); };
    }

    void GoTo(const char* node) {
        // Jumps straight to the node, then gives the change a second to finish.
        FindComponents<ui::NavigationGraph>().front()->GoTo(node);
        sandbox.Run(1);
    }

    void ClickCommunity() {
        driver::ClickAt(ui::ScreenBoxOf(menu->communityButton->Object()).Centre());
        sandbox.Step(3);
    }

    // Declared first, so it exists before the constructor's body loads the scene and is destroyed
    // after the other members.
    Sandbox sandbox;
    VIEW_MainMenu* menu = nullptr;
    std::vector<std::string> opened;
};

TEST_F(MainMenuScreen, TheCommunityButtonOpensItsPageOncePerClickHoweverOftenTheMenuShows) {
    // Set while the title still shows, before the visit to "Main" that must find the button
    // active.
    menu->links.second = "https://chat.example.org/invite";
    GoTo("Main");
    ASSERT_TRUE(menu->communityButton->Object().IsActive());
    ClickCommunity();
    // The second showing is the point: a handler added again each time would make the next click
    // count twice, and the list would outgrow three.
    GoTo("Settings");
    GoTo("Main");
    ClickCommunity();
    // A press of submit on it is one click too, though the pad's module submits and clicks.
    menu->communityButton->Select();
    driver::TapKey(Key::Enter);
    sandbox.Step(3);
    EXPECT_EQ(opened, std::vector<std::string>(3, "https://chat.example.org/invite"));
}

TEST_F(MainMenuScreen, WithoutAnInvitationThereIsNoCommunityButton) {
    GoTo("Main");
    EXPECT_FALSE(menu->communityButton->Object().IsActive());
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainMenuScreen, ReachingTheMenuEndsTheTitlesFirstVisit) {
    // A second on the title alone must leave the flag set; only the move to "Main" clears it.
    sandbox.Run(1);
    EXPECT_TRUE(VIEW_MainLogo::isItJustExecuted);
    // While the title shows, the match record is that of free training.
    EXPECT_EQ(Communicator::match.typeSubCompetition, TypeSubCompetition::FREEGAME);
    GoTo("Main");
    EXPECT_FALSE(VIEW_MainLogo::isItJustExecuted);
    EXPECT_TRUE(VIEW_MainMenu::comesFromMainScene);
}

TEST_F(MainMenuScreen, TheTitleLogoComesInAndTheEndOfItsEntranceSettlesItIntoItsIdleLoop) {
    SceneObject& logo = FindComponents<LogoInit>(/*includeInactive=*/true).front()->Object();
    const Animator& animator = *logo.Get<Animator>();
    EXPECT_TRUE(animator.IsInState("Intro"));
    EXPECT_LT(logo.LocalScale().x, 1);
    sandbox.Run(1.3f);
    EXPECT_TRUE(animator.IsInState("Intro")) << "the entrance holds its last pose until its end";
    // About 1.8 seconds in all, so the change of state must fall between 1.3 and 1.8.
    sandbox.Run(0.5f);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_NEAR(logo.LocalScale().x, 1, 0.02f);
    // The title screen's marker knows its view and the logo's animator.
    const OnBoarding& marker = *logo.Get<OnBoarding>();
    EXPECT_EQ(marker.view.Get(), logo.Parent()->Get<ui::View>());
    EXPECT_EQ(marker.animator.Get(), &animator);
}

TEST_F(MainMenuScreen, TheQuitButtonQuitsTheGame) {
    GoTo("Main");
    ui::Button& quit = *FindObject("Quit")->Get<ui::Button>();
    ASSERT_NE(quit.Object().Get<Quit>(), nullptr);
    driver::ClickAt(ui::ScreenBoxOf(quit.Object()).Centre());
    sandbox.Step(2);
    EXPECT_TRUE(Input::QuitRequested());

    // The button's own quit behaviour quits without the menu's help.
    Input::Reset();
    // With the menu's handler gone and the input reset, a new quit request has to come from the
    // button's own component, asserted above.
    quit.onClick.Unsubscribe(menu);
    driver::ClickAt(ui::ScreenBoxOf(quit.Object()).Centre());
    sandbox.Step(2);
    EXPECT_TRUE(Input::QuitRequested());
}

}  // namespace
}  // namespace game
