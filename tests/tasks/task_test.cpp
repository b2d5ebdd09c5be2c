#include "tasks/tasks.hpp"
#include "tests/support/scene.hpp"

namespace {

using namespace Korvath::Tasks;
using namespace UTaskUtility;
using Any = UTask<>;

Any FailAfter(float seconds, std::string message) {
    co_await Any::Delay(seconds);
    throw std::runtime_error(message);
}

// "ok", or the error's text followed by those inside it.
std::string Describe(const std::function<void()>& getResult) {
    try {
        getResult();
        return "ok";
    } catch (const AggregateError& error) {
        std::string text = error.what();
        for (const auto& inner : error.inner) text += "/" + Describe([&] { std::rethrow_exception(inner); });
        return text;
    } catch (const std::exception& error) {
        return error.what();
    }
}

template <class T>
int FramesUntilEnd(const UTask<T>& task) {
    int frames = 0;
    for (; frames < 1200 && !task.IsCompleted(); ++frames) StepFrames();
    return frames;
}

// Every level of a combination adds a frame or two.
template <class T>
void ExpectEnd(const UTask<T>& task, float seconds, const std::string& outcome) {
    EXPECT_NEAR(float(FramesUntilEnd(task)) / 60, seconds, 0.05f + 0.05f * seconds) << outcome;
    EXPECT_EQ(Describe([&] { task.GetResult(); }), outcome);
}

const std::string kCanceled = OperationCanceledError().what();

TEST(Task, ASourceEndsOnceAndResetOutdatesItsTasks) {
    const auto source = Any::CreateManualTask<int>();
    const UTask<int> task = source.Task();
    EXPECT_EQ(Describe([&] { task.GetResult(); }), "Task is in Pending state");
    int calls = 0;
    task.OnCompleted([&] { ++calls; });
    task.OnCompleted([&] { ++calls; });
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8) || source.TrySetCanceled());
    EXPECT_EQ(task.GetResult(), 7);
    EXPECT_EQ(calls, 0);
    StepFrames();
    task.OnCompleted([&] { ++calls; });
    EXPECT_EQ(calls, 3);

    source.Reset();
    EXPECT_EQ(Describe([&] { task.Status(); }), "Invalid task token");
    EXPECT_EQ(source.Task().Status(), UTaskStatus::Pending);
}

TEST(Task, DefaultAndReadyMadeTasks) {
    EXPECT_EQ(Any::CompletedTask().Status(), UTaskStatus::Succeeded);
    EXPECT_EQ(Any().Status(), UTaskStatus::Canceled);
    EXPECT_FALSE(Any().IsCompleted());
    EXPECT_EQ(FramesUntilEnd([]() -> Any { co_await Any(); }()), 1);
    EXPECT_THROW(UTask<int>().GetResult(), InvalidOperationError);
    ExpectEnd(UTask<int>::Break(), 0, "Task is in Canceled state");
    EXPECT_TRUE([]() -> Any { co_await Any::Break(); }().IsFaulted());
}

TEST(Task, WaitsEndInTheRightPass) {
    EXPECT_EQ(FramesUntilEnd(Any::Delay(0)), 0);
    EXPECT_EQ(FramesUntilEnd(Any::NextFrame()), 1);
    EXPECT_EQ(FramesUntilEnd(Any::WaitForFixedUpdate()), 2);
    EXPECT_EQ(FramesUntilEnd(Any::WaitWhile([] { return false; })), 1);
    EXPECT_THROW(Ms(NAN), InvalidArgumentError);
    ExpectEnd(Any::WaitUntil([]() -> bool { throw Fault("predicate"); }), 0, "predicate");

    const Any late = Any::Delay(2), early = Any::Delay(1);
    Time::SetScale(0);
    ExpectEnd(Any::DelayRealtime(3), 3, "ok");
    Time::SetScale(1);
    UTaskScheduler::ClearPerFrameActions();
    ExpectEnd(early, 1, "ok");
    ExpectEnd(late, 1, "ok");
}

TEST(Task, Combinators) {
    ExpectEnd(Any::WhenAll({Any(), Any::CompletedTask()}), 0, "ok");
    ExpectEnd(Any::WhenAll({Any::Delay(2), FailAfter(1, "a"), Any::Break()}), 2, "a");
    ExpectEnd(Any::WhenAll({FailAfter(2, "a"), FailAfter(1, "b")}), 2, "Several tasks failed/b/a");
    ExpectEnd(Any::WhenAll({Any::Break(), Any::Delay(1)}), 1, kCanceled);

    const Any winner = Any::Delay(2);
    const auto race = Any::WhenAny({FailAfter(1, "a"), Any::Delay(3), winner});
    ExpectEnd(race, 2, "ok");
    EXPECT_TRUE(race.GetResult() == winner);
    ExpectEnd(Any::WhenAny({FailAfter(1, "a"), Any::Break()}), 1, "a");
    ExpectEnd(Any::WhenAny({}), 0, "At least one task is required");
}

TEST(Task, TimeoutsRetriesAndSequences) {
    EXPECT_TRUE(WithTimeout(Any::CompletedTask(), 0).GetResult());
    EXPECT_FALSE(WithTimeout(Any::Delay(1), 0).GetResult());
    ExpectEnd(WithTimeout(FailAfter(1, "own"), 5), 1, "own");
    ExpectEnd(WithTimeout(Any::Break(), 5), 0, kCanceled);

    int calls = 0;
    ExpectEnd(WithRetry([&] { return ++calls < 3 ? Any::Break() : Any::CompletedTask(); }), 2, "ok");
    ExpectEnd(WithRetry(Any::NextFrame, 0), 0, "Task failed after 0 attempts");
    ExpectEnd(WithTimeoutAndRetry([] { return Any::CreateManualTask().Task(); }, 2), 8,
              "Task failed after 3 attempts/Task timed out after 2 seconds");
    ExpectEnd(WithTimeoutAndRetry([] { return FailAfter(0, "own"); }, 5, 2), 1, "Task failed after 2 attempts/own");
    ExpectEnd(InSequence({[] { return Any::Delay(1); }, nullptr, [] { return FailAfter(1, "b"); },
                          [] { return FailAfter(0, "c"); }}),
              2, "b");
}

TEST(Task, BindingToATokenOrAnObject) {
    const UTaskCancellationTokenSource source;
    const auto answer = WithCancellation([]() -> UTask<int> { co_return 42; }(), source.Token());
    const Any failed = WithCancellation(Any::Break(), source.Token());
    const Any slow = WithCancellation(Any::Delay(3), source.Token());
    StepSeconds(1);
    source.Cancel();
    EXPECT_EQ(answer.GetResult(), 42);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(slow.IsCanceled());

    const auto object = GameObject::Create("Dependency");
    ExpectEnd(ToDepend(FailAfter(1, "own"), object), 1, "own");
    const Any bound = ToDepend(Any::Delay(1), object);
    Destroy(object);
    ExpectEnd(bound, 1, kCanceled);
    EXPECT_TRUE(bound.IsCanceled());
    EXPECT_THROW(ToDepend(Any::Delay(1), object), MissingArgumentError);
}

// A pointer's count tells whether the frame that holds it has been freed.
using Witness = std::shared_ptr<int>;

struct Sleeper : Component {
    Any Sleep(Any task, Witness woken) {
        co_await task;
        ++*woken;
    }
    Any Watch(Witness asked) {
        co_await Any::Until([&] { return ++*asked < 0; });
    }
    Routine Doze(float seconds, Witness woken) {
        co_yield engine::Seconds(seconds);
        ++*woken;
    }
};
COMPONENT(Sleeper, Component);

TEST(Task, RoutinesBecomeTasks) {
    const auto pauses = [](int count) -> Routine {
        while (count-- > 0) co_yield NextFrame();
    };
    EXPECT_EQ(FramesUntilEnd(ToUTask(pauses(3))), 4);
    const auto fails = []() -> Routine {
        co_yield RealSeconds(1);
        throw Fault("inner");
    };
    ExpectEnd(ToUTask([](Routine inner) -> Routine { co_yield std::move(inner); }(fails())), 1, "inner");

    const auto sleeper = GameObject::Create("Sleeper")->Add<Sleeper>();
    ExpectEnd(ToUTask(sleeper->Run(sleeper->Doze(2, std::make_shared<int>()))), 2, "ok");
    EXPECT_THROW(ToUTask(Routine()), MissingArgumentError);
}

TEST(Task, NothingResumesIntoADestroyedComponent) {
    const auto sleeper = GameObject::Create("Sleeper")->Add<Sleeper>();
    const Witness witness = std::make_shared<int>();
    const Any tasks[] = {sleeper->Sleep(Any::Delay(1), witness), sleeper->Sleep(Any::NextFrame(), witness),
                         sleeper->Watch(witness), ToUTask(sleeper->Doze(1, witness), sleeper)};
    Destroy(sleeper);
    StepFrames();
    *witness = 0;
    StepSeconds(2);
    EXPECT_EQ(*witness, 0);
    EXPECT_EQ(witness.use_count(), 1);
    for (const Any& task : tasks) EXPECT_TRUE(task.IsCanceled());
}

TEST(Task, AFrameThatCannotResumeIsFreed) {
    const Witness witness = std::make_shared<int>();
    const auto wait = [](Any task, Witness) -> Any { co_await task; };
    {
        const auto source = Any::CreateManualTask();
        wait(Any::WhenAll({wait(source.Task(), witness)}), witness);
        EXPECT_EQ(witness.use_count(), 3);
    }
    EXPECT_EQ(witness.use_count(), 1);

    wait(Any::Delay(INFINITY), witness);
    World::Quit();
    EXPECT_EQ(witness.use_count(), 1);
}

}  // namespace
