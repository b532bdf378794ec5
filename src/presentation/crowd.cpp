/*
 * Fills the stands with spectators once the stadium is in, or clears them for a free game, and
 * keeps the flags, particles and crowd sheets moving. The manager passes the stadium event on to
 * its spawners. A spawner then works in a fixed order: rays find the places, the places are
 * shuffled, and one instanced renderer for each sheet in use shows them. The list of places
 * carries the data between those steps. Flags and sheets run on their own timers, apart from the
 * fill.
 */
#include "presentation/crowd.h"

#include <stack>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/effects.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"

namespace game {
namespace {

constexpr float kRayLength = 20;
constexpr float kSeatHeight = 0.75f;  // a spectator's middle above the step he stands on
constexpr float kShuffle = 0.2f;
constexpr float kShortestParticlePause = 3;
constexpr float kLongestParticlePause = 6;
constexpr float kFrameSeconds = 0.2f;
constexpr float kSheetFrame = 0.25f;  // four frames, one above the other
constexpr float kLongestFlagDelay = 5;
constexpr float kBillboardWidth = 0.9f;
constexpr float kBillboardHeight = 1.35f;
constexpr float kDarkestSpectator = 0.8f;

bool StandsStayEmpty() {
    return Communicator::match.typeSubCompetition == TypeSubCompetition::FREEGAME;
}

// The spot of a place in steps of the separation from where the fill started.
std::pair<int, int> SpotOf(Vec3 offset, float separation) {
    // Repeated steps add up small float errors, so rounding is what lets two paths to one spot
    // give the same key: with a separation of 0.8, an x of 2.4000001 gives 3. Height is left out,
    // as the fill moves only in x and z.
    return {int(std::lround(offset.x / separation)), int(std::lround(offset.z / separation))};
}

void Deactivate(SceneObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void PublicManager::OnEnable() {
    EventManagerInGame::OnLoadedStadium.Subscribe(this, &PublicManager::OnLoadedStadium);
    EventManagerInGame::OnStartMatch.Subscribe(this, &PublicManager::OnMatchStart);
    // The trophy scene has no loader to say when its stadium is in.
    if (isCelebration) OnLoadedStadium();
}

void PublicManager::OnDisable() {
    EventManagerInGame::OnLoadedStadium.Unsubscribe(this);
    EventManagerInGame::OnStartMatch.Unsubscribe(this);
}

void PublicManager::OnLoadedStadium() {
    // A celebration fills the stands even when the match type is a free game.
    if (!StandsStayEmpty() || isCelebration) {
        for (const Handle<PublicSpawner>& spawner : spawners) {
            if (spawner) spawner->SpawnPublic();
        }
        return;
    }
    for (const Handle<PublicSpawner>& spawner : spawners) {
        if (spawner) spawner->RemovePublicItems();
    }
    for (const Handle<public_flag>& flag : flags) {
        if (flag) flag->Object().SetActive(false);
    }
}

void PublicManager::OnMatchStart() {
    for (const Handle<PublicSpawner>& spawner : spawners) {
        if (spawner && spawner->particleSystems) {
            spawner->particleSystems->Object().SetActive(false);
        }
    }
}

void PublicSpawner::OnCreate() {
    randomTimeToWait = DressingRandom().Range(kShortestParticlePause, kLongestParticlePause);
    if (vfx) Destroy(vfx.Get());
}

void PublicSpawner::OnUpdate() {
    timeElapsed += Time::Delta();
    // A pause of 4 seconds ends on the first frame past 4, and the time beyond it is dropped by
    // the reset below.
    if (!particleSystems || timeElapsed <= randomTimeToWait) return;
    particleSystems->Play();
    randomTimeToWait = DressingRandom().Range(kShortestParticlePause, kLongestParticlePause);
    timeElapsed = 0;
}

void PublicSpawner::SpawnPublic() {
    // The rays need the section's collider, so it is switched off only after the fill. The shuffle
    // must come before ShowSpectators, which copies the positions into the instances.
    FindPlaceToAllowPerson(Position(), separation);
    RemoveColliders();
    if (meshColliderToCheck) meshColliderToCheck->Object().SetActive(false);
    ShowSpectators();
}

void PublicSpawner::RemovePublicItems() {
    if (meshColliderToCheck) Deactivate(&meshColliderToCheck->Object());
    if (vfx) Deactivate(vfx.Get());
    if (particleSystems) Deactivate(&particleSystems->Object());
}

// Depth first, with the neighbours tried in the order +x, -x, -z, +z, as a recursion would; the
// stack keeps a large section from running out of it.
void PublicSpawner::FindPlaceToAllowPerson(Vec3 pos, float step) {
    // Without a sheet there is nothing to draw from, and a step of zero would divide by zero in
    // SpotOf.
    if (prefabPublic.empty() || !meshColliderToCheck || step <= 0) return;
    const Vec3 origin = Position();
    // The ray also meets "PublicChecker" colliders. One that lies over the stand is hit first, is
    // not this section's own, and so stops the fill there.
    const LayerMask stands = MaskOf({"PublicBase", "PublicChecker"});
    const Vec3 neighbours[] = {{step, 0, 0}, {-step, 0, 0}, {0, 0, -step}, {0, 0, step}};

    std::stack<Vec3> toVisit;
    toVisit.push(pos);
    while (!toVisit.empty()) {
        const Vec3 at = toVisit.top();
        toVisit.pop();
        const auto hit = Physics::Raycast(at, -kUp, kRayLength, stands);
        // Leaving the section ends the spread in this direction. This bounds the fill, together
        // with the rule that a spot is taken only once.
        if (!hit || hit->collider != meshColliderToCheck.Get()) continue;
        // A spectator already there blocks the ray as his own collider would.
        if (!takenSpots.insert(SpotOf(at - origin, step)).second) continue;

        // Kept in this object's own space, because the renderers are made as its children.
        const Vec3 seat = Object().ToLocalPoint(hit->point + kUp * kSeatHeight);
        // The direction from the world's origin to the seat, flattened, gives the yaw: a seat at x
        // 30, z 0 gets atan2(30, 0), a quarter turn, and one at x 0, z 40 gets 0.
        const Vec3 awayFromPitch = Object().ToWorldPoint(seat) * Vec3(1, 0, 1);
        placesAlreadyUsed.push_back({DressingRandom().Range(0, kVariants),
                                     DressingRandom().Range(0, int(prefabPublic.size())), seat,
                                     std::atan2(awayFromPitch.x, awayFromPitch.z)});
        // Pushed last to first, so that +x lies on top of the stack and is visited next. Spots
        // already taken may be pushed again; they are dropped when popped.
        for (auto next = std::rbegin(neighbours); next != std::rend(neighbours); ++next) {
            toVisit.push(at + *next);
        }
    }
}

void PublicSpawner::RemoveColliders() {
    // Only the stored places move, after the grid has done its work. With a separation of 1 and no
    // scaling, two neighbours in a row stay at least 0.6 apart.
    for (Place& place : placesAlreadyUsed) {
        place.position.x += DressingRandom().Range(-kShuffle, kShuffle);
        place.position.z += DressingRandom().Range(-kShuffle, kShuffle);
    }
    takenSpots.clear();
}

// One renderer for each sheet, so the whole section costs a draw call a sheet.
void PublicSpawner::ShowSpectators() {
    std::vector<std::vector<Instance>> bySheet(prefabPublic.size());
    for (const Place& place : placesAlreadyUsed) {
        const float shade = DressingRandom().Range(kDarkestSpectator, 1.0f);
        // The variant picks a column of the sheet: 3 of 10 gives an offset of 0.3. The cast to
        // float matters, as a division of integers would give 0 for each of them.
        bySheet[place.sheet].push_back({
            .position = place.position,
            .yaw = place.yaw,
            .scale = {kBillboardWidth, kBillboardHeight, 1},
            .tint = Pixel::From(Color(shade, shade, shade, 1)),
            .uvOffset = {float(place.variant) / kVariants, 0},
        });
    }
    for (size_t sheet = 0; sheet < prefabPublic.size(); ++sheet) {
        // A sheet that no place has drawn gets no child object and no draw call.
        if (bySheet[sheet].empty()) continue;
        SceneObject& rows = Object().CreateChild("Spectators");
        auto& renderer = rows.Add<InstancedRenderer>();
        renderer.mesh = Mesh::Quad();
        renderer.material = prefabPublic[sheet];
        renderer.SetInstances(std::move(bySheet[sheet]));
    }
}

// A flag that no camera sees keeps still.
void PointCache::Advance(float seconds) {
    if (!IsEnabled()) return;
    time += seconds;
    Show();
}

void PointCache::Show() {
    if (auto* cloth = Object().Get<Renderer>()) cloth->shaderTime = time;
}

void public_flag::OnStart() { StartRoutine(StartOutOfStep()); }

Routine public_flag::StartOutOfStep() {
    // Each flag waits for its own random time of up to 5 seconds, and OnUpdate does nothing until
    // then, so flags that start together do not wave in step.
    canStart = false;
    const float delay = DressingRandom().Range(0.0f, kLongestFlagDelay);
    co_await Seconds(delay);
    canStart = true;
}

void public_flag::OnUpdate() {
    // A flag without a point cache does not play its pole animation either.
    if (!canStart || !pointCache) return;
    pointCache->Advance(Time::Delta());
    if (animator) animator->Play("Move_palo");  // goes on if it is already playing
}

void PublicBillboardAnimation::OnUpdate() {
    timeToChangeFrame += Time::Delta();
    if (timeToChangeFrame <= kFrameSeconds) return;
    timeToChangeFrame = 0;
    for (const MaterialPtr& sheet : {public1, public2, public3, public4, public5}) {
        // Four steps of 0.25 move the offset by a whole sheet, which on a repeating texture is the
        // first frame again, so the offset can go on falling.
        if (sheet) sheet->mainTextureOffset.y -= kSheetFrame;
    }
}

void PublicBillboardAnimation::RestoreOffsets() {
    // OnUpdate writes to the materials themselves, so their offsets have to be put back when the
    // component goes. The y values set the starting frame; public2 and public5 share one and
    // differ only in x.
    const std::pair<const MaterialPtr*, Vec2> authored[] = {
        {&public1, {0, 0}},          {&public2, {0.36f, 0.25f}},  {&public3, {0.57f, 0.5f}},
        {&public4, {-0.51f, 0.75f}}, {&public5, {-0.09f, 0.25f}},
    };
    for (const auto& [sheet, offset] : authored) {
        if (*sheet) (*sheet)->mainTextureOffset = offset;
    }
}

}  // namespace game
