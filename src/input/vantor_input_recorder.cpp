/*
 * Keeps a list of input frames for one human side, filled from the live match or loaded from the
 * file. The loaded-teams event picks the side, and until then nothing is recorded or replayed.
 * After that a late update can append a frame, or write the next stored one into the side. The
 * list grows over matches and goes to disk when the recorder is destroyed.
 */
#include "input/vantor_input_recorder.h"

#include "engine/storage/storage.h"
#include "foundations/event_manager_in_game.h"
#include "team/team.h"

namespace game {
namespace {

// A frame a line, so that people can read the file too. Written a frame at a time: the values of a
// whole match at once would take many times the memory of the match itself.
std::string FramesAsJson(const std::vector<VantorInputRecorder::GamepadInputData>& frames) {
    std::string text = "[";
    for (const VantorInputRecorder::GamepadInputData& frame : frames) {
        // Before the first frame the text holds just the opening bracket, so a size of 1 means
        // that no comma is due yet.
        text += text.size() == 1 ? "\n  " : ",\n  ";
        text += ToValue(frame).ToJson();
    }
    text += "\n]\n";
    return text;
}

}  // namespace

void VantorInputRecorder::GamepadInputData::Describe(Fields& fields) {
    fields("time", time)("horizontal", horizontal)("vertical", vertical);
    fields("timeJumpRequired", timeJumpRequired)("timePassRequired", timePassRequired);
    fields("timeShootRequired", timeShootRequired)("requiredRunFast", requiredRunFast);
    fields("requiredJump", requiredJump)("requiredPass", requiredPass);
    fields("requiredShoot", requiredShoot);
}

void VantorInputRecorder::OnEnable() {
    EventManagerInGame::OnLoadedTeams.Subscribe(this, &VantorInputRecorder::OnLoadedTeams);
}

void VantorInputRecorder::OnStart() {
    if (isReplaying) ReplayInput();
}

void VantorInputRecorder::OnDisable() { EventManagerInGame::OnLoadedTeams.Unsubscribe(this); }

void VantorInputRecorder::OnDestroy() {
    // With nothing to write, whatever the file holds is worth more, even if it couldn't be read.
    if (inputList.empty() || fileIsUnreadable) return;
    if (!Storage::WriteBytes(kFile, FramesAsJson(inputList), Location::Local)) {
        LogWarning("The recording {} could not be written", kFile);
    }
}

void VantorInputRecorder::OnLoadedTeams(Team* local, Team* visitor) {
    // Restarts the clock for each match, so the times in the list fall back where a new match
    // begins.
    loadedAt = Time::Now();
    // The local side wins when both are human. The visitor may be null, the local side may not.
    if (local->isHuman) {
        inputTeam = local;
    } else if (visitor && visitor->isHuman) {
        inputTeam = visitor;
    }
}

void VantorInputRecorder::ReplayInput() {
    currentIndex = 0;
    // Recording has to stop, or the replayed frames would be appended to the very list being
    // played.
    isRecording = false;
    isReplaying = true;
    try {
        const std::optional<std::string> json = Storage::ReadBytes(kFile, Location::Local);
        if (!json) throw StorageError("there is no such file");
        FromValue(Value::Parse(*json), inputList);
        fileIsUnreadable = false;
    } catch (const StorageError& error) {
        // Drops whatever a failed load left behind. With the list empty, the next ReplayFrame ends
        // the replay by itself.
        inputList.clear();
        fileIsUnreadable = true;
        LogWarning("The recording {} can't be read, and is left as it is: {}", kFile, error.what());
    }
}

// Late, when the side has read its input for this frame.
void VantorInputRecorder::OnLateUpdate() {
    if (!inputTeam) return;
    if (isRecording) RecordFrame();
    if (isReplaying) ReplayFrame();
}

void VantorInputRecorder::RecordFrame() {
    const Team& side = *inputTeam;
    // The stick and the charge times come from the side, but the four flags come from the
    // recorder's own fields, so those must be up to date before the late update.
    inputList.push_back({.time = Time::Now() - loadedAt,
                         .horizontal = side.fHorizontal,
                         .vertical = side.fVertical,
                         .timeJumpRequired = side.timeDuringPreparingJump,
                         .timePassRequired = side.timeDuringPreparingPass,
                         .timeShootRequired = side.timeDuringPreparingShoot,
                         .requiredRunFast = recordingRunFast,
                         .requiredJump = recordingJump,
                         .requiredPass = recordingPass,
                         .requiredShoot = recordingShoot});
    ++currentIndexRecord;
}

void VantorInputRecorder::ReplayFrame() {
    if (currentIndex < inputList.size()) {
        const GamepadInputData& frame = inputList[currentIndex++];
        Team& side = *inputTeam;
        side.fHorizontal = frame.horizontal;
        side.fVertical = frame.vertical;
        side.timeDuringPreparingJump = frame.timeJumpRequired;
        side.timeDuringPreparingPass = frame.timePassRequired;
        side.timeDuringPreparingShoot = frame.timeShootRequired;
        side.SetRequiresRunFast(frame.requiredRunFast);
        side.SetRequiredJump(frame.requiredJump);
        side.SetRequiredPass(frame.requiredPass);
        side.SetRequiredShoot(frame.requiredShoot);
    }
    // The replay ends in the call that used the last frame: with 3 frames, the third call leaves
    // the index at 3 and clears the flag.
    isReplaying = currentIndex < inputList.size();
}

}  // namespace game
