/*
 * Puts the saved options into force and on show when the screen opens, and writes them back when
 * it closes. Communicator::gameOptions holds the values in between, and Apply copies them to the
 * quality level, labels and toggles.
 */
#include "frontend/view_settings.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "foundations/communicator.h"
#include "startup/options_manager.h"

namespace game {
namespace {

void Show(const std::vector<Handle<ui::Toggle>>& toggles, bool on) {
    for (ui::Toggle* toggle : toggles) {
        if (toggle) toggle->Show(on);
    }
}

}  // namespace

void VIEW_Settings::OnOpenView() {
    // Comes before Apply, which reads the options loaded here.
    OptionsManager::Instance().LoadOrDefaultAndApply();
    Apply();
    if (scrollBar) scrollBar->SetValue(1);
}

void VIEW_Settings::Apply() {
    const GameOptions& options = Communicator::gameOptions;
    Quality::SetLevel(options.qualitySettings);
    for (ui::Text* label : labelsQualitySettings) {
        // Reads the level back, so that the labels name the one in force.
        if (label) label->text = Quality::Name(Quality::Level());
    }
    Show(togglesIK, options.IK);
    Show(togglesReplays, options.replay);
    Show(togglesStadiumDetails, options.stadiumDetails);
    Show(togglesBulletTime, options.bulletTimeOnShoot);
}

void VIEW_Settings::OnCloseView() {
    // A failed save is reported in a popup, and the screen closes regardless.
    if (OptionsManager::Instance().SaveOptions()) return;
    ui::Popup& popup = ui::Popup::Get("General PopUp");
    popup.SetTexts(ui::Translate("Dialog/Warning"), ui::Translate("Dialog/Options Not Saved"));
    popup.Show();
}

void VIEW_Settings::OnChangeDuration(float newDuration) {
    if (durationText) durationText->text = fmt::format("{} min", static_cast<int>(newDuration));
}

void VIEW_Settings::OnChangeVolume(float value) {
    constexpr float kPercent = 100;
    // The slider's fraction becomes a whole percentage, cut off and not rounded: 0.5 shows "50".
    if (musicVolumeText)
        musicVolumeText->text = fmt::format("{}", static_cast<int>(value * kPercent));
}

void VIEW_Settings::OnUpdate() {
    if (!IsVisible()) return;
    ProcessBackButton("Back");
    const Directions& direction = Input::ActiveDevice().Direction();
    // The sound follows the direction keys alone, whether or not the selection moved.
    if (direction.up.WasPressed() || direction.down.WasPressed()) PlayMenuSound(MenuSound::Hover);
}

}  // namespace game
