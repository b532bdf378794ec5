/*
 * Keeps two option panels in step with their controls. In the first, a slider handler plays a
 * sound and rewrites its label, the sound slider also sets the master volume, and values reach
 * storage only in OnCloseOptions. In the second, a click stores an index and lights one button of
 * a group, and nothing is saved.
 */
#include "startup/option_panels.h"

#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"

namespace game {

namespace {

constexpr float kFullVolume = 64;  // where the sound slider leaves the mix as it is
constexpr Color kUnlit{0.5f, 0.5f, 0.5f, 0.35f};

// A value between two steps leaves the label alone.
void NameStep(ui::Text& label, float value, std::initializer_list<const char*> names) {
    // Names stand for 0, 1, 2 and so on in list order, compared exactly: a difficulty of 1 shows
    // "Normal", while 1.5 matches no name.
    float step = 0;
    for (const char* name : names) {
        if (value == step++) label.text = name;
    }
}

void Light(int index, std::initializer_list<ui::Image*> group) {
    // Leaves before anything is dimmed, so an index outside the group keeps the button that was
    // lit.
    if (index < 0 || index >= std::ssize(group)) return;
    for (ui::Image* button : group) button->color = kUnlit;
    group.begin()[index]->color = kWhite;
}

}  // namespace

void OptionsInMainMenu::OnSliderTime() {
    audioSource->Play(slideSound);
    textTime->text = fmt::format("{}", time->Value());
}

void OptionsInMainMenu::OnSliderDifficulty() {
    audioSource->Play(slideSound);
    NameStep(*textDifficulty, difficulty->Value(), {"Easy", "Normal", "Pro"});
}

void OptionsInMainMenu::OnSliderSound() {
    audioSource->Play(slideSound);
    textSound->text = fmt::format("{}", sound->Value());
    // The slider is an offset in decibels from kFullVolume: 64 gives 0 dB, 44 gives -20 dB.
    Audio::SetMasterDecibels(sound->Value() - kFullVolume);
}

void OptionsInMainMenu::OnSliderControl() {
    audioSource->Play(slideSound);
    NameStep(*textControl, controlSlider->Value(), {"Touch", "Classic"});
}

void OptionsInMainMenu::OnDropDownCamera(int index) {
    constexpr STYLE kOffered[] = {STYLE::NORMAL, STYLE::ZOOM, STYLE::TV};
    // The position in kOffered must match the order of the dropdown's entries: 2 picks STYLE::TV.
    // Any other index keeps the present style.
    if (index >= 0 && index < std::ssize(kOffered)) style = kOffered[index];
}

void OptionsInMainMenu::OnCloseOptions() {
    Storage::Save("CameraStyle", style, "Options/camera");
    Storage::Save("time", time->Value(), "Options/time");
    Storage::Save("difficulty", difficulty->Value(), "Options/difficulty");
    Storage::Save("sound", sound->Value(), "Options/sound");
    Storage::Save("control", controlSlider->Value(), "Options/control");
    Preferences::Flush();
}

void OptionsInMainMenu::OnQuit() {
    OnSliderSound();
    OnSliderDifficulty();
    OnSliderTime();
    OnSliderControl();
}

void PreMatchOptions::OnInit() {
    // Dims every button first, because Light changes nothing for an index out of range and such a
    // group would otherwise keep its old colours. The handlers below then light the stored
    // choices, by default tactic433 and time6 among them.
    for (ui::Image* button :
         {tactic532, tactic433, tactic343, controlsTouch, controlsTactics, time3, time6, time12,
          difficultyEasy, difficultyNormal, difficultyHard}) {
        button->color = kUnlit;
    }
    OnClickControl(indexControls);
    OnClickTactics(indexTactics);
    OnClickTime(indexTime);
    OnClickDifficulty(indexDifficulty);
}

void PreMatchOptions::OnClickControl(int index) {
    indexControls = index;
    Light(index, {controlsTouch, controlsTactics});
}

void PreMatchOptions::OnClickTactics(int index) {
    indexTactics = index;
    Light(index, {tactic532, tactic433, tactic343});
}

void PreMatchOptions::OnClickTime(int index) {
    indexTime = index;
    Light(index, {time3, time6, time12});
}

void PreMatchOptions::OnClickDifficulty(int index) {
    indexDifficulty = index;
    Light(index, {difficultyEasy, difficultyNormal, difficultyHard});
}

void QualityManager::OnQualityChanged() { qualityLevel = Quality::Level(); }

}  // namespace game
