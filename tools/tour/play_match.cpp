// The match itself: a sensible bot plays the human's side on its pad, from the first frame of the
// match to the menus after it. Once the sides are in, they must be the ones the menus chose.
#include <fmt/format.h>

#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "foundations/team_data.h"
#include "foundations/team_loader.h"
#include "match/in_game_state.h"
#include "match/scorer_manager.h"
#include "players/player.h"
#include "soak/side_driver.h"
#include "team/team.h"
#include "tour/match_pictures.h"
#include "tour/tour.h"

namespace tour {
namespace {

using namespace engine;
using namespace game;

// 2400 simulated seconds: Until adds one Time::kFrame per step, so the limit does not depend on
// how fast the machine runs.
constexpr float kLongestMatch = 40 * 60;  // simulated seconds, breaks and extra time included
constexpr uint64_t kMatchSeed = 1;
// The first of the kit's colours in the players' cloth.
constexpr std::string_view kFirstKitColour = "Color_16C4EE0E";

void ExpectInTheMatch(bool kept, const std::string& what) { Expect(kept, "in the match, " + what); }

// Reads the club from the shipped data by competition and name, which gives the checks a source
// apart from the teams in the match.
TeamData ClubData(const std::string& competition, const std::string& club) {
    return LoadSaveManager::Instance().Load<TeamData>(
        Database::kTeamKey,
        Database::TeamPath(Helper::CheckCompetitionExceptions(competition) + "/" + club),
        Location::Shipped, /*assetBundle=*/true);
}

// The colour an outfield player of the side wears first.
std::optional<Color> ShirtOf(const Team& side) {
    // A player without a renderer that has a material is passed over and the next one is tried;
    // the result is empty only when no outfield player has one.
    for (const Handle<Player_Script>& player : side.arrayPlayers) {
        if (!player || player->IsKeeper()) continue;
        for (const Renderer* renderer : player->Object().GetAllInChildren<Renderer>(true)) {
            if (renderer->material) return renderer->material->GetColor(kFirstKitColour);
        }
    }
    return std::nullopt;
}

}  // namespace

// The line-up comes from the caller, who reads it off the sheet; an empty one means there is none
// to compare. The values are positional and must keep the order of ChosenMatch.
ChosenMatch ChosenMatch::FromTheRecord(std::vector<int> lineUp) {
    const InformationMatch& match = Communicator::match;
    return {match.localTeam,  match.visitTeam,   match.isLocalCPU,
            match.isVisitCPU, match.localTactic, match.localWearAlternative,
            std::move(lineUp)};
}

// Needs the match and both its sides to exist, as they are dereferenced unchecked; PlayTheMatch
// calls it only once they do.
void Tour::CheckTheMatchIsTheOneChosen(const ChosenMatch& chosen) {
    const auto* match = FindComponent<InGameState_Script>();
    const Team& home = *match->local;
    const Team& away = *match->visit;
    const InformationMatch& record = Communicator::match;

    // The club names come from the choice, but their competitions from the live record, so the
    // record must still be that of this match.
    const TeamData homeClub = ClubData(record.localTeamCompetition, chosen.localTeam);
    const TeamData awayClub = ClubData(record.visitTeamCompetition, chosen.visitTeam);
    ExpectInTheMatch(home.nameTeam == homeClub.TeamName && away.nameTeam == awayClub.TeamName,
                     fmt::format("{} meet {}, not {} and {}", home.nameTeam, away.nameTeam,
                                 homeClub.TeamName, awayClub.TeamName));
    // The flags are opposites: a human at home means isLocalCPU false and isVisitCPU true, so
    // home.isHuman must be true and away.isHuman false.
    ExpectInTheMatch(
        home.isHuman == !chosen.isLocalCPU && away.isHuman == !chosen.isVisitCPU,
        fmt::format("the human plays another side than he chose (home {} human {}, away {} "
                    "human {}; chosen cpu {} {})",
                    home.nameTeam, home.isHuman, away.nameTeam, away.isHuman, chosen.isLocalCPU,
                    chosen.isVisitCPU));

    const Equipment_Specs& kit =
        chosen.localWearAlternative ? homeClub.visitEquipment : homeClub.localEquipment;
    const std::optional<Color> shirt = ShirtOf(home);
    // A missing shirt or a kit without colours fails the check, and both are tested before either
    // value is read.
    ExpectInTheMatch(shirt && !kit.colors.empty() && *shirt == kit.colors.front(),
                     fmt::format("the home side wears another kit than its {} one",
                                 chosen.localWearAlternative ? "second" : "first"));

    // The formation and the line-up are the ones saved on the sheet for the human's club.
    const bool humanAtHome = !chosen.isLocalCPU;
    // With both sides played by the computer there is no human line-up to compare.
    if (!humanAtHome && chosen.isVisitCPU) return;
    const Team& human = humanAtHome ? home : away;
    const std::optional<TacticModification> lineUp = TeamLoader::SavedLineUp(
        humanAtHome ? record.localTeamCompetition : record.visitTeamCompetition,
        humanAtHome ? chosen.localTeam : chosen.visitTeam);
    notes.push_back(fmt::format("the match is the one chosen: {} in its {} kit v {}", home.nameTeam,
                                chosen.localWearAlternative ? "second" : "first", away.nameTeam));
    if (!lineUp) return;  // never edited: the database's order
    ExpectInTheMatch(chosen.lineUp.empty() || lineUp->indices == chosen.lineUp,
                     "the line-up saved is not the one the sheet showed");
    const Tactic formation = LoadSaveManager::Instance().Load<Tactic>(
        Database::kTacticKey, Database::TacticPath(lineUp->tactic), Location::Shipped);
    // kickOffAttack alone is compared, as the mark of the formation.
    ExpectInTheMatch(human.tacticsSettings.kickOffAttack == formation.kickOffAttack,
                     "the human side does not line up in its " + lineUp->tactic);
    const TeamData& club = humanAtHome ? homeClub : awayClub;
    // Each player's number is one more than his place on the sheet.
    for (const Handle<Player_Script>& player : human.arrayPlayers) {
        if (!player) continue;
        // Number 10 is place 9, and if indices[9] is 14 he must be club.players[14]. A number of 0
        // wraps to a huge place, which the next line skips.
        const size_t place = size_t(player->playerNumber - 1);
        if (place >= lineUp->indices.size()) continue;
        // The name is found in two steps: the club's entry gives a name, which without its
        // diacritics is the key to load the specs whose resolved name the player's object bears.
        const std::string stored = Helper::RemoveDiacritics(
            Helper::LoadPlayerSpecs(club.players.at(lineUp->indices[place])).Name);
        const std::string expected =
            Helper::ResolvePlayerName(Helper::LoadPlayerSpecs(stored).Name);
        ExpectInTheMatch(player->Object().name == expected,
                         fmt::format("place {} is {}, not {} of the line-up", place,
                                     player->Object().name, expected));
    }
    notes.push_back(
        fmt::format("{} line up {} as saved on the sheet", human.nameTeam, lineUp->tactic));
}

void Tour::PlayTheMatch(const ChosenMatch* chosen) {
    // The bot takes over the human's side, or the home side when the menus gave him none.
    const InformationMatch& record = Communicator::match;
    // False only when the computer has the home side and the human the away one; with two computer
    // sides the bot takes the home side.
    const bool humanAtHome = !record.isLocalCPU || record.isVisitCPU;
    const auto player = soak::EnterSide(soak::SideInput::Bot, humanAtHome, kMatchSeed);
    // Without a chosen match the check counts as done, so the null pointer is never dereferenced
    // below.
    bool checked = chosen == nullptr;
    MatchPictures pictures(
        [this](std::string_view name) { Picture("match-" + std::string(name)); });
    // Both are members that outlive the match, and Tutorial reads them afterwards, so each match
    // must start them afresh.
    goalsSeen = 0;
    replaySeen = false;
    Until(
        [&] {
            const auto* match = FindComponent<InGameState_Script>();
            // Between the end of the match and the opening of the menus neither is there, and the
            // wait goes on.
            if (!match) return Scenes::IsOpen("MainMenu");
            // The total is replaced, not added to: 2-1 gives 3. Once the scorer is gone, the last
            // total stays.
            if (const auto* score = FindComponent<ScorerManager>()) {
                goalsSeen = score->score_local + score->score_visiting;
            }
            // Latched, since the replay is over long before the match ends.
            replaySeen |= match->IsState("Replay");
            if (!checked && match->local && match->visit) {
                checked = true;
                CheckTheMatchIsTheOneChosen(*chosen);
            }
            // While a picture holds the match the bot does not act; without an output folder
            // nothing is held.
            const bool held = !options.out.empty() && pictures.HoldsTheMatch(*match);
            if (!held) player->Act(*match);
            if (report) report->WatchMatch(match->IsState("Playing"));
            if (!options.out.empty()) pictures.Watch(*match, !report || !report->IsMeasuring());
            return false;
        },
        kLongestMatch, "the match to end");
}

}  // namespace tour
