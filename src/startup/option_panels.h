// The older option panels. The game reads nothing that they keep.
#pragma once

#include "engine/audio/audio.h"
#include "engine/ui/controls.h"
#include "foundations/fwd.h"
#include "foundations/shared_types.h"

namespace game {

// Four sliders and a choice of camera, each saved to a file of its own. Its object needs an audio
// source.
class OptionsInMainMenu : public Component {
public:
    STYLE style = STYLE::NORMAL;
    Handle<ui::Slider> time, difficulty, sound, controlSlider;
    Handle<ui::Text> textTime, textDifficulty, textSound, textControl;
    AudioClip navigateSound, acceptSound, slideSound;

    void OnSliderTime();
    void OnSliderDifficulty();
    void OnSliderSound();
    void OnSliderControl();
    void OnDropDownCamera(int index);
    void OnSubmit() { audioSource->Play(acceptSound); }
    void OnUpdateSelected() { audioSource->Play(navigateSound); }
    void OnCloseOptions();

private:
    void OnCreate() override { audioSource = Object().Get<AudioSource>(); }
    void OnQuit() override;

    Handle<AudioSource> audioSource;
};

// Four groups of buttons, of which one each is lit. Its object needs an audio source.
class PreMatchOptions : public Component {
public:
    Handle<ui::Image> tactic532, tactic433, tactic343;
    Handle<ui::Image> controlsTouch, controlsTactics;
    Handle<ui::Image> time3, time6, time12;
    Handle<ui::Image> difficultyEasy, difficultyNormal, difficultyHard;
    int indexTactics = 1;
    int indexControls = 0;
    int indexTime = 1;
    int indexDifficulty = 0;
    AudioClip selectAudio, submitAudio;

    void OnInit();
    void OnClickControl(int index);
    void OnClickTactics(int index);
    void OnClickTime(int index);
    void OnClickDifficulty(int index);
    void OnSelectButton() { audioSource->Play(selectAudio); }
    void OnSubmitButton() { audioSource->Play(submitAudio); }
    void SaveOptions() {}

private:
    void OnStart() override { audioSource = Object().Get<AudioSource>(); }

    Handle<AudioSource> audioSource;
};

// Remembers the quality level that was last chosen.
class QualityManager : public Component {
public:
    static inline bool firstTime = true;
    static inline int qualityLevel = 0;

    void OnQualityChanged();

private:
    void OnStart() override { firstTime = false; }
};

}  // namespace game
