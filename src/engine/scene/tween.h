// Values that glide to a target over time:
//
//     TweenScale(badge, kOne, 0.3f).From(kZero).SetEase(Ease::OutBack).Delay(1);
//     Handle<Tween> fade = &TweenValue(*this, alpha, 0.0f, 0.5f).Unscaled();
//
// A tween starts by itself in the next tween pass, reads its first value when its delay is over,
// and ends with its owner or when it completes. Keep it in a Handle.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    OutBack,
    InOutBack,
    OutBounce,
    Flash,  // there, then a flicker or two
};
float Eased(Ease ease, float t);

enum class LoopMode { Restart, Yoyo };
constexpr int kForever = -1;

class Tween : public Tracked {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease value);  // OutQuad unless set
    Tween& Delay(float seconds);
    Tween& Loop(int count, LoopMode mode = LoopMode::Restart);
    // Runs at full speed through pauses and slow motion.
    Tween& Unscaled();
    // Stays when complete, so that it can be restarted.
    Tween& Keep();
    Tween& OnComplete(std::function<void()> callback);

    bool IsPlaying() const { return playing; }
    void Play() { playing = true; }
    void Pause() { playing = false; }
    // Back to the first value, paused.
    void Rewind();
    void Restart();
    // Stops where it is, without completing; handles to it are empty from here on.
    void Kill();

protected:
    Tween(const Tracked& owner, float duration);

    // Called once, before the first Apply.
    virtual void Begin() {}
    // `progress` is eased, so it may overshoot 0 to 1.
    virtual void Apply(float progress) = 0;

    float duration;
    Ease ease = Ease::OutQuad;

private:
    friend class TweenSequence;
    friend class Tweens;

    float TotalSeconds() const;
    void Seek(float seconds);
    void Advance();

    const Tracked* owner;
    Lifeline ownerLife;
    std::function<void()> onComplete;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool keep = false;
    bool playing = true;
    bool begun = false;
    bool complete = false;
    bool inSequence = false;
};

class Tweens {
public:
    static Tween& Add(std::unique_ptr<Tween> tween);

    // For the frame loop.
    static void Advance();
    static void Clear();
};

// Of a float, a vector, a colour or a rotation.
template <class T>
class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(const Tracked& owner, Getter get, Setter set, T to, float seconds)
        : Tween(owner, seconds), get(std::move(get)), set(std::move(set)), to(to) {}

    // Jumps to `value` at once and glides from there.
    Tween& From(T value) {
        set(value);
        get = [value] { return value; };
        return *this;
    }

private:
    void Begin() override { from = get(); }
    void Apply(float progress) override {
        if constexpr (std::is_same_v<T, Quat>) {
            set(glm::slerp(from, to, progress));
        } else {
            set(from * (1 - progress) + to * progress);
        }
    }

    Getter get;
    Setter set;
    T from{};
    T to;
};

template <class T>
ValueTween<T>& TweenProperty(const Tracked& owner, typename ValueTween<T>::Getter get,
                             typename ValueTween<T>::Setter set, T to, float seconds) {
    return static_cast<ValueTween<T>&>(Tweens::Add(
        std::make_unique<ValueTween<T>>(owner, std::move(get), std::move(set), to, seconds)));
}
// `field` must live as long as the owner.
template <class T>
ValueTween<T>& TweenValue(const Tracked& owner, T& field, T to, float seconds) {
    return TweenProperty(
        owner, [&field] { return field; }, [&field](T value) { field = value; }, to, seconds);
}
template <class T>
ValueTween<T>& TweenBetween(const Tracked& owner, T from, T to, float seconds,
                            typename ValueTween<T>::Setter set) {
    return TweenProperty(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

// These are owned by the object that they move.
ValueTween<Vec3>& TweenPosition(SceneObject& object, Vec3 to, float seconds);
ValueTween<Vec3>& TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
ValueTween<Vec3>& TweenScale(SceneObject& object, Vec3 to, float seconds);
ValueTween<Quat>& TweenLocalRotation(SceneObject& object, Quat to, float seconds);
// Rattles by up to `degrees` about each axis, dying down to the rotation that it began with.
Tween& ShakeRotation(SceneObject& object, float seconds, Vec3 degrees, int shakesPerSecond = 10);

// Tweens on one time line. Delay, loops, time scale and completion are set on the sequence.
class TweenSequence : public Tween {
public:
    explicit TweenSequence(const Tracked& owner);
    ~TweenSequence() override;

    TweenSequence& Append(Tween& tween);
    // Starts together with the last one appended.
    TweenSequence& Join(Tween& tween);
    TweenSequence& Insert(float at, Tween& tween);
    TweenSequence& AppendInterval(float seconds);

private:
    struct Member {
        float at;
        Handle<Tween> tween;
    };
    void Apply(float progress) override;

    std::vector<Member> members;
    float lastAppendedAt = 0;
    float shownTime = 0;
};
TweenSequence& NewSequence(const Tracked& owner);

// A tween that belongs to a scene: made when its object is created, and kept for replaying.
class TweenAnimation : public Component {
public:
    using Recipe = std::function<Tween&(SceneObject&)>;

    explicit TweenAnimation(Recipe recipe, bool autoPlay = true)
        : recipe(std::move(recipe)), autoPlay(autoPlay) {}

    void Restart() { Made().Restart(); }
    void Rewind() { Made().Rewind(); }
    bool IsPlaying() { return Made().IsPlaying(); }

private:
    void OnCreate() override { Made(); }
    Tween& Made();

    Recipe recipe;
    bool autoPlay;
    Handle<Tween> tween;
};

}  // namespace engine
