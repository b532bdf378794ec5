// The screens that lead from the main menu to the competition hub: continue the saved competition
// or start one, its kind, the competition itself, and the club to play it with.
#pragma once

#include <string>

#include "frontend/carousels.h"
#include "frontend/view_base.h"

namespace engine {
class Animator;
}

namespace game {

class VIEW_NewCompetitionOrContinue : public VIEWBase {
public:
    static inline bool hasGameSaved = false;
    Handle<ui::Button> continueCompo, newCompo;
    // Under the continue button: which competition it brings back.
    Handle<ui::Text> continueDetail;
    std::string savedCompetition;  // in a line, or empty when it can't be read

    void OnOpenView();
    void OnNewCompetitionClick();
    void OnContinueCOmpetitionClick();
    void OnBack() override { ui::SendNavigationEvent("Back"); }
    void OnSelect() override { NotImplemented(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OfferContinue(bool offered);
    void DescribeSavedCompetition();
    void RefuseDamagedSave();
};

class VIEW_ChooseTypeTournament : public VIEWBase {
public:
    using TypeCompetition = CompetitionFilter;
    static inline TypeCompetition typeCompetition = TypeCompetition::NONE;

    // Each presses its button again, so that the button's own way onwards is taken.
    void OnContinentalClick(ui::Button& button);
    void OnNationalClick(ui::Button& button);
    void OnBack() override { ui::SendNavigationEvent("Back"); }
    void OnSelect() override { NotImplemented(); }

private:
    void OnUpdate() override;
};

class VIEW_ChooseTournament : public VIEWBase {
public:
    Handle<ui::Image> competitionCover;
    Handle<ui::Button> accept;
    Handle<SideSelectorCompetition> selectorCompetition;
    Sprite worldCover, SpainCover, FranceCover, GermanCover, ItalyCover, EnglandCover, EuropeCover,
        AmericaCover;
    static inline std::string tournament;
    Handle<Animator> animator;

    void OnViewOpened();
    void OnSelectCompetition(const std::string& s);
    void OnSelect() override;
    void OnBack() override { ui::SendNavigationEvent("Back"); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    Routine SequenceChangeCover(std::string s);
    const Sprite* CoverOf(const std::string& competition) const;
};

class VIEW_ChooseTeamTournament : public VIEWBase {
public:
    // Not used on the way to a competition.
    Handle<ui::Button> accept;
    Handle<ui::Text> textLocalTeam;
    static inline std::string localTeam;

    Handle<SideSelectorTeams> sideSelectorTeams;

    void OnViewOpened();
    void OnSelect() override;
    void OnBack() override { ui::SendNavigationEvent("Back"); }

    // The club that the carousel shows.
    std::string ShownClub() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
};

}  // namespace game
