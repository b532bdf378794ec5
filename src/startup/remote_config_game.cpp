#include "startup/remote_config_game.h"

#include <cstdlib>

#include "foundations/globals.h"
#include "match/in_game_state.h"

namespace game {
namespace {

constexpr bool kBuiltInGluedBall = true;
constexpr float kBuiltInSpeed = 7.0f;
constexpr float kBuiltInStaminaRate = 0.001f;

float Finite(const Value& value) {
    const auto number = static_cast<float>(value.AsNumber());
    if (!std::isfinite(number)) throw StorageError("it is not finite");
    return number;
}

float Positive(const Value& value) {
    if (Finite(value) <= 0) throw StorageError("it is not above zero");
    return Finite(value);
}

// One bad value must not spoil the other two, nor the game: a speed of zero stops every player.
template <class T, class Reader>
T ReadOr(const std::optional<Value>& response, std::string_view key, Reader read, T builtIn) {
    if (!response) return builtIn;
    try {
        const Value* value = response->Find(key);
        if (!value) throw StorageError("it is missing");
        return std::invoke(read, *value);
    } catch (const StorageError& error) {
        LogWarning("Remote config: \"{}\" is ignored: {}", key, error.what());
        return builtIn;
    }
}

std::optional<Value> ResponseOf(Download& download) {
    try {
        if (download.Poll() == Download::Status::Failed) throw StorageError(download.Failure());
        return Value(Value::Parse(download.Body()).AsObject());
    } catch (const StorageError& error) {
        LogWarning("Remote config: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void RemoteConfigGame::OnStart() {
    const char* url = std::getenv("FOOTBALL_CONFIG_URL");
    if (!url || !*url) return ApplyRemoteSettings(std::nullopt);
    Object().KeepAcrossScenes();
    StartTask(InitializeRemoteConfigAsync(url));
}

Routine RemoteConfigGame::InitializeRemoteConfigAsync(std::string url) {
    Download download(url, limits);
    while (download.Poll() == Download::Status::Pending) co_await NextFrame();
    ApplyRemoteSettings(ResponseOf(download));
    Destroy(&Object());
}

void RemoteConfigGame::ApplyRemoteSettings(const std::optional<Value>& response) {
    LogInfo("Remote config {}", response ? "fetched successfully" : "fetch failed");
    InGameState_Script::gluedBall =
        ReadOr(response, "Glued Ball", &Value::AsBool, kBuiltInGluedBall);
    Globals::MAX_SPEED_PLAYER = ReadOr(response, "Speed Players", Positive, kBuiltInSpeed);
    Globals::STAMINA_RATE = ReadOr(response, "StaminaDecreaseRate", Finite, kBuiltInStaminaRate);
}

}  // namespace game
