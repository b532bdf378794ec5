// The cup's bracket in three dimensions: twelve columns of fixtures, the left half from the
// outside in, the final in the middle and the right half mirrored. Played ties are greyed, each
// winner's connector lights up, and the camera flies to the human club's most advanced tie.
#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "foundations/competition_state.h"
#include "frontend/view_base.h"

namespace engine {
class Camera;
class MeshRenderer;
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

class MatchSlotCupViewer;

// One club of a tie.
class TeamSlotCupViewer : public Component {
public:
    Handle<SpriteRenderer> spriteRenderer;  // the shield
    Handle<WorldText> text;
    // Those of its children "Rim" and "Face".
    std::array<MaterialPtr, 2> materials;
    bool local = false;  // the home club's slot
    MatchTRW MatchTrw;
    Handle<Tween> twbright;  // the pulse of the human club's next tie

    void SetMatch(const MatchTRW& fixture) { MatchTrw = fixture; }
    void SetNameAndShield(const std::string& name);
    void SetCupWinner();
    bool HasWon() const;
    void SetInitClor();
    void StopPulse();

private:
    void OnCreate() override;
    void OnEnable() override { SetInitClor(); }
};

// One tie: the two clubs and the connectors towards the next stage.
class MatchSlotCupViewer : public Component {
public:
    Handle<TeamSlotCupViewer> teamLocal, teamVisit;
    Handle<MeshRenderer> upper, down;  // towards the home and the away club

private:
    void OnCreate() override;
    void OnEnable() override;
};

// One column: the ties of one half of a stage, top to bottom.
class RoundCupViewer : public Component {
public:
    std::vector<Handle<MatchSlotCupViewer>> matches;
};

class VIEW_CupViewer : public VIEWBase {
public:
    Handle<Camera> cam;
    Bounds limits;  // where the camera may pan
    Handle<SceneObject> treintadosavos_Left, dieciseisabos_Left, octavos_Left, cuartos_Left,
        semis_Left, final_Left;
    Handle<SceneObject> treintadosavos_Right, dieciseisabos_Right, octavos_Right, cuartos_Right,
        semis_Right, final_Right;
    Handle<SceneObject> final;
    // The bracket's world, shown only with the screen, and the menu's backdrop, hidden meanwhile.
    Handle<SceneObject> world, backdrop;

    // Kept between openings.
    static inline Handle<MatchSlotCupViewer> target;
    static inline bool initialTransition = true;

    void OnViewOpen();
    void OnViewOpened();
    void OnBack() override;
    void OnSelect() override { NotImplemented(); }

    // The field of view at which each stage is looked at.
    static float FieldOfViewFor(CupRound stage);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    // The bracket goes with the screen, and the backdrop comes back.
    void OnViewHidden();

    void CleanNewCup();
    void HideEarlierStages(CupRound firstStage);
    void PopulateCupMatches();
    void LookUpForHumanPositionInCup();
    // In the field order: the outer columns first, the final's two last.
    std::array<SceneObject*, 12> Columns() const;
};

}  // namespace game
