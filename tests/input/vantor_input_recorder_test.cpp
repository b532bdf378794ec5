/*
 * Plays a match for a person with the input recorder alive, destroys the recorder, and looks at
 * the file in the local save folder. One test drives a virtual pad through the kick-off and open
 * play and checks the frames saved; the other puts unreadable JSON in that file, asks for a
 * replay, and checks that the same bytes are still there afterwards. The file is judged after the
 * recorder is gone, because its end is when a recording would be written.
 */
#include "input/vantor_input_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "driver/virtual_hands.h"
#include "engine/storage/storage.h"
#include "engine/storage/value.h"
#include "support/match_fixture.h"
#include "team/team.h"

namespace game {
namespace {

using driver::HandsOn;
using engine::PadControl;

constexpr float kPlayFor = 1;
constexpr int kAsks = 5;
constexpr float kLongestLoad = 10;
constexpr float kHoldPass = 0.2f;
constexpr double kLeant = 0.9;
constexpr size_t kFieldsOfAFrame = 10;
// Cut off after a colon: the value, the object and the array are all unfinished, so no JSON parser
// can accept it.
constexpr std::string_view kGarbage = "[{\"time\": 0.1, \"horizontal\": ";

// The step gives a destruction that waits for the frame's end the chance to run. The recorder must
// not be used after this call, so callers take what they need from it first.
void Destroy(VantorInputRecorder& recorder, MatchFixture& match) {
    engine::Destroy(&recorder.Object());
    match.Step();
}

TEST(InputRecorder, WritesWhatThePersonAskedForFrameByFrame) {
    MatchFixture match({.homeIsHuman = true});
    const auto pad = driver::VirtualHands::On(HandsOn::Pad);
    ASSERT_TRUE(match.RunUntilState("Intro", kLongestLoad)) << match.State();
    pad->Tap(PadControl::Action1);
    ASSERT_TRUE(match.RunUntilState("Wait Kick Off", kLongestLoad)) << match.State();
    VantorInputRecorder& recorder = VantorInputRecorder::Instance();
    ASSERT_EQ(recorder.inputTeam.Get(), &match.Home());

    // The home side kicks off when its person lets go of the pass button.
    match.Run(kPlayFor);
    pad->Lean({1, 0});
    pad->Hold(PadControl::Action1);
    match.Run(kHoldPass);
    pad->Release(PadControl::Action1);
    ASSERT_TRUE(match.RunUntilState("Playing", kPlayFor)) << match.State();
    // A pass asked for in open play stands for a while, unless the man on the ball takes it at
    // once: ask now and then, so that some of the asking is seen.
    for (int ask = 0; ask < kAsks; ++ask) {
        pad->Tap(PadControl::Action1);
        match.Run(kPlayFor);
    }
    // Counted while the recorder still exists. Destroy steps the match once more and may add a
    // frame, so the file is held to at least this many.
    const size_t frames = recorder.inputList.size();
    Destroy(recorder, match);

    const auto json = Storage::ReadBytes(VantorInputRecorder::kFile, Location::Local);
    ASSERT_TRUE(json) << "written to the save folder";
    EXPECT_TRUE(std::filesystem::is_regular_file(Storage::SaveFolder() + "/gamepad_input.json"))
        << "under its own name, which other tools look for";
    const Value file = Value::Parse(*json);
    ASSERT_GE(file.AsArray().size(), frames) << "one a frame, to the end";
    bool leaned = false, passed = false;
    for (const Value& frame : file.AsArray()) {
        leaned = leaned || frame.Find("horizontal")->AsNumber() > kLeant;
        passed = passed || frame.Find("requiredPass")->AsBool();
        EXPECT_EQ(frame.AsObject().size(), kFieldsOfAFrame) << "no trace of the lofted pass";
        EXPECT_EQ(frame.AsObject().front().first, "time");
    }
    EXPECT_TRUE(leaned);
    EXPECT_TRUE(passed);
    EXPECT_NE(json->find("\n  "), std::string::npos) << "indented for people to read";
}

TEST(InputRecorder, KeepsARecordingThatItCannotReadAndPlaysNothing) {
    MatchFixture match({.homeIsHuman = true});
    ASSERT_TRUE(Storage::WriteBytes(VantorInputRecorder::kFile, kGarbage, Location::Local));
    VantorInputRecorder& recorder = VantorInputRecorder::Instance();
    recorder.ReplayInput();
    EXPECT_EQ(match.sandbox.TakeWarnings().size(), 1u);
    match.Step(2);
    EXPECT_FALSE(recorder.isReplaying) << "it ends on its first frame";
    Destroy(recorder, match);
    // The frames of this match must not replace the file when the recorder goes.
    EXPECT_EQ(Storage::ReadBytes(VantorInputRecorder::kFile, Location::Local), kGarbage);
}

}  // namespace
}  // namespace game
