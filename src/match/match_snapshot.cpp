/*
 * Saves a match in progress to a folder of small files and puts it back into the running match.
 * SaveSnapshot writes the controller's fields, its player references, the restart places, the
 * active state of each machine on its object and the arrow; LoadSnapshot reads the same keys back.
 * Players and places are stored as text, index and side for the one and scene path for the other,
 * and looked up again in the current match. Loading restores fields, players and places first,
 * then starts new routines, then forces the machines' states, and sets the arrow last.
 */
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
constexpr std::string_view kFouledKey = "Aggreded";
constexpr std::string_view kKeeperKey = "goalKeeper";
constexpr std::string_view kPlacesKey = "RestartPlaces";

// What of the controller a situation needs to go on as it was: the period, the restart under way
// and the phase of the match.
struct ControllerState {
    // Must point to a live controller before Describe runs. The fields handed over are the
    // controller's own members, so LoadInto writes straight into the match and nothing is copied
    // back afterwards.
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
        fields("gkSaqueBandaKicked", c.gkSaqueBandaKicked)("timeToSaqueOponent",
                                                           c.timeToSaqueOponent);
        fields("timeToShowYellowCard", c.timeToShowYellowCard)("timeToBeExpulsing",
                                                               c.timeToBeExpulsing);
    }
};

// The spots and triggers of the restart under way, by their place in the scene.
struct RestartPlaces {
    // SaveSnapshot fills these by position in a braced list. All four are strings, so a changed
    // order here would still compile and swap the places.
    std::string areaCorner, cornerSource, cornerTrigger, saque_porteria;

    void Describe(Fields& fields) {
        fields("areaCorner", areaCorner)("cornerSource", cornerSource);
        fields("cornerTrigger", cornerTrigger)("saque_porteria", saque_porteria);
    }
};

// Climbs from the object to its root and puts each parent's name in front: C under B under A gives
// "A/B/C". Null gives an empty path, which ObjectAt turns back into null.
std::string PathOf(const SceneObject* object) {
    if (!object) return {};
    std::string path = object->name;
    for (const SceneObject* above = object->Parent(); above; above = above->Parent()) {
        path = above->name + "/" + path;
    }
    return path;
}

// An empty path stands for no object.
Handle<SceneObject> ObjectAt(const std::string& path) {
    if (path.empty()) return nullptr;
    SceneObject* found = FindObject(path);
    if (!found) throw StorageError("there is no " + path + " in this match");
    return found;
}

// A computer thrower's simulated throw ran on the controller, and went with its routines: once
// every object has loaded, he is free to start it again.
Routine LetComputerThrowAgain(Handle<InGameState_Script> inGame) {
    co_await NextFrame();
    // The controller or the throw-in may be gone after the frame's wait, so both are checked here
    // and the taker is read afresh. He is released only if his team is played by the computer and
    // he has not thrown yet.
    if (!inGame || !InGameState_Script::isInSaqueBandaStates) co_return;
    Player_Script* taker = inGame->candidateTosaque;
    if (!taker || !taker->MyTeam || taker->MyTeam->isHuman || taker->throwedSaqueBanda) co_return;
    taker->CPUisGoingSaqueBanda = false;
}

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
    // Loading uses indexInTeam as the position in arrayPlayers, so the two have to agree.
    const bool isHome = player.MyTeam && player.MyTeam->isLocal;
    return std::to_string(player.indexInTeam) + "_" + (isHome ? "True" : "False");
}

}  // namespace

void InGameState_Script::SavePlayerAndTeam(std::string_view key, const std::string& path,
                                           const Player_Script* player) {
    if (!player) return;
    Storage::Save(key, ReferenceOf(*player), path);
}

// Turns "7_True" back into a player: the separator is at 1, the digits before it give 7 and "True"
// after it picks inGame.local, so the result is local->arrayPlayers[7]. Any other word after the
// separator means the visiting side. A missing key leaves player untouched, and text that fits
// nobody throws before player is assigned.
void InGameState_Script::LoadAndParsePlayerAndTeam(std::string_view key, const std::string& path,
                                                   Handle<Player_Script>& player,
                                                   const InGameState_Script& inGame) {
    if (!Storage::HasKey(key, path)) return;
    const auto stored = Storage::Load<std::string>(key, path);
    const size_t separator = stored.find('_');
    if (separator == std::string::npos) {
        throw StorageError("\"" + stored + "\" names no player");
    }
    // from_chars leaves index alone when it finds no number, or one too large for an int, so -1
    // stays and the range check below rejects it.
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
    SavePlayerAndTeam(kFouledKey, file, Aggreded);
    SavePlayerAndTeam(kKeeperKey, file, goalKeeper ? goalKeeper->Get<Player_Script>() : nullptr);
    Storage::Save(kPlacesKey,
                  RestartPlaces{PathOf(areaCorner), PathOf(cornerSource), PathOf(cornerTrigger),
                                PathOf(saque_porteria)},
                  file);

    // Each machine gets a file and a key of the same name, such as "Fsm_FSM" for the machine
    // "FSM". Two machines of one name would share that file, so the names on this object must
    // differ.
    for (const StateMachine* machine : Object().GetAll<StateMachine>()) {
        const std::string name = std::string(kMachinePrefix) + machine->Name();
        Storage::Save(name, std::string(machine->ActiveState()), InFolder(folder, name));
    }

    if (!ArrowSelector) return;
    const std::string arrowFile = InFolder(folder, kArrowFile);
    const SceneObject& arrow = ArrowSelector->Object();
    // Before "::" the name means the class, elsewhere here the controller's member. IsEnabled and
    // NewDir are therefore statics of the class, while the other values belong to this one arrow.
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
    // The waits of the situation left behind have nothing more to do, and what held back its
    // restart holds nothing now.
    StopAllRoutines();
    restartHolds = 0;
    LoadAndParsePlayerAndTeam(kTakerKey, file, candidateTosaque, *this);
    LoadAndParsePlayerAndTeam(kTargetKey, file, candidateToSaqueTarget, *this);
    LoadAndParsePlayerAndTeam(kLastTouchedKey, file, whoLastTouched, *this);
    LoadAndParsePlayerAndTeam(kOffenderKey, file, WhoCommitPossibleFault, *this);
    LoadAndParsePlayerAndTeam(kScorerKey, file, LastTeamPLayerTouched, *this);
    LoadAndParsePlayerAndTeam(kFouledKey, file, Aggreded, *this);
    // Stays null if no keeper was stored, and goalKeeper is then left as it was. Otherwise the
    // player found is turned back into his scene object, which is what goalKeeper holds.
    Handle<Player_Script> keeper;
    LoadAndParsePlayerAndTeam(kKeeperKey, file, keeper, *this);
    if (keeper) goalKeeper = &keeper->Object();
    // Without stored places the current ones stay. With them all four are replaced, and an empty
    // path sets its place to null.
    if (const auto places = Storage::TryLoad<RestartPlaces>(kPlacesKey, file)) {
        areaCorner = ObjectAt(places->areaCorner);
        cornerSource = ObjectAt(places->cornerSource);
        cornerTrigger = ObjectAt(places->cornerTrigger);
        saque_porteria = ObjectAt(places->saque_porteria);
    }

    // What held the restart back were routines, which no snapshot keeps: the whistle is blown
    // again.
    if (!UntilAudioIsFinished) {
        // These routines must start after StopAllRoutines, which would end them too. A goal kick
        // or a throw-in gets its whistle again; in any other situation, a corner for instance, the
        // flag is set to true at once, as no whistle is started here that would be waited for.
        if (isInSaquePuertaStates) {
            StartRoutine(PlaySaquePuertaSound());
        } else if (isInSaqueBandaStates) {
            StartRoutine(PlaySaqueBandaSound());
        } else {
            UntilAudioIsFinished = true;
        }
    }
    StartRoutine(LetComputerThrowAgain(this));

    // The machines follow the flags, players and places, so a forced state finds them already
    // restored. A machine with nothing stored, or saved with no active state, is not forced.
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
    // Shown or hidden last, when the arrow already has its target, place and type.
    object.SetActive(arrow.active);
}

}  // namespace game
