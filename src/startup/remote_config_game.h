// Fetches three match tuning values at start-up: it posts its two attribute records to the URL in
// FOOTBALL_CONFIG_URL and reads a JSON object back. With no URL it makes no connection and the
// built-in values hold. The answer may well come after the first scene has gone.
#pragma once

#include <optional>

#include "engine/platform/download.h"
#include "engine/storage/value.h"
#include "foundations/fwd.h"

namespace game {

class RemoteConfigGame : public Component {
public:
    // Sent with every request, so the service can tell one kind of caller from another.
    struct UserAttributes {};
    struct AppAttributes {
        bool gluedBall = false;
    };

    Download::Limits limits;

    // The body of the request: both attribute records, as JSON.
    static std::string RequestBody(const UserAttributes& user, const AppAttributes& app);

    // Without a response the request has failed, and the values for a failed fetch hold.
    static void ApplyRemoteSettings(const std::optional<Value>& response);

private:
    void OnStart() override;
    Routine InitializeRemoteConfigAsync(std::string url);
};

}  // namespace game
