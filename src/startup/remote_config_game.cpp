#include "startup/remote_config_game.h"

#include <cstdlib>

#include "foundations/globals.h"
#include "match/in_game_state.h"

namespace game {
namespace {

// What a failed fetch leaves: the ball glued, the usual top speed, a gentle stamina drain.
constexpr bool kFailedGluedBall = true;
constexpr float kFailedSpeed = 7.0f;
constexpr float kFailedStaminaRate = 0.001f;

// What an answer without a key means for it. The top speed has none of its own: at zero nobody
// could move, so an answer without a sound speed keeps the one the match already runs with.
constexpr bool kMissingGluedBall = false;
constexpr float kMissingStaminaRate = 0.0f;

float Finite(const Value& value) {
    const auto number = static_cast<float>(value.AsNumber());
    if (!std::isfinite(number)) throw StorageError("it is not finite");
    return number;
}

float Positive(const Value& value) {
    if (Finite(value) <= 0) throw StorageError("it is not above zero");
    return Finite(value);
}

// One bad value must not spoil the other two, nor the game.
template <class T, class Reader>
T ReadOr(const Value& response, std::string_view key, Reader read, T missing) {
    try {
        const Value* value = response.Find(key);
        if (!value) throw StorageError("it is missing");
        return std::invoke(read, *value);
    } catch (const StorageError& error) {
        LogWarning("Remote config: \"{}\" is ignored: {}", key, error.what());
        return missing;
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

void ApplyFailureValues() {
    InGameState_Script::gluedBall = kFailedGluedBall;
    Globals::MAX_SPEED_PLAYER = kFailedSpeed;
    Globals::STAMINA_RATE = kFailedStaminaRate;
}

}  // namespace

std::string RemoteConfigGame::RequestBody(const UserAttributes&, const AppAttributes& app) {
    Value body;
    body.Set("userAttributes", Value(Value::Object{}));
    body.Set("appAttributes", Value(Value::Object{{"gluedBall", Value(app.gluedBall)}}));
    return body.ToJson();
}

void RemoteConfigGame::OnStart() {
    const char* url = std::getenv("FOOTBALL_CONFIG_URL");
    if (!url || !*url) {
        // The usual case on a player's machine: nothing to ask, so nothing has gone wrong.
        LogInfo("Remote config: no service address set (FOOTBALL_CONFIG_URL), built-in values");
        return ApplyFailureValues();
    }
    Object().KeepAcrossScenes();
    StartTask(InitializeRemoteConfigAsync(url));
}

Routine RemoteConfigGame::InitializeRemoteConfigAsync(std::string url) {
    Download download(url, limits, RequestBody(UserAttributes{}, AppAttributes{}));
    while (download.Poll() == Download::Status::Pending) co_await NextFrame();
    ApplyRemoteSettings(ResponseOf(download));
    Destroy(&Object());
}

void RemoteConfigGame::ApplyRemoteSettings(const std::optional<Value>& response) {
    if (!response) {
        LogInfo("Remote config fetch failed");
        return ApplyFailureValues();
    }
    LogInfo("Remote config fetched successfully");
    InGameState_Script::gluedBall =
        ReadOr(*response, "Glued Ball", &Value::AsBool, kMissingGluedBall);
    Globals::MAX_SPEED_PLAYER =
        ReadOr(*response, "Speed Players", Positive, Globals::MAX_SPEED_PLAYER);
    Globals::STAMINA_RATE = ReadOr(*response, "StaminaDecreaseRate", Finite, kMissingStaminaRate);
}

}  // namespace game
