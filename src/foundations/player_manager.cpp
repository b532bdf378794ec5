/*
 * Builds players from a stored name and a kit, and supplies keeper colours, shirt number cells and
 * portraits. OnCreate loads the shared textures and templates once; InstancePlayer then picks from
 * them by the values in the player's record. It adds components first, then sounds and the state
 * graph, then a kit material for the renderers, and last gloves, hair and the controller. The home
 * keepers' materials are kept after the call, because the final colours depend on both kits and
 * are settled when an away keeper is built. So the home side has to be built first.
 */
#include "foundations/player_manager.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/statemachine/state_machine.h"
#include "foundations/helper.h"
#include "foundations/player_specs.h"
#include "players/player.h"
#include "players/player_ik.h"
#include "players/player_locomotion.h"
#include "presentation/photo_booth.h"
#include "team/goal_keeper.h"
#include "team/team.h"

namespace game {
namespace {

// The tables, by address, in the order of their entries.
constexpr std::string_view kKitFolder = "Assets/_Game/Resources_moved/Equipation";
constexpr std::string_view kBodyFolder = "Assets/_Game/Prefabs/Players/";
constexpr std::string_view kHairFolder = "Assets/_Game/Prefabs/Hairs/";
constexpr std::string_view kBeardAddress = "Assets/_Game/Prefabs/Beards/Beard";
constexpr std::string_view kNumbersAddress = "Assets/_Game/Textures/Numbers_Tshirt.psd";
// OnCreate loads the templates in this order and kBodyOfRecord holds places in it, so moving a
// name changes the body of existing players.
constexpr std::array kBodyNames{"Default",   "Default_Fat", "Default_Slim", "Default_Strong",
                                "Small_Fat", "Small_Fit",   "Small_Slim",   "Small_Strong",
                                "Tall_Fat",  "Tall_Fit",    "Tall_Slim",    "Tall_Strong"};
constexpr std::array kHairNames{"Afro", "Crest", "Long", "Modern", "Normal", "Scalp", "Tupe"};
constexpr int kKitPatterns = 7;

// A record's values are not places in those tables.
constexpr std::array kBodyOfRecord{5, 2, 10, 6, 0, 9, 7, 3, 11, 4, 1, 8};
// Hair 1 gives 6, which is "Tupe", and hair 7 gives 0, "Afro".
constexpr std::array kHairOfRecord{-1, 6, 5, 4, 2, 3, 1, 0};  // -1: none
constexpr int kMaxBeard = 1;
constexpr int kRoles = 4;  // keeper, defender, midfielder and attacker

// The kit shader's properties.
constexpr std::array<std::string_view, 4> kKitColours{"Color_16C4EE0E", "Color_F2E9B7F3",
                                                      "Color_337A32A2", "Color_FBA93126"};
constexpr std::string_view kKitTexture = "Texture2D_3FBA7C28";
constexpr std::string_view kNumberTexture = "Texture2D_A3DF104C";
constexpr std::string_view kShowsNumber = "Boolean_6B2C52C";
constexpr std::string_view kSkinColour = "Color_7B7FAE87";
constexpr std::string_view kHairColour = "Color_2C37EF80";
constexpr std::string_view kNumberCell = "Vector2_CA4EA8D0";
// Keepers' colours, none of them a usual outfield one, nor the lime that marks a person's man.
constexpr std::array<Color, 7> kKeeperColours{{
    {1, 0, 0, 1},              // red
    {0.55f, 0.58f, 0.62f, 1},  // grey
    {0.98f, 0.82f, 0.05f, 1},  // yellow
    {1, 0.45f, 0.05f, 1},      // orange
    {0.55f, 0.2f, 0.8f, 1},    // purple
    {0.05f, 0.75f, 0.8f, 1},   // teal
    {0.95f, 0.35f, 0.65f, 1},  // pink
}};

// Closer than this, in red, green and blue, two colours are told apart only side by side.
constexpr float kColoursClash = 0.35f;

// Straight-line distance, with alpha left out: red to white is the root of 0 + 1 + 1, about 1.41.
float ColourDistance(Color a, Color b) { return Length(Vec3(a) - Vec3(b)); }

// How far the colour is from the nearest of the kit's.
float Apart(Color colour, const std::vector<Color>& kit) {
    // With an empty kit this start value is returned, so every colour counts as far enough away.
    float nearest = std::numeric_limits<float>::max();
    for (const Color& worn : kit) nearest = std::min(nearest, ColourDistance(colour, worn));
    return nearest;
}

// Fills all four colour slots alike and leaves the skin and hair colours of the same materials as
// they are.
void PaintKeeper(const std::vector<MaterialPtr>& materials, Color colour) {
    for (const MaterialPtr& material : materials) {
        for (std::string_view property : kKitColours) material->SetColor(property, colour);
    }
}

// The sheet of numbers has four columns and eight rows.
constexpr int kNumberColumns = 4;
// A quarter and an eighth of the sheet, to match its four columns and eight rows.
constexpr float kCellWidth = 0.25f, kCellHeight = 0.125f;

// Gloves, a little bigger than his hands; the left one mirrored.
constexpr float kGloveScale = 1.2f;
constexpr Vec3 kLeftGloveTurn{0, -90, 90};

constexpr float kHairAboveHead = 0.34f;
constexpr float kBeardAboveHead = 0.64f;
constexpr float kBeardDrop = 0.35f;

// The character controller that walks him.
constexpr Vec3 kControllerCentre{0, 0.8f, 0};
constexpr float kControllerHeight = 1.5f;
constexpr float kControllerRadius = 0.3f;
// The capsule that others touch sits on his hips.
constexpr float kCapsuleRadius = 0.25f;
constexpr float kCapsuleHeight = 1.6f;

constexpr float kStatScale = 100.0f;

// Passes the value through so that it can be used as an index in the same expression. `count`
// itself is already out of range.
int Checked(int value, int count, const char* what) {
    if (value < 0 || value >= count) {
        throw std::out_of_range(fmt::format("{} {} is out of range", what, value));
    }
    return value;
}

}  // namespace

// `furnish` goes first, so that the parts it supplies are in place before the loading starts. The
// order of the pushes fixes the indices by which InstancePlayer and MakeKit look things up. Should
// a load throw, the lists stay short, which is why the code that reads them checks their size.
void PlayerManager::OnCreate() {
    if (furnish) furnish(*this);
    for (int kit = 0; kit < kKitPatterns; ++kit) {
        // Pattern 0 loads "EquipationA.psd" and pattern 6 "EquipationG.psd", in step with
        // EEquipment.
        equipmentTextures.push_back(
            Texture::Load(fmt::format("{}{}.psd", kKitFolder, char('A' + kit))));
    }
    numbers = Texture::Load(std::string(kNumbersAddress));
    for (const char* body : kBodyNames) {
        typeBodies.push_back(LoadTemplate(std::string(kBodyFolder) + body));
    }
    for (const char* hair : kHairNames) {
        typeHairs.push_back(LoadTemplate(std::string(kHairFolder) + hair));
    }
    typeBeards.push_back(LoadTemplate(kBeardAddress));
}

// The record is read and checked before anything is instantiated, so a bad value throws without
// leaving a half-built figure in the scene. Below that the order matters: the audio source must
// exist before HandOverSounds looks for it, and the kit must be on the renderers before gloves and
// hair are added.
Player_Script& PlayerManager::InstancePlayer(const std::string& name, Vec3 position, Quat rotation,
                                             const std::vector<Color>& colors,
                                             EEquipment kitTemplate, int number, Team* team,
                                             PlayerClass typeOfPlayerClass) {
    const Player_Specs specs = Helper::LoadPlayerSpecs(name);
    // Body 4 gives 0, the template "Default", while body 0 gives 5, "Small_Fit".
    const int body = kBodyOfRecord[Checked(specs.Body, std::ssize(kBodyOfRecord), "Body")];
    const int hair = kHairOfRecord[Checked(specs.Hair, std::ssize(kHairOfRecord), "Hair")];
    // Beard and Demarcation pick nothing from a table, so the returned values are dropped and only
    // the throw matters.
    Checked(specs.Beard, kMaxBeard + 1, "Beard");
    Checked(specs.Demarcation, kRoles, "Demarcation");
    const int kit = Checked(static_cast<int>(kitTemplate), kKitPatterns, "Kit template");
    // A manager whose making failed, on damaged data, has no bodies to build with.
    if (body >= std::ssize(typeBodies)) {
        throw std::runtime_error(fmt::format("there is no body to build {} with", name));
    }

    SceneObject& figure = Instantiate(typeBodies[body], position, rotation);
    figure.name = Helper::ResolvePlayerName(specs.Name);
    Player_Locomotion& locomotion = figure.Add<Player_Locomotion>();
    figure.Add<AudioSource>();
    RigidBody& rigidBody = figure.Add<RigidBody>();
    // Kinematic and without gravity, so that physics does not move him against the character
    // controller added below.
    rigidBody.isKinematic = true;
    rigidBody.useGravity = false;
    figure.tag = "Player";
    figure.SetLayer("Player");

    SceneObject& hips = *figure.FindDescendant("Hips");
    hips.tag = "Player";
    hips.SetLayer("Player");
    hips.Add<CapsuleCollider>(kCapsuleRadius, kCapsuleHeight);

    // The record decides who is a keeper. `typeOfPlayerClass` is used for outfielders only.
    Player_Script& built =
        specs.Demarcation == static_cast<int>(Player_Script::TypePlayer::GOAL_KEEPER)
            ? AddKeeper(figure)
            : AddOutfielder(figure, typeOfPlayerClass);
    built.locomotion = &locomotion;
    locomotion.player = &built;
    if (!built.IsKeeper()) built.type = static_cast<Player_Script::TypePlayer>(specs.Demarcation);

    HandOverSounds(built);
    built.MyTeam = team;
    AddGraph(built);

    built.playerSpecs = specs;
    // Only the player's own copy is scaled, 85 becoming 0.85. `specs` keeps the stored values.
    for (float* stat :
         {&built.playerSpecs.Speed, &built.playerSpecs.Stamina, &built.playerSpecs.Force,
          &built.playerSpecs.Control, &built.playerSpecs.Pass, &built.playerSpecs.Shoot,
          &built.playerSpecs.Air}) {
        *stat /= kStatScale;
    }
    // Counts from 1, while SetUVfromNumber below takes the place from 0: for place 9 they get 10
    // and 9.
    built.playerNumber = number + 1;
    built.SetUp();

    const MaterialPtr material = MakeKit(specs, colors, static_cast<EEquipment>(kit));
    std::vector<MaterialPtr> materials{material};
    for (Renderer* renderer : figure.GetAllInChildren<Renderer>(true)) {
        renderer->material = material;
        // The head has a copy of its own, made before SetUVfromNumber, so the number's cell is set
        // on the shared material alone. Later changes to the original do not reach the copy, so it
        // joins the list that DressKeeper repaints.
        if (renderer->Object().name == "Head")
            materials.push_back(renderer->material = material->Clone());
    }
    if (built.IsKeeper()) DressKeeper(team, colors, std::move(materials));
    SetUVfromNumber(*material, number);
    if (built.IsKeeper()) PutOnGloves(figure);
    built.SetBonesReferences();
    // Hair and beard do not exist yet when the loop above hands out the kit, so they are given the
    // material here.
    AddHairAndBeard(built, hair, specs.Beard == 1, material);

    CharacterController& controller =
        figure.Add<CharacterController>(kControllerRadius, kControllerHeight, kControllerCentre);
    // TeamLoader switches the controller off through this link for substitutes, so it must be set
    // before the player is returned.
    locomotion.cc = &controller;
    built.originalCCRadius = kControllerRadius;
    built.originalCCHeight = kControllerHeight;

    if (smokeRun) {
        SceneObject& dust = Instantiate(smokeRun, figure);
        dust.SetRotation(LookRotation(kUp, kForward));
        built.smokeRunParticles = dust.GetInChildren<ParticleSystem>();
    }
    return built;
}

// A null `playerClass` gives a plain Player_Script. The IK component is added here only, so
// keepers get none from this class.
Player_Script& PlayerManager::AddOutfielder(SceneObject& body, PlayerClass playerClass) const {
    Player_Script& player = playerClass ? playerClass(body) : body.Add<Player_Script>();
    player.ik = &body.Add<PlayerIK>();
    if (playerAni) body.Require<Animator>().SetController(*playerAni);
    return player;
}

// Sets the type itself, since InstancePlayer copies it from the record for outfielders only.
Player_Script& PlayerManager::AddKeeper(SceneObject& body) const {
    GoalKeeper_Script& keeper = body.Add<GoalKeeper_Script>();
    if (goalkeeperAni) body.Require<Animator>().SetController(*goalkeeperAni);
    keeper.type = Player_Script::TypePlayer::GOAL_KEEPER;
    return keeper;
}

// After the kit, which the gloves do not take.
void PlayerManager::PutOnGloves(SceneObject& body) const {
    if (!glove) return;
    if (SceneObject* hand = Helper::SearchHierarchyForBone(body, "RightHand")) {
        SceneObject& right = Instantiate(glove, *hand);
        right.SetLocalScale(kOne * kGloveScale);
    }
    if (SceneObject* hand = Helper::SearchHierarchyForBone(body, "LeftHand")) {
        SceneObject& left = Instantiate(glove, *hand);
        // The negative z scale does the mirroring, and the turn then fits the mirrored glove to
        // the hand.
        left.SetLocalScale(Vec3(kGloveScale, kGloveScale, -kGloveScale));
        left.SetLocalRotation(Euler(kLeftGloveTurn));
    }
}

void PlayerManager::HandOverSounds(Player_Script& built) const {
    built.audioSource = built.Object().Get<AudioSource>();
    built.head_sound = head_sound;
    built.pass_sound = pass_sound;
    built.shot_sound = shot_sound;
    built.hurtClips = hurtClips;
    built.control_sound = control_sound;
    built.skid = skid;
}

// The graph waits, switched off, until everything in the match has loaded.
void PlayerManager::AddGraph(Player_Script& built) const {
    // The machine is added even when no graph function has been set, so `fsm` can be used on every
    // player built here.
    StateMachine& machine = built.Object().Add<StateMachine>();
    if (auto* keeper = dynamic_cast<GoalKeeper_Script*>(&built)) {
        if (goalkeeper) goalkeeper(machine, *keeper);
    } else if (player) {
        player(machine, built);
    }
    // Set after the graph has been put together, so the graph functions get the player as an
    // argument and cannot read this variable while they run.
    machine.SetVariable("PlayerScript", &built);
    built.fsm = &machine;
    machine.SetEnabled(false);
}

// Makes a new material for each player, since skin, hair colour and number differ within a side. A
// keeper's colour is provisional here: it is chosen against his own side's kit, and DressKeeper
// may replace it once both kits are known.
MaterialPtr PlayerManager::MakeKit(const Player_Specs& specs, const std::vector<Color>& colors,
                                   EEquipment kitTemplate) const {
    const bool isKeeper =
        specs.Demarcation == static_cast<int>(Player_Script::TypePlayer::GOAL_KEEPER);
    MaterialPtr kit = Material::WithShader(clothShader);
    const Color keeper = KeeperColour(colors);
    for (size_t i = 0; i < kKitColours.size(); ++i) {
        // An outfielder's slots beyond the given colours also take the keeper colour: with three
        // colours, the fourth slot gets it.
        const Color colour = isKeeper || i >= colors.size() ? keeper : colors[i];
        kit->SetColor(kKitColours[i], colour);
    }
    // Keepers wear pattern A whatever the side's pattern is.
    const size_t pattern = isKeeper ? 0 : static_cast<size_t>(kitTemplate);
    if (pattern < equipmentTextures.size())
        kit->SetTexture(kKitTexture, equipmentTextures[pattern]);
    kit->SetTexture(kNumberTexture, numbers);
    kit->SetInt(kShowsNumber, 1);
    kit->SetColor(kSkinColour, specs.ColorSkin);
    kit->SetColor(kHairColour, specs.ColorHair);
    return kit;
}

// Both pieces use the kit material because MakeKit has put the hair colour on it. Without a "Head"
// bone, neither is added.
void PlayerManager::AddHairAndBeard(Player_Script& built, int hair, bool hasBeard,
                                    const MaterialPtr& kit) const {
    SceneObject* head = Helper::SearchHierarchyForBone(built.Object(), "Head");
    if (!head) return;
    const Vec3 crown = head->Position() + kUp * kHairAboveHead;
    if (hair >= 0 && hair < std::ssize(typeHairs)) {
        SceneObject& style = Instantiate(typeHairs[hair], crown);
        style.SetParent(head);
        style.SetRotation(built.Object().Rotation());
        style.SetLayer("Player");
        if (auto* mesh = style.Get<MeshRenderer>()) mesh->material = kit;
    }
    if (hasBeard && !typeBeards.empty()) {
        SceneObject& beard =
            Instantiate(typeBeards.front(), head->Position() + kUp * kBeardAboveHead);
        beard.SetParent(head);
        beard.SetRotation(built.Object().Rotation());
        // Lowered along its own up axis, so the rotation has to be set first. On an upright player
        // the beard ends 0.64 - 0.35 = 0.29 above the head bone.
        beard.SetPosition(beard.Position() - beard.Up() * kBeardDrop);
        if (auto* mesh = beard.Get<MeshRenderer>()) mesh->material = kit;
    }
}

Color PlayerManager::KeeperColour(const std::vector<Color>& kit) {
    // Red, unless the kit is near it.
    if (Apart(kKeeperColours[0], kit) >= kColoursClash) return kKeeperColours[0];
    // Takes the colour whose nearest kit colour is farthest away, and the earlier one on a tie.
    // Against a pure red kit, teal wins with a distance of about 1.45, ahead of grey with 0.96.
    return *std::ranges::max_element(kKeeperColours, {},
                                     [&](Color colour) { return Apart(colour, kit); });
}

// The home colour is added to the worn ones before the away colour is chosen, which keeps the two
// keepers apart. With two white kits the home keeper gets red. Red is then at distance 0 from a
// worn colour, so the away keeper gets teal, about 1.0 from white.
std::pair<Color, Color> PlayerManager::KeeperColours(const std::vector<Color>& homeKit,
                                                     const std::vector<Color>& awayKit) {
    std::vector<Color> worn = homeKit;
    worn.insert(worn.end(), awayKit.begin(), awayKit.end());
    const Color home = KeeperColour(worn);
    worn.push_back(home);
    return {home, KeeperColour(worn)};
}

// A home keeper's materials are only stored, and he keeps the colour from MakeKit until an away
// keeper is built. Each away keeper then repaints all stored home materials and his own; the same
// two kits give the same pair, so repeating this does no harm. With no team, or no home keeper
// before him, the colour from MakeKit stays.
void PlayerManager::DressKeeper(const Team* team, const std::vector<Color>& kit,
                                std::vector<MaterialPtr> materials) {
    if (!team) return;
    if (team->isLocal) {
        // A different kit means a different home side, so the materials gathered for the previous
        // one are dropped.
        if (!homeKeepers || homeKeepers->kit != kit) homeKeepers = HomeKeepers{kit, {}};
        std::ranges::move(materials, std::back_inserter(homeKeepers->materials));
        return;
    }
    if (!homeKeepers) return;
    const auto [home, away] = KeeperColours(homeKeepers->kit, kit);
    PaintKeeper(homeKeepers->materials, home);
    PaintKeeper(materials, away);
}

// Places run along the rows: index 9 is row 2, column 1, which gives the offset 0.25, 0.75. A
// negative index leaves the material unchanged.
void PlayerManager::SetUVfromNumber(Material& material, int index) {
    if (index < 0) return;
    const int column =
        std::clamp(index - kNumberColumns * (index / kNumberColumns), 0, kNumberColumns);
    const int row = index / kNumberColumns;
    material.SetVector(kNumberCell, Vec4(kCellWidth * column, 1 - kCellHeight * row, 0, 0));
}

// Returns null when no booth has been set, so callers must allow for a missing picture. The booth
// is built for this one picture and destroyed afterwards.
TexturePtr PlayerManager::GetPicturePlayer(const std::string& namePlayer, float xoffset) {
    if (!photoBoothPrefab) {
        LogWarning("No portrait booth to picture {} in", namePlayer);
        return nullptr;
    }
    SceneObject& set = Instantiate(photoBoothPrefab, kRight * xoffset);
    PhotoBooth& booth = set.Require<PhotoBooth>();
    booth.LoadPlayer(namePlayer);
    TexturePtr picture = booth.GetImage();
    // The pictured player is destroyed by a call of his own, and only after the image has been
    // taken.
    if (booth.loadedPlayer) Destroy(&booth.loadedPlayer->Object());
    Destroy(&set);
    return picture;
}

}  // namespace game
