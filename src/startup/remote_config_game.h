// Fetches three tuning values at start-up: a JSON object at the URL in FOOTBALL_CONFIG_URL. With
// no URL it makes no connection. The answer may well come after the first scene has gone.
#pragma once

#include <optional>

#include "engine/platform/download.h"
#include "engine/storage/value.h"
#include "foundations/fwd.h"

namespace game {

class RemoteConfigGame : public Component {
public:
    Download::Limits limits;

    // Without a response the request has failed, and the built-in values hold.
    static void ApplyRemoteSettings(const std::optional<Value>& response);

private:
    void OnStart() override;
    Routine InitializeRemoteConfigAsync(std::string url);
};

}  // namespace game
