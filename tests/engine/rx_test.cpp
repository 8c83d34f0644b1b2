/*
 * Exercises subjects, reactive properties, stream operators and coroutine routines under simulated
 * frames. A test subscribes, pushes values or runs Frames and Wait, then compares what the
 * callbacks left in local variables. The expected results imply a frame of 0.02 s: a timer of 0.5
 * s fires in frame 25. Callbacks hold those locals by reference, so the locals must live for as
 * long as values can still arrive.
 */
#include "engine/rx/reactive_property.h"
#include "engine/rx/routine.h"
#include "engine/rx/streams.h"
#include "engine/rx/time.h"
#include "support/engine_test.h"
#include "support/thread_time.h"

namespace quoits {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Trace = std::vector<std::string>;
using StreamTest = EngineTest;
using RoutineTest = EngineTest;

// Callers here often drop the returned handle, which does not end the subscription; only Dispose,
// or the owner of the handle, does. The vector is held by reference.
template <class T>
Subscription Record(const Observable<T>& stream, std::vector<T>& values) {
    return stream.Subscribe([&values](const T& value) { values.push_back(value); });
}

TEST_F(StreamTest, DeliveryReachesThoseWhoAreSubscribedThroughoutIt) {
    Subject<int> subject;
    std::vector<int> early;
    std::vector<int> late;
    Subscription second;
    // This subscriber comes first, so during the delivery of 1 it ends the second before its turn
    // and adds a third. The ended one must get nothing, and the new one must wait for the next
    // value, 2.
    subject.First().Subscribe([&] {
        second.Dispose();
        Record(subject, late);
    });
    second = Record(subject, early);

    subject.OnNext(1);
    subject.OnNext(2);

    EXPECT_THAT(early, ElementsAre());
    EXPECT_THAT(late, ElementsAre(2));
}

TEST_F(StreamTest, SubjectMayBeDestroyedByItsSubscriber) {
    auto subject = std::make_unique<Subject<int>>();
    const Observable<int> doubled = subject->Select([](int value) { return 2 * value; });
    std::vector<int> values;
    // Destroys the subject while its own OnNext is still running. The later subscriber must still
    // get the value, 2 * 4 = 8, after which its subscription has ended.
    subject->Subscribe([&] { subject.reset(); });
    const Subscription subscription = Record(doubled, values);

    subject->OnNext(4);

    EXPECT_THAT(values, ElementsAre(8));
    EXPECT_TRUE(subscription.IsDisposed());
    // A derived stream may outlive its source; subscribing to it then gives a handle that has
    // already ended.
    EXPECT_TRUE(doubled.Subscribe().IsDisposed());
}

TEST_F(StreamTest, SubscribersErrorReachesThePublisherAndEndsNothing) {
    Subject<int> subject;
    int calls = 0;
    subject.Subscribe([&] {
        if (++calls == 1) throw Error("first");
    });
    EXPECT_EQ(ErrorOf([&] { subject.OnNext(1); }), "first");
    // The throw did not unsubscribe the callback, so a second value raises calls to 2.
    subject.OnNext(2);
    EXPECT_EQ(calls, 2);

    subject.Dispose();
    EXPECT_THROW(subject.OnNext(3), Error);
}

TEST_F(StreamTest, PropertyLeavesEverySubscriberWithItsCurrentValue) {
    IntReactiveProperty clamped(1);
    std::vector<int> values;
    // Sets the property from inside its own notification. Setting 9 makes this subscriber set 5
    // before the recorder has its turn, so the recorder sees 5 once and never 9. Setting an equal
    // value notifies nobody, which also ends the recursion: the initial 1 and the repeated 1 give
    // a single entry.
    clamped.Subscribe([&](int value) { clamped.Set(std::min(value, 5)); });
    Record(clamped, values);

    for (const int value : {1, 3, 9}) clamped.Set(value);

    EXPECT_THAT(values, ElementsAre(1, 3, 5));
}

TEST_F(StreamTest, OperatorsKeepTheirStatePerSubscription) {
    Subject<int> source;
    Subject<Unit> stop;
    const Observable<int> stream = source.Skip(1).DistinctUntilChanged().TakeUntil(stop);
    std::vector<int> first;
    std::vector<int> second;

    // The first subscription skips 1 and drops the repeated 2. The second starts its own count, so
    // it skips 3 and gets the last 2; shared state would have given it both. After stop, 7 reaches
    // neither.
    Record(stream, first);
    for (const int value : {1, 2, 2}) source.OnNext(value);
    Record(stream, second);
    for (const int value : {3, 2}) source.OnNext(value);
    stop.OnNext({});
    source.OnNext(7);

    EXPECT_THAT(first, ElementsAre(2, 3, 2));
    EXPECT_THAT(second, ElementsAre(2));
}

TEST_F(StreamTest, WhenAllAndThenWaitForCompletionUnlessDisposed) {
    const Observable<Unit> both = Streams::WhenAll({Streams::Timer(0.5).AsUnit(), Streams::Return()});
    int started = 0;
    // The counter sits in Do, so it rises when Then subscribes to the second stream, not when the
    // chain is built.
    const Observable<Unit> chain = both.Then(Streams::Return().Do([&] { ++started; }));
    chain.Subscribe();
    // Disposed before the timer ends, so this chain must never start its second part: started
    // stays at 1, not 2.
    chain.Subscribe().Dispose();

    Frames(24);
    EXPECT_EQ(started, 0);
    Frames(1);
    EXPECT_EQ(started, 1);
}

// An owner of many subscriptions, such as a panel that starts a timer for each of its thousands of tiles,
// once took seconds: each new handle made the set and the subject look through all they held.
TEST_F(StreamTest, ManySubscriptionsCostEachTheSameAndEndWithTheirSet) {
    Subject<int> subject;
    int delivered = 0;
    const auto fill = [&](int count) {
        Subject<int> ending;
        // Declared after the ending subject, so the set is destroyed first and disposes its
        // handles while both subjects still exist.
        CompositeDisposable set;
        for (int i = 1; i <= count; ++i) {
            set.Add(subject.Subscribe([&delivered](int) { ++delivered; }));
            set.Add(ending.First().Subscribe());
            if (i % 1000 == 0) ending.OnNext(i);  // ends handles, which the set then lets go of
        }
    };
    // Four times as many take about four times as long, where a look through all the set holds took 16.
    constexpr int kMany = 5'000;
    const std::vector<double> seconds =
        LeastThreadSeconds(5, {[&] { fill(kMany); }, [&] { fill(4 * kMany); }});
    // The limit of 8 is twice the linear ratio of 4 and half the quadratic one of 16, which leaves
    // room for timing noise on both sides.
    EXPECT_LT(seconds[1], 8 * seconds[0]);

    {
        CompositeDisposable set;
        for (int i = 0; i < kMany; ++i) set.Add(subject.Subscribe([&delivered](int) { ++delivered; }));
        delivered = 0;
        subject.OnNext(1);
        // The count is exact only if the sets filled during the timing have ended all their
        // subscriptions to the same subject.
        EXPECT_EQ(delivered, kMany);
    }
    subject.OnNext(2);
    EXPECT_EQ(delivered, kMany);
}

TEST_F(StreamTest, IntervalFollowsGameTimeAndOutlivesAnError) {
    int ticks = 0;
    Streams::Interval(0.1F).Subscribe([&] {
        if (++ticks == 1) throw Error("tick");
    });
    Wait(1);
    Time::SetScale(0);
    Wait(1);
    Time::SetScale(1);
    // Of the three seconds only the first counts: ten ticks of 0.1 s, then none at time scale 0
    // and none while minimised. The error of the first tick is logged and the interval goes on.
    TheEngine().SetMinimised(true);
    Wait(1);

    EXPECT_EQ(ticks, 10);
    EXPECT_THAT(TakeErrors(), ElementsAre("tick"));
}

// The text is taken by value because a coroutine keeps its parameters in its frame; a reference
// could dangle after a suspension. The trace stays a reference and must outlive the routine.
Routine Note(Trace& trace, std::string what) {
    trace.push_back(fmt::format("{} {}", what, Time::Frame()));
    co_return;
}

Routine WaitEveryWay(Trace& trace) {
    const auto note = [&trace](const char* what) {
        trace.push_back(fmt::format("{} {}", what, Time::Frame()));
    };
    Routine inner = Note(trace, "inner");
    co_await inner;
    co_await NextFrame{};
    note("frame");
    co_await EndOfFrame{};
    note("end");
    co_await EndOfFrame{};
    note("end");
    co_await Seconds{0.1F};
    note("game");
    Time::SetScale(0);
    // A wait of zero does not suspend: the next one still ends in frame 12, five frames after 7.
    // Real time goes on although the scale is 0.
    co_await RealSeconds{0};
    co_await RealSeconds{0.1F};
    note("real");
    Time::SetScale(1);
    const Observable<std::int64_t> timer = Streams::Timer(0.1);
    co_await timer;
    note("stream");
}

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    Trace trace;
    const Subscription run = StartRoutine(WaitEveryWay(trace));
    Wait(1);
    EXPECT_THAT(trace, ElementsAre("inner 0", "frame 1", "end 1", "end 2", "game 7", "real 12", "stream 18"));
    EXPECT_TRUE(run.IsDisposed());
}

// The body never touches the owner, yet the routine ends with that object, so the parameter itself
// makes the tie and must stay. The first step runs inside StartRoutine, before any frame.
Routine CountFrames(SceneObject& /*owner*/, int& count, Action onStep) {
    for (;;) {
        ++count;
        onStep();
        co_await NextFrame{};
    }
}

Routine AwaitRoutine(Routine inner) {
    co_await inner;
    // Reached only if the awaiting routine carries on after the inner one was cut short or failed;
    // it must end along with it.
    ADD_FAILURE() << "resumed";
}

TEST_F(RoutineTest, EndsWithItsObjectButNotWhenThatIsSwitchedOff) {
    SceneObject& owner = SceneObject::Create("owner");
    int count = 0;
    const Subscription run = StartRoutine(AwaitRoutine(CountFrames(owner, count, [&] {
        // Switching the object off at the first step does not stop the count; destroying it at the
        // third does, from within the routine's own step.
        owner.SetActive(false);
        if (count == 3) owner.DestroyImmediately();
    })));
    Frames(10);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(run.IsDisposed());
}

TEST_F(RoutineTest, MayDisposeItself) {
    int count = 0;
    Subscription run;
    // The first step runs before the handle is assigned, so its Dispose acts on an empty handle.
    // The second step, a frame later, ends the routine, hence a count of 2.
    run = StartRoutine(CountFrames(SceneObject::Create("owner"), count, [&] { run.Dispose(); }));
    Frames(10);
    EXPECT_EQ(count, 2);
}

TEST_F(RoutineTest, ErrorPassesThroughTheAwaitingRoutineToTheHandlerOrTheLog) {
    SceneObject& owner = SceneObject::Create("owner");
    int count = 0;
    // The factory runs anew for each subscription, since a routine can be run just once. Both
    // subscriptions fail at once, without a frame: the first error goes to the handler, the second
    // to the log.
    const Observable<Unit> failing = Streams::FromRoutine(
        [&] { return AwaitRoutine(CountFrames(owner, count, [] { throw Error("broken"); })); });
    bool handled = false;

    failing.Subscribe([] {}, [&](const std::exception_ptr&) { handled = true; });
    failing.Subscribe();

    EXPECT_TRUE(handled);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

// A zero wait never suspends, so this loop would hold StartRoutine forever if the engine did not
// break it off with an error.
Routine NeverWait() {
    for (;;) {
        co_await RealSeconds{0};
    }
}

TEST_F(RoutineTest, LoopThatNeverWaitsIsAnErrorNotAHang) {
    EXPECT_TRUE(StartRoutine(NeverWait()).IsDisposed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without ever waiting")));
}

}  // namespace
}  // namespace quoits
