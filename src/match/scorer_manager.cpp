/*
 * Counts the goals of both sides, shows them on the scoreboard and animates that board open and
 * shut. Match events reset and raise the score, and ShowScore copies it to the labels. UnFold and
 * Fold start overlapping tweens from a table of steps, and the tween that ends last moves `state`
 * on from OPENING or CLOSING. UnFold takes the pose it finds as its goal, so Fold finishes by
 * putting the parts back into their rest pose. A snapshot stores the score along with the time of
 * the clock on the same object.
 */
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
// The whole unfold lasts 3.1 seconds at scale 1, so a loaded snapshot has its board open in about
// one second.
constexpr float kSnapshotUnfoldScale = 0.33f;

// Where the parts of the board start an unfold from, and where a fold takes them.
constexpr Vec3 kPanelFolded{1, 0.01f, 0.66f};
constexpr Vec3 kClockFolded{1, 0, 1};
constexpr Vec3 kNamesFolded{0, 1.5f, 1.5f};
// Three times the rest size: the shields come in large and shrink into place, and a fold blows
// them up again while they fade.
constexpr Vec3 kShieldFolded{3, 3, 3};

// A text squeezed to less than this share of its height across, or the other way, is faded out
// altogether: half-squeezed letters of the names and the score would run into each other.
constexpr float kSqueezeHidden = 0.4f;

// Each key serves both as the storage key and as the last part of the path inside the snapshot
// folder, so saving and loading must use the same one.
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

// Null both for an unset handle and for an object without a group, so callers need just one test.
ui::Group* GroupOf(const Handle<SceneObject>& object) {
    return object ? object->Get<ui::Group>() : nullptr;
}

// One part of the board's animation, in seconds before the caller's scale.
struct Step {
    float seconds;
    float delay;
    Ease ease;
};

// The unfold, part by part: the board appears, the panel opens, the clock drops in, the names
// slide in and the shields land one after the other.
constexpr Step kBoardAppears{1.5f, 0, Ease::OutQuad};
constexpr Step kPanelOpens{0.66f, 0, Ease::Flash};
constexpr Step kClockDrops{1, 0.5f, Ease::OutBounce};
constexpr Step kNamesSlideIn{1, 1, Ease::OutBounce};
constexpr Step kLeftShieldLands{1, 1.5f, Ease::Flash};
constexpr Step kRightShieldLands{1, 1.8f, Ease::Flash};
// Each shield starts to fade in 0.3 seconds after its scaling has begun.
constexpr Step kLeftShieldShows{1, 1.8f, Ease::OutBounce};
// The last step to end, at 2.1 + 1 = 3.1 seconds, which is why UnFold hangs the change to OPEN on
// it. A step made to end later would still be running when the board is reported open.
constexpr Step kRightShieldShows{1, 2.1f, Ease::OutBounce};

// The fold takes them away again in about the opposite order.
constexpr Step kBoardVanishes{1.5f, 1.8f, Ease::OutQuad};
constexpr Step kShieldsFade{1, 0.1f, Ease::OutBounce};
constexpr Step kShieldsLift{1, 0.5f, Ease::Flash};
constexpr Step kNamesSlideOut{1, 1, Ease::OutBounce};
constexpr Step kClockRises{1, 2, Ease::OutBounce};
// Ends last, at 3.66 seconds, and so carries the end of the fold. The board has already faded out
// by 1.8 + 1.5 = 3.3 seconds.
constexpr Step kPanelCloses{0.66f, 3, Ease::Flash};

Tween& Timed(Tween& tween, const Step& step, float scale) {
    // Only the delay is scaled here; callers scale the duration when they create the tween. Both
    // need the same factor, or the steps would lose their order relative to each other.
    return tween.Delay(step.delay * scale).SetEase(step.ease);
}

Tween& FadeGroup(const Tracked& owner, ui::Group* group, float to, const Step& step, float scale) {
    // The callbacks hold a handle and test it on each call, so a null group, or one destroyed
    // during the fade, is passed over.
    const Handle<ui::Group> faded = group;
    Tween& tween = TweenProperty<float>(
        owner, [faded] { return faded ? faded->alpha : 0.0f; },
        [faded](float alpha) {
            if (faded) faded->alpha = alpha;
        },
        to, step.seconds * scale);
    return Timed(tween, step, scale);
}

// Scales `part` from `from` to where it stands now.
Tween* GrowFrom(const Handle<SceneObject>& part, Vec3 from, const Step& step, float scale) {
    if (!part) return nullptr;
    // The scale to end at is read now, when the tween is created, so the part must already stand
    // in its rest pose.
    return &Timed(TweenScale(*part, part->LocalScale(), step.seconds * scale).From(from), step,
                  scale);
}

Tween* ShrinkTo(const Handle<SceneObject>& part, Vec3 to, const Step& step, float scale) {
    // Fold relies on this null to know that there is no panel tween to wait for.
    if (!part) return nullptr;
    return &Timed(TweenScale(*part, to, step.seconds * scale), step, scale);
}

// A match scene started on its own names no clubs: it plays the loader's default ones.
Sprite ShieldOf(const std::string& competition, const std::string& club,
                const std::string& defaultFolder, TeamsEnum defaultClub) {
    if (club.empty())
        return Helper::LoadShield(defaultFolder, Helper::ConvertStringToTeam(defaultClub));
    return Helper::LoadShieldDirectPath("Flags/" + Helper::CheckCompetitionExceptions(competition) +
                                        "/" + club);
}

// How plainly a text scaled by `scale` reads: 1 for even scaling, 0 for squeezed flat.
float Readability(Vec3 scale) {
    const float across = std::abs(scale.x), up = std::abs(scale.y);
    const float longer = std::max(across, up);
    // Both axes at zero would divide by zero below; such a text cannot be read anyway.
    if (longer <= 0) return 0;
    // A ratio of 0.4 or less gives 0 and an even scale gives 1. A text 0.7 as high as it is wide
    // gives (0.7 - 0.4) / 0.6 = 0.5.
    return Clamp01((std::min(across, up) / longer - kSqueezeHidden) / (1 - kSqueezeHidden));
}

// The text's own group, through which its alpha is faded without touching its colour.
ui::Group* FaderOf(const Handle<ui::Text>& text) {
    if (!text) return nullptr;
    SceneObject& object = text->Object();
    ui::Group* group = object.Get<ui::Group>();
    // The group is added on first use and found again by later calls, so this can run every frame.
    return group ? group : &object.Add<ui::Group>();
}

}  // namespace

void ScorerManager::OnCreate() {
    // The board stays invisible until UnFold fades it in.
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
    // Shields are left as they are when the loader forces its own teams, and in free training,
    // where no match is scored.
    const bool loadsShields =
        !(loader && loader->forceLoadTeams) && !InGameState_Script::IsFreeTraining();
    // Both images must be set; with one missing, neither shield is loaded.
    if (loadsShields && leftShieldFinal && rightShieldFinal) {
        const LoaderManager& defaults = LoaderManager::Instance();
        leftShieldFinal->sprite =
            ShieldOf(match.localTeamCompetition, match.localTeam, defaults.localCompetitionDefault,
                     defaults.localTeamDefault);
        rightShieldFinal->sprite =
            ShieldOf(match.visitTeamCompetition, match.visitTeam, defaults.visitCompetitionDefault,
                     defaults.visitTeamDefault);
    }
    if (inGame && inGame->local && abbreviationLocal) {
        abbreviationLocal->text = inGame->local->abbreviation;
    }
    if (inGame && inGame->visit && abbreviationVisit) {
        abbreviationVisit->text = inGame->visit->abbreviation;
    }
    // Sent even if no shield was loaded above: listeners then get whatever the images hold, or an
    // empty sprite for an image that is not set.
    EventManagerInGame::InvokeLoadedShields(leftShieldFinal ? leftShieldFinal->sprite : Sprite{},
                                            rightShieldFinal ? rightShieldFinal->sprite : Sprite{});
    score_local = 0;
    score_visiting = 0;
    ShowScore();
}

void ScorerManager::OnScoredGoal(Team* scorers) {
    if (InGameState_Script::IsFreeTraining()) return;
    // The goal goes to the team passed in. With no team neither count changes, and the labels are
    // merely written again.
    if (scorers) ++(scorers->isLocal ? score_local : score_visiting);
    ShowScore();
}

// Late, once the tweens have scaled the board for this frame.
void ScorerManager::OnLateUpdate() {
    const Vec3 panel = mainScorer ? mainScorer->LocalScale() : Vec3{1};
    const float scores = Readability(panel);
    for (const auto& labels : {labelLocal, labelVisit}) {
        for (const Handle<ui::Text>& label : labels) {
            // Only the board's own labels are scaled with it.
            if (label && mainScorer && label->Object().Parent() == mainScorer.Get()) {
                FaderOf(label)->alpha = scores;
            }
        }
    }
    const auto fadeName = [&](const Handle<ui::Text>& name, const Handle<SceneObject>& box) {
        // A name is squeezed by the panel and by its own box, so the two scales are multiplied. At
        // rest 0.66 * 1.51 is about 1 on both axes and the name shows fully. With the box at 0.75
        // across and 1.5 up the ratio is 0.5, which leaves an alpha of about 0.17.
        if (name && box) FaderOf(name)->alpha = Readability(panel * box->LocalScale());
    };
    fadeName(abbreviationLocal, localTeamBox);
    fadeName(abbreviationVisit, visitTeamBox);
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
    if (InGameState_Script::IsFreeTraining()) return;
    // A repeated call must not restart the tweens, because they would take the half-open scales
    // and alphas for the ones to end at.
    if (state == STATE_SCORE_HUD::OPEN || state == STATE_SCORE_HUD::OPENING) return;
    state = STATE_SCORE_HUD::OPENING;

    FadeGroup(*this, canvasGroup, kOpenAlpha, kBoardAppears, scale);
    GrowFrom(mainScorer, kPanelFolded, kPanelOpens, scale);
    GrowFrom(boxTimer, kClockFolded, kClockDrops, scale);
    GrowFrom(localTeamBox, kNamesFolded, kNamesSlideIn, scale);
    GrowFrom(visitTeamBox, kNamesFolded, kNamesSlideIn, scale);
    GrowFrom(leftShield, kShieldFolded, kLeftShieldLands, scale);
    GrowFrom(rightShield, kShieldFolded, kRightShieldLands, scale);
    // The shields fade in from nothing to what they show at rest.
    if (ui::Group* left = GroupOf(leftShield)) {
        // The goal is read from the current alpha, so the fade has to be created before the alpha
        // is cleared. The other way round, the shield would fade from nothing to nothing.
        FadeGroup(*this, left, left->alpha, kLeftShieldShows, scale);
        left->alpha = 0;
    }
    // The tween may outlive this object, so the callback goes through a handle that it can test
    // and not through a bare `this`.
    const Handle<ScorerManager> self = this;
    const auto opened = [self] {
        if (self) self->state = STATE_SCORE_HUD::OPEN;
    };
    if (ui::Group* right = GroupOf(rightShield)) {
        FadeGroup(*this, right, right->alpha, kRightShieldShows, scale).OnComplete(opened);
        right->alpha = 0;
    } else {
        // Without a group on the right shield there is no fade to wait for, so the board counts as
        // open at once, even while other parts still move.
        opened();
    }
}

void ScorerManager::Fold(float scale) {
    // A board that is shut or already closing is left alone, so the fold's tweens are not started
    // twice.
    if (state == STATE_SCORE_HUD::CLOSED || state == STATE_SCORE_HUD::CLOSING) return;
    state = STATE_SCORE_HUD::CLOSING;

    FadeGroup(*this, canvasGroup, 0, kBoardVanishes, scale);
    for (const Handle<SceneObject>& shield : {leftShield, rightShield}) {
        // The fade runs from 0.1 to 1.1 seconds and the scaling from 0.5 to 1.5, so a shield is
        // invisible before it reaches its full size.
        if (ui::Group* group = GroupOf(shield)) FadeGroup(*this, group, 0, kShieldsFade, scale);
        ShrinkTo(shield, kShieldFolded, kShieldsLift, scale);
    }
    ShrinkTo(localTeamBox, kNamesFolded, kNamesSlideOut, scale);
    ShrinkTo(visitTeamBox, kNamesFolded, kNamesSlideOut, scale);
    ShrinkTo(boxTimer, kClockFolded, kClockRises, scale);

    const Handle<ScorerManager> self = this;
    const auto closed = [self] {
        if (self) self->TakeRestPose();
    };
    // The rest pose may only be taken once the last tween has ended, or a running one would
    // overwrite it. By then the board's alpha is 0, so the jump in scale is not seen.
    if (Tween* panel = ShrinkTo(mainScorer, kPanelFolded, kPanelCloses, scale)) {
        panel->OnComplete(closed);
    } else {
        closed();
    }
}

// Undoes what Fold leaves behind: flattened boxes, enlarged shields and shield alphas of 0.
// Without this the next UnFold would read those values as its goals and end on a folded board.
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
    // The clock is saved only if it sits on this same object; otherwise the snapshot holds the
    // score alone.
    if (const ScorerTimeHUD* clock = Object().Get<ScorerTimeHUD>()) {
        // The values are given by position, so their order has to follow the members of
        // ClockRecord.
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
        // Works minutes and seconds out again from currentTimeMatch and writes the labels. While
        // the clock is paused it returns at once, and the loaded minutes and seconds stand as they
        // are.
        clock->UPDATE_TIMER();
    }
    if (ui::Group* group = Object().GetInChildren<ui::Group>(/*includeInactive=*/true)) {
        group->alpha = 1;
    }
    // The labels are written before the unfold and independently of it, so a board that is already
    // open shows the loaded score too.
    ShowScore();
    UnFold(kSnapshotUnfoldScale);
}

}  // namespace game
