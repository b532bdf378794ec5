// The two carousels by which a competition and one of its clubs are chosen.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "foundations/fwd.h"
#include "foundations/team_data.h"

namespace game {

// Which competitions a carousel offers.
enum class CompetitionFilter { NONE, CONTINENTAL, NATIONAL, ALL };

// A control that keeps left and right for itself.
class Carousel : public ui::Selectable {
public:
    Handle<ui::Button> leftButton, rightButton;
    Handle<ui::Image> shield;
    Handle<ui::Text> text;

    void OnPressLeft() { Step(-1); }
    void OnPressRight() { Step(1); }

protected:
    virtual void Step(int by) = 0;
    void StepByInput();

private:
    void OnMove(ui::Direction direction) override;
};

class SideSelectorTeams : public Carousel {
public:
    bool randomTeam = false;
    CompetitionContent currentComp;
    Handle<ui::Image> BigShield;
    std::vector<std::string> teams;
    int currentIndexTeam = 0;

    void Refresh(const CompetitionContent& comp, bool forceIndexRandom);
    void SetTeam(std::string name);
    // False if the competition on show has no such club.
    bool Show(const std::string& club);

private:
    void OnEnable() override;
    void OnUpdate() override { StepByInput(); }
    void Step(int by) override;
    Routine PickAtRandomSoon();
};

class SideSelectorCompetition : public Carousel {
public:
    using ClickSelectCompetition = Event<const std::string&>;

    Sprite competitionInternational, competitionSpain, competitionItaly;
    Sprite competitionEngland, competitionFrench, competitionGermany;
    CompetitionFilter typeCompetition = CompetitionFilter::ALL;
    Handle<SideSelectorTeams> children;
    ClickSelectCompetition OnSelectCompetition;
    std::vector<CompetitionContent> competitions;
    int currentIndexCompetition = 0;
    int lenghtArray = 0;
    float allowChangeAgain = 0;  // seconds for which the arrows do nothing

    // Opens every competition carousel under the object.
    static void BroadcastViewOpened(SceneObject& screen);
    // Loads the offered competitions and starts on a random one.
    void OnViewOpenedSelector();
    // Puts this carousel and its child on a competition and a club, if it offers them.
    void Show(const std::string& competition, const std::string& club);

private:
    void OnUpdate() override;
    void Step(int by) override;
    void Refresh();
    void ShowEmblem(const std::string& name);
};

}  // namespace game
