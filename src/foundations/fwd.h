// Opens the engine's names to the game, and declares the classes that nearly everything mentions.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace game {

using namespace engine;

class CharacterBase;
class GoalKeeper_Script;
class InGameState_Script;
class Player_Locomotion;
class Player_Script;
class Referee_Script;
class Sphere;
class Team;

}  // namespace game
