// The screen on which each device picks the side that it plays. A side that none joins is the
// computer's.
#pragma once

#include <array>
#include <memory>

#include "foundations/communicator.h"
#include "frontend/view_base.h"

namespace engine {
class InputDevice;
}

namespace game {

class VIEW_ChooseSide : public VIEWBase {
public:
    using SideController = game::SideController;
    using Side = SideController::Side;
    using TypeController = SideController::TypeController;

    static constexpr int kSlots = 4;
    static constexpr int kDevicesPerSide = 2;

    static inline bool isLocalCPU = false;
    static inline InformationMatch::Devices indexInputDeviceLocal;
    static inline bool isVisitCPU = false;
    static inline InformationMatch::Devices indexInputDeviceVisit;

    std::array<Handle<ui::Image>, kSlots> slotDeviceImage;
    std::array<std::shared_ptr<SideController>, kSlots> sides;
    // For each slot: home, centre, away.
    std::array<Handle<SceneObject>, 3 * kSlots> deviceAnchorsArray;
    Handle<ui::Image> localShield, visitShield;
    Handle<ui::Text> localText, visitText;
    bool rightSideBlocked = false;
    bool leftSideBlocked = false;
    std::array<Handle<ui::Button>, 2> twoButtons;  // home, away
    Handle<ui::Button> acceptButton;
    Sprite keyboardPicture, gamepadPicture, touchPicture;

    // For a training match, which has no side choice: the first device plays at home.
    static void AssignFirstDevice(TypeController type);

    void OnViewOpened();
    void OnClickSide(ui::Button& button);
    void CollectInformation();
    void OnSelect() override;
    void OnBack() override;
    void Continue();
    bool HaveSpaceAtLeft() const { return CountOn(Side::LEFT) < kDevicesPerSide; }
    bool HaveSpaceAtRight() const { return CountOn(Side::RIGHT) < kDevicesPerSide; }

private:
    void OnUpdate() override;

    int CountOn(Side side) const;
    void RestoreLastChoice();
    void ShowClubs(bool known);
    void ShowDevice(int slot, const InputDevice& device);
    void MoveDevice(SideController& record, const InputDevice& device);
};

}  // namespace game
