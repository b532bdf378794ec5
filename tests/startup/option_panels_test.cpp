/*
 * Calls the option handlers that the widgets would call and reads back labels, colours, fields and
 * files. A case makes its Sandbox first, then builds bare widgets inside it, and wires them by
 * hand into the panel's public handles where there is a panel. No menu scene is loaded, so what a
 * handler finds is what the test has put there. The quality case works on the shared
 * Communicator::gameOptions.
 */
#include "startup/option_panels.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "startup/options_manager.h"
#include "support/sandbox.h"

namespace game {
namespace {

template <class T>
T& Make(const char* name) {
    return SceneObject::Create(name).Add<T>();
}

TEST(QualityArrows, StepWithinTheLevelsAndSayWhereTheyStopped) {
    constexpr int kTop = Quality::kLevelCount - 1;
    const struct {
        int from;
        bool right;
        int to;
    } steps[] = {{kTop, true, kTop}, {0, false, 0}, {0, true, 1}, {kTop, false, kTop - 1}};
    // The arrows stop at the ends and don't wrap round: right from kTop stays at kTop, left from 0
    // stays at 0.
    for (const auto& [from, right, to] : steps) {
        Sandbox sandbox;
        ui::Text& label = Make<ui::Text>("Label");
        Communicator::gameOptions.qualitySettings = from;
        OptionsManager& options = OptionsManager::Instance();
        right ? options.OnRightClickQualitySettings(label)
              : options.OnLeftClickQualitySettings(label);
        // The stored option, the level in force and the label have to agree after a click, also
        // when the click could not move the level.
        EXPECT_EQ(Communicator::gameOptions.qualitySettings, to);
        EXPECT_EQ(Quality::Level(), to);
        EXPECT_EQ(label.text, Quality::Name(to));
    }
    // The last step leaves kTop - 1 in the shared options, which outlive the loop's sandboxes.
    Communicator::Reset();
}

// Builds the whole panel while it is constructed, so a Sandbox has to be declared before it. It
// holds a reference to the panel and does not own it.
struct SliderPanel {
    OptionsInMainMenu& panel;
    SliderPanel() : panel(Build()) {}

    static OptionsInMainMenu& Build() {
        SceneObject& object = SceneObject::Create("Options");
        object.Add<AudioSource>();
        OptionsInMainMenu& panel = object.Add<OptionsInMainMenu>();
        // The range reaches past the last named step, so a value of 7 gets to the handlers and it
        // is they who settle on a name.
        for (auto* slider : {&panel.time, &panel.difficulty, &panel.sound, &panel.controlSlider}) {
            *slider = &Make<ui::Slider>("Slider");
            (*slider)->max = 100;
        }
        for (auto* text :
             {&panel.textTime, &panel.textDifficulty, &panel.textSound, &panel.textControl}) {
            *text = &Make<ui::Text>("Label");
        }
        return panel;
    }
};

// A value between steps takes the name of the step below, so 1.5 reads "Normal" like 1. A value
// past the last step takes the last name: 7 is "Pro", and "Classic" for the control, which has two
// names and so reaches its last at 1.
TEST(SliderOptions, NameOnlyWholeStepsAndKeepTheCameraToTheThreeOffered) {
    Sandbox sandbox;
    SliderPanel options;
    OptionsInMainMenu& panel = options.panel;
    const struct {
        float value;
        const char* difficulty;
        const char* control;
    } values[] = {{0, "Easy", "Touch"},
                  {1, "Normal", "Classic"},
                  {1.5f, "Normal", "Classic"},
                  {2, "Pro", "Classic"},
                  {7, "Pro", "Classic"}};
    for (const auto& [value, difficulty, control] : values) {
        panel.difficulty->SetValue(value);
        panel.controlSlider->SetValue(value);
        panel.OnSliderDifficulty();
        panel.OnSliderControl();
        EXPECT_EQ(panel.textDifficulty->text, difficulty) << value;
        EXPECT_EQ(panel.textControl->text, control) << value;
    }

    panel.OnDropDownCamera(2);
    EXPECT_EQ(panel.style, STYLE::TV);
    // The style was set to TV just before, so an index past either end shows here as no change.
    panel.OnDropDownCamera(3);
    EXPECT_EQ(panel.style, STYLE::TV);
    panel.OnDropDownCamera(-1);
    EXPECT_EQ(panel.style, STYLE::TV);
}

TEST(SliderOptions, ClosingWritesAllFiveFilesEvenWhenNothingChanged) {
    Sandbox sandbox;
    SliderPanel options;
    // No handler has run before this, so the files can't come from a changed value.
    options.panel.OnCloseOptions();
    for (const char* file : {"Options/camera", "Options/time", "Options/difficulty",
                             "Options/sound", "Options/control"}) {
        EXPECT_TRUE(Storage::Exists(file)) << file;
    }
    EXPECT_EQ(Storage::Load<int>("CameraStyle", "Options/camera"), 0);
}

TEST(PreMatchOptions, LightOneButtonOfEachGroup) {
    Sandbox sandbox;
    SceneObject& object = SceneObject::Create("PreMatch");
    object.Add<AudioSource>();
    PreMatchOptions& panel = object.Add<PreMatchOptions>();
    // The order matters: places 0 to 2 are the tactics, 3 and 4 the controls, 5 to 7 the times and
    // 8 to 10 the difficulties. The list atFirst and the indices 6 and 7 below count on it.
    const std::vector<Handle<ui::Image>*> buttons = {
        &panel.tactic532,       &panel.tactic433,
        &panel.tactic343,       &panel.controlsTouch,
        &panel.controlsTactics, &panel.time3,
        &panel.time6,           &panel.time12,
        &panel.difficultyEasy,  &panel.difficultyNormal,
        &panel.difficultyHard};
    for (Handle<ui::Image>* button : buttons) *button = &Make<ui::Image>("Button");

    const auto lit = [&] {
        std::vector<bool> white;
        for (Handle<ui::Image>* button : buttons) white.push_back((*button)->color == kWhite);
        return white;
    };
    panel.OnInit();
    const std::vector<bool> atFirst{false, true,  false, true,  false, false,
                                    true,  false, true,  false, false};
    EXPECT_EQ(lit(), atFirst);

    // There are three time buttons, so 5 has none. The index is stored all the same, and the
    // button that was lit stays lit.
    panel.OnClickTime(5);
    EXPECT_EQ(panel.indexTime, 5);
    EXPECT_EQ(lit(), atFirst) << "a button that isn't there changes nothing";
    // Index 2 is the third time button, place 7 in the list; place 6, lit since OnInit, must go
    // dark.
    panel.OnClickTime(2);
    EXPECT_TRUE((*buttons[7])->color == kWhite);
    EXPECT_FALSE((*buttons[6])->color == kWhite);
}

}  // namespace
}  // namespace game
