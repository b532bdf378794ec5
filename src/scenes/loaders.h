// The components that build the sides of a match and of the trophy scene.
#pragma once

#include "foundations/fwd.h"

namespace game {

class LoaderManager;
class TeamLoader;

// With its templates, but no walk-out paths.
TeamLoader& AddTeamLoader(SceneObject& object);

// The match loader, its builder of sides and the two walk-out paths.
LoaderManager& AddMatchLoaders();

}  // namespace game
