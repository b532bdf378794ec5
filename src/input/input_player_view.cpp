/*
 * Shows one side's controlled player: number, name, stamina and the charge of his current action.
 * Events from the match choose the player and the shield, and OnUpdate then refreshes the bars and
 * fades the panel in. Without a player, or during penalties, it lets the panel fade out after a
 * while. isFading keeps the two fades from overlapping, and snapshots store the timer and the
 * player under keys for each side.
 */
#include "input/input_player_view.h"

#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/in_game_state.h"
#include "match/penalties_array.h"
#include "players/player.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

constexpr float kShownOpacity = 0.5f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSecondsBeforeFadeOut = 1;
// Half a second of charging brings the bar's value to 1.
constexpr float kChargePerSecond = 2;

constexpr float kExhausted = 0.3f;
constexpr float kTired = 0.6f;
constexpr Color kExhaustedColor{1, 0, 0, 1};
constexpr Color kTiredColor = Rgb(0xFFEB04);
constexpr Color kFreshColor{0, 1, 1, 1};

constexpr const char* kSnapshotFile = "/InputPlayerView";

Color StaminaColor(float stamina) {
    // Both limits are exclusive: exactly 0.3 counts as tired and exactly 0.6 as fresh.
    if (stamina < kExhausted) return kExhaustedColor;
    return stamina < kTired ? kTiredColor : kFreshColor;
}

float SecondsOfCharge(const Team& side) {
    // One bar serves passes, lofted passes, shots and jumps, so their timers are added up.
    return side.timePassButtonPressed + side.timeAirPassButtonPressed +
           side.timeShootButtonPressed + side.timeDuringPreparingJump;
}

// Both panels write to one file, so each has keys of its own.
std::string SideKey(std::string_view name, bool isLocal) {
    // "Player" becomes "Player_local" for the home panel and "Player_visit" for the other.
    return fmt::format("{}_{}", name, isLocal ? "local" : "visit");
}

}  // namespace

void InputPlayerView::OnEnable() {
    using Hub = EventManagerInGame;
    Hub::OnChangeInputPlayerLocal.Subscribe(this, &InputPlayerView::ChangeInputPlayer);
    Hub::OnChangeInputPlayerVisit.Subscribe(this, &InputPlayerView::ChangeInputPlayer);
    Hub::OnLoadedShields.Subscribe(this, &InputPlayerView::LoadedShields);
}

void InputPlayerView::OnStart() {
    Init();
    canvasGroup = Object().Get<ui::Group>();
}

void InputPlayerView::OnDisable() {
    EventManagerInGame::OnChangeInputPlayerLocal.Unsubscribe(this);
    EventManagerInGame::OnChangeInputPlayerVisit.Unsubscribe(this);
    EventManagerInGame::OnLoadedShields.Unsubscribe(this);
}

void InputPlayerView::Init() {
    // Outside a tutorial this does nothing, and the panel waits for the first change event to name
    // a player.
    if (!Communicator::tutorial.isTutorial) return;
    if (Player_Script* pupil = TutorialManager::Pupil()) RefreshPlayerInfo(pupil);
}

void InputPlayerView::RefreshPlayerInfo(Player_Script* player) {
    currentPlayer = player;
    text->text = fmt::format("<color=green>{}. <color=white>{}", player->playerNumber,
                             player->Object().name);
}

void InputPlayerView::ChangeInputPlayer(Player_Script* player, int) {
    // The drills' side may hand the ball to the receiver, but the pupil stays the one in hand,
    // as the marker over him says.
    if (Communicator::tutorial.isTutorial) return Init();
    // Both sides' events arrive here, so a player of the other team, or one without a team, is
    // ignored.
    if (player && player->MyTeam && player->MyTeam->isLocal == isLocal) RefreshPlayerInfo(player);
}

void InputPlayerView::LoadedShields(const Sprite& local, const Sprite& visit) {
    shield->sprite = isLocal ? local : visit;
    // Without a sprite the image is turned off, so no blank shield is drawn.
    shield->SetEnabled(static_cast<bool>(shield->sprite));
}

void InputPlayerView::OnUpdate() {
    if (!currentPlayer || PenaltiesArray::IsInPenaltyArray) return FadeOutAfterAWhile();
    ShowBars();
    // The check on isFading matters because this runs each frame: until the opacity gets there, a
    // new tween would start every time.
    if (canvasGroup->alpha < kShownOpacity && !isFading) FadeTo(kShownOpacity);
}

void InputPlayerView::ShowBars() {
    sliderEnergy->SetValue(currentPlayer->stamina);
    sliderEnergy->fill->color = StaminaColor(sliderEnergy->Value());
    const Team* side = currentPlayer->MyTeam;
    // A player without a team has no timers to read, so the bar shows zero.
    forceAction->SetValue(side ? kChargePerSecond * SecondsOfCharge(*side) : 0);
}

void InputPlayerView::FadeOutAfterAWhile() {
    timeWithoutPlayer += Time::Delta();
    // While a fade runs, this one waits; the time goes on counting and it starts once the other
    // has ended.
    if (timeWithoutPlayer <= kSecondsBeforeFadeOut || isFading) return;
    if (canvasGroup->alpha > 0) FadeTo(0);
    sliderEnergy->SetValue(0);
    forceAction->SetValue(0);
    // The count starts over, so this block comes round again about once a second while there is no
    // player. The check on alpha keeps a hidden panel from starting another tween.
    timeWithoutPlayer = 0;
}

void InputPlayerView::FadeTo(float alpha) {
    isFading = true;
    TweenValue(*this, canvasGroup->alpha, alpha, kFadeSeconds).OnComplete([this] {
        SetFadingStateInactive();
    });
}

// The timer is the one field stored from here; the player goes into the snapshot separately, under
// his own key.
void InputPlayerView::Describe(Fields& fields) { fields("timeWithoutPlayer", timeWithoutPlayer); }

void InputPlayerView::SaveSnapshot(const std::string& folder) {
    const std::string file = folder + kSnapshotFile;
    Storage::Save(SideKey("InputPlayerView", isLocal), *this, file);
    InGameState_Script::SavePlayerAndTeam(SideKey("Player", isLocal), file, currentPlayer);
}

void InputPlayerView::LoadSnapshot(const std::string& folder) {
    const std::string file = folder + kSnapshotFile;
    // The stored player is looked up among those of the running match, so without a match state
    // currentPlayer stays as it is.
    if (const auto* inGame = FindComponent<InGameState_Script>()) {
        InGameState_Script::LoadAndParsePlayerAndTeam(SideKey("Player", isLocal), file,
                                                      currentPlayer, *inGame);
    }
    Storage::LoadValue(SideKey("InputPlayerView", isLocal), file, Location::Local,
                       [this](const Value& stored) { FromValue(stored, *this); });
    // The label's text isn't stored and has to be rebuilt from the restored player.
    if (currentPlayer) RefreshPlayerInfo(currentPlayer);
}

}  // namespace game
