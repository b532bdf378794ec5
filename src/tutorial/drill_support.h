// What the tutorial's steps share: their pop-ups, the sides and men they build, the pupil's action
// set and the camera that follows him.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundations/fwd.h"
#include "foundations/player_manager.h"

namespace engine {
class AudioSource;
class TouchButtonControl;
}  // namespace engine

namespace game {

class TutorialManager;

namespace Tarnwick {
class PlayerActions;
}

namespace drill {

// The feedback's colours: at full strength for a drill's verdicts, at half for its limits'.
inline constexpr Color kFullGreen{0, 1, 0, 1};
inline constexpr Color kFullRed{1, 0, 0, 1};
inline constexpr Color kHalfGreen{0, 1, 0, 0.5f};
inline constexpr Color kHalfRed{1, 0, 0, 0.5f};

// Fetches the pop-up by name, gives it its title and message, shows it and hands `action` to its
// first button.
void ShowPopup(std::string_view popupName, std::string title, std::string message,
               std::function<void()> action);

// Every player of the open scenes, keepers, receivers and hidden men included.
void DestroyAllPlayers();

void SetShown(TouchButtonControl* button, bool shown);

// A side with nothing but its name, which the drill's men follow for their stick.
Team& BareSide(SceneObject& drill, std::string_view name);
// The human side that the drills' men play for, with a formation to stand in.
Team& TutorialSide(SceneObject& drill);

// One of the drill's men, in the red of the tutorial, built as the match builds its players.
Player_Script& BuildMan(const std::string& name, SceneObject& at, bool withRotation, int number,
                        Team* side, PlayerManager::PlayerClass playerClass = nullptr);
// The keeper wears green, with black socks.
Player_Script& BuildKeeper(const std::string& name, SceneObject& at, int number, Team* side);

// The set of the on-screen pad once a finger has touched the screen; before that every device
// feeds it, keyboard and pads alike.
std::shared_ptr<Tarnwick::PlayerActions> MakePupilActions();

// Asks for the broadcast rig, and, a frame later, draws the interface over its picture.
void UseNormalCamera();
void ShowInterfaceOverNormalCamera(TutorialManager& manager);
// The rig tracks `player`.
void FollowWithCamera(const Player_Script& player);

// Sends "Controlling" unless he is in it already.
void KeepControlling(Player_Script& player);

// The ball, announced to whoever needs it, and dropped from high up in front of `player`.
Sphere& MakeBall(SceneObject& drill, const Player_Script& player);

// The step after the current one.
void GoToNextStep(TutorialManager& manager);

// "{n}/3", with a short pulse.
void ShowCount(TutorialManager& manager, int count);

// The end of a drill: its own sound and a green thumb, and the next step after `milliseconds`.
Routine CelebrateAndMoveOn(Handle<TutorialManager> manager, Handle<AudioSource> speaker,
                           int milliseconds);

// A man who leaves a drill's limits is put back by twice his last step and stopped.
void PutBackInside(Player_Script& player);

}  // namespace drill

// Whether the pupil's man has the ball at his feet.
bool IsPupilsBall(const Sphere* ball);

// The limits of a drill, a trigger volume on the same object. The pupil's man is kept inside; the
// ball taken out at his feet fails the attempt.
class DrillLimit : public Component {
public:
    // Feedback, and the man and the ball back at the start.
    virtual void DelayRespawnBall(Collider& other, bool success) = 0;
    void OnLoadedBall(Sphere* ball);

    Handle<Sphere> sphere;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerExit(Collider& other) override;
};
}  // namespace game
