#include "frontend/break_screens.h"

#include "foundations/communicator.h"
#include "input/input_manager_corvin.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"

namespace game {
namespace {

constexpr float kUnattendedSeconds = 3;

}  // namespace

// The screen's object is first active when the screen is first shown.
void BreakScreen::OnStart() { StartRoutine(CheckIfCPUvsCPU()); }

Routine BreakScreen::CheckIfCPUvsCPU() {
    if (HasHumanSide(*inGame)) co_return;
    co_await Seconds(kUnattendedSeconds);
    MoveOnUnattended();
}

// The active scene is only the stadium, so it is the controller's own scene that starts again.
void BreakScreen::PlayAgain() { InGameState_Script::RepeatMatch(); }

void IntervalScreen::OnClickContinue() { inGame->SendEvent("Continue"); }

void VIEW_EndGame::OnClickContinue() {
    inGame->SendEvent(Communicator::match.extraTimeAllow ? "Continue" : "ExtraTimeNotAllowed");
}

void VIEW_Result::OnClickMainMenu() {
    ui::SendNavigationEvent("Empty");
    if (inGame->penaltiesArray) inGame->penaltiesArray->SendEvent("Continue");
}

void VIEW_Result::MoveOnUnattended() {
    if (inGame->fsmPenaltiesArray) inGame->fsmPenaltiesArray->SendEvent("FINISHED");
}

}  // namespace game
