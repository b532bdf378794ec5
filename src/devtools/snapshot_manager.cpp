/*
 * Saves and loads the match by passing one name to each object that implements ILoadSaveSnapshot.
 * SnapshotPanel collects the name and calls SnapshotManager through Attempt, which adds the folder
 * and turns exceptions into log lines. Leaving the snapshot screen goes through the match's
 * "Continue" event.
 */
#include "devtools/snapshot_manager.h"

#include <exception>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/view.h"
#include "match/in_game_state.h"

namespace game {
namespace {

constexpr std::string_view kFolder = "Snapshots/";
constexpr std::string_view kExitEvent = "ExitSnapshot";
constexpr std::size_t kLongestName = 32;
constexpr gui::Rect kPanel{8, 8, 260, 160};
constexpr gui::Rect kNameField{16, 40, 200, 28};
constexpr gui::Rect kSaveButton{16, 76, 96, 32};
constexpr gui::Rect kLoadButton{120, 76, 96, 32};
constexpr gui::Rect kPlayOnButton{16, 116, 200, 32};

// The interface need not belong to a component, so the cast looks for one at run time; typeid then
// names the concrete class, in a form that depends on the compiler.
std::string Describe(const ILoadSaveSnapshot& implementer) {
    if (const auto* component = dynamic_cast<const Component*>(&implementer)) {
        return component->Object().name + " (" + typeid(*component).name() + ")";
    }
    return typeid(implementer).name();
}

}  // namespace

// Inactive objects are included, so state held by hidden ones is saved and restored too.
std::vector<ILoadSaveSnapshot*> SnapshotManager::Implementers() {
    return FindComponents<ILoadSaveSnapshot>(/*includeInactive=*/true);
}

void SnapshotManager::LoadSnapshot(const std::string& name) {
    for (ILoadSaveSnapshot* implementer : Implementers()) {
        implementer->LoadSnapshot(name);
        // Logged after the object has loaded, so when a load throws, the last name in the log is
        // the object before it.
        LogInfo("{}", Describe(*implementer));
    }
    LogInfo("Loading snapshot: {}", name);
}

// Each object writes its files before the next is asked, so a failure leaves the earlier files
// complete.
void SnapshotManager::SaveSnapshot(const std::string& name) {
    for (ILoadSaveSnapshot* implementer : Implementers()) implementer->SaveSnapshot(name);
    LogInfo("Saving snapshot: {}", name);
}

void SnapshotManager::OnSuccessLoad(const std::vector<std::string>& paths) {
    // Does nothing without a selection; of several paths only the first is loaded.
    if (paths.empty()) return;
    LoadSnapshot(paths.front());
    LogInfo("Selected: {}", paths.front());
}

void SnapshotManager::OnStart() {
    if (!inGame) inGame = FindComponent<InGameState_Script>();
}

Routine SnapshotManager::CHECK_IF_NEED_SKIP() {
    // Puts the event off until the next frame, whereas OnNormalClick sends it at once.
    co_await NextFrame();
    if (inGame) inGame->SendEvent("Continue");
}

void SnapshotManager::OnNormalClick() {
    if (inGame) inGame->SendEvent("Continue");
    ui::SendNavigationEvent(kExitEvent);
}

void SnapshotPanel::OnGUI() {
    gui::Box(kPanel, "--- Snapshot ---");
    gui::TextField(kNameField, snapshotName, kLongestName);
    if (gui::Button(kSaveButton, "Save")) Attempt(&SnapshotManager::SaveSnapshot);
    if (gui::Button(kLoadButton, "Load")) Attempt(&SnapshotManager::LoadSnapshot);
    if (gui::Button(kPlayOnButton, "Play on")) SnapshotManager::Instance().OnNormalClick();
}

// Takes the operation as a member pointer so that saving and loading share the name check and the
// error handling. The name "corner" becomes "Snapshots/corner". An exception ends the pass over
// the implementers, so the objects after the failing one are not reached.
void SnapshotPanel::Attempt(void (SnapshotManager::*operation)(const std::string&)) {
    if (snapshotName.empty()) {
        LogWarning("A snapshot needs a name");
        return;
    }
    const std::string folder = std::string(kFolder) + snapshotName;
    try {
        (SnapshotManager::Instance().*operation)(folder);
    } catch (const std::exception& error) {
        LogError("The snapshot \"{}\" failed: {}", folder, error.what());
    }
}

}  // namespace game
