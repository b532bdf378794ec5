// The people of the game: the parts that players are assembled from, and the officials.
#pragma once

#include "engine/render/fwd.h"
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

// A fan who waves a flag from a pole in his right fist; `look` chooses his body and hair, and
// `flag` is the cloth's material. His colours are a strip of sixteen in the main texture of his
// descendant "Body"'s material, of his own: he comes in a shirt of `kLiveryShirt` with a trim of
// `kLiveryTrim`, colours that are meant to be replaced by a club's. The cloth, whose points swing
// in the wind, is the descendant "Flag".
inline constexpr Color kLiveryShirt = Rgb(0x3a4a6b);
inline constexpr Color kLiveryTrim = Rgb(0xd8dade);
void BuildFlagBearerFigure(SceneObject& root, int look, const MaterialPtr& flag);

}  // namespace game
