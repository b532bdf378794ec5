#include <charconv>

#include "engine/storage/storage.h"
#include "foundations/snapshot_files.h"
#include "match/arrow_selector.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/camera_manager.h"
#include "team/team.h"

namespace game {

namespace {

constexpr std::string_view kControllerFile = "InGameScript";
constexpr std::string_view kControllerKey = "InGame";
constexpr std::string_view kMachinePrefix = "Fsm_";
constexpr std::string_view kArrowFile = "ArrowSelector";
constexpr std::string_view kArrowKey = "ArrowSelector";
constexpr std::string_view kArrowTargetKey = "Player";

constexpr std::string_view kTakerKey = "candidateTosaque";
constexpr std::string_view kTargetKey = "candidateToSaqueTarget";
constexpr std::string_view kLastTouchedKey = "whoLastTouched";
constexpr std::string_view kOffenderKey = "WhoCommitPossibleFault";
constexpr std::string_view kScorerKey = "LastTeamPLayerTouched";

// What of the controller a situation needs to go on as it was: the period, the restart under way
// and the phase of the match.
struct ControllerState {
    InGameState_Script* inGame;

    void Describe(Fields& fields) {
        InGameState_Script& c = *inGame;
        fields("matchTime", c.matchTime)("isInExtraTime", c.isInExtraTime);
        fields("canShootPenalty", c.canShootPenalty)("UntilAudioIsFinished",
                                                     c.UntilAudioIsFinished);
        fields("postionBanda", c.postionBanda)("target_saque_banda", c.target_saque_banda);
        fields("typeOfFoul", c.typeOfFoul)("cornerAirPass", c.cornerAirPass);
        fields("isInKickOff", c.isInKickOff)("isInCornerStates", c.isInCornerStates);
        fields("isInSaqueBandaStates", c.isInSaqueBandaStates);
        fields("isInSaquePuertaStates", c.isInSaquePuertaStates);
        fields("isInFault", c.isInFault)("isInFreeKick", c.isInFreeKick);
        fields("isInPenalty", c.isInPenalty)("isInAmonestacion", c.isInAmonestacion);
        fields("isInGoal", c.isInGoal)("IsVisitantTurnThrow", c.IsVisitantTurnThrow);
        fields("PointOfPossibleFault", c.PointOfPossibleFault);
        fields("distanceOfFault", c.distanceOfFault);
        fields("timeSincePlayingStateResumed", c.timeSincePlayingStateResumed);
    }
};

struct ArrowState {
    Vec3 position;
    Quat rotation;
    bool active = false;
    Vec3 offsetPosFromPlayer;
    ArrowSelector::TypeAction type = ArrowSelector::TypeAction::NONE;
    bool IsEnabled = false;
    Vec3 NewDir;

    void Describe(Fields& fields) {
        fields("position", position)("rotation", rotation)("active", active);
        fields("offsetPosFromPlayer", offsetPosFromPlayer)("type", type);
        fields("IsEnabled", IsEnabled)("NewDir", NewDir);
    }
};

std::string InFolder(const std::string& folder, std::string_view file) {
    return folder + "/" + std::string(file);
}

// "7_True" is the home side's player at index 7.
std::string ReferenceOf(const Player_Script& player) {
    const bool isHome = player.MyTeam && player.MyTeam->isLocal;
    return std::to_string(player.indexInTeam) + "_" + (isHome ? "True" : "False");
}

}  // namespace

void InGameState_Script::SavePlayerAndTeam(std::string_view key, const std::string& path,
                                           const Player_Script* player) {
    if (!player) return;
    Storage::Save(key, ReferenceOf(*player), path);
}

void InGameState_Script::LoadAndParsePlayerAndTeam(std::string_view key, const std::string& path,
                                                   Handle<Player_Script>& player,
                                                   const InGameState_Script& inGame) {
    if (!Storage::HasKey(key, path)) return;
    const auto stored = Storage::Load<std::string>(key, path);
    const size_t separator = stored.find('_');
    if (separator == std::string::npos) {
        throw StorageError("\"" + stored + "\" names no player");
    }
    int index = -1;
    const char* digits = stored.data();
    std::from_chars(digits, digits + separator, index);
    const bool isHome = stored.substr(separator + 1) == "True";
    const Handle<Team>& side = isHome ? inGame.local : inGame.visit;
    if (!side || index < 0 || index >= static_cast<int>(side->arrayPlayers.size())) {
        throw StorageError("\"" + stored + "\" names no player of this match");
    }
    player = side->arrayPlayers[index];
}

void InGameState_Script::SaveSnapshot(const std::string& folder) {
    const std::string file = InFolder(folder, kControllerFile);
    Storage::Save(kControllerKey, ControllerState{this}, file);
    SavePlayerAndTeam(kTakerKey, file, candidateTosaque);
    SavePlayerAndTeam(kTargetKey, file, candidateToSaqueTarget);
    SavePlayerAndTeam(kLastTouchedKey, file, whoLastTouched);
    SavePlayerAndTeam(kOffenderKey, file, WhoCommitPossibleFault);
    SavePlayerAndTeam(kScorerKey, file, LastTeamPLayerTouched);

    for (const StateMachine* machine : Object().GetAll<StateMachine>()) {
        const std::string name = std::string(kMachinePrefix) + machine->Name();
        Storage::Save(name, std::string(machine->ActiveState()), InFolder(folder, name));
    }

    if (!ArrowSelector) return;
    const std::string arrowFile = InFolder(folder, kArrowFile);
    const SceneObject& arrow = ArrowSelector->Object();
    const ArrowState state{arrow.Position(),     arrow.Rotation(),
                           arrow.IsActiveSelf(), ArrowSelector->offsetPosFromPlayer,
                           ArrowSelector->type,  ArrowSelector::IsEnabled,
                           ArrowSelector::NewDir};
    Storage::Save(kArrowKey, state, arrowFile);
    SavePlayerAndTeam(kArrowTargetKey, arrowFile, ArrowSelector->playerTargeting);
}

void InGameState_Script::LoadSnapshot(const std::string& folder) {
    CameraManager::Instance().ChangeCamera(STYLE::NORMAL);
    const std::string file = InFolder(folder, kControllerFile);
    ControllerState state{this};
    LoadInto(kControllerKey, state, file);
    LoadAndParsePlayerAndTeam(kTakerKey, file, candidateTosaque, *this);
    LoadAndParsePlayerAndTeam(kTargetKey, file, candidateToSaqueTarget, *this);
    LoadAndParsePlayerAndTeam(kLastTouchedKey, file, whoLastTouched, *this);
    LoadAndParsePlayerAndTeam(kOffenderKey, file, WhoCommitPossibleFault, *this);
    LoadAndParsePlayerAndTeam(kScorerKey, file, LastTeamPLayerTouched, *this);

    for (StateMachine* machine : Object().GetAll<StateMachine>()) {
        const std::string name = std::string(kMachinePrefix) + machine->Name();
        const std::string machineFile = InFolder(folder, name);
        if (!Storage::HasKey(name, machineFile)) continue;
        const auto activeState = Storage::Load<std::string>(name, machineFile);
        if (activeState.empty()) continue;
        machine->ForceState(activeState);
    }

    const std::string arrowFile = InFolder(folder, kArrowFile);
    if (!ArrowSelector || !Storage::HasKey(kArrowKey, arrowFile)) return;
    LoadAndParsePlayerAndTeam(kArrowTargetKey, arrowFile, ArrowSelector->playerTargeting, *this);
    const auto arrow = Storage::Load<ArrowState>(kArrowKey, arrowFile);
    SceneObject& object = ArrowSelector->Object();
    object.SetPosition(arrow.position);
    object.SetRotation(arrow.rotation);
    ArrowSelector->offsetPosFromPlayer = arrow.offsetPosFromPlayer;
    ArrowSelector->type = arrow.type;
    ArrowSelector::IsEnabled = arrow.IsEnabled;
    ArrowSelector::NewDir = arrow.NewDir;
    object.SetActive(arrow.active);
}

}  // namespace game
