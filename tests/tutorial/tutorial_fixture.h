// The tutorial scene as the first start opens it, run headless, with the saved progress chosen by
// the test.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundations/communicator.h"
#include "support/sandbox.h"

namespace engine::ui {
class Popup;
}
namespace driver {
class VirtualHands;
}

namespace game {

class TutorialManager;

class TutorialFixture {
public:
    // Without a step, there is no progress file.
    explicit TutorialFixture(std::optional<TUTORIAL_STEP> savedStep = std::nullopt);
    ~TutorialFixture();

    // Loads the scene; the test fails unless its controller appears.
    void Open();
    TutorialManager& Manager() const;

    // The pop-up on the screen, or null.
    static engine::ui::Popup* Popup();
    static std::string PopupTitle();
    // Seconds until a pop-up with this title is up; nothing if it does not come in `seconds`.
    std::optional<float> WaitForPopup(std::string_view title, float seconds = 10);
    // Presses its first button: with `hands`, as a person would, with the first action button.
    void Confirm(driver::VirtualHands* hands = nullptr);
    // Waits for the pop-up of a drill, confirms it, and waits until the pupil's man is there.
    void StartDrill(std::string_view title, driver::VirtualHands* hands = nullptr);

    // What the progress file holds.
    static std::optional<TutorialProgress> Saved();
    bool RunUntilMainMenu(float seconds = 5);

    void Run(float seconds) { sandbox.Run(seconds); }
    void Step(int frames = 1) { sandbox.Step(frames); }

    engine::Sandbox sandbox;
};

}  // namespace game
