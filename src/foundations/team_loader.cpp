/*
 * Loads a club's record and builds its side, either for a match or for a celebration. CreateSide
 * reads the record into `teamData`, from which the players are then created one by one through
 * PlayerManager, so one side must be finished before the next is begun. In a match, the saved
 * line-up decides who fills each place, and places from 11 up go to the bench. If the benches are
 * not known by then, the substitutes are seated when the stadium reports that it has loaded.
 */
#include "foundations/team_loader.h"

#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/helper.h"
#include "foundations/load_save_manager.h"
#include "foundations/loader_manager.h"
#include "foundations/player_manager.h"
#include "foundations/player_specs.h"
#include "players/player.h"
#include "players/player_locomotion.h"
#include "presentation/banquillo.h"
#include "presentation/label_head_manager.h"
#include "presentation/replay_manager.h"
#include "presentation/waypoint.h"
#include "team/team.h"

namespace game {

namespace {

constexpr float kQueueSpacing = 1.0f;  // between players waiting to walk out
constexpr float kLabelAboveHead = 1.0f;

// When the match's tactic name is not found, the shipped file of the default tactic, "4-3-3", is
// loaded instead.
Tactic FormationOf(bool isLocal) {
    const InformationMatch& match = Communicator::match;
    const std::string& chosen = isLocal ? match.localTactic : match.visitTactic;
    if (auto formation = LoaderManager::Instance().FindTacticByName(chosen)) return *formation;
    return LoadSaveManager::Instance().Load<Tactic>(
        Database::kTacticKey, Database::TacticPath(TacticModification().tactic), Location::Shipped);
}

TacticModification LineUpOf(bool isLocal) {
    const InformationMatch& match = Communicator::match;
    const auto saved = isLocal
                           ? TeamLoader::SavedLineUp(match.localTeamCompetition, match.localTeam)
                           : TeamLoader::SavedLineUp(match.visitTeamCompetition, match.visitTeam);
    return saved.value_or(TacticModification());
}

// A substitute only sits: nothing moves, records or steers him.
void SendToBench(Player_Script& player) {
    // The links to locomotion, controller, audio source and graph are set by InstancePlayer, so
    // only a fully built player can be sent here.
    player.entity4Record->SetEnabled(false);
    player.entity4Record->hasIK = false;
    player.locomotion->SetEnabled(false);
    player.locomotion->cc->SetEnabled(false);
    player.audioSource->SetEnabled(false);
    player.fsm->SetEnabled(false);
    player.SetBanquillo();
}

void Seat(Player_Script& player, const Banquillo& bench, int chair) {
    const SceneObject& seat = bench.chairs.at(chair)->Object();
    player.Object().SetPosition(seat.Position());
    player.Object().SetRotation(seat.Rotation());
}

// Chairs go out in the order of the labels, which is the order in which the players were created.
// Place 11 therefore gets chair 0, just as in CreatePlayer. Entries without a player use up no
// chair.
void SeatSubstitutes(const LabelHeadManager::Labels& squad, const Banquillo* bench) {
    if (!bench) return;
    int chair = 0;
    for (const auto& [player, label] : squad) {
        if (player && player->isInBanquillo) Seat(*player, *bench, chair++);
    }
}

}  // namespace

// The default line-up holds 0 to 17 once each, so one comparison catches a wrong length, a
// repeated index and one out of range.
bool TacticModification::IsSound() const {
    return std::ranges::is_permutation(indices, TacticModification().indices);
}

std::string TeamLoader::LineUpPath(const std::string& competition, const std::string& club) {
    return "Tactics/Modifications/" + Helper::CheckCompetitionExceptions(competition) + "/" +
           Database::WithoutExtension(club);
}

// Empty when nothing has been saved for this club in this competition; LineUpOf then uses the
// club's own order.
std::optional<TacticModification> TeamLoader::SavedLineUp(const std::string& competition,
                                                          const std::string& club) {
    const std::string path = LineUpPath(competition, club);
    if (!LoadSaveManager::FileExists(path)) return std::nullopt;
    LogInfo("SAVETAG: tactic to load file is {}{}", path, Storage::kSaveExtension);
    return LoadSaveManager::Instance().TryLoad<TacticModification>(kLineUpKey, path);
}

void TeamLoader::OnEnable() {
    EventManagerInGame::OnLoadedStadium.Subscribe(this, &TeamLoader::OnLoadedStadium);
}

void TeamLoader::OnDisable() { EventManagerInGame::OnLoadedStadium.Unsubscribe(this); }

// `isLocal` has to be set before the players are created: the line-up, the bench, the label list
// and the keepers' colours all depend on it. Load the home side first, as the away keepers' colour
// is chosen together with the home keepers'.
Team& TeamLoader::LoadTeam(const std::string& teamName, bool isHuman, bool alterEquip,
                           bool isLocal) {
    Team& side = CreateSide(teamName);
    side.isLocal = isLocal;
    side.isHuman = isHuman;
    side.tacticsSettings = FormationOf(isLocal);
    CreatePlayers(side, isLocal ? *tunnelLocal : *tunnelVisit, alterEquip);
    return side;
}

Team& TeamLoader::LoadTeamForCelebration(const std::string& teamName) {
    Team& side = CreateSide(teamName);
    CreatePlayersForCelebration(side);
    return side;
}

// Overwrites `teamData`, which the methods that create players read afterwards.
Team& TeamLoader::CreateSide(const std::string& teamName) {
    teamData = LoadSaveManager::Instance().Load<TeamData>(
        Database::kTeamKey, Database::TeamPath(teamName), Location::Shipped, /*assetBundle=*/true);
    Team& side = Instantiate(team).Require<Team>();
    side.Object().name = side.nameTeam = teamData.TeamName;
    side.abbreviation = teamData.TeamAbbreviationName;
    return side;
}

void TeamLoader::CreatePlayers(Team& theTeam, const Waypoint& initPosTeam,
                               bool alternativeEquipment) {
    const TacticModification lineUp = LineUpOf(theTeam.isLocal);
    const Equipment_Specs& kit =
        alternativeEquipment ? teamData.visitEquipment : teamData.localEquipment;
    SceneObject& substitutes = SceneObject::Create(theTeam.isLocal ? "localBench" : "visitBench");

    for (int place = 0; place < kSquadSize; ++place) {
        // The line-up's index says who he is, while the place sets his number, his spot in the
        // queue and whether he starts.
        Player_Script& player =
            CreatePlayer(theTeam, initPosTeam, kit, lineUp.indices[place], place);
        player.Object().SetParent(player.isInBanquillo ? &substitutes : &theTeam.Object());
    }
}

Player_Script& TeamLoader::CreatePlayer(Team& theTeam, const Waypoint& initPosTeam,
                                        const Equipment_Specs& kit, int index, int playerCounter) {
    const std::string name = Helper::LoadPlayerSpecs(teamData.players.at(index)).Name;
    // They queue to the right of the waypoint, one unit apart: place 3 stands 3 units along.
    const Vec3 position = initPosTeam.Position() + kRight * (kQueueSpacing * playerCounter);
    // InstancePlayer finds the record by the name without diacritics, while the label keeps the
    // stored spelling.
    Player_Script& player = PlayerManager::Instance().InstancePlayer(
        Helper::RemoveDiacritics(name), position, kNoRotation, kit.colors, kit.equipmentTemplate,
        playerCounter, &theTeam);
    player.nextWayPoint = initPosTeam.nextWayPoint;
    AddNameLabel(player, name, theTeam.isLocal);

    player.isInBanquillo = playerCounter >= kStarters;
    // Place 11 is the first substitute and takes chair 0. Without a bench he stays in the queue
    // until OnLoadedStadium seats him.
    if (player.isInBanquillo) {
        SendToBench(player);
        const Banquillo* bench = theTeam.isLocal ? localBench : visitBench;
        if (bench) Seat(player, *bench, playerCounter - kStarters);
    }
    return player;
}

void TeamLoader::AddNameLabel(Player_Script& player, const std::string& storedName, bool isLocal) {
    // Turned half round from the player's own rotation, so the text faces the other way.
    SceneObject& label = Instantiate(UI, player.HeadBone->Position() + kUp * kLabelAboveHead,
                                     player.Object().Rotation() * AngleAxis(180, kUp));
    label.SetParent(&player.Object());
    label.SetLocalScale(Vec3(Globals::SIZE_TAG_PLAYER));
    label.SetActive(false);

    WorldText& text = label.Require<WorldText>();
    text.text = Helper::ResolvePlayerName(storedName);
    // SeatSubstitutes relies on the order of these lists, so the labels must be added in order of
    // place.
    LabelHeadManager& labels = LabelHeadManager::Instance();
    (isLocal ? labels.localTeams : labels.visitTeams).emplace_back(&player, &text);
}

// Uses the club's own order and home kit, with no saved line-up, bench or labels. The null team
// makes DressKeeper leave the keepers in the colour that MakeKit chose.
void TeamLoader::CreatePlayersForCelebration(Team& theTeam) {
    const Equipment_Specs& kit = teamData.localEquipment;
    for (int number = 0; number < kSquadSize; ++number) {
        Player_Script& player = PlayerManager::Instance().InstancePlayer(
            teamData.players.at(number), kZero, kNoRotation, kit.colors, kit.equipmentTemplate,
            number, nullptr);
        player.Object().SetParent(&theTeam.Object());
    }
}

void TeamLoader::OnLoadedStadium() {
    if (Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME) return;

    const std::vector<Banquillo*> benches = FindComponents<Banquillo>();
    // The first bench found goes to the home side. With fewer than two, both sides keep the
    // benches they had, and a side with none is not seated.
    if (benches.size() >= 2) {
        localBench = benches[0];
        visitBench = benches[1];
    }
    SeatSubstitutes(LabelHeadManager::Instance().localTeams, localBench);
    SeatSubstitutes(LabelHeadManager::Instance().visitTeams, visitBench);
}

void TeamLoader::SetUVfromNumber(Material& material, int index) {
    PlayerManager::SetUVfromNumber(material, index);
}

}  // namespace game
