/*
 * Keeps the registered scene definitions and the list of open scenes, and carries out queued
 * changes between them. Load queues a request and returns its SceneLoad; FinishLoads later takes
 * one request out, and Finish runs Open on it and reports the result through that shared object.
 * Open gives the scene its id, clears the old scenes away for a Single load, and points the
 * World's home scene at the new one while it is built. Reset empties this state but leaves the
 * definitions.
 */
#include "engine/scene/scenes.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr int kUnknownScene = -1;

struct Request {
    std::shared_ptr<SceneLoad> load;
    LoadMode mode;
};

std::vector<SceneDefinition> definitions;
std::vector<Request> requests;
std::vector<LoadedScene> openScenes;
LoadedScene activeScene;
// The first scene opened gets id 1, so 0 marks one that has not been opened.
SceneId lastId = 0;

std::string_view WithoutExtension(std::string_view address) {
    // A dot counts only after the last slash: "maps/cave.scene" becomes "maps/cave", while
    // "v1.2/cave" stays whole.
    const size_t mark = address.find_last_of("./");
    return mark != address.npos && address[mark] == '.' ? address.substr(0, mark) : address;
}

int IndexOf(std::string_view nameOrAddress) {
    const auto found = std::ranges::find_if(definitions, [&](const SceneDefinition& scene) {
        return EqualsIgnoringCase(scene.name, nameOrAddress) ||
               (!scene.address.empty() && EqualsIgnoringCase(WithoutExtension(scene.address),
                                                             WithoutExtension(nameOrAddress)));
    });
    return found == definitions.end() ? kUnknownScene
                                      : static_cast<int>(found - definitions.begin());
}

std::shared_ptr<SceneLoad> Enqueue(int index, std::string name, LoadMode mode) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = {0, std::move(name), index};
    requests.push_back({load, mode});
    return load;
}

void Open(LoadedScene& scene, LoadMode mode) {
    // Unknown scenes are queued like others, so the caller still gets a SceneLoad and learns of
    // the failure when it completes.
    if (scene.index == kUnknownScene) throw std::runtime_error("there is no such scene");
    scene.id = ++lastId;
    if (mode == LoadMode::Single) {
        World::DestroySceneObjects();
        // Follows the destruction, so that loads queued by the old objects' hooks are dropped too.
        requests.clear();
        openScenes.clear();
        activeScene = scene;
    }
    openScenes.push_back(scene);
    // Objects made by the build take this id, by which Unload later finds them.
    World::SetHomeScene(scene.id);
    BuildTogether(definitions[scene.index].build);
    Scenes::loaded.Raise(scene, mode);
}

void Finish(SceneLoad& load, LoadMode mode) {
    const auto attempt = [&](const auto& step) {
        try {
            step();
            return true;
        } catch (const std::exception& error) {
            LogError("loading the scene \"{}\": {}", load.scene.name, error.what());
            return false;
        }
    };
    load.succeeded = attempt([&] { Open(load.scene, mode); });
    // Needed after a failure too: an additive load leaves the active scene as it was, and new
    // objects belong there again.
    World::SetHomeScene(activeScene.id);
    load.progress = 1;
    load.isDone = true;
    attempt([&] { load.completed.Raise(load); });
}

}  // namespace

void Scenes::Register(SceneDefinition definition) {
    const int index = IndexOf(definition.name);
    if (index == kUnknownScene) {
        definitions.push_back(std::move(definition));
    } else {
        // Replacing in place keeps the index, which queued requests and open scenes hold.
        definitions[index] = std::move(definition);
    }
}

const std::vector<SceneDefinition>& Scenes::All() { return definitions; }

bool Scenes::Exists(std::string_view nameOrAddress) {
    return IndexOf(nameOrAddress) != kUnknownScene;
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view nameOrAddress, LoadMode mode) {
    const int index = IndexOf(nameOrAddress);
    if (index == kUnknownScene) return Enqueue(index, std::string(nameOrAddress), mode);
    return Load(index, mode);
}

std::shared_ptr<SceneLoad> Scenes::Load(int index, LoadMode mode) {
    // With 3 scenes registered, index 7 is queued as an unknown scene named "7".
    if (index < 0 || index >= std::ssize(definitions)) {
        return Enqueue(kUnknownScene, std::to_string(index), mode);
    }
    return Enqueue(index, definitions[index].name, mode);
}

const LoadedScene& Scenes::Active() { return activeScene; }

void Scenes::SetActive(const LoadedScene& scene) {
    activeScene = scene;
    World::SetHomeScene(scene.id);
}

bool Scenes::IsOpen(std::string_view name) {
    return std::ranges::find(openScenes, name, &LoadedScene::name) != openScenes.end();
}

bool Scenes::Unload(std::string_view name) {
    const auto scene = std::ranges::find(openScenes, name, &LoadedScene::name);
    if (scene == openScenes.end() || scene->id == activeScene.id) return false;
    World::DestroyObjectsOf(scene->id);
    openScenes.erase(scene);
    return true;
}

// One a frame, so that a scene has started before the next is added to it.
void Scenes::FinishLoads() {
    for (const Request& request : requests) request.load->progress = SceneLoad::kReadyProgress;
    // A load that is held back does not block those queued behind it.
    const auto next = std::ranges::find_if(
        requests, [](const Request& request) { return request.load->allowActivation; });
    if (next == requests.end()) return;
    // Copied and taken out first, since Open may clear the queue and listeners may add to it.
    const Request request = *next;
    requests.erase(next);
    Finish(*request.load, request.mode);
}

void Scenes::Reset() {
    requests.clear();
    openScenes.clear();
    activeScene = {};
    lastId = 0;
}

}  // namespace engine
