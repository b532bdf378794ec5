// Names of the classes that the match's headers only hold.
#pragma once

#include "engine/render/fwd.h"
#include "foundations/fwd.h"

namespace engine {

class AudioClip;
class AudioSource;
class BoxCollider;
class CapsuleCollider;
class StateMachine;

namespace ui {
class Canvas;
class Group;
class Image;
class SceneLoader;
class Text;
}  // namespace ui

}  // namespace engine

namespace game {

class ArrowSelector;
class NetCloth;
class PenaltiesArray;
class Radar;
class RotateSelector;
class ScorerTimeHUD;
class TacticsManager;
class Transition;

}  // namespace game
