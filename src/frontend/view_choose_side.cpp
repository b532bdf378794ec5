/*
 * Lets up to four devices pick the home or away side and turns the result into what a match needs.
 * Opening makes a new record for each slot, then restores the last choice for a friendly or blocks
 * the sides that the computer plays. While the view is visible with no popup up, each frame draws
 * the connected devices and moves their records on left and right presses. Confirming collects the
 * records into static lists and CPU flags, which outlive the screen: VIEW_ChooseTeam copies the
 * flags into the match, and the lists feed the next restoration.
 */
#include "frontend/view_choose_side.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "foundations/helper.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeInDelay = 0.1f;
constexpr float kChosenButton = 1;
constexpr float kOtherButton = 0.25f;

// Anchors of a slot, by side.
int AnchorOf(int slot, SideController::Side side) {
    // Slot 2 owns anchors 6, 7 and 8 for left, centre and right; the last slot, 3, ends at 11, the
    // end of deviceAnchorsArray.
    constexpr int kAnchorsPerSlot = 3;
    switch (side) {
        case SideController::Side::LEFT: return kAnchorsPerSlot * slot;
        case SideController::Side::CENTER: return kAnchorsPerSlot * slot + 1;
        case SideController::Side::RIGHT: return kAnchorsPerSlot * slot + 2;
    }
    return kAnchorsPerSlot * slot + 1;
}

// The devices that a slot can show, in the input package's order.
std::span<const InputDevice* const> ConnectedDevices() {
    // A fifth device is left out, which keeps a device's position valid as an index into sides and
    // slotDeviceImage.
    const auto devices = Input::Devices();
    return devices.first(std::min<size_t>(devices.size(), VIEW_ChooseSide::kSlots));
}

bool AnyDeviceConnected() { return !Input::Devices().empty(); }

InformationMatch::Devices NewDeviceArray() {
    // One entry per place on a side, empty until filled, so readers of the lists test each record
    // before using it.
    return InformationMatch::Devices(VIEW_ChooseSide::kDevicesPerSide);
}

}  // namespace

void VIEW_ChooseSide::AssignFirstDevice(TypeController type) {
    auto first = std::make_shared<SideController>(
        SideController{.index = 0, .side = Side::LEFT, .type = type});
    indexInputDeviceLocal = NewDeviceArray();
    indexInputDeviceVisit = NewDeviceArray();
    indexInputDeviceLocal[0] = first;
    indexInputDeviceVisit[0] = first;
}

void VIEW_ChooseSide::OnViewOpened() {
    for (ui::Image* picture : slotDeviceImage) {
        if (!picture) continue;
        picture->color = WithAlpha(kWhite, 0);
        TweenAlpha(*picture, 1, kFadeInSeconds).Delay(kFadeInDelay);
    }
    leftSideBlocked = rightSideBlocked = false;
    // New records rather than the old ones reset: the static lists still share the records of the
    // last choice, and RestoreLastChoice reads them further on.
    for (auto& record : sides) record = std::make_shared<SideController>();

    const InformationMatch& match = Communicator::match;
    const bool friendly = match.typeSubCompetition == TypeSubCompetition::FRIENDLY;
    ShowClubs(!friendly);
    if (!friendly) {
        // A club of the computer's closes its side, and the first device starts opposite. If the
        // player's club is away, the left is blocked and slot 0 starts on the right.
        leftSideBlocked = match.isLocalCPU;
        rightSideBlocked = match.isVisitCPU;
        if (AnyDeviceConnected()) {
            if (rightSideBlocked) sides[0]->side = Side::LEFT;
            if (leftSideBlocked) sides[0]->side = Side::RIGHT;
        }
    } else if (AnyDeviceConnected()) {
        sides[0]->side = Side::LEFT;
        RestoreLastChoice();
    }

    for (ui::Button* button : twoButtons) {
        if (button) button->colorMultiplier = kOtherButton;
    }
    if (acceptButton) acceptButton->interactable = false;
}

void VIEW_ChooseSide::RestoreLastChoice() {
    // The devices go back where they were last chosen to stand; the rest wait in the centre.
    bool any = false;
    for (const auto* chosen : {&indexInputDeviceLocal, &indexInputDeviceVisit}) {
        for (const auto& record : *chosen) {
            if (!record || record->type == TypeController::TOUCH) continue;
            if (record->index < 0 || record->index >= kSlots) continue;
            // The first usable record moves slot 0 off its default left. If the last choice was
            // slot 1 alone on the right, slot 0 then waits in the centre; if slot 0 was chosen
            // too, its own record sets its side again.
            if (!any) sides[0]->side = Side::CENTER;
            any = true;
            sides[record->index]->side = record->side;
        }
    }
}

void VIEW_ChooseSide::ShowClubs(bool known) {
    const InformationMatch& match = Communicator::match;
    const auto show = [known](ui::Image* shield, ui::Text* name, const std::string& competition,
                              const std::string& club) {
        if (shield) {
            shield->Object().SetActive(known);
            if (known) {
                shield->sprite = Helper::LoadShieldDirectPath(
                    "Flags/" + Helper::CheckCompetitionExceptions(competition) + "/" + club);
            }
        }
        if (name) {
            name->Object().SetActive(known);
            if (known) name->text = club;
        }
    };
    show(localShield, localText, match.localTeamCompetition, match.localTeam);
    show(visitShield, visitText, match.visitTeamCompetition, match.visitTeam);
}

void VIEW_ChooseSide::OnUpdate() {
    // Everything is hidden first and ShowDevice turns the connected slots back on, so an unplugged
    // device's picture goes away, and so do all of them while a popup is up.
    for (ui::Image* picture : slotDeviceImage) {
        if (picture) picture->Object().SetActive(false);
    }
    // The records exist only once OnViewOpened has run, hence the test of the first.
    if (ui::Popup::AnyVisible() || !sides[0] || !IsVisible()) return;

    if (ProcessSelectButton("")) return OnSelect();
    if (ProcessBackButton("Back")) return;

    const auto devices = ConnectedDevices();
    for (size_t i = 0; i < devices.size(); ++i) {
        SideController& record = *sides[i];
        record.type = TypeController::GAMEPAD;
        record.index = static_cast<int>(i);
        ShowDevice(static_cast<int>(i), *devices[i]);
        if (devices[i]->Class() == DeviceClass::Controller) MoveDevice(record, *devices[i]);
    }
}

void VIEW_ChooseSide::ShowDevice(int slot, const InputDevice& device) {
    ui::Image* picture = slotDeviceImage[slot];
    if (!picture) return;
    picture->Object().SetActive(true);
    if (device.IsKeyboard() && keyboardPicture) picture->sprite = keyboardPicture;
    if (!device.IsKeyboard() && device.Class() == DeviceClass::Controller && gamepadPicture) {
        picture->sprite = gamepadPicture;
    }
    if (device.Class() == DeviceClass::TouchScreen && touchPicture) picture->sprite = touchPicture;
    const SceneObject* anchor = deviceAnchorsArray[AnchorOf(slot, sides[slot]->side)];
    if (anchor) ui::MoveOnto(picture->Object(), *anchor);
}

void VIEW_ChooseSide::MoveDevice(SideController& record, const InputDevice& device) {
    // One press is one step, so crossing from side to side takes two and stops in the centre. Only
    // leaving the centre needs a free, unblocked side: with two devices already on the left, a
    // third stays where it is.
    const Directions& direction = device.Direction();
    if (direction.left.WasPressed()) {
        if (record.side == Side::CENTER && !leftSideBlocked && HaveSpaceAtLeft()) {
            record.side = Side::LEFT;
        } else if (record.side == Side::RIGHT) {
            record.side = Side::CENTER;
        }
    } else if (direction.right.WasPressed()) {
        if (record.side == Side::CENTER && !rightSideBlocked && HaveSpaceAtRight()) {
            record.side = Side::RIGHT;
        } else if (record.side == Side::LEFT) {
            record.side = Side::CENTER;
        }
    } else {
        return;
    }
    PlayMenuSound(MenuSound::Step);
}

void VIEW_ChooseSide::OnClickSide(ui::Button& button) {
    const bool home = &button == twoButtons[0].Get();
    ui::Button* chosen = twoButtons[home ? 0 : 1];
    ui::Button* other = twoButtons[home ? 1 : 0];
    if (chosen) chosen->colorMultiplier = kChosenButton;
    if (other) other->colorMultiplier = kOtherButton;
    leftSideBlocked = home;
    rightSideBlocked = !home;
    *sides[0] = {
        .index = 0, .side = home ? Side::LEFT : Side::RIGHT, .type = TypeController::TOUCH};
    if (acceptButton) acceptButton->interactable = true;
}

void VIEW_ChooseSide::CollectInformation() {
    // Each side is the computer's until a record is found on it. With slot 0 on the left and the
    // others in the centre, home gets slot 0, away stays empty and isVisitCPU stays true.
    isLocalCPU = isVisitCPU = true;
    InformationMatch::Devices home = NewDeviceArray();
    InformationMatch::Devices away = NewDeviceArray();
    size_t homeCount = 0;
    size_t awayCount = 0;
    for (const auto& record : sides) {
        if (!record) continue;
        if (record->side == Side::LEFT && homeCount < home.size()) {
            isLocalCPU = false;
            home[homeCount++] = record;
        } else if (record->side == Side::RIGHT && awayCount < away.size()) {
            isVisitCPU = false;
            away[awayCount++] = record;
        }
    }
    // The lists share the records with sides instead of copying them, so later moves show through
    // the lists until the next opening makes new records.
    indexInputDeviceLocal = std::move(home);
    indexInputDeviceVisit = std::move(away);
}

void VIEW_ChooseSide::OnSelect() {
    CollectInformation();
    ui::SendNavigationEvent("Select");
}

void VIEW_ChooseSide::OnBack() {
    if (!ui::Popup::AnyVisible()) ui::SendNavigationEvent("Back");
}

void VIEW_ChooseSide::Continue() { ui::SendNavigationEvent("Select"); }

int VIEW_ChooseSide::CountOn(Side side) const {
    return static_cast<int>(std::ranges::count_if(
        sides, [side](const auto& record) { return record && record->side == side; }));
}

}  // namespace game
