/*
 * Lets a developer decide a match by hand, with a pad action or an on-screen button. Both inputs
 * end in AssignResult, which overwrites the shared score, reports a simulated final result and
 * loads the menu scene.
 */
#include "devtools/result_simulator.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/immediate_gui.h"
#include "foundations/communicator.h"
#include "frontend/competition_manager.h"
#include "match/scorer_manager.h"

namespace game {
namespace {

constexpr gui::Rect kTitle{0, 0, 200, 200};
constexpr gui::Rect kLocalButton{0, 100, 160, 100};
constexpr gui::Rect kVisitButton{400, 100, 160, 100};

// The order matters: the score is in place before the competition is notified, and the scene
// change is requested last.
void AssignResult(int local, int visit) {
    ScorerManager& score = ScorerManager::Instance();
    score.score_local = local;
    score.score_visiting = visit;
    CompetitionManager::Instance().OnFinalResult(/*wasSimulated=*/true);
    Scenes::Load("MainMenu");
}

}  // namespace

void ResultSimulator::SimulateLocal() { AssignResult(1, 0); }

void ResultSimulator::SimulateVisitor() { AssignResult(0, 1); }

void ResultSimulator::OnUpdate() {
    const auto devices = Input::Devices();
    // front() on an empty list is undefined; without a device the on-screen buttons still work.
    if (devices.empty()) return;
    if (devices.front()->Action1().WasPressed()) SimulateLocal();
    if (devices.front()->Action2().WasPressed()) SimulateVisitor();
}

void ResultSimulator::OnGUI() {
    gui::Label(kTitle, "--- ASSIGN RESULT ---");
    if (gui::Button(kLocalButton, Communicator::match.localTeam)) SimulateLocal();
    if (gui::Button(kVisitButton, Communicator::match.visitTeam)) SimulateVisitor();
}

}  // namespace game
