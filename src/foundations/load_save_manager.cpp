#include "foundations/load_save_manager.h"

namespace game {

void LoadSaveManager::FetchPackaged(const std::string& filePath) {
    if (textToShow) textToShow("Downloading: " + filePath);
    if (FileExists(filePath, Location::Shipped)) return;

    LogError("SAVETAG: Error loading asset bundle {}", filePath);
    throw StorageError("the database has no " + filePath);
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
