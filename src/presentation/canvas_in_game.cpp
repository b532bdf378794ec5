/*
 * Fills the canvas's labels and shields when match events arrive, and saves and restores what they
 * show. Teams, shields and goals come in through EventManagerInGame, to which the canvas listens
 * only while enabled. There is no separate copy of the score: the label texts themselves are what
 * a snapshot stores, together with the active node of the navigation graph.
 */
#include "presentation/canvas_in_game.h"

#include "engine/audio/audio.h"
#include "engine/storage/storage.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "match/scorer_manager.h"
#include "team/team.h"

namespace game {
namespace {

constexpr const char* kCanvasFile = "/CANVAS_InGame";
constexpr const char* kGraphFile = "/GraphController";

// The rest of what the canvas shows is the same throughout a match.
struct CanvasSnapshot {
    std::string localScore;
    std::string visitScore;

    void Describe(Fields& fields) { fields("localScore", localScore)("visitScore", visitScore); }
};

bool IsFreeTraining() {
    return Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME;
}

// Gives every label of a list the same text, which is what allows Read to take the first one as
// speaking for all.
void Write(const std::vector<Handle<ui::Text>>& labels, const std::string& text) {
    for (ui::Text* label : labels) label->text = text;
}

// An empty list reads as an empty string, so a canvas without score labels can still be saved.
std::string Read(const std::vector<Handle<ui::Text>>& labels) {
    return labels.empty() ? std::string() : labels.front()->text;
}

}  // namespace

void CANVAS_InGame::OnCreate() {
    fade->SetActive(true);
    LogInfo("TEST: fade screen active true...");
}

void CANVAS_InGame::OnEnable() {
    EventManagerInGame::OnGoalScored.Subscribe(this, &CANVAS_InGame::OnGoalScored);
    EventManagerInGame::OnLoadedTeams.Subscribe(this, &CANVAS_InGame::OnTeamsLoaded);
    EventManagerInGame::OnLoadedShields.Subscribe(this, &CANVAS_InGame::OnShieldsLoaded);
    backButtonFreeGame->SetActive(IsFreeTraining());
}

void CANVAS_InGame::OnStart() {
    for (ui::View* view : Object().GetAllInChildren<ui::View>(true)) views.push_back(view);
    // Gives the labels a score before the first goal. A snapshot has to be loaded after this has
    // run, or its scores would be overwritten with 0 and 0.
    ShowScore(0, 0);
}

void CANVAS_InGame::OnDisable() {
    EventManagerInGame::OnGoalScored.Unsubscribe(this);
    EventManagerInGame::OnLoadedTeams.Unsubscribe(this);
    EventManagerInGame::OnLoadedShields.Unsubscribe(this);
}

void CANVAS_InGame::OnTeamsLoaded(Team* local, Team* visitor) {
    Write(localTeamNames, local->nameTeam);
    // The visitor may be null, and then the visiting labels keep the text they had; the local team
    // has to exist.
    if (visitor) Write(visitTeamNames, visitor->nameTeam);
}

void CANVAS_InGame::OnShieldsLoaded(const Sprite& local, const Sprite& visit) {
    for (ui::Image* shield : localShields) shield->sprite = local;
    for (ui::Image* shield : visitShields) shield->sprite = visit;
}

// The scoreboard has counted the goal by now.
void CANVAS_InGame::OnGoalScored(Team*) {
    // In free training the labels stay at the 0 and 0 that OnStart wrote.
    if (IsFreeTraining()) return;
    ShowScore(ScorerManager::Instance().score_local, ScorerManager::Instance().score_visiting);
}

void CANVAS_InGame::ShowScore(int local, int visit) {
    Write(localScores, std::to_string(local));
    Write(visitScores, std::to_string(visit));
}

// Writes two files into the folder. Their keys and names must stay the same as in LoadSnapshot,
// which reads both back.
void CANVAS_InGame::SaveSnapshot(const std::string& folder) {
    Storage::Save("Canvas", CanvasSnapshot{Read(localScores), Read(visitScores)},
                  folder + kCanvasFile);
    Storage::Save("GraphController", FindComponent<ui::NavigationGraph>()->ActiveNode(),
                  folder + kGraphFile);
}

// Restores the labels only. The next goal replaces them with the counts of ScorerManager, so those
// have to be restored as well for the score to continue from here.
void CANVAS_InGame::LoadSnapshot(const std::string& folder) {
    const auto shown = Storage::Load<CanvasSnapshot>("Canvas", folder + kCanvasFile);
    Write(localScores, shown.localScore);
    Write(visitScores, shown.visitScore);

    const auto nodeName = Storage::Load<std::string>("GraphController", folder + kGraphFile);
    FindComponent<ui::NavigationGraph>()->GoTo(nodeName);
    LogInfo("TEST: nodeName: {}", nodeName);
}

void BarManager::OnEnable() {
    EventManagerInGame::OnLoadedTeams.Subscribe(this, &BarManager::OnLoadedTeams);
}

void BarManager::OnDisable() { EventManagerInGame::OnLoadedTeams.Unsubscribe(this); }

// Keeps the teams for others to read; a bar enabled after the event has been raised holds none.
void BarManager::OnLoadedTeams(Team* local, Team* visitor) {
    localTeam = local;
    visitTeam = visitor;
}

void SwitchHUDChangesInGame::OnCreate() { audioSource = Object().Get<AudioSource>(); }

}  // namespace game
