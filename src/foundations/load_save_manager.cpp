/*
 * Copies database files into the cache for LoadSaveManager::Load to parse, and keeps the list of
 * loaded content packs.
 */
#include "foundations/load_save_manager.h"

namespace game {

LoadSaveManager::CachedCopy LoadSaveManager::FetchPackaged(const std::string& filePath) {
    if (textToShow) textToShow("Downloading: " + filePath);
    const std::optional<std::string> bytes = Storage::ReadBytes(filePath, Location::Shipped);
    if (!bytes) {
        LogError("SAVETAG: Error loading asset bundle {}", filePath);
        throw StorageError("the database has no " + filePath);
    }
    Storage::WriteBytes(filePath, *bytes, Location::Cache);
    // The copy is built directly in the caller's variable. A temporary one would delete the cached
    // file on its destruction, before Load could read it.
    return {filePath};
}

bool AssetBundleManager::IsAssetBundleLoaded(const std::string& name) {
    return std::ranges::count(assetBundlesLoaded, name, &BundleStruct::nameBundle) > 0;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& name) {
    std::erase_if(assetBundlesLoaded,
                  [&name](const BundleStruct& entry) { return entry.nameBundle == name; });
}

void AssetBundleManager::OnQuit() {
    for (BundleStruct& entry : assetBundlesLoaded) entry.bundle.reset();
}

}  // namespace game
