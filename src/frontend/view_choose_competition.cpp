/*
 * Runs the four menu screens on the way to the competition hub: continue or start anew, the kind,
 * the competition, the club. The kind and the competition's name are kept in static members that
 * the following screens read: the kind sets up the competition carousel, and the name loads the
 * clubs. The last screen uses both to have CompetitionManager generate a cup or a league for the
 * club shown. A choice must therefore be stored before the click or event that leads onwards.
 */
#include "frontend/view_choose_competition.h"

#include "engine/animation/animator.h"
#include "engine/scene/routine.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui.h"
#include "foundations/communicator.h"
#include "foundations/helper.h"
#include "frontend/competition_manager.h"
#include "frontend/view_competition_hub.h"

namespace game {

namespace {

// How long the carousel stays put after a change, and when the new cover goes in meanwhile.
constexpr float kCarouselCooldown = 0.66f;
// Half the cooldown: a cover asked for at 0 s is swapped at 0.33 s and has until 0.66 s to open
// before the carousel may move again. Raised above the cooldown, it would let a second change
// start before the first swap.
constexpr float kCoverSwapSeconds = 0.33f;

constexpr std::string_view kLoopingCover = "LoopCover";

std::string WithoutSaveExtension(std::string name) {
    if (name.ends_with(Storage::kSaveExtension)) {
        name.resize(name.size() - Storage::kSaveExtension.size());
    }
    return name;
}

}  // namespace

// New or continue.

void VIEW_NewCompetitionOrContinue::OnEnable() {
    VIEWBase::OnEnable();
    if (uiView) uiView->onShowStarted.Subscribe(this, &VIEW_NewCompetitionOrContinue::OnOpenView);
}

void VIEW_NewCompetitionOrContinue::OnDisable() {
    if (uiView) uiView->onShowStarted.Unsubscribe(this, &VIEW_NewCompetitionOrContinue::OnOpenView);
    VIEWBase::OnDisable();
}

void VIEW_NewCompetitionOrContinue::OnUpdate() {
    if (IsVisible()) ProcessBackButton("Back");
}

void VIEW_NewCompetitionOrContinue::OnOpenView() {
    // The flag comes first because both calls below depend on it. The description comes last
    // because reading the file may show it damaged and withdraw the offer just made.
    hasGameSaved = Communicator::HasCompetitionFileSaved();
    OfferContinue(hasGameSaved);
    DescribeSavedCompetition();
}

// The file is read into the running record and that is put back. A damaged one is refused here,
// before the player is offered it.
void VIEW_NewCompetitionOrContinue::DescribeSavedCompetition() {
    savedCompetition.clear();
    if (hasGameSaved) {
        // A full copy, because LoadCompetition writes into the shared record. It is put back after
        // success and failure alike, so looking at the saved competition doesn't change the
        // running one.
        const CurrentCompetitionState running = Communicator::currentCompetition;
        if (Communicator::LoadCompetition()) {
            savedCompetition = DescribeCompetition(Communicator::currentCompetition);
        } else {
            RefuseDamagedSave();
        }
        Communicator::currentCompetition = running;
    }
    if (continueDetail) {
        continueDetail->text = savedCompetition.empty()
                                   ? ui::Translate("Main Menu/Continue Competition Detail")
                                   : savedCompetition;
    }
}

// The damaged file is already out of the way: only a new competition is left to offer.
void VIEW_NewCompetitionOrContinue::RefuseDamagedSave() {
    // With the flag down, OnNewCompetitionClick goes straight on without asking about a
    // replacement.
    hasGameSaved = false;
    OfferContinue(false);
    widgets::ShowMessage(ui::Translate("Dialog/Information"),
                         ui::Translate("Dialog/Competition Damaged"));
}

void VIEW_NewCompetitionOrContinue::OfferContinue(bool offered) {
    if (continueCompo) continueCompo->Object().SetActive(offered);
    // The focus must go to a button still on offer. The default serves an opening; the selection
    // itself is moved at once only if the view is already visible.
    ui::Button* first = offered ? continueCompo.Get() : newCompo.Get();
    if (uiView) uiView->defaultSelection = first;
    if (IsVisible()) ui::Selection::Set(first);
}

void VIEW_NewCompetitionOrContinue::OnNewCompetitionClick() {
    if (!hasGameSaved) return ui::SendNavigationEvent("NewCompetition");
    // The saved one is lost once a new one is drawn, so the player is asked first, with keeping it
    // as the answer a hasty press gives.
    ui::Popup& question = ui::Popup::Get(widgets::kQuestionPopup);
    question.SetTexts(ui::Translate("Dialog/Warning"),
                      fmt::format(fmt::runtime(ui::Translate("Dialog/Replace Competition")),
                                  savedCompetition.empty() ? ui::Translate("Main Menu/Competition")
                                                           : savedCompetition));
    // Labels and actions pair up by position: the first keeps the save and does nothing, the
    // second goes on to the new competition. Reorder both lists together.
    question.SetButtonLabels(
        {ui::Translate("Dialog/Keep Competition"), ui::Translate("Dialog/Replace It")});
    question.SetActions({[] {}, [] { ui::SendNavigationEvent("NewCompetition"); }});
    question.Show();
}

void VIEW_NewCompetitionOrContinue::OnContinueCOmpetitionClick() {
    // DescribeSavedCompetition put the running record back, so the saved one has to be brought in
    // again here. If that fails, the player stays on this screen with only a new competition to
    // start.
    if (!CompetitionManager::Instance().ContinueSavedCompetition()) return RefuseDamagedSave();
    ui::SendNavigationEvent("ContinueCompetition");
}

// The kind of competition.

void VIEW_ChooseTypeTournament::OnUpdate() {
    if (IsVisible()) ProcessBackButton("Back");
}

// A kind chosen afresh starts its competitions' carousel on a random one again.
void VIEW_ChooseTypeTournament::OnContinentalClick(ui::Button& button) {
    // Both statics are set before the click, since the click leads on to the screen that reads
    // them in OnViewOpened.
    typeCompetition = TypeCompetition::CONTINENTAL;
    VIEW_ChooseTournament::tournament.clear();
    button.Click();
}

void VIEW_ChooseTypeTournament::OnNationalClick(ui::Button& button) {
    typeCompetition = TypeCompetition::NATIONAL;
    VIEW_ChooseTournament::tournament.clear();
    button.Click();
}

// The competition.

void VIEW_ChooseTournament::OnCreate() {
    VIEWBase::OnCreate();
    // Climbs from the cover's parent towards the root and stops at the first object with an
    // Animator. Without a cover or such an ancestor the handle stays empty, which is why the cover
    // sequence tests it.
    for (SceneObject* at = competitionCover ? competitionCover->Object().Parent() : nullptr;
         at && !animator; at = at->Parent()) {
        animator = at->Get<Animator>();
    }
}

void VIEW_ChooseTournament::OnEnable() {
    VIEWBase::OnEnable();
    if (uiView) uiView->onOpened.Subscribe(this, &VIEW_ChooseTournament::OnViewOpened);
}

void VIEW_ChooseTournament::OnDisable() {
    if (uiView) uiView->onOpened.Unsubscribe(this, &VIEW_ChooseTournament::OnViewOpened);
    if (selectorCompetition) selectorCompetition->OnSelectCompetition.Unsubscribe(this);
    VIEWBase::OnDisable();
}

void VIEW_ChooseTournament::OnUpdate() {
    if (!IsVisible()) return;
    ProcessBackButton("Back");
    if (ProcessSelectButton("")) OnSelect();
}

void VIEW_ChooseTournament::OnViewOpened() {
    selectorCompetition = Object().GetInChildren<SideSelectorCompetition>();
    if (!selectorCompetition) return;
    selectorCompetition->typeCompetition = VIEW_ChooseTypeTournament::typeCompetition;
    // Dropped before it is added, so reopening the view without a disable in between doesn't leave
    // two handlers and run the cover sequence twice for one change.
    selectorCompetition->OnSelectCompetition.Unsubscribe(this);
    selectorCompetition->OnSelectCompetition.Subscribe(this,
                                                       &VIEW_ChooseTournament::OnSelectCompetition);
    SideSelectorCompetition::BroadcastViewOpened(Object());
    // Back from the club choice, the competition chosen is still the one shown.
    if (!tournament.empty()) selectorCompetition->Show(tournament, "");
}

void VIEW_ChooseTournament::OnSelectCompetition(const std::string& s) {
    if (selectorCompetition) selectorCompetition->allowChangeAgain = kCarouselCooldown;
    StartRoutine(SequenceChangeCover(s));
}

const Sprite* VIEW_ChooseTournament::CoverOf(const std::string& competition) const {
    // Names must match exactly, case included. The pointers lead to this view's own sprites, so
    // they last as long as it does; null means that the competition has no cover here.
    const std::pair<const char*, const Sprite*> covers[] = {
        {"Spain", &SpainCover},
        {"France", &FranceCover},
        {"Italy", &ItalyCover},
        {"Germany", &GermanCover},
        {"England", &EnglandCover},
        {"International", &worldCover},
        {"TRW Europe 2021", &EuropeCover},
        {"TRW America 2021", &AmericaCover},
    };
    for (const auto& [name, cover] : covers) {
        if (competition == name) return cover;
    }
    return nullptr;
}

// Takes the name by value: the routine goes on after a wait, when a string passed by reference
// could be gone.
Routine VIEW_ChooseTournament::SequenceChangeCover(std::string s) {
    if (animator && animator->IsInState(kLoopingCover)) animator->SetTrigger("Close");
    co_await Seconds(kCoverSwapSeconds);
    // A competition without a cover of its own keeps the one before.
    if (const Sprite* cover = CoverOf(s); cover && competitionCover)
        competitionCover->sprite = *cover;
    if (animator) animator->SetTrigger("Open");
}

void VIEW_ChooseTournament::OnSelect() {
    // The choice is whatever name the carousel's label shows. It has to be stored before the click
    // and the event, because the club screen loads its clubs by it.
    if (selectorCompetition && selectorCompetition->text) {
        tournament = selectorCompetition->text->text;
    }
    if (accept) accept->Click();
    ui::SendNavigationEvent("Select");
}

// The club.

void VIEW_ChooseTeamTournament::OnEnable() {
    VIEWBase::OnEnable();
    if (uiView) uiView->onOpened.Subscribe(this, &VIEW_ChooseTeamTournament::OnViewOpened);
}

void VIEW_ChooseTeamTournament::OnDisable() {
    if (uiView) uiView->onOpened.Unsubscribe(this, &VIEW_ChooseTeamTournament::OnViewOpened);
    VIEWBase::OnDisable();
}

void VIEW_ChooseTeamTournament::OnUpdate() {
    if (!IsVisible()) return;
    ProcessBackButton("Back");
    if (ProcessSelectButton("")) OnSelect();
}

void VIEW_ChooseTeamTournament::OnViewOpened() {
    if (!sideSelectorTeams) return;
    const CompetitionContent competition =
        Helper::LoadCompetitionContent(VIEW_ChooseTournament::tournament);
    sideSelectorTeams->teams = competition.teams;
    sideSelectorTeams->Refresh(competition, false);
}

std::string VIEW_ChooseTeamTournament::ShownClub() const {
    if (!sideSelectorTeams || sideSelectorTeams->teams.empty()) return {};
    const auto& teams = sideSelectorTeams->teams;
    // Keeps the index inside the list: with 5 clubs, 7 becomes 4 and -1 becomes 0. An empty list
    // is turned away above because its upper bound would be -1, below the lower one, which
    // std::clamp doesn't allow.
    const int index =
        std::clamp(sideSelectorTeams->currentIndexTeam, 0, static_cast<int>(teams.size()) - 1);
    return WithoutSaveExtension(teams[index]);
}

void VIEW_ChooseTeamTournament::OnSelect() {
    CompetitionManager& manager = CompetitionManager::Instance();
    const std::string& tournament = VIEW_ChooseTournament::tournament;
    switch (VIEW_ChooseTypeTournament::typeCompetition) {
        case CompetitionFilter::CONTINENTAL:
            Communicator::currentCompetition.typeSubCompetition = TypeSubCompetition::CUP;
            manager.GenerateCup(tournament, ShownClub());
            break;
        case CompetitionFilter::NATIONAL:
            Communicator::currentCompetition.typeSubCompetition = TypeSubCompetition::LEAGUE;
            manager.GenerateLeague(tournament, ShownClub());
            break;
        default: break;
    }
    ui::SendNavigationEvent("Select");
}

}  // namespace game
