/*
 * Fills in the match record for the two kinds of training: a penalty shoot-out between fixed
 * nations, and a free game with a nation the player picks from a list. The choice screen loads
 * that list once shown, and its OnSelect writes the record before it sends the navigation event.
 */
#include "frontend/view_training.h"

#include "engine/input/input.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/helper.h"
#include "frontend/view_choose_side.h"
#include "frontend/view_pre_field.h"

namespace game {
namespace {

constexpr const char* kPracticeCompetition = "International";
constexpr const char* kPracticeHome = "Argentina";
constexpr const char* kPracticeAway = "France";

// The keyboard always counts as a device, so a pad is any other controller.
bool AnyGamepadConnected() {
    for (const InputDevice* device : Input::Devices()) {
        // A touch screen is not of the Controller class, so it doesn't count as a pad.
        if (!device->IsKeyboard() && device->Class() == DeviceClass::Controller) return true;
    }
    return false;
}

}  // namespace

// Clears the flag a visit from the hub may have left, so that the line-up sheet takes its club
// from the match record.
void VIEW_Training::OnEnable() { VIEW_PreField::itComesFromPantallitaTorneo = false; }

void VIEW_Training::OnUpdate() {
    if (IsVisible()) ProcessBackButton("Back");
}

void VIEW_Training::OnCkickPenalties() {
    InformationMatch& match = Communicator::match;
    match.localTeamCompetition = match.visitTeamCompetition = kPracticeCompetition;
    match.localTeam = kPracticeHome;
    match.visitTeam = kPracticeAway;
    match.typeSubCompetition = TypeSubCompetition::PENALTIES;
}

void VIEW_ChooseTeamTrain::OnViewOpened() {
    const CompetitionContent nations = Helper::LoadCompetitionContent(Database::kNationsFolder);
    sideSelectorTeams->Refresh(nations, false);
}

void VIEW_ChooseTeamTrain::OnUpdate() {
    if (!IsVisible()) return;
    // Returns at once, so that one frame can't go back and select as well.
    if (ProcessBackButton("Back")) return;
    if (ProcessSelectButton("")) OnSelect();
}

void VIEW_ChooseTeamTrain::OnSelect() {
    InformationMatch& match = Communicator::match;
    match.localTeamCompetition = Database::kNationsFolder;
    // The label has the bare name, while the record gets the name with its file extension.
    match.localTeam = textLocalTeam->text + std::string(Database::kExtension);
    match.isLocalCPU = false;
    match.isVisitCPU = true;
    match.typeSubCompetition = TypeSubCompetition::FREEGAME;
    VIEW_ChooseSide::AssignFirstDevice(AnyGamepadConnected()
                                           ? SideController::TypeController::GAMEPAD
                                           : SideController::TypeController::KEYBOARD);
    ui::SendNavigationEvent("Select");
}

void VIEW_ChooseTeamTrain::SetTeams() { localTeam = textLocalTeam->text; }

}  // namespace game
