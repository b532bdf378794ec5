#include "tutorial/drill_support.h"

#include "engine/input/input.h"
#include "engine/input/touch_pad.h"
#include "engine/render/camera.h"
#include "engine/scene/tween.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/popup.h"
#include "foundations/database.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/load_save_manager.h"
#include "input/player_actions.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "team/sphere.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game::drill {
namespace {

constexpr Color kTutorialRed{1, 0, 0, 1};
constexpr Color kKeeperGreen{0, 1, 0, 1};
constexpr Color kKeeperSocks{0, 0, 0, 1};
constexpr const char* kFormation = "4-3-3";

constexpr float kPulseScale = 1.5f;
constexpr float kPulseSeconds = 0.2f;

}  // namespace

void ShowPopup(std::string_view popupName, std::string title, std::string message,
               std::function<void()> action) {
    ui::Popup& popup = ui::Popup::Get(popupName);
    popup.SetTexts(std::move(title), std::move(message));
    popup.Show();
    popup.SetActions({std::move(action)});
}

void DestroyAllPlayers() {
    for (Player_Script* player : FindComponents<Player_Script>(/*includeInactive=*/true)) {
        Destroy(&player->Object());
    }
}

void SetShown(TouchButtonControl* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

Team& BareSide(SceneObject& drill, std::string name) {
    SceneObject& object = drill.CreateChild(name);
    Team& side = object.Add<Team>();
    side.nameTeam = std::move(name);
    return side;
}

Team& TutorialSide(SceneObject& drill) {
    Team& side = BareSide(drill, "EmptyTeam");
    side.abbreviation = "TUT";
    side.isLocal = true;
    side.isHuman = true;
    side.tacticsSettings = LoadSaveManager::Instance().Load<Tactic>(
        Database::kTacticKey, Database::TacticPath(kFormation), Location::Shipped);
    return side;
}

Player_Script& BuildMan(const std::string& name, SceneObject& at, bool withRotation, int number,
                        Team* side, PlayerManager::PlayerClass playerClass) {
    const std::vector<Color> kit(4, kTutorialRed);
    return PlayerManager::Instance().InstancePlayer(
        name, at.Position(), withRotation ? at.Rotation() : kNoRotation, kit, EEquipment::A,
        number, side, playerClass);
}

Player_Script& BuildKeeper(const std::string& name, SceneObject& at, int number, Team* side) {
    const std::vector<Color> kit{kKeeperGreen, kKeeperGreen, kKeeperGreen, kKeeperSocks};
    return PlayerManager::Instance().InstancePlayer(name, at.Position(), at.Rotation(), kit,
                                                    EEquipment::A, number, side);
}

std::shared_ptr<Tarnwick::PlayerActions> MakePupilActions() {
    auto actions = Tarnwick::PlayerActions::CreateWithJoystickBindings();
    if (const InputDevice* touchScreen = Input::TouchScreen()) {
        actions->devices.push_back(touchScreen);
    }
    return actions;
}

void UseNormalCamera() { CameraManager::Instance().ChangeCamera(STYLE::NORMAL); }

void ShowInterfaceOverNormalCamera(TutorialManager& manager) {
    const TRWCamera* rig = CameraManager::Instance().cameraNormal.Get();
    if (manager.uiCanvas && rig) manager.uiCanvas->worldCamera = rig->_camera;
}

void FollowWithCamera(const Player_Script& player) {
    if (TRWCamera* rig = CameraManager::Instance().cameraNormal.Get()) {
        rig->target = player.Position();
    }
}

void KeepControlling(Player_Script& player) {
    if (!player.IsState("Controlling")) player.SendEvent("Controlling");
}

Sphere& MakeBall(SceneObject& drill) {
    SceneObject& object = Instantiate(LoadTemplate("Ball"));
    Sphere& ball = object.Require<Sphere>();
    EventManagerInGame::InvokeLoadedBall(&ball);
    object.SetParent(&drill);
    return ball;
}

void GoToNextStep(TutorialManager& manager) {
    const int step = static_cast<int>(TutorialManager::GetTutorialStep());
    manager.SetTutorialStep(static_cast<TUTORIAL_STEP>(step + 1));
}

void ShowCount(TutorialManager& manager, int count) {
    if (!manager.scoreTutorialText) return;
    manager.scoreTutorialText->text = fmt::format("{}/3", count);
    SceneObject& label = manager.scoreTutorialText->Object();
    TweenScale(label, Vec3(kPulseScale), kPulseSeconds).OnComplete([label = Handle<SceneObject>(&label)] {
        if (label) TweenScale(*label, kOne, kPulseSeconds);
    });
}

}  // namespace game::drill
