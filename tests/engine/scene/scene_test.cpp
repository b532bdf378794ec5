/*
 * Plays small scenes, objects, routines, events, tweens and a pool inside a Sandbox, advances it
 * by frames or seconds, and then compares what was recorded with what is expected. Two probe
 * components do most of the recording: one writes its hooks into a diary that the test owns, the
 * other counts finished routines, handled events and updates. Errors thrown inside callbacks are
 * gathered by the sandbox and read back with TakeErrors. Most effects show after a step, so the
 * tests step between an act and its check.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/core/clock.h"
#include "engine/scene/object_pool.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"
#include "support/sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

// Holds the diary by reference, so the diary must outlive the component. The test declares it
// before the Sandbox, and it is therefore destroyed after it.
struct Diarist : Component {
    explicit Diarist(Diary& diary) : diary(diary) {}

    void Note(const std::string& what) { diary.push_back(Object().name + " " + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& diary;
};

struct Worker : Component {
    // The wait is taken by value because a coroutine keeps its own copy of such a parameter; a
    // reference to a temporary would dangle once the routine is suspended.
    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }
    Routine CountTwice() {
        co_await CountAfter(NextFrame());
        co_await CountAfter(NextFrame());
    }
    // Destroys its own object while it is still running, then suspends and must never be resumed.
    // The string is too long to be stored within the string object, so a routine dropped without
    // its locals being destroyed would show as a leak.
    Routine Vanish() {
        const std::string luggage(100, 'x');
        Destroy(&Object());
        co_await Seconds(1);
        ADD_FAILURE() << "resumed after destruction with " << luggage;
    }
    // Calls through an empty handle, which is expected to raise an error that mentions
    // "destroyed".
    Routine Stumble() {
        co_await NextFrame();
        Handle<Worker>()->Count();
    }
    // The error of the inner routine comes out of the co_await, so the count after it is not
    // reached.
    Routine AwaitStumble() {
        co_await Stumble();
        ++count;
    }
    void Count() { ++count; }
    // Throws before counting, so a clumsy worker's updates stay at 0.
    void OnUpdate() override {
        if (clumsy) throw std::runtime_error("oops");
        ++updates;
    }

    int count = 0;
    int updates = 0;
    bool clumsy = false;
};

Worker& NewWorker() { return SceneObject::Create("Worker").Add<Worker>(); }

// "Off" is disabled and "Hidden" deactivated after their components are added, yet neither notes
// an enable: the hooks wait until the scene has been built. A disabled component is still created;
// one on an inactive object gets no hook at all, not even a destroy later.
TEST(Scenes, RunHooksInOrderAndKeepOnlyWhatAsksToStay) {
    Diary diary;
    Sandbox sandbox;
    Scenes::Register({"First", [&] {
                          SceneObject::Create("A").Add<Diarist>(diary);
                          SceneObject::Create("Off").Add<Diarist>(diary).SetEnabled(false);
                          SceneObject& hidden = SceneObject::Create("Hidden");
                          hidden.Add<Diarist>(diary);
                          hidden.SetActive(false);
                          SceneObject::Create("Kept").KeepAcrossScenes();
                      }});
    Scenes::Register({"Second", [] { SceneObject::Create("B"); }, "Places/Second.scene"});

    Scenes::Load("First");
    sandbox.Step(2);
    // The exchange empties the diary, so the check after the second load sees the closing of the
    // first scene alone.
    EXPECT_THAT(std::exchange(diary, {}),
                ElementsAre("A create", "A enable", "Off create", "A start"));

    // The scene is found by its path, with neither the case nor the extension given as registered.
    // Activation is held back before the first step, so the load stops at kReadyProgress and
    // builds nothing.
    const auto load = Scenes::Load("places/second");
    load->allowActivation = false;
    sandbox.Step(3);
    EXPECT_EQ(load->progress, SceneLoad::kReadyProgress);
    EXPECT_FALSE(FindObject("B"));

    load->allowActivation = true;
    sandbox.Step();
    // "Off" is destroyed without a disable because it was never enabled. "Kept" survives the
    // change of scene.
    EXPECT_THAT(diary, ElementsAre("A disable", "A destroy", "Off destroy"));
    EXPECT_TRUE(FindObject("B") && FindObject("Kept"));

    // A failed load still finishes, so a caller must look at succeeded as well as isDone. The open
    // scene stays as it was.
    const auto unknown = Scenes::Load("Nowhere");
    sandbox.Step();
    EXPECT_TRUE(unknown->isDone && !unknown->succeeded && FindObject("B"));
    EXPECT_EQ(sandbox.TakeErrors().size(), 1u);
}

TEST(Scenes, AddedByIndexCloseOnTheirOwnAndLeaveTheActiveOneOpen) {
    Sandbox sandbox;
    Scenes::Register({"Pitch", [] { SceneObject::Create("Grass"); }});
    Scenes::Register({"Overlay", [] { SceneObject::Create("Banner"); }});

    Scenes::Load("Pitch");
    sandbox.Step();
    // Indices follow the order of registration, so the one after "Pitch" is "Overlay".
    const auto overlay = Scenes::Load(Scenes::Active().index + 1, LoadMode::Additive);
    sandbox.Step();
    ASSERT_TRUE(overlay->succeeded);
    EXPECT_EQ(Scenes::Active().name, "Pitch");
    ASSERT_TRUE(FindObject("Grass") && FindObject("Banner"));
    EXPECT_EQ(FindObject("Banner")->Scene(), overlay->scene.id);

    // The active scene and an unknown name are both refused. An accepted unload is checked after a
    // step.
    EXPECT_FALSE(Scenes::Unload("Pitch"));
    EXPECT_FALSE(Scenes::Unload("Nowhere"));
    EXPECT_TRUE(Scenes::Unload("Overlay"));
    sandbox.Step();
    EXPECT_FALSE(Scenes::IsOpen("Overlay"));
    EXPECT_FALSE(FindObject("Banner"));
    EXPECT_TRUE(FindObject("Grass") && Scenes::IsOpen("Pitch"));
}

TEST(Objects, CarryTheirChildrenAndKeepThePoseWhenAdopted) {
    Sandbox sandbox;
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = parent.CreateChild("Child", kForward);
    EXPECT_EQ(child.Position(), kForward);

    // The child lies at (0, 0, 1) in its parent. Doubling gives (0, 0, 2), the quarter turn about
    // y gives (2, 0, 0), and the move up gives (2, 1, 0).
    parent.SetLocalScale(kOne * 2.0f);
    parent.SetRotation(Euler(0, 90, 0));
    parent.SetPosition(kUp);
    EXPECT_LT(Distance(child.Position(), Vec3{2, 1, 0}), 1e-5f);

    // Leaving the parent keeps the pose in the world, so the scale of 2 passes from the parent to
    // the child itself.
    child.SetParent(nullptr);
    EXPECT_LT(Distance(child.Position(), Vec3{2, 1, 0}), 1e-5f);
    EXPECT_EQ(child.Scale(), kOne * 2.0f);
}

// An interface, and two components that have it.
struct Sign {
    // The virtual destructor makes the type polymorphic, so a component can be asked at run time
    // whether it has this interface. It is no Component itself.
    virtual ~Sign() = default;
};
struct Post : Component, Sign {};
struct Lamp : Component, Sign {};

TEST(Objects, FindTheirComponentsAgainAfterOnesAreAddedOrTakenAway) {
    Sandbox sandbox;
    SceneObject& object = SceneObject::Create("Corner");
    // Asking before anything is added matters: an answer of "none" that was remembered would make
    // the later lookups fail.
    EXPECT_FALSE(object.Get<Sign>());
    EXPECT_FALSE(object.Get<Post>());

    Lamp& lamp = object.Add<Lamp>();
    // Sign is a second base, so its address may differ from the component's; the cast gives the
    // one to expect.
    EXPECT_EQ(object.Get<Sign>(), static_cast<Sign*>(&lamp));
    EXPECT_FALSE(object.Get<Post>());
    Post& post = object.Add<Post>();
    EXPECT_EQ(object.Get<Post>(), &post);
    EXPECT_EQ(object.Get<const Post>(), &post);
    EXPECT_EQ(object.Get<Sign>(), static_cast<Sign*>(&lamp)) << "the first that has it";

    // Once the first holder is gone, the interface must lead to the next one and not to the
    // destroyed lamp.
    Destroy(&lamp);
    sandbox.Step();
    EXPECT_FALSE(object.Get<Lamp>());
    EXPECT_EQ(object.Get<Sign>(), static_cast<Sign*>(&post));
    Destroy(&post);
    sandbox.Step();
    EXPECT_FALSE(object.Get<Sign>());
    EXPECT_FALSE(object.Get<Post>());
}

// Counts the frame hooks that its class keeps, in the order of a frame: physics steps, updates,
// late updates and overlays. It leaves the others as they are.
struct Hooked : Component {
    std::array<int, 4> calls{};
};
struct Stepping : Hooked {
    void OnPhysicsStep() override { ++calls[0]; }
};
struct Updating : Hooked {
    void OnUpdate() override { ++calls[1]; }
};
struct LateUpdating : Hooked {
    void OnLateUpdate() override { ++calls[2]; }
};
struct Drawing : Hooked {
    void OnGUI() override { ++calls[3]; }
};
// Keeps one hook of the class it comes from and one of its own.
struct UpdatingLate : Updating {
    void OnLateUpdate() override { ++calls[2]; }
};
// Has all four hooks, two of them inherited at different depths, and so serves as the measure for
// the classes that keep fewer.
struct Busy : UpdatingLate {
    void OnPhysicsStep() override { ++calls[0]; }
    void OnGUI() override { ++calls[3]; }
};

TEST(Objects, HaveEveryFrameHookThatTheirClassKeepsCalledEveryFrame) {
    Sandbox sandbox;
    SceneObject& object = SceneObject::Create("Clockwork");
    const Busy& busy = object.Add<Busy>();
    const struct {
        const char* name;
        // A reference, so the counts read after the steps are those of the living component.
        const Hooked& component;
        std::array<bool, 4> keeps;
    } cases[] = {
        {"Stepping", object.Add<Stepping>(), {true, false, false, false}},
        {"Updating", object.Add<Updating>(), {false, true, false, false}},
        {"LateUpdating", object.Add<LateUpdating>(), {false, false, true, false}},
        {"Drawing", object.Add<Drawing>(), {false, false, false, true}},
        {"UpdatingLate", object.Add<UpdatingLate>(), {false, true, true, false}},
    };
    constexpr int kFrames = 10;
    sandbox.Step(kFrames);
    // Physics steps need not match frames one to one, so their number is just required to exceed
    // 1, while updates must equal the frames.
    EXPECT_GT(busy.calls[0], 1);
    EXPECT_EQ(busy.calls[1], kFrames);
    for (const auto& [name, component, keeps] : cases) {
        for (size_t hook = 0; hook < keeps.size(); ++hook) {
            // A hook that a class keeps must have run as often as Busy's; one it lacks must stay
            // at 0.
            EXPECT_EQ(component.calls[hook], keeps[hook] ? busy.calls[hook] : 0)
                << name << ", hook " << hook;
        }
    }
}

// At half speed a frame of 1/60 s adds 1/120 s of game time. Seconds(1) therefore takes 120
// frames, while 100 real milliseconds take 6. A wait of zero still lasts until the next frame.
TEST(Routines, WaitByTheirOwnKindOfTime) {
    const struct {
        Wait wait;
        int frames;
    } cases[] = {{NextFrame(), 1}, {Seconds(0), 1}, {Seconds(1), 120}, {RealMilliseconds(100), 6}};
    for (const auto& [wait, frames] : cases) {
        Sandbox sandbox;
        Time::SetScale(0.5f);
        Worker& worker = NewWorker();
        worker.StartRoutine(worker.CountAfter(wait));
        sandbox.RunUntil([&] { return worker.count > 0; }, 5);
        EXPECT_EQ(Time::Frame(), frames);
    }
}

TEST(Routines, OutliveDisablingButOnlyTasksOutliveDeactivation) {
    Sandbox sandbox;
    Worker& worker = NewWorker();
    worker.StartRoutine(worker.CountTwice());
    worker.SetEnabled(false);
    sandbox.Step(2);
    EXPECT_EQ(worker.count, 2);

    // Both are started on the disabled worker, then its object is deactivated. The task alone adds
    // its 2, giving 4; a surviving routine would make it 6.
    worker.StartRoutine(worker.CountTwice());
    worker.StartTask(worker.CountTwice());
    worker.Object().SetActive(false);
    sandbox.Step(2);
    EXPECT_EQ(worker.count, 4);
}

TEST(Errors, StayInTheirCallback) {
    Sandbox sandbox;
    Worker& clumsy = NewWorker();
    clumsy.clumsy = true;
    clumsy.StartRoutine(clumsy.AwaitStumble());
    Worker& next = NewWorker();
    sandbox.Step();
    // The update's error comes first, under the object's name, then the routine's. The worker made
    // after the clumsy one is still updated in that frame.
    EXPECT_THAT(sandbox.TakeErrors(), ElementsAre("Worker: oops", testing::HasSubstr("destroyed")));
    EXPECT_EQ(clumsy.count, 0);
    EXPECT_EQ(next.updates, 1);
}

TEST(Errors, InOneHandlerLeaveTheOthersCalled) {
    Sandbox sandbox;
    Event<int> goal;
    Worker& scoreboard = NewWorker();
    Worker& replay = NewWorker();
    Worker& crowd = NewWorker();
    goal.Subscribe(&scoreboard, [&](int) { scoreboard.Count(); });
    goal.Subscribe(&replay, [](int) { throw std::runtime_error("no camera"); });
    goal.Subscribe(&crowd, [&](int) { crowd.Count(); });
    // The tween writes into crowd.count, so the handlers' counts are compared before any frame
    // runs. It ends at 0.1 s, within the 0.2 s run below.
    TweenValue(crowd, crowd.count, 0, 0.1f).OnComplete([] { throw std::runtime_error("late"); });

    goal.Raise(1);
    EXPECT_EQ(scoreboard.count + crowd.count, 2);
    sandbox.Run(0.2f);
    const std::vector<std::string> errors = sandbox.TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], testing::HasSubstr("no camera"));
    EXPECT_THAT(errors[1], testing::HasSubstr("late"));
    EXPECT_GT(crowd.updates, 0) << "the frame stopped";
}

TEST(Destruction, EndsRoutinesTweensAndSubscriptions) {
    Sandbox sandbox;
    Event<> bell;
    const Handle<Worker> worker = &NewWorker();
    const Handle<Tween> tween = &TweenPosition(worker->Object(), kUp, 1).OnComplete([] { FAIL(); });
    bell.Subscribe(worker.Get(), &Worker::Count);
    bell.Subscribe(worker, [&] { worker->StartTask(worker->Vanish()); });

    // The first raise starts Vanish, which destroys the worker. Two seconds outlast both its wait
    // and the tween, so either would fail the test if it went on; the second raise must find no
    // handler that uses the dead worker.
    bell.Raise();
    sandbox.Run(2);
    bell.Raise();
    EXPECT_FALSE(worker || tween);
}

// The sanitizers' build is the one that finds a fault here: each callback outlives its object.
TEST(Destruction, InMidTweenOrMidEventLeavesNothingBehind) {
    Sandbox sandbox;
    Handle<Worker> mover = &NewWorker();
    Handle<Worker> shaken = &NewWorker();
    float progress = 0;
    const Handle<Tween> tween = &TweenBetween(*mover, 0.0f, 1.0f, 1, [&](float value) {
        progress = value;
        if (value > 0.5f) Destroy(&mover->Object());
    });
    const Handle<Tween> shake = &ShakeRotation(shaken->Object(), 1, Vec3(10));
    // The sequence loses its object from within its own first part, at 0.2 s, with the interval
    // still to come and the shake still running.
    const Handle<Tween> sequence =
        &NewSequence(*shaken)
             .Append(TweenScale(shaken->Object(), kZero, 0.2f).OnComplete([&] {
                 Destroy(&shaken->Object());
             }))
             .AppendInterval(1);

    Event<int> whistle;
    std::vector<Handle<Worker>> listeners;
    for (int i = 0; i < 4; ++i) {
        listeners.push_back(&NewWorker());
        // The index is copied since the loop variable is gone by the time of the call. Each call
        // destroys the listeners, its own included, and raises the event again from inside the
        // raise, with 2, 1 and 0 as the argument.
        whistle.Subscribe(listeners.back(), [&, i](int times) {
            ++listeners[i]->count;
            for (Handle<Worker>& other : listeners) {
                if (other) Destroy(&other->Object());
            }
            if (times > 0) whistle.Raise(times - 1);
        });
    }
    whistle.Raise(2);
    sandbox.Run(1.2f);

    // The run is longer than the tween, so a value that stays between 0.5 and 1 shows that it
    // stopped with its object.
    EXPECT_GT(progress, 0.5f);
    EXPECT_LT(progress, 1.0f);
    EXPECT_FALSE(mover || shaken || tween || shake || sequence);
    EXPECT_TRUE(
        std::ranges::none_of(listeners, [](const Handle<Worker>& worker) { return worker; }));
    whistle.Raise(0);
    sandbox.Run(1);
}

TEST(Events, CallTheHandlersThatTheRaiseBeganWith) {
    Sandbox sandbox;
    Event<> bell;
    Worker& worker = NewWorker();
    bell.Subscribe(&worker, [&] { bell.Unsubscribe(&worker, &Worker::Count); });
    bell.Subscribe(&worker, &Worker::Count);
    bell.Subscribe(&worker, &Worker::Count);
    for (int i = 0; i < 3; ++i) bell.Raise();
    // The first raise removes one Count but still calls both it began with. The second begins with
    // one and calls it while removing it; the third has none left.
    EXPECT_EQ(worker.count, 2 + 1 + 0);
}

TEST(Tweens, DelayLoopAndCompleteOnce) {
    Sandbox sandbox;
    Worker& worker = NewWorker();
    float value = 0;
    TweenValue(worker, value, 10.0f, 1)
        .SetEase(Ease::Linear)
        .Delay(1)
        .Loop(2, LoopMode::Yoyo)
        .Unscaled()
        .OnComplete([&] { worker.Count(); });
    Time::SetScale(0);
    // Samples come every 0.5 s: two in the delay, then 5 and 10 on the way out, 5 and 0 on the way
    // back, and one after the end. The time scale of 0 must not hold an unscaled tween.
    for (float expected : {0, 0, 5, 10, 5, 0, 0}) {
        sandbox.Run(0.5f);
        EXPECT_NEAR(value, expected, 0.01f);
    }
    EXPECT_EQ(worker.count, 1);
}

TEST(Tweens, InASequenceTakeOverFromOneAnother) {
    Sandbox sandbox;
    Worker& worker = NewWorker();
    float value = 0;
    NewSequence(worker)
        .Append(TweenValue(worker, value, 4.0f, 1).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .Append(TweenValue(worker, value, 8.0f, 1).SetEase(Ease::Linear))
        .Loop(kForever);
    // The offset keeps the samples off the joints. They fall at 0.75, 1.25, 1.75, 2.25, 2.75 and
    // 3.25 s of a 2.5 s round: the second tween starts from 4, where the first ended, so a quarter
    // in it gives 5, and the new round starts from 0 again.
    sandbox.Run(0.25f);
    for (float expected : {3, 4, 5, 7, 1, 3}) {
        sandbox.Run(0.5f);
        EXPECT_NEAR(value, expected, 0.01f);
    }
}

TEST(Tweens, EaseWithoutJumps) {
    // Covers the eases as long as Flash stays the last enumerator and the values run on from 0. A
    // step of 0.001 may change the result by at most 0.01.
    for (int ease = 0; ease <= static_cast<int>(Ease::Flash); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.0f), Eased(Ease(ease), (i + 1) / 1000.0f),
                        0.01f);
        }
    }
}

TEST(Pool, HandsOutAgainWhatWasReturned) {
    Sandbox sandbox;
    RegisterTemplate("Puff", [](SceneObject&) {});
    SceneObject& first = TakeFromPool("Puff", kZero);
    // The first object is still out, so a second take must give another. After the return, the
    // first comes back, active and at the new position.
    EXPECT_NE(&TakeFromPool("Puff", kZero), &first);
    ReturnToPool(first);
    EXPECT_EQ(&TakeFromPool("Puff", kUp), &first);
    EXPECT_TRUE(first.IsActive() && first.Position() == kUp);
}

}  // namespace
}  // namespace engine
