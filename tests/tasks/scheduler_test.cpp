#include <atomic>
#include <thread>

#include "tasks/tasks.hpp"
#include "tests/support/scene.hpp"

namespace {

using namespace Korvath::Tasks;
using namespace UTaskScheduler;

struct Counter : Component {
    void Count() { ++count; }
    static inline int count = 0;
};
COMPONENT(Counter, Component);

TEST(TaskScheduler, OneShotsRunInOrderInALaterPassAndSurviveFaults) {
    std::string ran;
    Schedule([&] {
        ran += 'a';
        Schedule([&] { ran += 'c'; });
    });
    Schedule([] { throw Fault("on purpose"); });
    Schedule([&] { ran += 'b'; });
    EXPECT_EQ(ran, "");
    StepFrames();
    EXPECT_EQ(ran, "ab");
    StepFrames();
    EXPECT_EQ(ran, "abc");
    EXPECT_EQ(Faults::Take(), 1);

    int count = 0;
    for (int i = 0; i < RING_BUFFER_SIZE; ++i) Schedule([&] { ++count; });
    StepFrames(2);
    EXPECT_EQ(count, RING_BUFFER_SIZE - 1);
}

TEST(TaskScheduler, PerFrameActionsAreASetThatDropsTheDeadAndTheFaulty) {
    const auto counter = GameObject::Create("Counter")->Add<Counter>();
    const auto count = [&] { return Action(counter.Pointer(), &Counter::Count); };
    SchedulePerFrame(count());
    SchedulePerFrame(count());
    SchedulePerFrame([] { throw Fault("on purpose"); });
    StepFrames(3);
    EXPECT_EQ(Counter::count, 3);
    EXPECT_EQ(Faults::Take(), 1);
    EXPECT_TRUE(RemovePerFrame(count()));
    EXPECT_FALSE(RemovePerFrame(count()));

    const Action last = count();
    SchedulePerFrame(last);
    Destroy(counter);
    StepFrames(3);
    EXPECT_EQ(Counter::count, 4);
    EXPECT_FALSE(RemovePerFrame(last));
}

TEST(TaskScheduler, NothingRunsAfterQuitting) {
    bool ran = false;
    Schedule([&] { ran = true; });
    World::Quit();
    Schedule([&] { ran = true; });
    StepFrames(2);
    EXPECT_FALSE(ran);
    EXPECT_THROW(Schedule(nullptr), MissingArgumentError);
}

TEST(TaskCancellation, CallbacksRunOnceUnlessTakenBack) {
    const UTaskCancellationTokenSource source;
    std::string ran;
    const Action twice = [&] { ran += 'a'; };
    source.Register([] { throw Fault("dropped"); });
    for (int i = 0; i < 3; ++i) source.Register(twice);
    source.Unregister(twice);
    source.Token().Register([&] { ran += 'x'; }).Dispose();
    source.Cancel();
    source.Cancel();
    source.Register([&] { ran += 'b'; });
    EXPECT_EQ(ran, "aab");
    EXPECT_THROW(source.Token().ThrowIfCancellationRequested(), OperationCanceledError);

    source.Dispose();
    EXPECT_THROW(source.Cancel(), DisposedObjectError);
    EXPECT_THROW(source.Token().IsCancellationRequested(), DisposedObjectError);
    EXPECT_FALSE(UTaskCancellationToken::None().IsCancellationRequested());
}

TEST(TaskThreads, OtherThreadsScheduleAndCancelWhileFramesRun) {
    constexpr int kThreads = 4, kEach = 5000;
    const UTaskCancellationTokenSource cancel;
    const UTask<> bound = UTaskUtility::WithCancellation(UTask<>::Delay(1e6f), cancel.Token());

    std::array<std::atomic<int>, kThreads> done{};
    int outOfOrder = 0;
    std::vector<std::jthread> producers;
    for (std::atomic<int>& mine : done) {
        producers.emplace_back([&] {
            const Action idle = [] {};
            for (int i = 0; i < kEach; ++i) {
                while (i - mine > 200) std::this_thread::yield();  // leaves room in the ring
                Schedule([&, i] { outOfOrder += mine++ != i; });
                i % 2 == 0 ? SchedulePerFrame(idle) : void(RemovePerFrame(idle));
                if (i == kEach / 2) cancel.Cancel();
            }
        });
    }
    while (!bound.IsCanceled() || std::ranges::any_of(done, [](const auto& count) { return count < kEach; }))
        StepFrames();
    EXPECT_EQ(outOfOrder, 0);
}

}  // namespace
