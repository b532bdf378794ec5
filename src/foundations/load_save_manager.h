// The game's gateway to its save files, its shipped data and the database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/storage.h"
#include "foundations/singleton.h"

namespace game {

class LoadSaveManager : public Singleton<LoadSaveManager> {
public:
    // Writes to a label, in a scene that shows which database file is being fetched.
    std::function<void(const std::string&)> textToShow;

    // Throws StorageError. With `assetBundle` the file is one of the database, whatever `location`
    // says, and a missing one is logged as well.
    template <class T>
    T Load(std::string_view key, const std::string& filePath, Location location,
           bool assetBundle = false) {
        if (!assetBundle) return Storage::Load<T>(key, filePath, location);
        const CachedCopy copy = FetchPackaged(filePath);
        return Storage::Load<T>(key, filePath, Location::Cache);
    }

    // For a save of the player's, which may be missing or damaged.
    template <class T>
    std::optional<T> TryLoad(std::string_view key, const std::string& filePath) {
        return Storage::TryLoad<T>(key, filePath);
    }

    // False, and logged, if the file couldn't be written.
    template <class T>
    bool Save(std::string_view key, const T& valueData, const std::string& filePath,
              Location location = Location::Local) {
        return Storage::Save(key, valueData, filePath, location);
    }

    static bool FileExists(const std::string& path, Location location = Location::Local) {
        return Storage::Exists(path, location);
    }

private:
    // A database file is read from a copy in memory, which goes as soon as it has been read.
    struct CachedCopy {
        std::string filePath;
        ~CachedCopy() { Storage::Delete(filePath, Location::Cache); }
    };
    CachedCopy FetchPackaged(const std::string& filePath);
};

// Keeps track of the downloadable content packs that are loaded. The game ships none.
class AssetBundleManager {
public:
    // A pack and all that was loaded from it are released with the last reference to it.
    using Bundle = std::shared_ptr<void>;

    struct BundleStruct {
        Bundle bundle;
        std::string nameBundle;
    };

    AssetBundleManager() = delete;

    static inline std::vector<BundleStruct> assetBundlesLoaded;

    static Bundle LoadAssetBundle(const std::string& /*name*/) { return nullptr; }
    static bool IsAssetBundleLoaded(const std::string& name);
    static void UnloadAssetBundle(const std::string& name);
    static void OnQuit();
};

}  // namespace game
