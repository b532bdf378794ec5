// Assembles players from their records: body, components, kit, hair and stats. It also keeps the
// curves by which passes are struck, and takes the portraits for the menus.
#pragma once

#include <optional>
#include <utility>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/curve.h"
#include "engine/render/fwd.h"
#include "foundations/singleton.h"
#include "foundations/team_data.h"

namespace engine {
class AnimatorController;
class StateMachine;
}  // namespace engine

namespace game {

struct Player_Specs;

class PlayerManager : public Singleton<PlayerManager> {
public:
    // Adds the component of a class derived from Player_Script: `PlayerManager::Class<T>`.
    using PlayerClass = Player_Script& (*)(SceneObject&);
    template <class T>
    static Player_Script& Class(SceneObject& object) {
        return object.Add<T>();
    }

    // `name` is the stored one, `colors` are the kit's four, and `number` is his place in the squad
    // from 0. Throws if the record is missing, or holds a value that is out of range.
    Player_Script& InstancePlayer(const std::string& name, Vec3 position, Quat rotation,
                                  const std::vector<Color>& colors, EEquipment kitTemplate,
                                  int number, Team* team, PlayerClass typeOfPlayerClass = nullptr);
    // Booths that exist in the same frame need different offsets.
    TexturePtr GetPicturePlayer(const std::string& namePlayer, float xoffset);
    static void SetUVfromNumber(Material& material, int index);

    // A keeper's kit is all of one colour, the one that stands out most from his side's kit; and
    // the two keepers of a match stand out from each other and from both sides' kits.
    static Color KeeperColour(const std::vector<Color>& kit);
    static std::pair<Color, Color> KeeperColours(const std::vector<Color>& homeKit,
                                                 const std::vector<Color>& awayKit);

    // How a new manager gets the parts below: the game's scenes set it when they are registered,
    // so that one made on first use is furnished like one that a scene places.
    static inline void (*furnish)(PlayerManager&) = nullptr;

    // Set by the scene; see AddPlayerManager.
    Curve passForce, passHeight, airPassForce, airPassHeight;
    std::string clothShader;
    Template glove;
    Template smokeRun;
    Template photoBoothPrefab;
    const AnimatorController* playerAni = nullptr;
    const AnimatorController* goalkeeperAni = nullptr;
    void (*player)(StateMachine&, Player_Script&) = nullptr;
    void (*goalkeeper)(StateMachine&, GoalKeeper_Script&) = nullptr;
    std::vector<AudioClip> pass_sound, shot_sound, hurtClips;
    AudioClip control_sound, skid, head_sound;

private:
    void OnCreate() override;

    Player_Script& AddOutfielder(SceneObject& body, PlayerClass playerClass) const;
    Player_Script& AddKeeper(SceneObject& body) const;
    void PutOnGloves(SceneObject& body) const;
    void HandOverSounds(Player_Script& built) const;
    void AddGraph(Player_Script& built) const;
    MaterialPtr MakeKit(const Player_Specs& specs, const std::vector<Color>& colors,
                        EEquipment kitTemplate) const;
    // `hair` is a place in typeHairs, or -1 for none.
    void AddHairAndBeard(Player_Script& built, int hair, bool hasBeard,
                         const MaterialPtr& kit) const;
    // The away keepers' colour is chosen with the home keepers', who may all change theirs then.
    void DressKeeper(const Team* team, const std::vector<Color>& kit,
                     std::vector<MaterialPtr> materials);

    // Every home keeper built so far, the one in goal and those on the bench.
    struct HomeKeepers {
        std::vector<Color> kit;  // of their side
        std::vector<MaterialPtr> materials;
    };
    std::optional<HomeKeepers> homeKeepers;

    // In the order of the records' values.
    std::vector<Template> typeBodies, typeHairs, typeBeards;
    std::vector<TexturePtr> equipmentTextures;
    TexturePtr numbers;
};

}  // namespace game
