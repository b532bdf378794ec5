// What a match object offers to the pause screen and to the developers' snapshots.
#pragma once

#include <string>

namespace game {

// The pause screen calls this on every component that has it.
class IPause {
public:
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    bool isPaused = false;

protected:
    ~IPause() = default;
};

// An object whose state a snapshot stores and restores. `folder` lies in the save folder, and each
// implementer keeps its own files there.
class ILoadSaveSnapshot {
public:
    virtual void LoadSnapshot(const std::string& folder) = 0;
    virtual void SaveSnapshot(const std::string& folder) = 0;

protected:
    ~ILoadSaveSnapshot() = default;
};

}  // namespace game
