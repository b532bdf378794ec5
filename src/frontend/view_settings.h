// The settings of the menus. It shows the saved options, and saves them as it closes; the controls
// change them through the options manager.
#pragma once

#include <vector>

#include "frontend/view_base.h"

namespace game {

class VIEW_Settings : public VIEWBase {
public:
    std::vector<Handle<ui::Text>> labelsQualitySettings;
    std::vector<Handle<ui::Toggle>> togglesIK, togglesReplays, togglesStadiumDetails,
        togglesBulletTime;
    // These reach no option: the screen only labels them.
    Handle<ui::Slider> durationSlider, musicVolumeSlider;
    Handle<ui::Text> durationText, musicVolumeText;
    Handle<ui::Dropdown> cameraDropDown, difficultyDropDown;
    Handle<ui::Toggle> vsync;
    Handle<ui::ScrollBar> scrollBar;

    void OnOpenView();
    void Apply();
    void OnCloseView();
    virtual void OnChangeDuration(float newDuration);
    virtual void OnChangeVolume(float value);
    virtual void OnChangeDifficulty(int /*diff*/) {}
    virtual void OnChangeCameraType(int /*cameraType*/) {}
    virtual void OnChangeVSync(ui::Toggle& /*toggle*/) {}
    void OnBack() override { ui::SendNavigationEvent("Back"); }
    void OnSelect() override { NotImplemented(); }

private:
    void OnUpdate() override;
};

}  // namespace game
