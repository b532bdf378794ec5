/*
 * Logs the stages of an advert without showing one, and applies a performance mode by setting the
 * quality level and then the window's resolution.
 */
#include "startup/platform_hooks.h"

#include "engine/platform/window.h"

namespace game {
namespace {

void ApplyQuality(std::string_view name) {
    for (int level = 0; level < Quality::kLevelCount; ++level) {
        // The name must match exactly. If none does, the level in use stays and a warning is
        // logged.
        if (Quality::Name(level) == name) return Quality::SetLevel(level);
    }
    LogWarning("There is no quality level named \"{}\"", name);
}

}  // namespace

void AdsManager::OnInitializationComplete() {
    adsInitialized = true;
    LoadAd();
    LogInfo("Advert service initialization complete.");
}

void AdsManager::LoadAd() { LogInfo("Loading Ad: {}", _adUnitId); }

Routine AdsManager::ShowAdLater() {
    constexpr int kDelayMilliseconds = 3000;
    co_await RealMilliseconds(kDelayMilliseconds);
    LogInfo("Showing Ad: {}", _adUnitId);
}

void Manager_Boost::OnUpdate() {
    constexpr float kSmoothing = 0.1f;
    // Moves a tenth of the way to the latest frame time: from 0, two frames of 0.02 s give 0.002
    // and then 0.0038.
    deltaTime = Lerp(deltaTime, Time::UnscaledDelta(), kSmoothing);
    if (std::exchange(isOpModeChanged, false)) {
        LogInfo("Operation Mode changed. Applying new Performance Mode...");
    }
}

void Manager_Boost::ChangePerformance(int width, int height, bool fullscreen, int refreshRate,
                                      bool boostMode) {
    // Done before the size check, so a call with a zero size still changes the quality.
    if (ControlQuality) ApplyQuality(boostMode ? boostQualityName : normalQualityName);
    if (width == 0 || height == 0 || refreshRate == 0) {
        return LogWarning(
            "Check that all values of width, height and Mhz for each mode are correctly set it and "
            "not 0.");
    }
    Window::SetResolution(width, height, fullscreen);
    LogInfo("Changing Screen resolution to {}x{}. Fullscreen:{} | Mhz:{}", width, height,
            fullscreen, refreshRate);
}

}  // namespace game
