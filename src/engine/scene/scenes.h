// The scenes that the program knows, and the change from one to the next. A load never acts within
// the call: scenes change at the end of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

namespace engine {

struct SceneDefinition {
    std::string name;
    std::function<void()> build;  // makes the objects; their hooks run when it returns
    std::string address = {};     // only for scenes that are loaded by one
};

enum class LoadMode { Single, Additive };

struct LoadedScene {
    SceneId id = 0;
    std::string name;
    int index = -1;  // in the order of registration
};

// A load under way. One that is held back is ready from the next frame on, at kReadyProgress, and
// builds its scene when it is released. It is dropped if another scene replaces the open ones.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    bool succeeded = false;
    LoadedScene scene;
    Event<const SceneLoad&> completed;  // also after a failure, which is logged
};

class Scenes {
public:
    // After the new scene's creation and enable hooks, before its starts.
    static inline Event<const LoadedScene&, LoadMode> loaded;

    static void Register(SceneDefinition definition);
    static const std::vector<SceneDefinition>& All();
    // By name or address, without regard to letter case; an address's extension does not count.
    static bool Exists(std::string_view nameOrAddress);

    static std::shared_ptr<SceneLoad> Load(std::string_view nameOrAddress,
                                           LoadMode mode = LoadMode::Single);
    static std::shared_ptr<SceneLoad> Load(int index, LoadMode mode = LoadMode::Single);

    // Where new objects go.
    static const LoadedScene& Active();
    static void SetActive(const LoadedScene& scene);
    static bool IsOpen(std::string_view name);
    // Closes a scene that was added to the others: its objects go at the end of the frame. The
    // active scene, or the last one open, stays; false if so, or if none of that name is open.
    static bool Unload(std::string_view name);

    // For the frame loop.
    static void FinishLoads();
    static void Reset();
};

}  // namespace engine
