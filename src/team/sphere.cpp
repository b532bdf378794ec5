// The ball's life, its owner and its contacts. Its flight is in sphere_flight.cpp.
#include "team/sphere.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects.h"
#include "engine/scene/object_pool.h"
#include "foundations/communicator.h"
#include "foundations/event_manager_in_game.h"
#include "foundations/globals.h"
#include "foundations/snapshot_files.h"
#include "match/in_game_state.h"
#include "players/player.h"
#include "presentation/replay_manager.h"
#include "team/team.h"
#include "tutorial/tutorial_manager.h"

namespace game {
namespace {

// Loose-ball entries count towards the four as well as players, so the history may name fewer than
// four men.
constexpr size_t kOwnersRemembered = 4;
// The lock is a negative count: timeDisabledOwner set to -2 keeps the ball ownerless for about two
// seconds. The clamp stops it at -100 below and at 1 above.
constexpr float kLongestLock = -100.0f;
constexpr float kLockCounterLimit = 1.0f;
constexpr float kHighestBallToOwn = 0.6f;
constexpr float kFastestBallToTake = 1.0f;  // from an owner who has let it run away
constexpr float kTutorialReachAhead = 0.5f;

constexpr float kFallingAngle = 75.0f;
constexpr float kShadowFollow = 0.9f;

// Least upward share of the unit relative velocity for a contact to sound. At 0.1 that is about
// six degrees above level, so a ball grazing along a surface stays silent.
constexpr float kLandingSteepness = 0.1f;
constexpr float kMudSpeed = 10.0f;

struct BounceSound {
    float fromSpeed;
    float toSpeed;
    float volume;
};
// The index here is also the index into the bounce clips, so both arrays must keep the same order.
// A contact at 12 plays bounce[1] at volume 0.25, and one at 4 plays nothing.
constexpr std::array<BounceSound, 3> kBounceSounds{
    {{5, 10, 0.1f}, {10, 15, 0.25f}, {15, std::numeric_limits<float>::infinity(), 1}}};

constexpr std::string_view kSnapshotKey = "Sphere";

// Holds a reference, so loading into the record writes straight into the live body.
struct BodyRecord {
    RigidBody& body;

    void Describe(Fields& fields) {
        fields("velocity", body.velocity)("angularVelocity", body.angularVelocity);
        fields("useGravity", body.useGravity)("isKinematic", body.isKinematic);
    }
};

}  // namespace

void Sphere::OnCreate() {
    rb = Object().Get<RigidBody>();
    sphereCollider = Object().Get<SphereCollider>();
    originalRadius = sphereCollider->Radius();
    trail = Object().GetInChildren<TrailRenderer>();
    audioSource = Object().Get<AudioSource>();
    inGame = FindComponent<InGameState_Script>();
    Object().Add<Entity4Record>();

    // Nothing of the last match's ball may show in this one.
    resultsPredict.clear();
    // These values are static and outlive any one ball. They are set here so that readers have a
    // valid point before the first OnLateUpdate.
    sphere_flat = WithY(Position(), Globals::BALL_POS_Y);
    isGoingDown = false;
}

void Sphere::OnEnable() {
    // CheckPossibleOwner announces a new owner without recording him. The announcement comes back
    // through this subscription, and OnChangeOwner then writes the history.
    EventManagerInGame::OnChangeNewOwner.Subscribe(this, &Sphere::OnChangeOwner);
}

void Sphere::OnDisable() { EventManagerInGame::OnChangeNewOwner.Unsubscribe(this); }

// The ball has no graph to bind.
void Sphere::OnStart() { TimeToActivateNearPlayerAgain = 0; }

// The order matters. The velocity is checked before anything reads it, and possession and sharp
// turns come before KeepPathUp because they may call for a new prediction. lastDirection is
// written near the end, since NoticeSharpTurn needs the value of the step before.
void Sphere::OnPhysicsStep() {
    RefuseVelocityThatIsNotANumber();
    TimeToActivateNearPlayerAgain += Time::Delta();
    const bool isPlaying = inGame && inGame->IsState("Playing");
    if (isPlaying || Communicator::tutorial.isTutorial) {
        StepPossession();
        NoticeSharpTurn();
    }
    // These helpers use inGame without a check, and isPlaying guarantees that it is set.
    // RaiseShotAlarm must follow KeepPathUp, which leaves at least one node on the path.
    if (isPlaying) {
        KeepPathUp();
        MoveBounceMarker();
        if (!RaiseShotAlarm()) return;
        MarkHighBall();
    }
    lastSpeed = Length(rb->velocity);
    lastDirection = Normalized(rb->velocity);
    FadeTrail();
}

// A lob aimed where no lob can go has no finite velocity. Whoever set it directly, the ball stops
// where it is rather than vanish from the match.
void Sphere::RefuseVelocityThatIsNotANumber() {
    if (IsFinite(rb->velocity) && IsFinite(rb->angularVelocity)) return;
    LogWarning("The ball was given a velocity that is not a number; it stops instead");
    rb->Stop();
    // The stored path may have been predicted from the bad velocity.
    fullPredictionisCalculated = false;
}

void Sphere::OnLateUpdate() {
    // The angle is taken from straight down, so the ball must fall at more than 15 degrees below
    // level. A velocity of (10, -3, 0) is about 73 degrees from down and counts; (10, -2, 0) is
    // about 79 and does not.
    isGoingDown = Angle(rb->velocity, -kUp) < kFallingAngle;
    if (instanceBlobShadow) {
        instanceBlobShadow->SetPosition(
            Lerp(instanceBlobShadow->Position(), Flat(Position()), kShadowFollow));
        instanceBlobShadow->SetRotation(Euler(90, 0, 0));
    }
    sphere_flat = WithY(Position(), Globals::BALL_POS_Y);
}

Player_Script* Sphere::Owner() const { return _owner.empty() ? nullptr : _owner.back().Get(); }

Player_Script* Sphere::LastOwner() const { return NewestOwnerBut(nullptr); }

Player_Script* Sphere::OwnerBefore(const Player_Script& player) const {
    return NewestOwnerBut(&player);
}

// Walks back from the newest entry, passing over loose-ball entries. With the history A, loose, B,
// loose there is no owner, LastOwner gives B and OwnerBefore(B) gives A.
Player_Script* Sphere::NewestOwnerBut(const Player_Script* skipped) const {
    for (auto entry = _owner.rbegin(); entry != _owner.rend(); ++entry) {
        if (*entry && *entry != skipped) return *entry;
    }
    return nullptr;
}

void Sphere::SetOwner(Player_Script* player) {
    // The path of an owned ball only follows its owner, and is no guide once he has lost it.
    if (!player && Owner()) fullPredictionisCalculated = false;
    // Appends even when the entry repeats the newest one. A caller that wants one entry for each
    // change compares first, as OnChangeOwner does.
    _owner.emplace_back(player);
    if (_owner.size() > kOwnersRemembered) _owner.erase(_owner.begin());
}

void Sphere::OnChangeOwner(Player_Script* player, int /*humanIndex*/) {
    if (player != Owner()) SetOwner(player);
}

// While the count is at or below zero the ball is made loose directly, without an announcement on
// the event hub.
void Sphere::StepPossession() {
    timeDisabledOwner = Clamp(timeDisabledOwner + Time::Delta(), kLongestLock, kLockCounterLimit);
    if (timeDisabledOwner > 0) {
        CheckPossibleOwner();
    } else {
        SetOwner(nullptr);
    }
}

void Sphere::CollectCandidates() {
    listCandidates.clear();
    const Vec3 ball = Position();
    // The list is already cleared, so a high ball looks to CheckPossibleOwner like one with nobody
    // near. Its owner then keeps it until he is too far away.
    if (ball.y >= kHighestBallToOwn) return;

    // A loose ball can be claimed from twice as far as an owned one can be contested.
    const float radius = Globals::RADIUS_TO_BE_OWNER * (Owner() ? 1 : 2);
    const auto consider = [&](Player_Script& player, Vec3 feet) {
        const float distance = Distance(feet, ball);
        if (distance < radius && player.IsSelectable() && player.Object().IsActive()) {
            listCandidates.push_back({&player, distance});
        }
    };
    if (Communicator::tutorial.isTutorial) {
        for (Player_Script* player : TutorialManager::playersTutorial) {
            if (!player) continue;
            consider(*player, player->Position() + player->Forward() * kTutorialReachAhead);
        }
    } else if (inGame) {
        for (const Team* side : {inGame->local.Get(), inGame->visit.Get()}) {
            if (!side) continue;
            for (Player_Script* player : side->arrayPlayers) {
                if (player && !player->cantBeOwner) consider(*player, player->Position());
            }
        }
    }
}

// With nobody in reach, an owner loses the ball by distance alone. A single candidate takes a
// loose ball, or a slow one that he is nearer to than its owner. With several, a loose ball goes
// to the nearest, and an owned one changes hands only through a duel.
void Sphere::CheckPossibleOwner() {
    CollectCandidates();
    const Player_Script* owner = Owner();
    // Zero without an owner, so a ball that is already loose is not announced as loose again.
    const float ownerDistance = owner ? Distance(owner->Position(), Position()) : 0;
    if (listCandidates.empty()) {
        if (ownerDistance > Globals::DISTANCE_TO_CEASE_TO_BE_OWNER) {
            EventManagerInGame::InvokeChangeOwner(nullptr, 0);
        }
        return;
    }

    std::ranges::sort(listCandidates, {}, &Candidate::distance);
    const auto [nearest, distance] = listCandidates.front();
    if (listCandidates.size() == 1) {
        const bool takesStrayBall = nearest != owner && distance < ownerDistance &&
                                    Length(rb->velocity) < kFastestBallToTake;
        if (!owner || takesStrayBall) EventManagerInGame::InvokeChangeOwner(nearest, 0);
        return;
    }

    // The owner must be the second nearest, and the nearest man must have strictly more Control:
    // 80 beats 70, but 70 against 70 leaves the ball where it is. Candidates are never null, so
    // the first test also guards the use of owner in the second.
    const bool winsDuel = owner == listCandidates[1].player &&
                          nearest->playerSpecs.Control > owner->playerSpecs.Control;
    if (!owner || winsDuel) {
        const bool isControlled = nearest->MyTeam && nearest->MyTeam->InputPlayer == nearest;
        EventManagerInGame::InvokeChangeOwner(nearest, isControlled ? 0 : 1);
    }
}

Player_Script* Sphere::ballIsInHandsPlayer() const { return holder; }

void Sphere::SetBallIsInHandsPlayer(Player_Script* player) {
    // Must run before holder is overwritten, as it concerns the man letting go.
    if (!player && holder) holder->timeToGetBallAgain = 0;
    holder = player;
    rb->useGravity = !player;
    sphereCollider->SetEnabled(!player);
}

void Sphere::SetPosition(Vec3 position) {
    rb->Stop();
    rb->isKinematic = false;
    Object().SetPosition(position);
    sphereCollider->SetEnabled(true);
    // Otherwise the trail would draw a streak from the old place to the new one.
    if (trail) trail->Clear();
}

void Sphere::Launch(Vec3 velocity, Vec3 fallback) {
    // BallisticVel can give a velocity that is not finite. The fallback is not tested here;
    // RefuseVelocityThatIsNotANumber catches a bad one on the next physics step.
    rb->velocity = IsFinite(velocity) ? velocity : fallback;
    fullPredictionisCalculated = false;
}

void Sphere::OnCollisionEnter(const Collision& collision) {
    static const int kPlayerLayer = LayerIndex("Player");
    static const int kPitchLayer = LayerIndex("Pitch");
    const int layer = collision.other.Object().Layer();
    // A touch by a player bends the flight away from the forecast. Bounces on the pitch are
    // already part of it, so they do not clear the flag.
    if (layer == kPlayerLayer) fullPredictionisCalculated = false;

    const float speed = Length(collision.relativeVelocity);
    if (Normalized(collision.relativeVelocity).y > kLandingSteepness) PlayBounce(speed);
    if (speed > kMudSpeed && layer == kPitchLayer && !collision.other.isTrigger &&
        !prefabBarroCollision.empty()) {
        TakeFromPool(prefabBarroCollision, collision.point, Euler(-90, 0, 0));
    }
}

void Sphere::PlayBounce(float speed) {
    for (size_t i = 0; i < kBounceSounds.size(); ++i) {
        const BounceSound& sound = kBounceSounds[i];
        if (speed > sound.fromSpeed && speed < sound.toSpeed) Audio::Play(bounce[i], sound.volume);
    }
}

void Sphere::DisableCollidersOnTeam(int i) { StartRoutine(KeepCollidersOff(i)); }

// Runs without end and reads the line-up anew every frame, so players who join later and colliders
// switched on again are covered too. The first pass comes a frame after the call. It needs inGame
// and a valid side, as at() throws otherwise.
Routine Sphere::KeepCollidersOff(int side) {
    for (;;) {
        co_await NextFrame();
        for (Player_Script* player : inGame->teams.at(side)->arrayPlayers) {
            for (Collider* collider : player->Object().GetAllInChildren<Collider>()) {
                collider->SetEnabled(false);
            }
        }
    }
}

void Sphere::OnPause() {
    // A second pause must not replace the saved motion with that of the stopped ball.
    if (std::exchange(frozen, true)) return;
    pausedWasKinematic = rb->isKinematic;
    pausedVelocity = rb->velocity;
    pausedAngularVelocity = rb->angularVelocity;
    rb->useGravity = false;
    rb->Stop();
}

void Sphere::OnResume() {
    if (!std::exchange(frozen, false)) return;
    // Gravity is not saved, because it follows from whether somebody holds the ball.
    rb->useGravity = !holder;
    rb->isKinematic = pausedWasKinematic;
    rb->velocity = pausedVelocity;
    rb->angularVelocity = pausedAngularVelocity;
}

void Sphere::PREDICT_NODE::Describe(Fields& fields) {
    fields("pos", pos)("time", time)("velocity", velocity);
}

void Sphere::Describe(Fields& fields) {
    fields("timeDisabledOwner", timeDisabledOwner)("directionEffect", directionEffect);
    fields("firstBouncePosition", firstBouncePosition)("lastPredictedNode", lastPredictedNode);
    fields("lastDirection", lastDirection)("lastSpeed", lastSpeed);
}

void Sphere::SaveSnapshot(const std::string& folder) {
    Storage::Save(kSnapshotKey, *this, folder + "/Sphere");
    Storage::Save(kSnapshotKey, BodyRecord{*rb}, folder + "/Sphere_rb");
    SavePose(kSnapshotKey, Object(), folder + "/Sphere_transform");
}

void Sphere::LoadSnapshot(const std::string& folder) {
    BodyRecord body{*rb};
    LoadInto(kSnapshotKey, *this, folder + "/Sphere");
    LoadInto(kSnapshotKey, body, folder + "/Sphere_rb");
    LoadPose(kSnapshotKey, Object(), folder + "/Sphere_transform");
    // The path itself is not in the snapshot, so the one in memory belongs to the ball as it was
    // before loading.
    fullPredictionisCalculated = false;
}

}  // namespace game
