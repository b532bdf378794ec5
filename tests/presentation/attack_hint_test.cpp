#include "presentation/attack_hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "driver/virtual_hands.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/terms.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "support/match_fixture.h"
#include "support/sandbox.h"

namespace game {
namespace {

// The same way of play reads left from one touchline and right from the other, and a slanted
// attack counts by the side it leans to.
TEST(AttackHint, NamesTheGoalOnTheSideOfTheScreenThePlayGoesTo) {
    engine::Sandbox sandbox;
    const std::string left = ui::Translate("Hud/Attack Left");
    const std::string right = ui::Translate("Hud/Attack Right");
    ASSERT_NE(left, right);
    const struct {
        Vec3 eye;
        Vec3 attack;
        const std::string& says;
    } cases[] = {
        {{40, 15, 0}, {0, 0, -1}, left},    // the broadcast side: the home side's first half
        {{40, 15, 0}, {0, 0, 1}, right},    // after the change of ends
        {{-40, 15, 0}, {0, 0, -1}, right},  // from the far touchline
        {{40, 15, 0}, {0.3f, 0.2f, 1}, right},
    };
    for (const auto& [eye, attack, says] : cases) {
        SceneObject& object = SceneObject::Create("Camera");
        object.SetPosition(eye);
        object.LookAt(kZero);
        const Camera& camera = object.Add<Camera>();
        EXPECT_EQ(AttackHint::TextFor(camera, attack), says) << eye.x << " " << attack.z;
        Destroy(&object);
    }
}

// The line is up while a person's side waits for the kick-off, long enough after it to be read,
// and then gone, so that it lies over the play no longer than that.
TEST(AttackHint, ShowsAtTheKickOffAndGoesSoonAfterIt) {
    MatchFixture match({.awayIsHuman = true});
    ASSERT_TRUE(match.RunUntilState("Intro", 60)) << match.State();
    match.Send("KeyPressed");
    ASSERT_TRUE(match.RunUntilState("Wait Kick Off", 60)) << match.State();
    match.Step(2);
    const SceneObject* line = FindObject("CANVAS_InGame/Play/AttackAway/Text");
    ASSERT_TRUE(line);
    const auto said = [&] { return line->Require<ui::Text>().text; };
    EXPECT_FALSE(said().empty());
    ASSERT_TRUE(match.sandbox.RunUntil(
        [&] {
            return !match.Match().IsState("Wait Kick Off") && !match.Match().IsState("First Pass");
        },
        10))
        << match.State();
    float shown = 0;
    for (; shown < 10 && !said().empty(); shown += Time::kFrame) match.Step();
    EXPECT_GT(shown, 2);
    EXPECT_LT(shown, 4);
}

// Play waits at a person's kick-off for his pass, in free training, at the start of a match and
// after a goal his side conceded, and the line beside his side's panel says so, naming the pass
// button of the device in his hands; it says nothing at the computer's kick-off, and goes as soon
// as the kick-off is taken.
TEST(KickOffHint, SaysThatThePassStartsPlayWhileAPersonsKickOffWaits) {
    const struct {
        const char* what;
        TypeSubCompetition kind;
        bool homeIsHuman, awayIsHuman;
        bool afterHomeScores;  // the away side then kicks off
        const char* shows;     // the line that speaks, if any
    } cases[] = {
        {"free training", TypeSubCompetition::FREEGAME, true, false, false, "KickOffHome"},
        {"home kicks off", TypeSubCompetition::FRIENDLY, true, false, false, "KickOffHome"},
        {"the computer kicks off", TypeSubCompetition::LEAGUE, false, true, false, nullptr},
        {"away after conceding", TypeSubCompetition::CUP, false, true, true, "KickOffAway"},
        {"home scored", TypeSubCompetition::FRIENDLY, true, false, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MatchFixture match(
            {.kind = c.kind, .homeIsHuman = c.homeIsHuman, .awayIsHuman = c.awayIsHuman});
        if (c.kind != TypeSubCompetition::FREEGAME) {
            ASSERT_TRUE(match.RunUntilState("Intro", 60)) << match.State();
            match.Send("KeyPressed");
        }
        ASSERT_TRUE(match.RunUntilState("Wait Kick Off", 60)) << match.State();
        if (c.afterHomeScores) {
            match.Send("KickOffPass");
            ASSERT_TRUE(match.RunUntilState("Playing", 10)) << match.State();
            match.Touch(match.Home(9));
            match.PutBallInGoalOf(match.Away());
            ASSERT_TRUE(match.RunUntilState("Goal", 10)) << match.State();
            match.Send("Cancel");
            ASSERT_TRUE(match.RunUntilState("Wait Kick Off", 60)) << match.State();
        }
        match.Step(2);
        const auto said = [](const char* line) {
            const SceneObject* text =
                FindObject(std::string("CANVAS_InGame/Play/") + line + "/Text");
            return text ? text->Require<ui::Text>().text : "(no line)";
        };
        for (const char* line : {"KickOffHome", "KickOffAway"}) {
            const bool speaks = c.shows && std::string_view(line) == c.shows;
            EXPECT_EQ(said(line), speaks ? KickOffHint::TextFor(Input::ActiveDevice()) : "")
                << line;
        }
        if (!c.shows) continue;
        EXPECT_NE(said(c.shows).find("<b>Z</b>"), std::string::npos) << said(c.shows);
        match.Send("KickOffPass");
        match.Step();
        EXPECT_EQ(said(c.shows), "") << match.State();
    }
}

// A person's throw-in waits for his pass as a kick-off does, and the line says so beside his
// side's panel until he throws; the computer's throw-in says nothing.
TEST(KickOffHint, SaysSoAtAPersonsThrowIn) {
    for (const bool homeThrows : {true, false}) {
        SCOPED_TRACE(homeThrows ? "the person throws" : "the computer throws");
        MatchFixture match({.homeIsHuman = true});
        ASSERT_TRUE(match.RunUntilState("Intro", 60)) << match.State();
        match.Send("KeyPressed");
        ASSERT_TRUE(match.RunUntilState("Wait Kick Off", 60)) << match.State();
        match.Send("KickOffPass");
        ASSERT_TRUE(match.RunUntilState("Playing", 10)) << match.State();
        match.Touch(homeThrows ? match.Away(9) : match.Home(9));
        match.PutBallOverTouchLine();
        ASSERT_TRUE(match.RunUntilState("Throw Aim", 10)) << match.State();
        match.Step(2);
        const SceneObject* line = FindObject("CANVAS_InGame/Play/KickOffHome/Text");
        ASSERT_TRUE(line);
        const auto said = [&] { return line->Require<ui::Text>().text; };
        const Player_Script* taker = InGameState_Script::candidateTosaque.Get();
        ASSERT_TRUE(taker);
        ASSERT_EQ(taker->MyTeam.Get() == &match.Home(), homeThrows);
        if (!homeThrows) {
            EXPECT_EQ(said(), "");
            continue;
        }
        EXPECT_EQ(said(), KickOffHint::TextFor(Input::ActiveDevice()));
        match.Send("FINISHED");
        match.Step();
        EXPECT_EQ(said(), "") << match.State();
    }
}

// The line reads as words for every device: the control's name, then what it does, never the
// same word twice ("THE PASS BUTTON pass ...").
TEST(KickOffHint, ReadsForEveryDevice) {
    engine::Sandbox sandbox;
    const auto pad = driver::VirtualHands::On(driver::HandsOn::Pad);
    driver::TouchAt({10, 10});
    sandbox.Step(2);
    std::vector<const InputDevice*> devices(Input::Devices().begin(), Input::Devices().end());
    ASSERT_TRUE(Input::TouchScreen());
    devices.push_back(Input::TouchScreen());
    for (const InputDevice* device : devices) {
        const std::string line = KickOffHint::TextFor(*device);
        SCOPED_TRACE(line);
        const size_t close = line.find("</b>");
        ASSERT_NE(close, std::string::npos);
        std::string name = line.substr(3, close - 3);
        std::string rest = line.substr(close + 4);
        for (std::string* text : {&name, &rest}) {
            std::ranges::transform(*text, text->begin(),
                                   [](unsigned char c) { return std::tolower(c); });
        }
        const auto wordsOf = [](const std::string& text) {
            std::vector<std::string> words;
            std::istringstream in(text);
            for (std::string word; in >> word;) words.push_back(word);
            return words;
        };
        const std::vector<std::string> said = wordsOf(rest);
        for (const std::string& word : wordsOf(name)) {
            if (word == "the") continue;
            EXPECT_EQ(std::ranges::count(said, word), 0) << "says \"" << word << "\" twice";
        }
    }
}

}  // namespace
}  // namespace game
