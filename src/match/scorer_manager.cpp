#include "match/scorer_manager.h"

#include "engine/render/texture.h"
#include "engine/scene/tween.h"
#include "engine/storage/storage.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/helper.h"
#include "foundations/loader_manager.h"
#include "match/in_game_state.h"
#include "match/scorer_time_hud.h"
#include "team/team.h"

namespace game {

namespace {

constexpr float kOpenAlpha = 0.9f;
constexpr float kSnapshotUnfoldScale = 0.33f;

// Where the parts of the board start an unfold from, and where a fold takes them.
constexpr Vec3 kPanelFolded{1, 0.01f, 0.66f};
constexpr Vec3 kClockFolded{1, 0, 1};
constexpr Vec3 kNamesFolded{0, 1.5f, 1.5f};
constexpr Vec3 kShieldFolded{3, 3, 3};

// Where a fold leaves them, ready for the next unfold.
constexpr Vec3 kPanelRest{0.66f, 0.66f, 0.66f};
constexpr Vec3 kClockRest{1, 1, 1};
constexpr Vec3 kNamesRest{1.51f, 1.51f, 1.51f};
constexpr Vec3 kShieldRest{1, 1, 1};

constexpr std::string_view kScoreKey = "ScorerManager";
constexpr std::string_view kClockKey = "ScorerTimeHUD";

// What a snapshot keeps of the board and of the clock beside it.
struct ScoreRecord {
    int score_local = 0;
    int score_visiting = 0;

    void Describe(Fields& fields) {
        fields("score_local", score_local)("score_visiting", score_visiting);
    }
};

struct ClockRecord {
    float currentTimeMatch = 0;
    float adder = 0;
    int minutes = 0;
    int seconds = 0;

    void Describe(Fields& fields) {
        fields("currentTimeMatch", currentTimeMatch)("adder", adder)("minutes", minutes)("seconds",
                                                                                         seconds);
    }
};

bool IsFreeTraining() {
    return Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME;
}

ui::Group* GroupOf(const Handle<SceneObject>& object) {
    return object ? object->Get<ui::Group>() : nullptr;
}

Tween& FadeGroup(const Tracked& owner, ui::Group* group, float to, float seconds) {
    const Handle<ui::Group> faded = group;
    return TweenProperty<float>(
        owner, [faded] { return faded ? faded->alpha : 0.0f; },
        [faded](float alpha) {
            if (faded) faded->alpha = alpha;
        },
        to, seconds);
}

// Scales `part` to where it stands now, starting from `from`.
Tween* GrowFrom(const Handle<SceneObject>& part, Vec3 from, float seconds) {
    if (!part) return nullptr;
    return &TweenScale(*part, part->LocalScale(), seconds).From(from);
}

Tween* ShrinkTo(const Handle<SceneObject>& part, Vec3 to, float seconds) {
    if (!part) return nullptr;
    return &TweenScale(*part, to, seconds);
}

void Shape(Tween* tween, float delay, Ease ease) {
    if (tween) tween->Delay(delay).SetEase(ease);
}

Sprite ShieldOf(const std::string& competition, const std::string& club) {
    return Helper::LoadShieldDirectPath("Flags/" + Helper::CheckCompetitionExceptions(competition) +
                                        "/" + club);
}

}  // namespace

void ScorerManager::OnCreate() {
    if (canvasGroup) canvasGroup->alpha = 0;
}

void ScorerManager::OnEnable() {
    EventManagerInGame::OnMatchIsReady.Subscribe(this, &ScorerManager::OnMatchIsReady);
    EventManagerInGame::OnGoalScored.Subscribe(this, &ScorerManager::OnScoredGoal);
}

void ScorerManager::OnDisable() {
    EventManagerInGame::OnMatchIsReady.Unsubscribe(this);
    EventManagerInGame::OnGoalScored.Unsubscribe(this);
}

void ScorerManager::OnMatchIsReady() {
    if (!inGame) inGame = FindComponent<InGameState_Script>();
    const InformationMatch& match = Communicator::match;
    const LoaderManager* loader = LoaderManager::Existing();
    const bool loadsShields = !(loader && loader->forceLoadTeams) && !IsFreeTraining();
    if (loadsShields && leftShieldFinal && rightShieldFinal) {
        leftShieldFinal->sprite = ShieldOf(match.localTeamCompetition, match.localTeam);
        rightShieldFinal->sprite = ShieldOf(match.visitTeamCompetition, match.visitTeam);
    }
    if (inGame && inGame->local && abbreviationLocal) {
        abbreviationLocal->text = inGame->local->abbreviation;
    }
    if (inGame && inGame->visit && abbreviationVisit) {
        abbreviationVisit->text = inGame->visit->abbreviation;
    }
    EventManagerInGame::InvokeLoadedShields(leftShieldFinal ? leftShieldFinal->sprite : Sprite{},
                                            rightShieldFinal ? rightShieldFinal->sprite : Sprite{});
    score_local = 0;
    score_visiting = 0;
    ShowScore();
}

void ScorerManager::OnScoredGoal(Team* scorers) {
    if (IsFreeTraining()) return;
    if (scorers) ++(scorers->isLocal ? score_local : score_visiting);
    ShowScore();
}

void ScorerManager::ShowScore() {
    for (ui::Text* label : labelLocal) {
        if (label) label->text = std::to_string(score_local);
    }
    for (ui::Text* label : labelVisit) {
        if (label) label->text = std::to_string(score_visiting);
    }
}

// The board's animation

void ScorerManager::UnFold(float scale) {
    if (IsFreeTraining()) return;
    if (state == STATE_SCORE_HUD::OPEN || state == STATE_SCORE_HUD::OPENING) return;
    state = STATE_SCORE_HUD::OPENING;

    FadeGroup(*this, canvasGroup, kOpenAlpha, 1.5f * scale);
    Shape(GrowFrom(mainScorer, kPanelFolded, 0.66f * scale), 0, Ease::Flash);
    Shape(GrowFrom(boxTimer, kClockFolded, 1 * scale), 0.5f * scale, Ease::OutBounce);
    Shape(GrowFrom(localTeamBox, kNamesFolded, 1 * scale), 1 * scale, Ease::OutBounce);
    Shape(GrowFrom(visitTeamBox, kNamesFolded, 1 * scale), 1 * scale, Ease::OutBounce);
    Shape(GrowFrom(leftShield, kShieldFolded, 1 * scale), 1.5f * scale, Ease::Flash);
    Shape(GrowFrom(rightShield, kShieldFolded, 1 * scale), 1.8f * scale, Ease::Flash);
    if (ui::Group* left = GroupOf(leftShield)) {
        FadeGroup(*this, left, left->alpha, 1 * scale).Delay(1.8f * scale).SetEase(Ease::OutBounce);
        left->alpha = 0;
    }
    const Handle<ScorerManager> self = this;
    const auto opened = [self] {
        if (self) self->state = STATE_SCORE_HUD::OPEN;
    };
    if (ui::Group* right = GroupOf(rightShield)) {
        FadeGroup(*this, right, right->alpha, 1 * scale)
            .Delay(2.1f * scale)
            .SetEase(Ease::OutBounce)
            .OnComplete(opened);
        right->alpha = 0;
    } else {
        opened();
    }
}

void ScorerManager::Fold(float scale) {
    if (state == STATE_SCORE_HUD::CLOSED || state == STATE_SCORE_HUD::CLOSING) return;
    state = STATE_SCORE_HUD::CLOSING;

    FadeGroup(*this, canvasGroup, 0, 1.5f * scale).Delay(1.8f * scale);
    for (const Handle<SceneObject>& shield : {leftShield, rightShield}) {
        if (ui::Group* group = GroupOf(shield)) {
            FadeGroup(*this, group, 0, 1 * scale).Delay(0.1f * scale).SetEase(Ease::OutBounce);
        }
        Shape(ShrinkTo(shield, kShieldFolded, 1 * scale), 0.5f * scale, Ease::Flash);
    }
    Shape(ShrinkTo(localTeamBox, kNamesFolded, 1 * scale), 1 * scale, Ease::OutBounce);
    Shape(ShrinkTo(visitTeamBox, kNamesFolded, 1 * scale), 1 * scale, Ease::OutBounce);
    Shape(ShrinkTo(boxTimer, kClockFolded, 1 * scale), 2 * scale, Ease::OutBounce);

    const Handle<ScorerManager> self = this;
    const auto closed = [self] {
        if (self) self->TakeRestPose();
    };
    if (Tween* panel = ShrinkTo(mainScorer, kPanelFolded, 0.66f * scale)) {
        panel->Delay(3 * scale).SetEase(Ease::Flash).OnComplete(closed);
    } else {
        closed();
    }
}

void ScorerManager::TakeRestPose() {
    if (mainScorer) mainScorer->SetLocalScale(kPanelRest);
    if (boxTimer) boxTimer->SetLocalScale(kClockRest);
    for (const Handle<SceneObject>& names : {localTeamBox, visitTeamBox}) {
        if (names) names->SetLocalScale(kNamesRest);
    }
    for (const Handle<SceneObject>& shield : {leftShield, rightShield}) {
        if (!shield) continue;
        shield->SetLocalScale(kShieldRest);
        if (ui::Group* group = GroupOf(shield)) group->alpha = 1;
    }
    state = STATE_SCORE_HUD::CLOSED;
}

// Snapshots

void ScorerManager::SaveSnapshot(const std::string& folder) {
    Storage::Save(kScoreKey, ScoreRecord{score_local, score_visiting},
                  folder + "/" + std::string(kScoreKey));
    if (const ScorerTimeHUD* clock = Object().Get<ScorerTimeHUD>()) {
        const ClockRecord time{clock->currentTimeMatch, clock->adder, clock->minutes,
                               clock->seconds};
        Storage::Save(kClockKey, time, folder + "/" + std::string(kClockKey));
    }
}

void ScorerManager::LoadSnapshot(const std::string& folder) {
    const auto score = Storage::Load<ScoreRecord>(kScoreKey, folder + "/" + std::string(kScoreKey));
    score_local = score.score_local;
    score_visiting = score.score_visiting;
    if (ScorerTimeHUD* clock = Object().Get<ScorerTimeHUD>()) {
        const auto time =
            Storage::Load<ClockRecord>(kClockKey, folder + "/" + std::string(kClockKey));
        clock->currentTimeMatch = time.currentTimeMatch;
        clock->adder = time.adder;
        clock->minutes = time.minutes;
        clock->seconds = time.seconds;
        clock->UPDATE_TIMER();
    }
    if (ui::Group* group = Object().GetInChildren<ui::Group>(/*includeInactive=*/true)) {
        group->alpha = 1;
    }
    ShowScore();
    UnFold(kSnapshotUnfoldScale);
}

}  // namespace game
