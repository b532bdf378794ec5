#include "foundations/communicator.h"

#include "foundations/database.h"
#include "foundations/load_save_manager.h"

namespace game {

namespace {
constexpr const char* kCompetitionFile = "competition";
constexpr const char* kTutorialFile = "TutorialProgress";
constexpr const char* kTutorialKey = "Tutorial";
}  // namespace

bool Communicator::HasCompetitionFileSaved() {
    return LoadSaveManager::FileExists(kCompetitionFile);
}

bool Communicator::SaveCurrentCompetition() {
    return LoadSaveManager::Instance().Save(Database::kCompetitionKey, currentCompetition,
                                            kCompetitionFile);
}

bool Communicator::LoadCompetition() {
    auto saved = LoadSaveManager::Instance().TryLoad<CurrentCompetitionState>(
        Database::kCompetitionKey, kCompetitionFile);
    if (saved) currentCompetition = std::move(*saved);
    return saved.has_value();
}

void Communicator::RemoveCompetition() { Storage::Delete(kCompetitionFile); }

void Communicator::LoadTutorial() {
    tutorial = Storage::TryLoad<Tutorial>(kTutorialKey, kTutorialFile).value_or(Tutorial{});
}

bool Communicator::SaveTutorial() { return Storage::Save(kTutorialKey, tutorial, kTutorialFile); }

void Communicator::Reset() {
    match = {};
    currentCompetition = {};
    gameOptions = {};
    tutorial = {};
}

}  // namespace game
