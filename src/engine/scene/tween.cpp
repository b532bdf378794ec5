/*
 * Runs tweens, which turn elapsed time into eased progress and write a value from it. Tweens owns
 * them all and advances each once a pass; Tween::Advance adds the frame's time and calls Seek,
 * which handles delay, loops and completion and passes eased progress to the virtual Apply. A
 * TweenSequence is itself a tween, whose Apply seeks its members along a shared time line, so
 * members are not advanced on their own. Ending a tween only ends its life; the memory is freed at
 * the close of the pass.
 */
#include "engine/scene/tween.h"

#include <limits>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace engine {
namespace {

// Held by pointer, so that a tween stays put when a callback adds others and the vector grows.
std::vector<std::unique_ptr<Tween>> tweens;

// Starts by backing away from its target.
float BackIn(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// A fall and three ever smaller hops, all on parabolas of one steepness.
float BounceOut(float t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25, which add up to 2.75.
    constexpr float kSpan = 2.75f;
    float x = t * kSpan;
    if (x < 1) return x * x;
    float halfWidth = 0.5f;
    // Finds the hop that x lies in and makes x relative to its start. For t = 0.8, x is 2.2, then
    // 1.2, then 0.2 in the hop of half width 0.25, which gives 1 - 0.0625 + 0.0025 = 0.94. The
    // lower bound on halfWidth keeps rounding near the end from opening a fourth hop.
    for (x -= 1; x > 2 * halfWidth && halfWidth > 0.125f; halfWidth /= 2) x -= 2 * halfWidth;
    return 1 - Square(halfWidth) + Square(x - halfWidth);
}

class RotationShake : public Tween {
public:
    RotationShake(SceneObject& object, float seconds, Vec3 degrees, int shakesPerSecond)
        : Tween(object, seconds), object(object), degrees(degrees) {
        ease = Ease::Linear;
        // Counts half waves of the sine: 0.5 seconds at 10 a second gives 5. At least two are
        // made, so that even a short shake swings both ways.
        swings = std::max(2.0f, std::round(seconds * shakesPerSecond));
    }

private:
    void Begin() override {
        rest = object.LocalRotation();
        for (int axis = 0; axis < 3; ++axis) {
            if (DressingRandom().Chance(0.5f)) degrees[axis] = -degrees[axis];
        }
    }
    void Apply(float progress) override {
        const float swing = std::sin(progress * swings * kPi) * (1 - progress);
        // Built on the stored rest rotation and not on the current one, so that swings do not add
        // up.
        object.SetLocalRotation(rest * Euler(degrees * swing));
    }

    SceneObject& object;
    Vec3 degrees;
    Quat rest;
    float swings;
};

template <class T>
ValueTween<T>& TweenPose(SceneObject& object, T (SceneObject::*get)() const,
                         void (SceneObject::*set)(T), T to, float seconds) {
    return TweenProperty(object, std::bind_front(get, &object), std::bind_front(set, &object), to,
                         seconds);
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // a tenth of the way
    // Each half of InOutBack is drawn at half height, so the larger overshoot brings the dip back
    // to about a tenth of the way.
    constexpr float kHalfOvershoot = kOvershoot * 1.525f;
    constexpr float kFlashArrives = 1.0f / 3;
    constexpr float kFlicker = 0.2f;  // of the way, back
    // Gives exactly 0 and 1 at the ends, free of rounding in the curves.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - Square(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * Square(1 - t);
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) / 2;
        case Ease::OutBack: return 1 - BackIn(1 - t, kOvershoot);
        case Ease::InOutBack:
            return t < 0.5f ? BackIn(2 * t, kHalfOvershoot) / 2
                            : 1 - BackIn(2 - 2 * t, kHalfOvershoot) / 2;
        case Ease::OutBounce: return BounceOut(t);
        case Ease::Flash: {
            // There in a third of the time, then it flickers twice short of the end.
            if (t < kFlashArrives) return t / kFlashArrives;
            // Two humps of the sine fit into the rest: the value dips to 0.8 at t = 1/2 and t =
            // 5/6, and is back at 1 between them and at the end.
            const float after = (t - kFlashArrives) / (1 - kFlashArrives);
            return 1 - kFlicker * std::abs(std::sin(after * 2 * kPi));
        }
    }
    return t;
}

Tween::Tween(const Tracked& owner, float duration)
    : duration(duration), owner(&owner), ownerLife(owner.Life()) {}

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::Delay(float seconds) {
    delay = seconds;
    return *this;
}

Tween& Tween::Loop(int count, LoopMode mode) {
    loops = count;
    loopMode = mode;
    return *this;
}

Tween& Tween::Unscaled() {
    unscaled = true;
    return *this;
}

Tween& Tween::Keep() {
    keep = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

void Tween::Rewind() {
    elapsed = 0;
    playing = complete = false;
    // Before Begin there is no first value to go back to. `begun` stays set, so a replay starts
    // from the value read the first time.
    if (begun && ownerLife.IsAlive()) Apply(0);
}

void Tween::Restart() {
    Rewind();
    Play();
}

// Frees nothing, so a tween may be killed from within its own callback.
void Tween::Kill() { EndLife(); }

float Tween::TotalSeconds() const {
    // The delay counts once, not for each loop: a delay of 1 and 2 loops of 0.3 make 1.6 seconds.
    return loops == kForever ? std::numeric_limits<float>::infinity() : delay + duration * loops;
}

void Tween::Seek(float seconds) {
    // Waiting out the delay leaves the value alone until the first Begin. On a replay the first
    // value is held through the delay instead.
    if (!ownerLife.IsAlive() || (seconds < delay && !begun)) return;
    if (!std::exchange(begun, true)) Begin();

    constexpr float kRounding = 1e-5f;
    // The margin lets a sequence finish a member although its computed time falls a hair short. A
    // tween without duration ends at once, even one that loops forever, and this also avoids
    // dividing by zero below.
    const bool atEnd = seconds >= TotalSeconds() - kRounding || duration <= 0;
    const float laps = atEnd ? std::max(loops, 1) : std::max(0.0f, seconds - delay) / duration;
    // At the end a Yoyo takes its place from the lap count, so 2 loops finish back at the first
    // value. Repeat would wrap a whole lap to 0, hence the plain 1 for the other mode.
    const float progress = loopMode == LoopMode::Yoyo ? PingPong(laps, 1)
                           : atEnd                    ? 1
                                                      : Repeat(laps, 1);
    // A sequence keeps seeking members that have ended; they must neither write over later members
    // nor call onComplete again.
    if (atEnd && complete) return;
    Apply(Eased(ease, progress));
    complete = atEnd;
    if (!complete) return;

    // Comes before the callback, so that a Restart made there is not undone. It also clears
    // `complete`, which keeps Advance from killing the tween.
    playing = false;
    if (onComplete) onComplete();
}

void Tween::Advance() {
    if (!playing || inSequence) return;
    elapsed += unscaled ? Time::UnscaledDelta() : Time::Delta();
    Seek(elapsed);
    if (complete && !keep) Kill();
}

Tween& Tweens::Add(std::unique_ptr<Tween> tween) { return *tweens.emplace_back(std::move(tween)); }

void Tweens::Advance() {
    // The count is fixed beforehand, so tweens added during the pass wait for the next one.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        Tween& tween = *tweens[i];
        if (!tween.ownerLife.IsAlive()) tween.Kill();
        if (!tween.Life().IsAlive()) continue;
        try {
            tween.Advance();
        } catch (const std::exception& error) {
            LogError("in a tween: {}", error.what());
            // A tween that threw is ended, or it could fail again every frame.
            tween.Kill();
        }
    }
    // Freeing a sequence kills its members; those already tested here go in the next pass.
    std::erase_if(tweens, [](const auto& tween) { return !tween->Life().IsAlive(); });
}

void Tweens::Clear() { tweens.clear(); }

ValueTween<Vec3>& TweenPosition(SceneObject& object, Vec3 to, float seconds) {
    return TweenPose(object, &SceneObject::Position, &SceneObject::SetPosition, to, seconds);
}

ValueTween<Vec3>& TweenLocalPosition(SceneObject& object, Vec3 to, float seconds) {
    return TweenPose(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to,
                     seconds);
}

ValueTween<Vec3>& TweenScale(SceneObject& object, Vec3 to, float seconds) {
    return TweenPose(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, seconds);
}

ValueTween<Quat>& TweenLocalRotation(SceneObject& object, Quat to, float seconds) {
    return TweenPose(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to,
                     seconds);
}

Tween& ShakeRotation(SceneObject& object, float seconds, Vec3 degrees, int shakesPerSecond) {
    return Tweens::Add(std::make_unique<RotationShake>(object, seconds, degrees, shakesPerSecond));
}

// Linear, so that the time line runs evenly while each member applies its own ease.
TweenSequence::TweenSequence(const Tracked& owner) : Tween(owner, 0) { ease = Ease::Linear; }

TweenSequence::~TweenSequence() {
    for (const Member& member : members) {
        // Nothing else advances a member, so without its sequence it would linger unfinished.
        if (member.tween) member.tween->Kill();
    }
}

TweenSequence& TweenSequence::Append(Tween& tween) {
    // After tweens of 0.3 and 0.5 seconds are appended, the second starts at 0.3 and the next
    // Append at 0.8.
    lastAppendedAt = duration;
    return Join(tween);
}

TweenSequence& TweenSequence::Join(Tween& tween) { return Insert(lastAppendedAt, tween); }

TweenSequence& TweenSequence::Insert(float at, Tween& tween) {
    tween.inSequence = true;
    members.push_back({at, &tween});
    // The member's length is read here, so set its delay and loops before adding it.
    duration = std::max(duration, at + tween.TotalSeconds());
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // A Join after this starts with the interval, an Append after it.
    lastAppendedAt = duration;
    duration += seconds;
    return *this;
}

void TweenSequence::Apply(float progress) {
    const float time = progress * duration;
    // Going back undoes the later members first, as several may write one value.
    if (time < shownTime) {
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            if (member->tween && time < member->at) member->tween->Rewind();
        }
    }
    shownTime = time;
    for (const Member& member : members) {
        if (member.tween && time >= member.at) member.tween->Seek(time - member.at);
    }
}

TweenSequence& NewSequence(const Tracked& owner) {
    return static_cast<TweenSequence&>(Tweens::Add(std::make_unique<TweenSequence>(owner)));
}

Tween& TweenAnimation::Made() {
    if (!tween) {
        // Made on demand, as Restart or Rewind may come before OnCreate. Keep is what lets it be
        // replayed after completing.
        tween = &recipe(Object()).Keep();
        if (!autoPlay) tween->Pause();
    }
    return *tween;
}

}  // namespace engine
