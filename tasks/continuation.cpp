/*
 * Lends out pooled wrappers, each holding a suspended coroutine frame until it is resumed or
 * destroyed. The action made by Get shares ownership of its wrapper; when the last copy goes, an
 * unresumed frame is destroyed and the wrapper returns to the pool. A list of weak pointers lets
 * the Commit hook find frames whose owner is gone.
 */
#include "tasks/continuation.hpp"

#include "engine/core/world.hpp"
#include "tasks/object_pool.hpp"

namespace Korvath::Tasks {
namespace {

struct Wrappers {
    ObjectPool<std::unique_ptr<ContinuationWrapper>> pool{[] { return std::make_unique<ContinuationWrapper>(); }, 32,
                                                          1024};
    std::mutex lock;
    // Weak, so that being listed does not keep a frame alive. Expired entries stay until the next
    // FreeWhere.
    std::vector<std::weak_ptr<ContinuationWrapper>> inUse;
};

// Never destroyed, since tasks in static variables give their wrappers back while the program ends.
Wrappers& All() {
    static Wrappers& wrappers = *new Wrappers;
    return wrappers;
}

const engine::FrameHook kFreeOrphans{engine::Phase::Commit, ContinuationWrapper::FreeOrphans};

}  // namespace

Action ContinuationWrapper::Get(std::coroutine_handle<> frame, engine::detail::Life owner) {
    const std::shared_ptr<ContinuationWrapper> wrapper(All().pool.Get().release(), Return);
    wrapper->frame_ = frame;
    wrapper->owner_ = owner;
    const std::scoped_lock lock(All().lock);
    All().inUse.push_back(wrapper);
    return {owner, [wrapper] { wrapper->ExecuteContinuation(); }};
}

void ContinuationWrapper::Return(ContinuationWrapper* wrapper) {
    // The frame goes first, so a wrapper taken from the pool again does not carry an old one.
    wrapper->Free();
    All().pool.Return(std::unique_ptr<ContinuationWrapper>(wrapper));
}

void ContinuationWrapper::ExecuteContinuation() {
    // The handle is cleared before resuming, so a second call does nothing and Free cannot destroy
    // a frame that is running.
    if (frame_) std::exchange(frame_, {}).resume();
}

void ContinuationWrapper::Free() {
    if (frame_) std::exchange(frame_, {}).destroy();
}

void ContinuationWrapper::FreeWhere(bool (*test)(const ContinuationWrapper&)) {
    std::vector<std::weak_ptr<ContinuationWrapper>> suspended;
    {
        const std::scoped_lock lock(All().lock);
        std::erase_if(All().inUse, [](const auto& wrapper) { return wrapper.expired(); });
        // Frames are destroyed from a copy, outside the lock, because their destructors may run
        // code that calls Get, which takes the same lock.
        suspended = All().inUse;
    }
    for (const auto& weak : suspended) {
        if (const auto wrapper = weak.lock(); wrapper && test(*wrapper)) wrapper->Free();
    }
}

void ContinuationWrapper::FreeOrphans() {
    FreeWhere([](const ContinuationWrapper& wrapper) { return wrapper.IsOrphan(); });
}

void ContinuationWrapper::FreeAll() {
    FreeWhere([](const ContinuationWrapper&) { return true; });
}

}  // namespace Korvath::Tasks
