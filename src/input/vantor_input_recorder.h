// A developers' tool: notes what the human side asks for in every frame, and can play such a
// recording back in place of the live input.
#pragma once

#include <string_view>
#include <vector>

#include "foundations/singleton.h"

namespace engine {
class Fields;
}

namespace game {

class VantorInputRecorder : public HiddenSingleton<VantorInputRecorder> {
public:
    // In the save folder; written when the recorder is destroyed.
    static constexpr std::string_view kFile = "gamepad_input.json";

    struct GamepadInputData {
        float time = 0;  // since the match was loaded
        float horizontal = 0;
        float vertical = 0;
        float timeJumpRequired = 0;
        float timePassRequired = 0;
        float timeShootRequired = 0;
        bool requiredRunFast = false;
        bool requiredJump = false;
        bool requiredPass = false;
        bool requiredShoot = false;

        void Describe(Fields& fields);
    };

    void OnLoadedTeams(Team* local, Team* visitor);
    // Loads the file and drives the side from it until its frames run out.
    void ReplayInput();

    bool isRecording = true;
    bool isReplaying = false;  // set it in the scene to start with a replay
    std::vector<GamepadInputData> inputList;
    int currentIndexRecord = 0;  // frames recorded, over every match
    Handle<Team> inputTeam;

    // The side mirrors its requests here.
    bool recordingRunFast = false;
    bool recordingJump = false;
    bool recordingPass = false;
    bool recordingShoot = false;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    void RecordFrame();
    void ReplayFrame();

    size_t currentIndex = 0;
    float loadedAt = 0;
    bool fileIsUnreadable = false;
};

}  // namespace game
