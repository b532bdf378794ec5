/*
 * Lets a human pick a formation and an order for his club's squad, and writes both to that club's
 * line-up file. OnOpenView settles which club is on show and stores its path; OnViewOpened reads
 * that path, loads the squad and starts the routine that fills the tokens bit by bit. The shared
 * state is indicesModifiedTactic.indices, where the position in the list is a place on the sheet
 * and the value is an index into teamData.players. Formation changes and swaps rewrite that list
 * first and redraw the filled tokens from it. Leaving by proceed or back saves.
 */
#include "frontend/view_pre_field.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "foundations/player_manager.h"
#include "foundations/team_loader.h"
#include "frontend/competition_manager.h"
#include "frontend/line_up_widgets.h"
#include "players/player.h"

namespace game {
namespace {

constexpr float kTransitionSeconds = 0.5f;
constexpr float kSwapGrowSeconds = 0.2f;
constexpr float kSwapStartScale = 0.5f;
// Portraits are taken one token at a time.
constexpr int kMillisecondsPerToken = 50;
constexpr float kBoothSpacing = 2;  // metres between the booths of two places

// The human club of the running competition.
std::string HubClub() {
    // The manager's club wins; the competition record's name stands in while the manager has none.
    // Either may carry a file extension, so it is stripped here and callers can compare bare
    // names.
    const std::string& known = CompetitionManager::Instance().playerTeam;
    return Database::WithoutExtension(
        known.empty() ? Communicator::currentCompetition.namePlayerTeam : known);
}

std::string HubClubPath() {
    return Helper::CheckCompetitionExceptions(Communicator::currentCompetition.competitionName) +
           "/" + HubClub();
}

// The match loader reads the formation from the match record alone, so the one saved for the
// human club goes there too when he plays in the next match.
void HandFormationToMatch(const std::string& formation) {
    // The match record's names may carry the extension too, so they are stripped before the
    // comparison. If the club plays on neither side, the record stays as it was.
    InformationMatch& match = Communicator::match;
    const std::string club = HubClub();
    if (Database::WithoutExtension(match.localTeam) == club) match.localTactic = formation;
    if (Database::WithoutExtension(match.visitTeam) == club) match.visitTactic = formation;
}

std::string ClubPath(const std::string& competition, const std::string& club) {
    return Helper::CheckCompetitionExceptions(competition) + "/" + Database::WithoutExtension(club);
}

// Splits at the first slash: "A/B" gives folder "A" and club "B". A path without a slash gives an
// empty folder and the whole text as the club.
std::pair<std::string, std::string> FolderAndClub(const std::string& path) {
    const size_t slash = path.find('/');
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

void Hide(SceneObject* object) {
    if (object) object->SetActive(false);
}

using Role = Player_Script::TypePlayer;
// The lines of a formation, from the back, and the position of the men who belong in each.
constexpr Role kLineRoles[] = {Role::DEFENDER, Role::MIDDLER, Role::ATTACKER};

// How many outfield places each line of a formation has: "5-3-2" has five at the back.
std::array<int, 3> LineSizes(const std::string& formation) {
    // Digits build up the number of the current line and a dash moves on to the next, so "4-4-2"
    // gives {4, 4, 2}. Missing lines stay at zero, and digits after a third dash are dropped,
    // because the array has no place for a fourth line.
    std::array<int, 3> sizes{};
    size_t line = 0;
    for (char c : formation) {
        if (c >= '0' && c <= '9' && line < sizes.size()) sizes[line] = sizes[line] * 10 + (c - '0');
        if (c == '-') ++line;
    }
    return sizes;
}

}  // namespace

void VIEW_PreField::OnOpenView() {
    const InformationMatch& match = Communicator::match;
    // From the hub there is one club to edit, whatever the match record says about who plays it,
    // so this case comes before the look at the CPU flags.
    if (itComesFromPantallitaTorneo) {
        ShowTeamInformation(HubClubPath());
        if (rightPanel) Hide(&rightPanel->Object());
        Hide(selector);
        selectingLocalTeam = false;
        return;
    }
    // With no human on either side nobody has a line-up to choose, and the sheet passes straight
    // on.
    if (match.isLocalCPU && match.isVisitCPU) {
        ui::SendNavigationEvent("Select");
        return;
    }
    // A human at home goes first. When both sides are human, the away club gets its turn from
    // OnClickProceed.
    selectingLocalTeam = !match.isLocalCPU;
    ShowTeamInformation(selectingLocalTeam ? ClubPath(match.localTeamCompetition, match.localTeam)
                                           : ClubPath(match.visitTeamCompetition, match.visitTeam));
    OpenTransitions();
}

void VIEW_PreField::OpenTransitions() {
    if (rightPanel) Hide(&rightPanel->Object());
    Hide(selector);
    Hide(selectorSubstitutes);
    for (SceneObject* panel : transitionToChangeTeam) {
        if (!panel) continue;
        panel->SetLocalScale(kZero);
        // The tween ends half a second later, when the view may be gone or the match may have
        // changed. Hence the handle in place of a bare pointer, and the second look at the CPU
        // flags before the accept button takes the selection.
        TweenScale(*panel, kOne, kTransitionSeconds).OnComplete([self = Handle(this)] {
            const InformationMatch& match = Communicator::match;
            if (!self || !self->accept || (match.isLocalCPU && match.isVisitCPU)) return;
            self->accept->StartPulse();
            self->accept->Select();
        });
    }
}

void VIEW_PreField::ShowTeamInformation(const std::string& pathTeam) {
    // Starts from a fresh record, so that the order of the club shown before can't reach this one
    // when it has no saved line-up.
    indicesModifiedTactic = TacticModification();
    const auto [folder, club] = FolderAndClub(pathTeam);
    if (const auto saved = TeamLoader::SavedLineUp(folder, club)) {
        indicesModifiedTactic = *saved;
        sideSelectorTactic->SetTactic(saved->tactic);
        // Calls ChangeTactic and not OnChangeTactic, because the latter would seat the men by
        // position and undo the saved order.
        ChangeTactic(saved->tactic);
    }
    pathTeamStored = pathTeam;
}

std::string VIEW_PreField::ShownClubFile() const {
    const auto [folder, club] = FolderAndClub(pathTeamStored);
    return TeamLoader::LineUpPath(folder, club);
}

void VIEW_PreField::OnViewOpened() {
    const auto [folder, club] = FolderAndClub(pathTeamStored);
    teamData = Helper::LoadTeamData(folder, club);
    if (nameTeam) nameTeam->text = teamData.TeamName;
    if (shield) shield->sprite = Helper::LoadShieldDirectPath(pathTeamStored);
    // The old routine has to stop before the lists are cleared: it writes to filledPlaces and
    // would go on filling tokens for the previous club.
    filling.Stop();
    knownPlayers.clear();
    filledPlaces.assign(tactics.size(), 0);
    // Whatever the tokens showed before, another club's men or an older order, goes; each fills
    // again in its turn.
    for (const Handle<TacticFieldMENU>& layout : tactics) {
        for (int place = 0; layout && place < kSquadSize; ++place) {
            IconBase* token = TokenOf(*layout, place);
            if (!token) continue;
            token->specs = {};
            if (token->name) token->name->text.clear();
            if (token->picture) token->picture->sprite = {};
        }
    }
    filling = StartRoutine(FillTokens());
}

// Looks the player up by his file and, the first time, loads his specs and takes his portrait. The
// reference points into a vector that grows, so use it before the next call: a new player can move
// the elements.
const VIEW_PreField::KnownPlayer& VIEW_PreField::PlayerOf(const std::string& playerFile,
                                                          int place) {
    const auto known = std::ranges::find(knownPlayers, playerFile, &KnownPlayer::file);
    if (known != knownPlayers.end()) return *known;
    // Portraits taken in one frame stand apart, so that their booths don't share the picture.
    const float boothOffset = static_cast<float>(place) * kBoothSpacing;
    return knownPlayers.emplace_back(
        playerFile, Helper::LoadPlayerSpecs(playerFile),
        PlayerManager::Instance().GetPicturePlayer(playerFile, boothOffset));
}

IconBase* VIEW_PreField::TokenOf(const TacticFieldMENU& layout, int place) const {
    // Places below kStarters belong to the layout's own icons. The rest count on into the bench,
    // where place kStarters is substitutes[0]; the layouts share those tokens.
    return place < kStarters ? layout.listIcons[place].Get() : substitutes[place - kStarters].Get();
}

void VIEW_PreField::ShowPlayerAt(IconBase& token, int place) {
    // Goes from place to squad index to file: if place 3 holds index 7, the token gets the eighth
    // man of teamData.players. Both lookups are checked and throw when out of range.
    const std::string& playerFile = teamData.players.at(indicesModifiedTactic.indices.at(place));
    const KnownPlayer& player = PlayerOf(playerFile, place);
    token.specs = player.specs;
    // The file's name has lost its accents; the record's is the one the match and the details show.
    if (token.name) token.name->text = Helper::ResolvePlayerName(player.specs.Name);
    if (token.picture) token.picture->sprite = Sprite{player.portrait};
}

Routine VIEW_PreField::FillTokens() {
    for (size_t layout = 0; layout < tactics.size(); ++layout) {
        for (int place = 0; place < kSquadSize; ++place) {
            co_await RealMilliseconds(kMillisecondsPerToken);
            // The layout and its token are looked up after the wait, and ShowPlayerAt reads the
            // order at that same moment, so a swap made in the meantime shows up here without
            // further work.
            IconBase* token = tactics[layout] ? TokenOf(*tactics[layout], place) : nullptr;
            if (token) {
                ShowPlayerAt(*token, place);
                // The colour is the place's, as it was filled: it stays through swaps.
                PaintPlateByPosition(*token);
            }
            // Counts the place even when it has no token, so that the number means "places
            // passed". Code that changes the order redraws places below it and leaves the others
            // to this routine.
            filledPlaces[layout] = place + 1;
        }
    }
}

void VIEW_PreField::PaintPlateByPosition(IconBase& token) const {
    // Demarcation is the index into this list, so its order must match the position numbers:
    // keeper, defender, middler, attacker. A number outside the list leaves the plate's colour
    // alone.
    const Color byPosition[] = {goalKeeper, defender, middler, attacker};
    const int position = token.specs.Demarcation;
    if (token.color && position >= 0 && position < std::ssize(byPosition)) {
        token.color->color = byPosition[position];
    }
}

// Uses the specs already read where there are some. Otherwise it loads the specs alone and skips
// PlayerOf, which would take a portrait of each unseen man in a single frame.
int VIEW_PreField::PositionAt(int place) {
    const std::string& playerFile = teamData.players.at(indicesModifiedTactic.indices.at(place));
    const auto known = std::ranges::find(knownPlayers, playerFile, &KnownPlayer::file);
    return known != knownPlayers.end() ? known->specs.Demarcation
                                       : Helper::LoadPlayerSpecs(playerFile).Demarcation;
}

// Works out a new order in local lists and replaces the real one near the end, so that an early
// return leaves the line-up untouched. The keeper's place keeps its man, and men whose position is
// goalkeeper are not put in an outfield line.
void VIEW_PreField::SeatByPosition(const std::string& formation) {
    std::vector<int>& indices = indicesModifiedTactic.indices;
    // The lookups below throw on an empty squad or a short order, which is what there is before a
    // club has been loaded.
    if (teamData.players.empty() || std::ssize(indices) != kSquadSize) return;
    std::array<int, kSquadSize> positions{};
    for (int place = 0; place < kSquadSize; ++place) positions[place] = PositionAt(place);

    // Each line takes its own men, the eleven's before the bench's; a line the squad can't fill
    // takes whoever of the eleven is left over, then whoever of the bench.
    constexpr int kKeeperPlace = 0;
    const std::array<int, 3> sizes = LineSizes(formation);
    std::array<std::vector<int>, 3> lines;
    std::array<bool, kSquadSize> taken{};
    taken[kKeeperPlace] = true;
    // Gives a line men who pass the test, in order of place, until it has its size. Because
    // starters have the lower places, they come before the bench. A man once taken is out of reach
    // for later calls.
    const auto take = [&](size_t line, auto&& fits) {
        for (int place = 0; place < kSquadSize && std::ssize(lines[line]) < sizes[line]; ++place) {
            if (taken[place] || positions[place] == static_cast<int>(Role::GOAL_KEEPER)) continue;
            if (!fits(place)) continue;
            taken[place] = true;
            lines[line].push_back(place);
        }
    };
    // Every line gets its own men before a gap is filled. Otherwise a back line short of defenders
    // could take a midfielder whom the next line needs.
    for (size_t line = 0; line < lines.size(); ++line) {
        take(line,
             [&](int place) { return positions[place] == static_cast<int>(kLineRoles[line]); });
    }
    // For "5-3-2" with four defenders in the squad, the first pass leaves the back line at four.
    // The fifth place then goes to an outfield starter nobody has claimed, and to the bench if
    // there is none.
    for (size_t line = 0; line < lines.size(); ++line) {
        take(line, [](int place) { return place < kStarters; });
        take(line, [](int) { return true; });
    }
    // The lines must add up to the ten outfield places. A formation that counts to another number,
    // or a squad with too few outfield men, changes nothing.
    if (std::ssize(lines[0]) + std::ssize(lines[1]) + std::ssize(lines[2]) != kStarters - 1) return;

    // The men who lose their places sit where those who came in from the bench sat.
    std::vector<int> seated{indices[kKeeperPlace]};
    // The new order is the keeper, then the back, middle and front lines, which is the order the
    // places of a layout are expected in.
    for (const std::vector<int>& line : lines) {
        for (int place : line) seated.push_back(indices[place]);
    }
    std::vector<int> leaving;
    for (int place = 1; place < kStarters; ++place) {
        if (!taken[place]) leaving.push_back(indices[place]);
    }
    std::vector<int> bench(indices.begin() + kStarters, indices.end());
    for (int place = kStarters, out = 0; place < kSquadSize; ++place) {
        // The two counts match: if eight of the ten outfield starters stay, two men came in from
        // the bench and two are in leaving. The other substitutes keep their places.
        if (taken[place]) bench[place - kStarters] = leaving.at(out++);
    }
    seated.insert(seated.end(), bench.begin(), bench.end());
    if (seated == indices) return;
    // The old order is kept to tell which places changed hands, so that the rest need no redraw.
    const std::vector<int> before = indices;
    indices = seated;

    for (size_t layout = 0; layout < tactics.size() && layout < filledPlaces.size(); ++layout) {
        if (!tactics[layout]) continue;
        for (int place = 0; place < filledPlaces[layout]; ++place) {
            IconBase* token = TokenOf(*tactics[layout], place);
            if (!token || indices[place] == before[place]) continue;
            ShowPlayerAt(*token, place);
            // Unlike a swap, a new seating gives the place a new colour, taken from the man who
            // now sits there.
            PaintPlateByPosition(*token);
        }
    }
}

void VIEW_PreField::OnChangeTactic(ui::Text& label) {
    // Seats the men first, so that the layout comes into view with the new order already in its
    // filled tokens.
    SeatByPosition(label.text);
    ChangeTactic(label.text);
}

void VIEW_PreField::OnUpdate() {
    if (uiView && !IsVisible()) return;
    // The panel follows the selection, and compares with the player picked for a swap.
    auto* hovered = dynamic_cast<IconBase*>(ui::Selection::Current());
    // With no token selected, the panel falls back to the first icon of the formation on show.
    if (!hovered && currentTactics) hovered = currentTactics->listIcons[0].Get();
    // An empty name marks a token that has not been filled since OnViewOpened cleared it; the
    // panel then keeps what it had. The right panel is active between the two picks of a swap,
    // which is when there is someone to compare with.
    if (hovered && leftPanel && !hovered->specs.Name.empty()) {
        const bool comparing = rightPanel && rightPanel->Object().IsActiveSelf();
        leftPanel->SetUp(*hovered, comparing ? rightPanel.Get() : nullptr);
    }
    if (ProcessSelectButton("") || Input::MouseState(MouseButton::Left).WasReleased()) PickToken();
    if (ProcessBackButton("")) OnBack();
}

// A swap takes two calls. The first marks the token and remembers it as the source; the second
// takes the destination and hands both to SwapIcons. A selection that isn't a token is ignored.
void VIEW_PreField::PickToken() {
    auto* token = dynamic_cast<IconBase*>(ui::Selection::Current());
    if (!token) return;
    const bool isSubstitute = dynamic_cast<SubstitutesIcon*>(token) != nullptr;
    if (selectionmode == SELECTIONMODE::NONE_SELECTED) {
        SceneObject* mark = isSubstitute ? selectorSubstitutes.Get() : selector.Get();
        Hide(isSubstitute ? selector.Get() : selectorSubstitutes.Get());
        if (mark) {
            mark->SetActive(true);
            ui::MoveOnto(*mark, token->Object());
        }
        sourceIcon = token;
        selectionmode = SELECTIONMODE::SOURCE_SELECTED;
        if (rightPanel) {
            rightPanel->Object().SetActive(true);
            rightPanel->SetUp(*token, nullptr);
        }
        return;
    }
    // Picking the source again does nothing, and the sheet goes on waiting for a second token.
    if (token == sourceIcon.Get()) return;
    Hide(selector);
    Hide(selectorSubstitutes);
    destinationIcon = token;
    // The pick is over before the swap is tried, so a refused pair also leaves the sheet ready for
    // a new first pick.
    selectionmode = SELECTIONMODE::NONE_SELECTED;
    if (rightPanel) Hide(&rightPanel->Object());
    for (IconBase* picked : {sourceIcon.Get(), destinationIcon.Get()}) {
        if (picked && picked->hovered) Hide(&picked->hovered->Object());
    }
    SwapIcons();
}

void VIEW_PreField::SwapIcons() {
    if (!sourceIcon || !destinationIcon) return;
    if (sourceIcon->IsGoalkeeper() != destinationIcon->IsGoalkeeper()) return;
    // A token's index is its place, and the tokens stay where they are. If place 3 holds man 7 and
    // place 12 holds man 15, place 3 ends with 15 and place 12 with 7.
    const int first = sourceIcon->index;
    const int second = destinationIcon->index;
    std::swap(indicesModifiedTactic.indices.at(first), indicesModifiedTactic.indices.at(second));

    // Every formation shows the line-up that will be saved. Places not filled yet will be filled
    // from the swapped line-up.
    for (size_t layout = 0; layout < tactics.size(); ++layout) {
        if (!tactics[layout]) continue;
        for (const int place : {first, second}) {
            IconBase* token = TokenOf(*tactics[layout], place);
            if (token && place < filledPlaces[layout]) ShowPlayerAt(*token, place);
        }
    }
    for (IconBase* token : {sourceIcon.Get(), destinationIcon.Get()}) {
        token->Object().SetLocalScale(kOne * kSwapStartScale);
        TweenScale(token->Object(), kOne, kSwapGrowSeconds);
    }
}

void VIEW_PreField::ChangeTactic(const std::string& name) {
    // Hiding comes before the search. When the name is that of the formation on show, the loop
    // turns it on again; the other way round it would end up hidden.
    if (currentTactics) currentTactics->Object().SetActive(false);
    for (TacticFieldMENU* layout : tactics) {
        if (!layout || layout->name != name) continue;
        layout->Object().SetActive(true);
        currentTactics = layout;
    }
    // A first pick doesn't outlive the formation it was made in, since its token may belong to the
    // layout just hidden.
    selectionmode = SELECTIONMODE::NONE_SELECTED;
    Hide(selector);
}

void VIEW_PreField::Save() {
    // The formation is read from the selector's label at this point; changing it on the sheet
    // doesn't write it into the record.
    indicesModifiedTactic.tactic = sideSelectorTactic->text->text;
    // A failed save brings up a warning and nothing more: the callers carry on with their
    // navigation.
    if (!LoadSaveManager::Instance().Save(TeamLoader::kLineUpKey, indicesModifiedTactic,
                                          ShownClubFile())) {
        ui::Popup& popup = ui::Popup::Get("General PopUp");
        popup.SetTexts(ui::Translate("Dialog/Warning"), ui::Translate("Dialog/Line-up Not Saved"));
        popup.Show();
    }
}

void VIEW_PreField::OnClickProceed(ui::Button& /*button*/) {
    const std::string formation = sideSelectorTactic->text->text;
    // Must run before ShowTeamInformation below, which resets the order and changes the path that
    // the file name is made from.
    Save();
    if (!itComesFromPantallitaTorneo) {
        InformationMatch& match = Communicator::match;
        if (selectingLocalTeam) {
            match.localTactic = formation;
            // With two humans this handler runs once for each club. Clearing the flag sends the
            // second click to the branch for the away side.
            selectingLocalTeam = false;
            if (!match.isVisitCPU) {
                // The away club's human gets a sheet of his own club.
                OpenTransitions();
                ShowTeamInformation(ClubPath(match.visitTeamCompetition, match.visitTeam));
                sideSelectorTactic->Select();
                // Comes after ShowTeamInformation because it loads the squad from the path stored
                // there.
                OnViewOpened();
                return;
            }
        } else {
            match.visitTactic = formation;
        }
    } else {
        // From the hub the sheet is the human club's, and its formation is the one to play.
        HandFormationToMatch(formation);
    }
    ui::SendNavigationEvent("Select");
}

void VIEW_PreField::OnBack() {
    // Always the club on show: another club's line-up is never touched from here.
    Save();
    ui::SendNavigationEvent(itComesFromPantallitaTorneo ? "GoToPantallitaTorneo" : "Back");
}

}  // namespace game
