/*
 * Waits for the match to finish loading and then builds an action set for each side that isn't
 * played by the CPU. The set goes to the team, or to the tutorial manager when a tutorial runs.
 * Its device list is filled from the side choice screen when two humans meet.
 */
#include "input/input_manager_corvin.h"

#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "frontend/view_choose_side.h"
#include "input/player_actions.h"
#include "input/vantor_input_recorder.h"
#include "match/in_game_state.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

using DeviceList = std::vector<const InputDevice*>;

// The devices that joined a side on the side choice screen, as far as they are still there.
DeviceList DevicesChosen(const InformationMatch::Devices& records) {
    const auto connected = Input::Devices();
    DeviceList devices;
    for (const auto& record : records) {
        if (!record) continue;
        if (record->type == SideController::TypeController::TOUCH && Input::TouchScreen()) {
            // Touch is recognised by its type, and the screen is asked for directly; the other
            // devices are found by their index in the list of connected ones.
            devices.push_back(Input::TouchScreen());
        } else if (static_cast<size_t>(record->index) < connected.size()) {
            // An index past the end is left out: with two devices connected, index 2 adds nothing.
            // The cast turns a negative index into a huge one, which fails the same check.
            devices.push_back(connected[record->index]);
        }
    }
    return devices;
}

void HandOutActions(Team* team, SideController::Side side, DeviceList devices,
                    InformationMatch::Devices& record) {
    record = {std::make_shared<SideController>(0, side, SideController::TypeController::TOUCH),
              nullptr};
    auto actions = Tarnwick::PlayerActions::CreateWithJoystickBindings();
    actions->devices = std::move(devices);
    // In a tutorial the actions go to the manager even if the team is null.
    if (Communicator::tutorial.isTutorial) {
        TutorialManager::playerActions = std::move(actions);
    } else if (team) {
        team->playerActions = std::move(actions);
    }
}

}  // namespace

void InputManagerCorvin::OnEnable() {
    // The recorder must hear which side is human, which is told before anybody polls a stick.
    VantorInputRecorder::Instance();
    using Hub = EventManagerInGame;
    Hub::OnLoadedBall.Subscribe(this, &InputManagerCorvin::Initialize);
    Hub::OnAllLoadActionsFinish.Subscribe(this, &InputManagerCorvin::OnLoadedAllActions);
}

void InputManagerCorvin::OnDisable() {
    EventManagerInGame::OnLoadedBall.Unsubscribe(this);
    EventManagerInGame::OnAllLoadActionsFinish.Unsubscribe(this);
}

void InputManagerCorvin::Initialize(Sphere* ball) { sphere = ball; }

void InputManagerCorvin::OnLoadedAllActions() {
    // The teams are looked up now because they are there once loading has finished. Without a
    // match state both stay null, and HandOutActions leaves a null team alone.
    inGame = FindComponent<InGameState_Script>();
    Team* home = inGame ? inGame->local.Get() : nullptr;
    Team* away = inGame ? inGame->visit.Get() : nullptr;
    InformationMatch& match = Communicator::match;

    // Someone who plays alone may pick up any device. Two opponents each keep to their own.
    DeviceList homeDevices, awayDevices;
    // If this doesn't hold, both lists stay empty, which is how an action set is told to listen to
    // whatever device is used.
    if (away && !match.isLocalCPU && !match.isVisitCPU) {
        homeDevices = DevicesChosen(VIEW_ChooseSide::indexInputDeviceLocal);
        awayDevices = DevicesChosen(VIEW_ChooseSide::indexInputDeviceVisit);
    }
    if (!match.isLocalCPU) {
        HandOutActions(home, SideController::Side::LEFT, homeDevices, match.indexInputDeviceLocal);
    }
    if (!match.isVisitCPU) {
        HandOutActions(away, SideController::Side::RIGHT, awayDevices, match.indexInputDeviceVisit);
    }
}

bool HasHumanSide(const InGameState_Script& inGame) {
    // Null entries are skipped, and a match without teams counts as having no human.
    return std::ranges::any_of(inGame.teams,
                               [](const Team* side) { return side && side->isHuman; });
}

}  // namespace game
