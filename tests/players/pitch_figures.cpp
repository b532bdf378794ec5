/*
 * Sets up the pitch and builds figures on it, either whole players through the player manager or
 * bare bodies from a template. The constructor must register the catalogue and add the manager
 * before a player can be asked for.
 */
#include "players/pitch_figures.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "foundations/communicator.h"
#include "foundations/player_manager.h"
#include "players/player.h"
#include "scenes/catalog.h"
#include "scenes/figures.h"
#include "team/goal_keeper.h"

namespace game {
namespace {

const std::vector<Color> kKit{Rgb(0xd11f2a), Rgb(0xffffff), Rgb(0xd11f2a), Rgb(0xffffff)};

}  // namespace

// The static tutorial flag is saved before the body clears it, and the destructor puts it back for
// later tests.
PitchFigures::PitchFigures() : wasTutorial(Communicator::tutorial.isTutorial) {
    Communicator::tutorial.isTutorial = false;
    RegisterCatalog();
    SceneObject& pitch = SceneObject::Create("Pitch");
    pitch.SetLayer("Pitch");
    // The box is 1 m thick and centred at -0.5, so its top is at y = 0.
    pitch.Add<BoxCollider>(Vec3(120, 1, 120), Vec3(0, -0.5f, 0));
    AddPlayerManager();
}

PitchFigures::~PitchFigures() { Communicator::tutorial.isTutorial = wasTutorial; }

Player_Script& PitchFigures::Outfielder(Vec3 at, Quat facing) {
    return PlayerManager::Instance().InstancePlayer("Tomas Quillen", at, facing, kKit,
                                                    EEquipment::B, 9, nullptr);
}

GoalKeeper_Script& PitchFigures::Keeper(Vec3 at, Quat facing) {
    // The cast throws if the record does not yield a goalkeeper.
    return dynamic_cast<GoalKeeper_Script&>(PlayerManager::Instance().InstancePlayer(
        "Jorik Wendahl", at, facing, kKit, EEquipment::A, 0, nullptr));
}

SceneObject& PitchFigures::BareFigure(const AnimatorController& controller, Vec3 at) {
    RegisterFigureTemplates();
    SceneObject& figure = Instantiate(LoadTemplate("Assets/_Game/Prefabs/Players/Default"), at);
    figure.Require<Animator>().SetController(controller);
    return figure;
}

Vec3 PitchFigures::BoneInRoot(const SceneObject& figure, std::string_view bone) {
    // The bone must exist, as the result of the search is dereferenced unchecked.
    return figure.ToLocalPoint(figure.FindDescendant(bone)->Position());
}

}  // namespace game
