#include "startup/remote_config_game.h"

#include <cstdlib>

#include "foundations/globals.h"
#include "match/in_game_state.h"

namespace game {
namespace {

// What a failed fetch leaves, and what a key that is unsound falls back to: the ball glued, the
// usual top speed, a gentle stamina drain.
constexpr bool kFailedGluedBall = true;
constexpr float kFailedSpeed = 7.0f;
constexpr float kFailedStaminaRate = 0.001f;

// What a successful answer without the key gives. A top speed of zero would stop everyone, so a
// missing one keeps the usual speed.
constexpr bool kMissingGluedBall = false;
constexpr float kMissingSpeed = kFailedSpeed;
constexpr float kMissingStaminaRate = 0.0f;

// Outside these a match can't be played: far slower and the players never reach their places for
// a shoot-out, far faster and they fly off the pitch.
constexpr float kSlowestTopSpeed = 2.0f;  // metres a second
constexpr float kFastestTopSpeed = 15.0f;
constexpr float kFastestStaminaRate = 0.05f;  // a sprinter is spent in seconds

auto Within(float least, float most) {
    return [least, most](const Value& value) {
        const double number = value.AsNumber();
        if (!(number >= least && number <= most)) {
            throw StorageError(fmt::format("it is not between {} and {}", least, most));
        }
        return static_cast<float>(number);
    };
}

// One bad value must not spoil the other two, nor the game.
template <class T, class Reader>
T ReadOr(const Value& response, std::string_view key, Reader read, T missing, T unsound) {
    const Value* value = response.Find(key);
    if (!value) {
        LogWarning("Remote config: \"{}\" is missing", key);
        return missing;
    }
    try {
        return std::invoke(read, *value);
    } catch (const StorageError& error) {
        LogWarning("Remote config: \"{}\" is ignored: {}", key, error.what());
        return unsound;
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
        ReadOr(*response, "Glued Ball", &Value::AsBool, kMissingGluedBall, kFailedGluedBall);
    Globals::MAX_SPEED_PLAYER =
        ReadOr(*response, "Speed Players", Within(kSlowestTopSpeed, kFastestTopSpeed),
               kMissingSpeed, kFailedSpeed);
    Globals::STAMINA_RATE = ReadOr(*response, "StaminaDecreaseRate", Within(0, kFastestStaminaRate),
                                   kMissingStaminaRate, kFailedStaminaRate);
}

}  // namespace game
