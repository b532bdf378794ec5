/*
 * Ties a screen to its view and turns button presses into navigation events. OnCreate finds the
 * view and the footer, and the view's finished signal, subscribed only while the screen is
 * enabled, leads to OnStartView. The footer passes its clicks back to the screen around it.
 */
#include "frontend/view_base.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace game {

void VIEWBase::OnCreate() {
    uiView = Object().Get<ui::View>();
    footMenu = Object().GetInChildren<FootMenu>();
}

void VIEWBase::OnEnable() {
    if (uiView) uiView->onShowFinished.Subscribe(this, &VIEWBase::OnStartView);
}

// Mirrors OnEnable, so that turning the screen off and on doesn't subscribe it twice.
void VIEWBase::OnDisable() {
    if (uiView) uiView->onShowFinished.Unsubscribe(this, &VIEWBase::OnStartView);
}

void VIEWBase::OnStartView() {
    uiView->deselectOnShow = true;
    ui::Selection::Set(nullptr);
}

bool VIEWBase::ProcessSelectButton(std::string_view gameEvent) {
    if (!Input::ActiveDevice().Action1().WasPressed()) return false;
    // A press counts even with an empty event: the caller gets true and can act itself.
    if (!gameEvent.empty()) ui::SendNavigationEvent(gameEvent);
    return true;
}

bool VIEWBase::ProcessBackButton(std::string_view gameEvent) {
    if (ui::Popup::AnyVisible() || !Input::ActiveDevice().Action2().WasPressed()) return false;
    if (!gameEvent.empty()) ui::SendNavigationEvent(gameEvent);
    return true;
}

void VIEWBase::NotImplemented() {
    throw std::logic_error("This action is not implemented on this screen");
}

void FootMenu::OnCreate() { vantorView = Object().GetInParents<VIEWBase>(); }

void FootMenu::OnEnable() {
    acceptButton->SetActive(false);
    backButton->SetActive(false);
    Object().SetActive(false);
}

void PlayMenuSound(MenuSound sound) {
    // In the order of MenuSound, whose value is the index: Click is 3, the last name.
    constexpr const char* kNames[] = {"Navigate", "Navigate_02", "Element Hover",
                                      "Element Click - Var 2"};
    ui::PlaySound("TRW_Clicks", kNames[static_cast<int>(sound)]);
}

namespace widgets {

void ShowMessage(std::string title, std::string message) {
    ui::Popup& popup = ui::Popup::Get(kMessagePopup);
    popup.SetTexts(std::move(title), std::move(message));
    popup.Show();
}

Sprite Icon(std::string_view name) { return Sprite::Load(fmt::format("Ui/Icons/{}.png", name)); }

}  // namespace widgets

}  // namespace game
