// The developers' snapshots of a match situation: a folder in the save folder where every match
// object that can (ILoadSaveSnapshot) writes and reads its own state, so that a situation can be
// played again as often as needed.
#pragma once

#include <string>
#include <vector>

#include "foundations/fwd.h"
#include "foundations/match_interfaces.h"
#include "foundations/singleton.h"

namespace game {

// A stored snapshot as the tool's scene describes it. Nothing fills or reads it.
struct Snapshot_Template {
    std::string snapshotName;
    std::string snapshotDescription;
    std::string snapshotDate;
    std::string snapshotTime;
    std::string snapshotPath;
    Handle<InGameState_Script> inGame;
};

class SnapshotManager : public Singleton<SnapshotManager> {
public:
    Snapshot_Template snapshotTemplate;
    Handle<InGameState_Script> inGame;

    // Every snapshot object of the open scenes, inactive ones too, in the order they were made.
    static std::vector<ILoadSaveSnapshot*> Implementers();

    // Throws what the first object that fails throws (a missing or damaged file, a player who is
    // not in this match); the objects after it are left as they were.
    void LoadSnapshot(const std::string& name);
    void SaveSnapshot(const std::string& name);

    // The place of a folder picker, which this game does without.
    void OpenDialogForLoad() {}
    void OpenDialogForSave() {}
    void OnSuccessLoad(const std::vector<std::string>& paths);

    // Called by name from the match graph: moves it on once the snapshot has settled.
    Routine CHECK_IF_NEED_SKIP();
    // Leaves the snapshot screen for normal play.
    void OnNormalClick();

private:
    void OnStart() override;
};

// The debug screen of the snapshot scenes: a name, buttons that save and load under it, and one
// that plays on from a loaded situation. A failed load is logged and leaves the match running.
class SnapshotPanel : public Component {
public:
    std::string snapshotName = "situation";

private:
    void OnGUI() override;
    void Attempt(void (SnapshotManager::*operation)(const std::string&));
};

}  // namespace game
