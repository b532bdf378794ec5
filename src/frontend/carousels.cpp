/*
 * Turns two linked controls through competitions and their clubs. Opening a screen loads the
 * offered competitions and picks one at random; its refresh raises the selection event and hands
 * the competition to the child, which picks a random club and shows its name and shield. Both read
 * left and right in their update while selected, and wrap round at either end. To show a known
 * pair, the parent has to move first, because its refresh puts the child on a random club.
 */
#include "frontend/carousels.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "foundations/database.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "frontend/view_base.h"

namespace game {
namespace {

// Moves a cursor round a list of `count`.
int Wrapped(int index, int count) { return count > 0 ? ((index % count) + count) % count : 0; }

template <class List>
std::vector<std::string> Names(const List& list) {
    return {std::begin(list), std::end(list)};
}

// A club as the label shows it: the lists of the cups name their clubs by file.
std::string ClubName(std::string name) {
    if (name.ends_with(Storage::kSaveExtension))
        name.resize(name.size() - Storage::kSaveExtension.size());
    return Database::WithoutExtension(name);
}

}  // namespace

void Carousel::OnMove(ui::Direction direction) {
    // Left and right turn the carousel, in its update; up and down leave it.
    if (direction == ui::Direction::Up || direction == ui::Direction::Down) {
        // The base class gets up and down only; passing left and right on would let it move the
        // selection away while the carousel also turns.
        Selectable::OnMove(direction);
    }
}

void Carousel::StepByInput() {
    if (!IsSelected()) return;
    const Directions& direction = Input::ActiveDevice().Direction();
    if (direction.left.WasPressed()) {
        OnPressLeft();
        PlayMenuSound(MenuSound::Step);
    } else if (direction.right.WasPressed()) {
        OnPressRight();
        PlayMenuSound(MenuSound::Step);
    }
}

void SideSelectorTeams::Refresh(const CompetitionContent& comp, bool forceIndexRandom) {
    currentIndexTeam = 0;
    currentComp = comp;
    teams = comp.teams;
    if (forceIndexRandom && !teams.empty()) {
        currentIndexTeam = GameRandom().Range(0, static_cast<int>(teams.size()));
    }
    // With no clubs the index stays 0 and the test fails, so the label and shield keep what they
    // showed before.
    if (currentIndexTeam < static_cast<int>(teams.size())) SetTeam(teams[currentIndexTeam]);
}

void SideSelectorTeams::SetTeam(std::string name) {
    if (name.find(Storage::kSaveExtension) != std::string::npos) {
        name.resize(name.size() - Storage::kSaveExtension.size());
    }
    if (text) text->text = name;
    if (!shield) return;
    shield->sprite = Helper::LoadShieldDirectPath(
        "Flags/" + Helper::CheckCompetitionExceptions(currentComp.name) + "/" + name);
    // The large image follows only when the small one now has a sprite; otherwise it keeps its
    // former picture.
    if (BigShield && shield->sprite) BigShield->sprite = shield->sprite;
}

bool SideSelectorTeams::Show(const std::string& club) {
    for (size_t i = 0; i < teams.size(); ++i) {
        // Both names are stripped before comparing, so a plain club name also finds a cup's file
        // entry. The list's own entry is what gets shown.
        if (ClubName(teams[i]) != ClubName(club)) continue;
        currentIndexTeam = static_cast<int>(i);
        SetTeam(teams[i]);
        return true;
    }
    return false;
}

void SideSelectorTeams::Step(int by) {
    if (teams.empty()) return;
    Select();
    // With 20 clubs, a step of -1 from index 0 gives (-1 + 20) % 20 = 19, and a step of 1 from 19
    // gives 0.
    currentIndexTeam = Wrapped(currentIndexTeam + by, static_cast<int>(teams.size()));
    SetTeam(teams[currentIndexTeam]);
}

void SideSelectorTeams::OnEnable() {
    Selectable::OnEnable();
    StartRoutine(PickAtRandomSoon());
}

Routine SideSelectorTeams::PickAtRandomSoon() {
    constexpr int kFramesToWait = 3;
    for (int frame = 0; frame < kFramesToWait; ++frame) co_await NextFrame();
    // The competition is read after the wait, so one set during those frames is the one drawn
    // from.
    if (randomTeam) Refresh(currentComp, true);
}

void SideSelectorCompetition::BroadcastViewOpened(SceneObject& screen) {
    for (SideSelectorCompetition* carousel : screen.GetAllInChildren<SideSelectorCompetition>()) {
        carousel->OnViewOpenedSelector();
    }
}

void SideSelectorCompetition::OnViewOpenedSelector() {
    competitions.clear();
    std::vector<std::string> offered;
    switch (typeCompetition) {
        case CompetitionFilter::CONTINENTAL:
            offered = Names(Globals::ARRAY_COMPETITIONS_CONTINENTAL);
            break;
        case CompetitionFilter::NATIONAL:
            offered = Names(Globals::ARRAY_COMPETITIONS_NATIONALS);
            break;
        // NONE does not mean an empty carousel: it offers the same list as ALL.
        case CompetitionFilter::NONE:
        case CompetitionFilter::ALL: offered = Names(Globals::ARRAY_COMPETITIONS_FRIENDLY); break;
    }
    lenghtArray = static_cast<int>(offered.size());
    for (const std::string& name : offered) {
        competitions.push_back(Helper::LoadCompetitionContent(name));
    }
    // Leaves before the draw, which needs at least one competition to give a valid index.
    if (competitions.empty()) return;
    currentIndexCompetition = GameRandom().Range(0, static_cast<int>(competitions.size()));
    Refresh();
}

void SideSelectorCompetition::Show(const std::string& competition, const std::string& club) {
    const auto found = std::ranges::find(competitions, competition, &CompetitionContent::name);
    if (found == competitions.end()) return;
    currentIndexCompetition = static_cast<int>(found - competitions.begin());
    Refresh();
    // Has to follow the refresh, which has just chosen a random club. If this club is not in the
    // list, that random choice stays.
    if (children) children->Show(club);
}

void SideSelectorCompetition::OnUpdate() {
    allowChangeAgain -= Time::Delta();
    if (allowChangeAgain <= 0) StepByInput();
}

void SideSelectorCompetition::Step(int by) {
    // Tested here as well as in the update, because the public press methods reach this step
    // without passing through it.
    if (allowChangeAgain > 0) return;
    Select();
    currentIndexCompetition = Wrapped(currentIndexCompetition + by, lenghtArray);
    Refresh();
}

void SideSelectorCompetition::Refresh() {
    if (competitions.empty()) return;
    const CompetitionContent& competition = competitions.at(currentIndexCompetition);
    if (text) text->text = competition.name;
    ShowEmblem(competition.name);
    // Listeners are told before the child has the new competition's clubs.
    OnSelectCompetition.Raise(competition.name);
    if (children) children->Refresh(competition, true);
}

void SideSelectorCompetition::ShowEmblem(const std::string& name) {
    if (!shield) return;
    const std::pair<const char*, const Sprite*> emblems[] = {
        {"International", &competitionInternational},
        {"TRW Europe 2021", &competitionInternational},
        {"TRW America 2021", &competitionInternational},
        {"Spain", &competitionSpain},
        {"Italy", &competitionItaly},
        {"England", &competitionEngland},
        {"France", &competitionFrench},
        {"Germany", &competitionGermany},
    };
    for (const auto& [competition, emblem] : emblems) {
        // A competition missing from the table leaves the former emblem in place.
        if (name == competition) shield->sprite = *emblem;
    }
}

}  // namespace game
