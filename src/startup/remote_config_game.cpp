#include "startup/remote_config_game.h"

#include <cstdlib>

#include "foundations/globals.h"
#include "match/in_game_state.h"

namespace game {
namespace {

// What a failed fetch leaves, and what a key that is missing or unsound falls back to: the ball
// glued, the usual top speed, a gentle stamina drain. Zero for a missing speed would stop everyone.
constexpr bool kFailedGluedBall = true;
constexpr float kFailedSpeed = 7.0f;
constexpr float kFailedStaminaRate = 0.001f;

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
T ReadOr(const Value& response, std::string_view key, Reader read, T failed) {
    try {
        const Value* value = response.Find(key);
        if (!value) throw StorageError("it is missing");
        return std::invoke(read, *value);
    } catch (const StorageError& error) {
        LogWarning("Remote config: \"{}\" is ignored: {}", key, error.what());
        return failed;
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
    // The usual case on a player's machine: with no address the request fails at once, and the
    // game makes no connection.
    if (!url || !*url) return ApplyRemoteSettings(std::nullopt);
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
        ReadOr(*response, "Glued Ball", &Value::AsBool, kFailedGluedBall);
    Globals::MAX_SPEED_PLAYER = ReadOr(*response, "Speed Players", Positive, kFailedSpeed);
    Globals::STAMINA_RATE = ReadOr(*response, "StaminaDecreaseRate", Finite, kFailedStaminaRate);
}

}  // namespace game
