// Loads, saves and changes the options in Communicator::gameOptions.
#pragma once

#include "foundations/singleton.h"

namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class OptionsManager : public Singleton<OptionsManager> {
public:
    void OnStart() override;

    // The player's options if there are any that can be read, else the defaults. Neither changes
    // the quality level in use.
    void LoadOrDefault();
    void LoadOrDefaultAndApply() { LoadOrDefault(); }
    // False if the file is missing or damaged.
    bool LoadOptions();
    void LoadDefault();
    // False if the file couldn't be written.
    bool SaveOptions();

    // Handlers of the settings and pause screens. They save nothing.
    void OnClickIK(const ui::Toggle& toggle);
    void OnClickReplay(const ui::Toggle& toggle);
    void OnClickBulletTime(const ui::Toggle& toggle);
    void OnClickStadiumDetails(const ui::Toggle& toggle);
    void OnLeftClickQualitySettings(ui::Text& label) { StepQuality(-1, label); }
    void OnRightClickQualitySettings(ui::Text& label) { StepQuality(+1, label); }

private:
    void StepQuality(int step, ui::Text& label);
};

}  // namespace game
