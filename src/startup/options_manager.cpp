/*
 * Keeps the shared options in Communicator::gameOptions in line with the saved file and the
 * settings screens. Loading tries the player's file first, then the shipped defaults, then
 * built-in values, and each of these passes through Adopt. The toggle handlers write straight into
 * the shared options, and nothing reaches the file until SaveOptions is called.
 */
#include "startup/options_manager.h"

#include "engine/render/screen.h"
#include "engine/ui/controls.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/load_save_manager.h"

namespace game {

namespace {

constexpr const char* kOptionsFile = "options";

GameOptions& Options() { return Communicator::gameOptions; }

int ValidQuality(int level) { return std::clamp(level, 0, Quality::kLevelCount - 1); }

// Whether a cinematic plays is the running game's to say: a file saved during one must not leave
// every later match thinking it is in one.
void Adopt(const GameOptions& loaded) {
    // Read before the assignment below, which overwrites the whole record, this flag included.
    const bool isInCinematic = Options().IsInCinematic;
    Options() = loaded;
    Options().qualitySettings = ValidQuality(loaded.qualitySettings);
    Options().IsInCinematic = isInCinematic;
}

}  // namespace

void OptionsManager::OnStart() {
    LoadOrDefaultAndApply();
    // Must follow the load, which only stores the level. Adopt has already clamped it to a valid
    // one.
    Quality::SetLevel(Options().qualitySettings);
}

void OptionsManager::LoadOrDefault() {
    if (!LoadOptions()) LoadDefault();
}

bool OptionsManager::LoadOptions() {
    const auto saved =
        LoadSaveManager::Instance().TryLoad<GameOptions>(Database::kOptionsKey, kOptionsFile);
    // On failure the current options stay untouched, and the false result sends LoadOrDefault on
    // to LoadDefault.
    if (saved) Adopt(*saved);
    return saved.has_value();
}

void OptionsManager::LoadDefault() {
    try {
        Adopt(LoadSaveManager::Instance().Load<GameOptions>(
            Database::kOptionsKey, Database::kDefaultOptionsPath, Location::Shipped));
    } catch (const StorageError& error) {
        // The game still runs, at the best quality and with every switch off.
        LogError("The default options can't be read: {}", error.what());
        // Goes through Adopt as well, so the running game's cinematic flag survives this fallback.
        Adopt({.qualitySettings = Quality::kLevelCount - 1});
    }
}

bool OptionsManager::SaveOptions() {
    return LoadSaveManager::Instance().Save(Database::kOptionsKey, Options(), kOptionsFile);
}

void OptionsManager::OnClickIK(const ui::Toggle& toggle) { Options().IK = toggle.IsOn(); }

void OptionsManager::OnClickReplay(const ui::Toggle& toggle) { Options().replay = toggle.IsOn(); }

void OptionsManager::OnClickBulletTime(const ui::Toggle& toggle) {
    Options().bulletTimeOnShoot = toggle.IsOn();
}

void OptionsManager::OnClickStadiumDetails(const ui::Toggle& toggle) {
    Options().stadiumDetails = toggle.IsOn();
}

void OptionsManager::StepQuality(int step, ui::Text& label) {
    int& level = Options().qualitySettings;
    // Stops at either end and doesn't wrap: at level 0 a step of -1 gives -1, which is clamped
    // back to 0. As level is a reference, this changes the shared options at once.
    level = ValidQuality(level + step);
    Quality::SetLevel(level);
    label.text = Quality::Name(level);
    LogInfo("indexQualitySettings {}", level);
}

}  // namespace game
