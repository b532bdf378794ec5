// Places where adverts, stores and console builds would join in. Little happens in them here.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphic.h"
#include "foundations/fwd.h"

namespace game {

// Walks through the steps of an advert service, with log lines in place of adverts. The three
// handlers that take a placement do nothing.
class AdsManager : public Component {
public:
    std::string _androidGameId;
    std::string _iOSGameId;
    std::string _adUnitId;
    bool _testMode = true;
    std::string _gameId;
    bool adsInitialized = false;

    // Leaves adsInitialized false; OnInitializationComplete sets it and then calls LoadAd.
    void InitializeAds() { _gameId = _androidGameId; }
    void OnInitializationComplete();
    void LoadAd();
    // The log line comes three seconds later, from ShowAdLater.
    void ShowAd() { StartTask(ShowAdLater()); }

    void OnAdShowStart(const std::string& /*placement*/) {}
    void OnAdShowClick(const std::string& /*placement*/) {}
    void OnAdLoaded(const std::string& /*placement*/) {}

private:
    Routine ShowAdLater();
};

// Switches between the docked and the handheld performance of a console.
class Manager_Boost : public Component {
public:
    // Shared by all instances: the first OnUpdate to see it set clears it, so one change is logged
    // once.
    static inline bool isOpModeChanged = false;

    // When false, ChangePerformance leaves the quality level alone and the two names below go
    // unused.
    bool ControlQuality = false;
    std::string boostQualityName;
    std::string normalQualityName;
    float deltaTime = 0;  // smoothed

    void ChangePerformance(int width, int height, bool fullscreen, int refreshRate, bool boostMode);
    void SwitchPerformanceMode() {}

private:
    void OnUpdate() override;
};

class CheckDeviceType : public Component {
    void OnStart() override { Object().SetActive(true); }
};

// No sprite is replaced on this platform.
class ReplaceSpriteDependPlatform : public Component {
public:
    Sprite StandAlone;
    Sprite XBoxOne;
    Sprite Switch;
    Handle<ui::Image> image;

private:
    // Replaces whatever was assigned to image before with the one found on this object.
    void OnCreate() override { image = Object().Get<ui::Image>(); }
};

class SteamManager : public Component {
public:
    // A constant answer, so callers that ask first take their path without the service.
    static bool Initialized() { return false; }
};

class LanguageManager : public Component {
public:
    std::string LanguageName;
};

// This class and the two after it have no state and no handlers of their own.
class JapanVersion : public Component {};
class DeactivePostProcessOnMobiles : public Component {};
class MiniProfilerManager : public Component {};

struct SwitchLoadSave {
    int camera = 0;
    float control = 0;
    float difficulty = 0;
    float sound = 0;
    std::string tactics;
    int time = 0;
};

// Nothing here ties numberOfPrefabsToCreate to the length of spawnPoints, so code that indexes one
// by the other must check.
struct ColorPalette {
    std::string prefabName;
    int numberOfPrefabsToCreate = 0;
    std::vector<Vec3> spawnPoints;
};

}  // namespace game
