// Where a social platform would be connected; there is none here.
#pragma once

#include <string>
#include <vector>

#include "foundations/singleton.h"

namespace game {

class SocialManager : public Singleton<SocialManager> {
public:
    void ProcessLoadedAchievements(const std::vector<std::string>& /*achievements*/) {}
};

}  // namespace game
