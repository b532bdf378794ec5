// Hands an address to the system's web browser.
#pragma once

#include <string>

namespace engine {

// Only http and https addresses are opened; anything else is refused with a warning. False if
// nothing was opened.
bool OpenInBrowser(const std::string& address);

// Whether OpenInBrowser would take the address.
bool IsWebAddress(const std::string& address);

}  // namespace engine
