/*
 * Draws development overlays in immediate mode, so each OnGUI call rebuilds the text from the
 * current values. DebugManager reads the match through inGame, scoreManager and static match
 * flags; OnStart fills the references left empty, and the panels still draw when these stay null.
 * Its time-scale slider is the one control that writes back to the game. FPSDisplay splits its
 * work: OnUpdate measures a frame and passes it to Sample, which smooths deltaTime, and OnGUI
 * formats that value into a label sized from the screen.
 */
#include "devtools/debug_overlays.h"

#include <fmt/format.h>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <fstream>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/immediate_gui.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "match/scorer_time_hud.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "team/goal_keeper.h"
#include "team/sphere.h"
#include "team/team.h"

namespace game {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kFrameTimeColor{0, 0, 0.5f, 1};
constexpr float kLeastTimeScale = 0;
constexpr float kMostTimeScale = 2;
constexpr float kOwnersGap = 50;
constexpr float kSecondsPerMinute = 60;
// The share of the gap to the newest frame that is closed per sample. After ten equal frames about
// 35% of an old difference is left (0.9 to the tenth power), so a single slow frame barely moves
// the label.
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr float kMillisecondsPerSecond = 1000;
// The frame-time label: a band of the screen's height, this far up from the bottom.
constexpr int kLabelRiseInHundredths = 8;
constexpr int kLabelHeightInHundredths = 4;
constexpr int kHundred = 100;
constexpr std::string_view kRule = "==================================";

// The three name tables are indexed by the numeric value of an enum, so their order must follow
// the enumerators. An enumerator added in the middle needs its name at the same position.
constexpr std::array kGameTypeNames{"EXHIBITION", "CUP", "LEAGUE"};
constexpr std::array kCameraNames{"NORMAL", "ZOOM", "TV", "PENALTY", "DEBUG", "IDLE"};
constexpr std::array kJumpNames{"NONE",       "START",    "JUMPING", "FLYING",
                                "EDN_FLYING", "END_JUMP", "ESPECIAL"};

template <size_t N, class Enum>
std::string_view NameIn(const std::array<const char*, N>& names, Enum value) {
    // A negative value wraps to a huge index here, so the single upper-bound check catches it too
    // and yields "?".
    const auto index = static_cast<size_t>(value);
    return index < N ? names[index] : "?";
}

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

// A component as text: its object's name, nothing when there is none.
std::string NameOf(const Component* component) {
    return component ? component->Object().name : std::string();
}

// Linux reports the process id of the tracer in this file, and 0 when there is none. Where the
// file can't be opened the loop never runs and the answer is false.
bool IsDebuggerAttached() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        constexpr std::string_view kTracer = "TracerPid:";
        // The number follows a tab, which std::stoi skips as leading whitespace.
        if (line.starts_with(kTracer)) return std::stoi(line.substr(kTracer.size())) != 0;
    }
    return false;
}

}  // namespace

// DebugManager

void DebugManager::OnEnable() {
    EventManagerInGame::OnStartMatch.Subscribe(this, &DebugManager::OnStartMatch);
}

// A scene that sets no references gets those of its match.
void DebugManager::OnStart() {
    if (!inGame) inGame = FindComponent<InGameState_Script>();
    // Depends on the line above: the scorer is taken from inGame, so inGame has to be looked up
    // first.
    if (!scoreManager && inGame) scoreManager = inGame->scorerTime;
}

// Undoes the subscription of OnEnable, so that the event holds no handler of a disabled component.
void DebugManager::OnDisable() { EventManagerInGame::OnStartMatch.Unsubscribe(this); }

Routine DebugManager::WaitAndStopGame(float f) {
    co_await Seconds(f);
    // Checked after the wait, so a debugger attached in the meantime counts. Without one, SIGTRAP
    // would by default end the process, hence the warning instead.
    if (IsDebuggerAttached()) {
        std::raise(SIGTRAP);
    } else {
        LogWarning("The game would stop here in a debugger");
    }
}

void DebugManager::OnGUI() {
    if (showDebugNOVUGUI) DrawTimeScale();
    if (showTemporaryDebugGUI) DrawOwners();
    if (showDebugGUI) DrawMatchState();
}

// Shown, the slider has the last word on the time scale, over pauses and slow motion alike.
void DebugManager::DrawTimeScale() {
    gui::SetColor(kGreen);
    gui::Box("### N.O.V.U Debug Menu ###");
    // The slider keeps no state of its own: it takes the old value and returns the new one, which
    // the member carries to the next call.
    _horizontalSlider = gui::HorizontalSlider(_horizontalSlider, kLeastTimeScale, kMostTimeScale);
    gui::Label(fmt::format("{}", _horizontalSlider));
    Time::SetScale(_horizontalSlider);
}

void DebugManager::DrawOwners() const {
    // With a match known, its own ball is used even if that is null; the scene is searched only
    // when there is no match.
    const Sphere* ball = inGame ? inGame->sphere.Get() : FindComponent<Sphere>();
    gui::Box("---Owner---");
    gui::SetColor(kGreen);
    gui::Label("Owner: " + NameOf(ball ? ball->Owner() : nullptr));
    gui::SetColor(kYellow);
    gui::Label("Last Owner: " + NameOf(ball ? ball->LastOwner() : nullptr));
    gui::Space(kOwnersGap);
    gui::Box("---Owner Array---");
    // The headings and the two owner labels are drawn without a ball as well, with empty names;
    // only the history needs one.
    if (!ball) return;
    for (const Handle<Player_Script>& owner : ball->OwnerHistory()) {
        gui::Label("owner = " + NameOf(owner.Get()));
    }
}

void DebugManager::DrawMatchState() {
    gui::Box({0, 0, float(Screen::Width() / 3), float(Screen::Height())});
    // The background is drawn even without a match. Everything below dereferences inGame, and so
    // do DrawFlags and DrawKeepers, which rely on this check.
    if (!inGame) return;

    gui::Box("---Possesion---");
    gui::Label("TeamToHasPosession = " + NameOf(inGame->TeamToHasPosession()));

    gui::Box("---Time---");
    // Halves go to the even neighbour: 45.5 minutes show as 46, 44.5 as 44.
    const float minutes = scoreManager ? scoreManager->currentTimeMatch / kSecondsPerMinute : 0;
    gui::Label(fmt::format("timeMatch = {}", std::nearbyint(minutes)));
    gui::Label(fmt::format("matchTime = {}", NameOf(inGame->matchTime)));

    toggleIsIn = gui::Toggle(toggleIsIn, "---Is In---");
    if (toggleIsIn) DrawFlags();

    gui::Box("---State Machine---");
    gui::Label(fmt::format("InGame Current State = {}", inGame->GetState()));

    gui::Box("---Type Competition---");
    gui::Label(fmt::format("SelectCountry.type = {}",
                           NameIn(kGameTypeNames, InGameState_Script::typeGame)));

    gui::Box("--- Options ---");
    // May be null, in which case the style is left blank rather than shown as "?", which marks a
    // value outside the table.
    const CameraManager* cameras = CameraManager::Existing();
    gui::Label(fmt::format("Camera_Game.style = {}",
                           cameras ? NameIn(kCameraNames, cameras->styleCamera) : ""));

    toggleGK = gui::Toggle(toggleGK, "--- GoalKeeper ---");
    if (toggleGK) DrawKeepers();
}

void DebugManager::DrawFlags() const {
    using Match = InGameState_Script;
    // Rebuilt on each call, because the rows hold copies of the flags. Some belong to this match
    // object and others are static; a further flag needs just one more row.
    const struct {
        std::string_view name;
        bool value;
    } flags[] = {
        {"isInGameMenus", inGame->isInGameMenus},
        {"isInExtraTime", inGame->isInExtraTime},
        {"isInCornerStates", Match::isInCornerStates},
        {"isInFault", Match::isInFault},
        {"isInFreeKick", Match::isInFreeKick},
        {"isInKickOff", Match::isInKickOff},
        {"isInPass", Match::isInPass},
        {"isInPenalty", Match::isInPenalty},
        {"isInSaqiueBandaStates", Match::isInSaqueBandaStates},
        {"isInSaquePuertaStates", Match::isInSaquePuertaStates},
        {"isInShoot", Match::isInShoot},
        {"Penalties.IsInPenaltyArray", PenaltiesArray::IsInPenaltyArray},
    };
    for (const auto& [name, value] : flags) {
        gui::Label(fmt::format("{} = {}", name, TrueOrFalse(value)));
    }
}

void DebugManager::DrawKeepers() const {
    const auto jumpOf = [this](size_t side) -> std::string_view {
        // Covers a match whose team list is still shorter than two, as well as an empty slot in
        // it.
        const Team* team = side < inGame->teams.size() ? inGame->teams[side].Get() : nullptr;
        if (!team || team->arrayPlayers.empty()) return "";
        // The keeper is expected in the first slot of the team. The cast gives null for an empty
        // slot or another kind of player, and the label then stays blank.
        const auto* keeper = dynamic_cast<const GoalKeeper_Script*>(team->arrayPlayers[0].Get());
        return keeper ? NameIn(kJumpNames, keeper->stateJumping) : "";
    };
    gui::Label(fmt::format("GK 1 isJumping = {}", jumpOf(0)));
    gui::Label(kRule);
    gui::Label(fmt::format("GK 2 isJumping = {}", jumpOf(1)));
    gui::Label(kRule);
}

// FPSDisplay

void FPSDisplay::Sample(float frameSeconds) {
    // Moves the average a tenth of the way to the new frame: from 0.010 s, a frame of 0.020 s
    // gives 0.011 s. It starts at 0, so the first readings climb towards the real frame time.
    deltaTime += (frameSeconds - deltaTime) * kFrameTimeSmoothing;
}

// The overlay measures the machine, so it alone reads the wall clock.
void FPSDisplay::OnUpdate() {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    // The initial -1 marks that no frame has been seen, so the first update only records its time.
    // The subtraction is done in double, since a float could lose the milliseconds of a large
    // clock value.
    if (lastFrame >= 0) Sample(float(now - lastFrame));
    lastFrame = now;
}

// At a smoothed 0.02 s on a 1920x1080 screen this gives "20.0 ms (50 fps) | 1920x1080". Before the
// first sample the rate is reported as 0, which avoids dividing by zero.
std::string FPSDisplay::Text(int width, int height) const {
    const float milliseconds = deltaTime * kMillisecondsPerSecond;
    const float rate = deltaTime > 0 ? 1 / deltaTime : 0;
    if (modo.empty())
        return fmt::format("{:.1f} ms ({:.0f} fps) | {}x{}", milliseconds, rate, width, height);
    return fmt::format("{:.1f} ms ({:.0f} fps) | modo: {} | {}x{}", milliseconds, rate, modo, width,
                       height);
}

// Integer division rounds down to whole pixels: a height of 1080 gives a band of 43 that starts 86
// above the bottom, at 994.
gui::Rect FPSDisplay::LabelRect(int width, int height) {
    const int band = height * kLabelHeightInHundredths / kHundred;
    return {0, float(height - height * kLabelRiseInHundredths / kHundred), float(width),
            float(band)};
}

void FPSDisplay::OnGUI() {
    const int width = Screen::Width();
    const int height = Screen::Height();
    const gui::Rect rect = LabelRect(width, height);
    // The font size is the height of the band, so the text grows with the resolution.
    gui::Label(rect, Text(width, height),
               {.fontSize = rect.height,
                .align = gui::Align::LowerRight,
                .hasColor = true,
                .color = kFrameTimeColor});
}

}  // namespace game
