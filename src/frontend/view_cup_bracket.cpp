/*
 * Fills a three-dimensional cup bracket from the current competition and moves a camera over it.
 * When the screen starts to show, the slots are wiped, stages before the cup's first are hidden,
 * the fixtures are written in and the human club's tie is looked up by the names now in the slots.
 * Once the screen has opened, the camera flies to that tie, and the player can pan from there.
 * Each slot colours itself from its own copy of the fixture, and a winner also lights a connector
 * on its parent tie.
 */
#include "frontend/view_cup_bracket.h"

#include <cctype>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/tween.h"
#include "engine/ui/ui.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"

namespace game {

namespace {

using enum CupRound;

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kHalfBlack{0, 0, 0, 0.5f};
constexpr Color kPending{0.3f, 0, 0.1f, 1};
constexpr Color kPlayed{0, 0, 0.1f, 1};
constexpr Color kHumanLost{0.3f, 0.5f, 0.3f, 1};
constexpr Color kPulse{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kWhiteSlot{1, 1, 1, 1};

constexpr float kPulseSeconds = 0.5f;
constexpr float kFlightSeconds = 2;
constexpr float kTurnSeconds = 1;
constexpr float kViewingDistance = 100;  // the camera stops this far in front of a tie
constexpr float kPanSpeed = 100;         // units a second at full lean
// The flight in starts this many viewing distances back, looking a little up at the bracket.
constexpr float kFlightStartsBack = 6;
constexpr Vec3 kFlightStartGaze{0, 0.5f, 1};

constexpr const char* kConnectorUp = "Cylinder_Up";
constexpr const char* kConnectorDown = "Cylinder_Down";
// A club's slot is a rim with a face in front of it.
constexpr const char* kSlotParts[] = {"Rim", "Face"};

CurrentCompetitionState& State() { return Communicator::currentCompetition; }

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for most
// negative values, which a plain char can hold outside ASCII.
std::string UpperCase(std::string text) {
    for (char& letter : text)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

void Paint(const MaterialPtr& material, Color color) {
    if (material) material->SetMainColor(color);
}

void Paint(const Handle<MeshRenderer>& connector, Color color) {
    if (connector) Paint(connector->material, color);
}

// Returns a reference, so the fallback is a static string that outlives the call. A slot without a
// label reads as empty.
const std::string& TextOf(const Handle<TeamSlotCupViewer>& slot) {
    static const std::string kNone;
    return slot && slot->text ? slot->text->text : kNone;
}

}  // namespace

// Index 0 of materials is the rim and index 1 the face, in the order of kSlotParts; the painting
// code relies on that. A missing part leaves a null material, which Paint skips.
void TeamSlotCupViewer::OnCreate() {
    text = Object().GetInChildren<WorldText>(true);
    if (text) text->text.clear();
    for (size_t part = 0; part < materials.size(); ++part) {
        const SceneObject* piece = Object().FindChild(kSlotParts[part]);
        auto* mesh = piece ? piece->Get<MeshRenderer>() : nullptr;
        materials[part] = mesh ? mesh->material : nullptr;
        if (materials[part]) materials[part]->SetMainTexture(nullptr);
    }
    spriteRenderer = Object().GetInChildren<SpriteRenderer>(true);
    if (spriteRenderer) spriteRenderer->sprite = {};
    Paint(materials[0], kBlack);
}

void TeamSlotCupViewer::StopPulse() {
    if (twbright) twbright->Kill();
}

void TeamSlotCupViewer::SetInitClor() {
    Paint(materials[0], kHalfBlack);
    Paint(materials[1], kHalfBlack);
}

// Undoes the grey that SetNameAndShield puts on a played tie, so it has to be called after it.
void TeamSlotCupViewer::SetCupWinner() {
    if (spriteRenderer) spriteRenderer->color = kWhiteSlot;
    if (text) text->color = kWhiteSlot;
    Paint(materials[0], kBlack);
    Paint(materials[1], kPending);
}

// Both slots of a tie hold the same fixture but opposite local flags, so just one reports a win.
// If LocalWins() is false, the home slot compares false with true and has lost, while the away
// slot compares false with false and has won.
bool TeamSlotCupViewer::HasWon() const { return MatchTrw.LocalWins() == local; }

// Reads MatchTrw, so SetMatch must come first with the same fixture. An unplayed tie gets the
// pending face, pulsing for the human club; a played one is greyed, and its result decides the
// connector and the human club's colour.
void TeamSlotCupViewer::SetNameAndShield(const std::string& name) {
    // The pulse loops forever, so an old one is ended before the slot takes a new club.
    StopPulse();
    if (text) text->text = UpperCase(name);
    const CurrentCompetitionState& cup = State();
    if (spriteRenderer) {
        // The shield is looked up by the upper-case text just written to the label, so the label
        // has to be set before this.
        spriteRenderer->sprite = Helper::LoadShield(
            Helper::CheckCompetitionExceptions(cup.competitionName), TextOf(this));
    }
    const bool isHuman = name == cup.namePlayerTeam;

    if (!MatchTrw.wasPlayed) {
        if (isHuman && materials[1]) {
            const MaterialPtr face = materials[1];
            // Unscaled time keeps the pulse going when game time is slowed or stopped.
            twbright =
                &TweenProperty<Color>(
                     *this, [face] { return face->MainColor(); },
                     [face](Color color) { face->SetMainColor(color); }, kPulse, kPulseSeconds)
                     .From(kPending)
                     .SetEase(Ease::Flash)
                     .Loop(kForever, LoopMode::Yoyo)
                     .Unscaled();
        }
        Paint(materials[0], kBlack);
        // A running pulse owns the face's colour, so the plain pending colour is for slots without
        // one.
        if (!twbright) Paint(materials[1], kPending);
        return;
    }

    Paint(materials[0], kBlack);
    Paint(materials[1], kPlayed);
    // The tie is reached through the slot's direct parent. A home win lights the upper connector,
    // an away win the lower one.
    if (HasWon()) {
        SceneObject* parent = Object().Parent();
        if (auto* tie = parent ? parent->Get<MatchSlotCupViewer>() : nullptr) {
            Paint(local ? tie->upper : tie->down, kWhiteSlot);
        }
    }
    // The winner goes grey too; the lit connector is what sets it apart.
    if (spriteRenderer) spriteRenderer->color = kGrey;
    if (text) text->color = kGrey;
    if (isHuman) {
        StopPulse();
        if (!HasWon()) Paint(materials[1], kHumanLost);
    }
}

// Connectors are found by exact name among the direct children. HasWon compares against the local
// flags set here, so they must be in place before the slots are filled.
void MatchSlotCupViewer::OnCreate() {
    for (SceneObject* child : Object().Children()) {
        if (child->name == kConnectorUp) upper = child->Get<MeshRenderer>();
        if (child->name == kConnectorDown) down = child->Get<MeshRenderer>();
    }
    if (teamLocal) teamLocal->local = true;
    if (teamVisit) teamVisit->local = false;
}

void MatchSlotCupViewer::OnEnable() {
    if (!upper || !down) return;
    Paint(upper, kBlack);
    Paint(down, kBlack);
}

void VIEW_CupViewer::OnEnable() {
    VIEWBase::OnEnable();
    if (!uiView) return;
    uiView->onShowStarted.Subscribe(this, &VIEW_CupViewer::OnViewOpen);
    uiView->onOpened.Subscribe(this, &VIEW_CupViewer::OnViewOpened);
    uiView->onHideStarted.Subscribe(this, &VIEW_CupViewer::OnViewHidden);
}

void VIEW_CupViewer::OnDisable() {
    if (uiView) {
        uiView->onShowStarted.Unsubscribe(this, &VIEW_CupViewer::OnViewOpen);
        uiView->onOpened.Unsubscribe(this, &VIEW_CupViewer::OnViewOpened);
        uiView->onHideStarted.Unsubscribe(this, &VIEW_CupViewer::OnViewHidden);
    }
    VIEWBase::OnDisable();
}

std::array<SceneObject*, 12> VIEW_CupViewer::Columns() const {
    return {treintadosavos_Left.Get(),  dieciseisabos_Left.Get(),  octavos_Left.Get(),
            cuartos_Left.Get(),         semis_Left.Get(),          final_Left.Get(),
            treintadosavos_Right.Get(), dieciseisabos_Right.Get(), octavos_Right.Get(),
            cuartos_Right.Get(),        semis_Right.Get(),         final_Right.Get()};
}

// OnViewOpened passes the stage the cup has reached, not the one it began with. The view widens
// from 40 at the outer columns to 70 at the semi-finals, then narrows to 30 for the final.
float VIEW_CupViewer::FieldOfViewFor(CupRound stage) {
    switch (stage) {
        case Treintadosabos:
        case Dieciseisabos: return 40;
        case Octavos: return 50;
        case Cuartos: return 60;
        case Semis: return 70;
        case Final:
        case Result_Final: return 30;
    }
    throw std::out_of_range("no such cup stage");
}

// The order matters. Cleaning shows the columns again, so hiding comes after it, and the lookup
// reads the names that populating writes, so it comes last.
void VIEW_CupViewer::OnViewOpen() {
    if (world) world->SetActive(true);
    if (backdrop) backdrop->SetActive(false);
    CleanNewCup();
    if (cam) {
        // Far back, so that the flight shows the bracket on the way in.
        SceneObject& camera = cam->Object();
        // 100 times 6 starts the camera 600 units in front of the final; the flight ends 100 units
        // in front of its target.
        camera.SetLocalPosition(
            final ? final->Position() - kForward * (kViewingDistance * kFlightStartsBack) : kZero);
        camera.SetForward(Normalized(kFlightStartGaze));
    }
    HideEarlierStages(State().cupRound);
    PopulateCupMatches();
    LookUpForHumanPositionInCup();
}

void VIEW_CupViewer::OnViewHidden() {
    if (world) world->SetActive(false);
    if (backdrop) backdrop->SetActive(true);
}

void VIEW_CupViewer::CleanNewCup() {
    for (SceneObject* column : Columns()) {
        if (!column) continue;
        column->SetActive(true);
        for (TeamSlotCupViewer* slot : column->GetAllInChildren<TeamSlotCupViewer>(true)) {
            if (slot->text) slot->text->text.clear();
            if (slot->spriteRenderer) slot->spriteRenderer->sprite = {};
            // The pulse stops before the repaint, or its next step would colour the face again.
            slot->StopPulse();
            slot->SetInitClor();
        }
    }
}

void VIEW_CupViewer::HideEarlierStages(CupRound firstStage) {
    if (firstStage > Final) throw std::out_of_range("no such first stage of a cup");
    const std::array<std::pair<SceneObject*, SceneObject*>, 4> outerFirst = {{
        {treintadosavos_Left.Get(), treintadosavos_Right.Get()},
        {dieciseisabos_Left.Get(), dieciseisabos_Right.Get()},
        {octavos_Left.Get(), octavos_Right.Get()},
        {cuartos_Left.Get(), cuartos_Right.Get()},
    }};
    // A cup that starts at the final has no earlier stage to hide, like one of 64.
    const int hidden = firstStage == Final ? 0 : static_cast<int>(firstStage);
    // The first stage's number is also the count of column pairs to hide: 3 hides pairs 0, 1 and 2
    // and leaves the quarter-finals outermost.
    for (int stage = 0; stage < hidden && stage < std::ssize(outerFirst); ++stage) {
        for (SceneObject* column : {outerFirst[stage].first, outerFirst[stage].second}) {
            if (column) column->SetActive(false);
        }
    }
}

void VIEW_CupViewer::PopulateCupMatches() {
    const CurrentCompetitionState& cup = State();
    const std::pair<SceneObject*, CupHalf> columns[] = {
        {treintadosavos_Left.Get(), CupHalf::Left}, {treintadosavos_Right.Get(), CupHalf::Right},
        {dieciseisabos_Left.Get(), CupHalf::Left},  {dieciseisabos_Right.Get(), CupHalf::Right},
        {octavos_Left.Get(), CupHalf::Left},        {octavos_Right.Get(), CupHalf::Right},
        {cuartos_Left.Get(), CupHalf::Left},        {cuartos_Right.Get(), CupHalf::Right},
        {semis_Left.Get(), CupHalf::Left},          {semis_Right.Get(), CupHalf::Right},
    };
    // The columns stand in left and right pairs in stage order, so i / 2 is the stage: entries 6
    // and 7 both give 3, the quarter-finals. Moving a pair would show it another stage's fixtures.
    for (size_t i = 0; i < std::size(columns); ++i) {
        const auto [column, half] = columns[i];
        const Round& round = cup.Stage(static_cast<CupRound>(i / 2), half);
        auto* slots = column ? column->Get<RoundCupViewer>() : nullptr;
        if (!slots) continue;
        // Stops at the shorter list, so spare slots stay blank and fixtures beyond the column's
        // slots are not shown.
        for (size_t k = 0; k < round.matches.size() && k < slots->matches.size(); ++k) {
            const MatchTRW& fixture = round.matches[k];
            MatchSlotCupViewer* tie = slots->matches[k].Get();
            if (!tie || !tie->teamLocal || !tie->teamVisit) continue;
            tie->teamLocal->SetMatch(fixture);
            tie->teamVisit->SetMatch(fixture);
            tie->teamLocal->SetNameAndShield(fixture.teamLocal);
            tie->teamVisit->SetNameAndShield(fixture.teamVisitor);
        }
    }

    auto* finalTie = final ? final->Get<MatchSlotCupViewer>() : nullptr;
    // An empty home name means that the final has no clubs to show yet.
    if (!finalTie || !finalTie->teamLocal || !finalTie->teamVisit || cup.final.teamLocal.empty()) {
        return;
    }
    for (TeamSlotCupViewer* slot : {finalTie->teamLocal.Get(), finalTie->teamVisit.Get()}) {
        slot->SetMatch(cup.final);
    }
    finalTie->teamLocal->SetNameAndShield(cup.final.teamLocal);
    finalTie->teamVisit->SetNameAndShield(cup.final.teamVisitor);
    // Both finalists have just been greyed if the final was played; a 2-1 result turns the home
    // club white again.
    if (cup.final.resultLocal > cup.final.resultVisitor) finalTie->teamLocal->SetCupWinner();
    if (cup.final.resultVisitor > cup.final.resultLocal) finalTie->teamVisit->SetCupWinner();
}

// Slot labels hold upper-case names, so the club's name is converted before comparing. The final
// comes first because a finalist also stands in the earlier columns.
void VIEW_CupViewer::LookUpForHumanPositionInCup() {
    const std::string human = UpperCase(State().namePlayerTeam);
    for (SceneObject* side : {final_Left.Get(), final_Right.Get()}) {
        auto* slot = side ? side->GetInChildren<TeamSlotCupViewer>(true) : nullptr;
        if (slot && slot->text && slot->text->text == human && final) {
            target = final->Get<MatchSlotCupViewer>();
            return;
        }
    }
    // From the semi-finals outwards: the first tie found is the human club's furthest.
    for (SceneObject* column :
         {semis_Left.Get(), semis_Right.Get(), cuartos_Left.Get(), cuartos_Right.Get(),
          octavos_Left.Get(), octavos_Right.Get(), dieciseisabos_Left.Get(),
          dieciseisabos_Right.Get(), treintadosavos_Left.Get(), treintadosavos_Right.Get()}) {
        auto* slots = column ? column->Get<RoundCupViewer>() : nullptr;
        if (!slots) continue;
        for (const Handle<MatchSlotCupViewer>& tie : slots->matches) {
            if (tie && (TextOf(tie->teamLocal) == human || TextOf(tie->teamVisit) == human)) {
                target = tie;
                return;
            }
        }
    }
}

// The flag makes OnBack do nothing until the flight completes.
void VIEW_CupViewer::OnViewOpened() {
    initialTransition = true;
    if (!cam) return;
    const SceneObject* destination = target ? &target->Object() : final.Get();
    SceneObject& camera = cam->Object();
    if (destination) {
        TweenPosition(camera, destination->Position() - kForward * kViewingDistance, kFlightSeconds)
            .SetEase(Ease::OutSine)
            .OnComplete([] { initialTransition = false; });
    } else {
        initialTransition = false;
    }
    // The turn takes one second and the flight two, so the camera already faces straight ahead for
    // the second half of the way.
    TweenLocalRotation(camera, LookRotation(kForward, kUp), kTurnSeconds);
    cam->fieldOfView = FieldOfViewFor(State().currentCupRound);
}

void VIEW_CupViewer::OnBack() {
    if (!initialTransition) ui::SendNavigationEvent("Back");
}

void VIEW_CupViewer::OnUpdate() {
    if (!IsVisible()) return;
    // This test leaves even during the flight, which the back button does not.
    ProcessBackButton("Back");
    if (!cam) return;
    const Vec2 lean = Input::ActiveDevice().Direction().Value();
    SceneObject& camera = cam->Object();
    // Scaling by the frame time keeps the speed independent of the frame rate: full lean over a
    // frame of 0.02 seconds moves the camera 2 units.
    const Vec3 step = Vec3(lean.x, lean.y, 0) * (kPanSpeed * Time::Delta());
    const Vec3 moved = camera.Position() + step;
    // A step that would end outside the limits is dropped whole, so a diagonal lean at an edge
    // does not slide along it. The full position is tested, so the limits must also contain the
    // camera's depth.
    if (limits.Contains(moved)) camera.SetPosition(moved);
}

}  // namespace game
