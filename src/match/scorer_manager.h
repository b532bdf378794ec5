// The score of the match, and the scoreboard that shows it.
#pragma once

#include "foundations/match_interfaces.h"
#include "foundations/singleton.h"
#include "match/fwd.h"

namespace game {

class ScorerManager : public Singleton<ScorerManager>, public ILoadSaveSnapshot {
public:
    enum class STATE_SCORE_HUD { CLOSED, OPEN, OPENING, CLOSING };

    // Where a fold leaves the parts of the board, ready for the next unfold. The scene lays the
    // board out in this pose, so that every unfold opens it the same.
    static constexpr Vec3 kPanelRest{0.66f, 0.66f, 0.66f};
    static constexpr Vec3 kClockRest{1, 1, 1};
    static constexpr Vec3 kNamesRest{1.51f, 1.51f, 1.51f};
    static constexpr Vec3 kShieldRest{1, 1, 1};

    // Without the goals of a shoot-out.
    int score_local = 0;
    int score_visiting = 0;
    STATE_SCORE_HUD state = STATE_SCORE_HUD::CLOSED;

    // Filled in by the scene
    Handle<InGameState_Script> inGame;
    Handle<ui::Group> canvasGroup;
    Handle<SceneObject> mainScorer, boxTimer, localTeamBox, visitTeamBox;
    Handle<SceneObject> leftShield, rightShield;  // each with a canvas group of its own
    Handle<ui::Image> leftShieldFinal, rightShieldFinal;
    std::vector<Handle<ui::Text>> labelLocal, labelVisit;  // wherever the score is shown
    Handle<ui::Text> abbreviationLocal, abbreviationVisit;

    bool IsItDraw() const { return score_local == score_visiting; }
    // `scale` multiplies the durations and delays of the animation.
    void UnFold(float scale);
    void Fold(float scale);

    void SaveSnapshot(const std::string& folder) override;
    void LoadSnapshot(const std::string& folder) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fades the names and the score while the board's tween squeezes them.
    void OnLateUpdate() override;

    void OnMatchIsReady();
    void OnScoredGoal(Team* scorers);
    void ShowScore();
    void TakeRestPose();
};

}  // namespace game
