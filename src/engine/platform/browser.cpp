#include "engine/platform/browser.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

bool IsWebAddress(const std::string& address) {
    const bool hasScheme = address.starts_with("https://") || address.starts_with("http://");
    // Nothing that a shell or the browser's own command line could read as more than an address.
    const bool plain = std::ranges::none_of(address, [](unsigned char letter) {
        return letter <= ' ' || letter == '"' || letter == '\'' || letter == '\\' || letter >= 0x7F;
    });
    return hasScheme && plain && address.find("://") + 3 < address.size();
}

bool OpenInBrowser(const std::string& address) {
    if (!IsWebAddress(address)) {
        LogWarning("Not opening \"{}\": only http and https addresses are opened", address);
        return false;
    }
    if (SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("The browser did not open {}: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
