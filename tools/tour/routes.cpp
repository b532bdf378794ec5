// The roads through the game a player sets out on, screen by screen.
#include <string_view>

#include "engine/scene/scenes.h"
#include "engine/ui/selectable.h"
#include "match/in_game_state.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;

constexpr float kLongestLoad = 20;
constexpr int kClubChoices = 2;     // home, then away
constexpr int kFramesToLeave = 30;  // for a screen to start hiding

}  // namespace

void Tour::Friendly() {
    Scenes::Load("Intro");
    Until([] { return Scenes::IsOpen("MainMenu"); }, kLongestLoad, "the menus to open");
    for (const char* node : {"Title", "Main", "F.Side", "F.Clubs"}) {
        ReachNode(node);
        // Fingers choose their side themselves; keys and pads have joined the home side.
        if (std::string_view(node) == "F.Side" && IsTouch()) Tap("TouchHome");
        if (std::string_view(node) != "F.Clubs") Submit();
    }
    // The first submit passes to the away club, the second goes on with both.
    for (int press = 0; press < kClubChoices && ActiveNode() == "F.Clubs"; ++press) {
        Submit();
        Step(kFramesToLeave);
    }
    ReachNode("F.Lineup");
    ReachProceed();
    Submit();
    ReachNode("F.Kit");
    Submit();
    ReachNode("Loading");
    Until([] { return ui::Selection::Current() != nullptr; }, kLongestLoad, "the match to load");
    Submit();
    Until([] { return FindComponent<game::InGameState_Script>() != nullptr; }, kLongestLoad,
          "the match to open");
    PlayTheMatch();
    // After a friendly the title passes on to the main menu unseen.
    ReachNode("Main");
}

}  // namespace tour
