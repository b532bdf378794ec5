/*
 * Dresses a ground through independent components that the engine's hooks drive. Stadium paints
 * the clubs' shields on the flag materials at the start, moves the adverts by shifting texture
 * offsets, and hides objects when the match-start event arrives. FieldDetailGenerator swaps the
 * pitch's overlay for one whose pixels are computed later. The others drop shadows, toggle details
 * or turn triggers solid, each acting on its own fields or on a global option.
 */
#include "presentation/stadium.h"

#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "foundations/communicator.h"
#include "foundations/database.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/helper.h"
#include "match/in_game_state.h"
#include "team/team.h"

namespace game {
namespace {

constexpr float kBandScrollPerSecond = 0.01f;  // texture widths
constexpr float kAdvertHeight = 0.25f;         // four adverts share the boards' texture
constexpr float kSmallestSize = 1e-10f;
constexpr float kWhiteEnough = 0.5f;
constexpr int kFramesBeforeShadowsDrop = 2;

struct TwoSides {
    std::string home;
    std::string away;  // empty when there is none
    bool hasAway = false;
};

// Only the first team's isLocal is read; with two teams the other takes the opposite side. A lone
// team counts as home whatever its flag says, and with no team the home name stays empty, which
// OnStart takes as nothing to paint.
TwoSides SidesInPlay() {
    const std::vector<Team*> teams = FindComponents<Team>();
    TwoSides sides;
    if (teams.empty()) return sides;
    const bool firstIsHome = teams[0]->isLocal;
    if (teams.size() < 2) {
        sides.home = teams[0]->nameTeam;
        return sides;
    }
    sides.home = (firstIsHome ? teams[0] : teams[1])->nameTeam;
    sides.away = (firstIsHome ? teams[1] : teams[0])->nameTeam;
    sides.hasAway = true;
    return sides;
}

// A club whose flag is missing still plays: its flags keep the stadium's own cloth.
void PaintFlags(const std::string& competition, const std::string& club, Material* flags,
                Material* carpet) {
    const std::string address =
        Database::ShieldPath(Helper::CheckCompetitionExceptions(competition), club);
    const TexturePtr flag = Texture::Load(address);
    if (!flag) {
        LogWarning("The flag {} could not be loaded; the stadium keeps its own", address);
        return;
    }
    if (flags) flags->SetMainTexture(flag);
    if (carpet) carpet->SetMainTexture(flag);
}

bool IsWhite(Color color) {
    return color.r > kWhiteEnough && color.g > kWhiteEnough && color.b > kWhiteEnough &&
           color.a > kWhiteEnough;
}

}  // namespace

void Stadium::OnEnable() {
    EventManagerInGame::OnStartMatch.Subscribe(this, &Stadium::OnMatchStart);
}

void Stadium::OnDisable() { EventManagerInGame::OnStartMatch.Unsubscribe(this); }

void Stadium::OnStart() {
    if (ads) ads->mainTextureOffset.y = 0;
    if (Communicator::tutorial.isTutorial) return;

    const TwoSides sides = SidesInPlay();
    if (sides.home.empty()) return;  // a ground with nobody on it, as the tour of a scene has
    PaintFlags(Communicator::match.localTeamCompetition, sides.home, localFlags.get(),
               localFlagsCarpet.get());
    if (sides.hasAway) {
        PaintFlags(Communicator::match.visitTeamCompetition, sides.away, visitFlags.get(),
                   visitFlagsCarpet.get());
    }
}

void Stadium::OnUpdate() {
    // At 0.01 widths a second the band takes 100 s to pass once.
    if (upper_ads) upper_ads->mainTextureOffset.x -= kBandScrollPerSecond * Time::Delta();
    timeSinceStop += Time::Delta();
    if (timeSinceStop > periodStopAds) {
        timeSinceStop = 0;
        // One step is a quarter of the texture, so four steps, a minute at the default period of
        // 15 s, move through its whole height.
        if (ads) ads->mainTextureOffset.y -= kAdvertHeight;
    }
}

void Stadium::OnDestroy() {
    // The materials are shared with whatever else shows them.
    if (ads) ads->mainTextureOffset = Vec2(0);
    if (upper_ads) upper_ads->mainTextureOffset = Vec2(0);
}

void Stadium::OnMatchStart() {
    for (const auto& list : {&flagsOverGrass, &objectsToHide}) {
        for (const Handle<SceneObject>& object : *list) {
            if (object) object->SetActive(false);
        }
    }
    if (Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME) return;
    LogInfo("Analytics: StartedMatchGame local={} visit={}", Communicator::match.localTeam,
            Communicator::match.visitResult);
}

void SetUpStadium::OnCreate() {
    inGame = FindComponent<InGameState_Script>();
    // The test is on the squared length, so it catches sizes shorter than about 0.00001. It logs
    // and the scene goes on.
    if (LengthSquared(size) < kSmallestSize) LogError("SIZE STADIUM CANT BE ZERO!!!!");
}

void FieldDetailGenerator::OnStart() {
    auto* renderer = Object().Get<MeshRenderer>();
    if (!renderer || !renderer->material) return;
    const TexturePtr source = renderer->material->GetTexture(kOverlay);
    if (!source) return;

    // The sand is painted when the pitch is first drawn, so a match without a window pays nothing.
    const float intensity = intensitySand;
    const float scale = scaleSand;
    const Gradient sand = gradient;
    const TexturePtr mask = dirtyZone;
    // The painter runs after OnStart has returned, so it captures copies of the settings and
    // shared textures and needs nothing from this component. Reading the overlay inside it would
    // not do: by then the material holds the new texture.
    const TexturePtr worn = Texture::Deferred(
        [source, intensity, scale, sand, mask] {
            Image image = source->Pixels();
            const int width = image.Width();
            const int height = image.Height();
            const Image* dirt = mask ? &mask->Pixels() : nullptr;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    // All four channels must exceed 0.5, so pale, opaque pixels survive untouched
                    // while a transparent white one is painted over.
                    if (IsWhite(image.Get(x, y))) continue;
                    // Dividing by the image's size makes the pattern independent of resolution: at
                    // scale 10, the middle column samples the noise at 5 whether the image is 512
                    // or 2048 wide.
                    const float n =
                        PerlinNoise(float(x) / width * scale, float(y) / height * scale);
                    // A mask of another size is ignored as if there were none, because it is read
                    // pixel for pixel.
                    const float dirtAllowed =
                        dirt && dirt->Width() == width && dirt->Height() == height
                            ? dirt->Get(x, y).a
                            : 1.0f;
                    Color colour = sand.Evaluate(n);
                    // The noise sets both the colour and its opacity: noise 0.5 at intensity 0.3
                    // on unmasked ground gives alpha 0.15. Set replaces the old pixel, with no
                    // blending.
                    colour.a = n * intensity * dirtAllowed;
                    image.Set(x, y, colour);
                }
            }
            return image;
        },
        {Wrap::Clamp, Filter::Mipmapped});
    renderer->material->SetTexture(kOverlay, worn);
}

void LightingManager::OnStart() { StartRoutine(DropRealShadows()); }

Routine LightingManager::DropRealShadows() {
    for (int frame = 0; frame < kFramesBeforeShadowsDrop; ++frame) co_await NextFrame();
    // Read after the wait, so a value set during the first two frames still counts. Lights that
    // appear later are not touched.
    if (!fakeShadows) co_return;
    Light::Live().ForEach([](Light& light) { light.castsShadows = false; });
}

void StadiumDetails::OnUpdate() {
    const bool wanted = Communicator::gameOptions.stadiumDetails;
    // Children are touched only when the option changes, so something else may switch one of them
    // in between without being overruled each frame.
    if (wanted == shown) return;
    shown = wanted;
    for (SceneObject* child : Object().Children()) child->SetActive(shown);
}

void TestingSetupStadium::OnStart() {
    if (!convertTriggerToCollision) return;
    for (const Handle<BoxCollider>& side : sidesAndCorners) {
        if (side) side->isTrigger = false;
    }
}

}  // namespace game
