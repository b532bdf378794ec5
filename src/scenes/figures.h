// The people of the game: the parts that players are assembled from, and the officials.
#pragma once

#include "foundations/fwd.h"

namespace game {

class PlayerManager;

// Bodies, hair and beard, by address.
void RegisterFigureTemplates();

// Every scene that builds players or takes portraits needs one. Once the scenes are registered or
// one has been placed, one made on first use of PlayerManager::Instance() is furnished the same
// way.
PlayerManager& AddPlayerManager();
// Gives a manager the game's parts: templates, curves, controllers, graphs and sounds.
void FurnishPlayerManager(PlayerManager& manager);

// These two are templates. They give a dressed figure with its animator, but not its script.

// With his capsule and kinematic body. The card in his hand is the inactive descendant "Card".
void BuildRefereeFigure(SceneObject& root);
// The colour is that of his tracksuit. His head bone is the descendant "Head".
void BuildCoachFigure(SceneObject& root, Color tracksuit);

}  // namespace game
