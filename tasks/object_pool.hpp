/*
 * Hands out stored objects, the last returned first, and makes a new one with the given function
 * when none is stored.
 */
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Korvath::Tasks {

// Keeps used objects for the next taker. Any thread may use it.
template <class T>
class ObjectPool {
public:
    ObjectPool(std::function<T()> createFunc, size_t initialSize, size_t maxSize)
        : createFunc_(std::move(createFunc)), maxSize_(maxSize) {
        // Only room is reserved: the pool starts empty, so the first Get calls createFunc_.
        pool_.reserve(initialSize);
    }

    T Get() {
        std::unique_lock lock(lock_);
        if (pool_.empty()) {
            // Released first, so that a createFunc_ which uses this pool itself does not deadlock.
            lock.unlock();
            return createFunc_();
        }
        T item = std::move(pool_.back());
        pool_.pop_back();
        return item;
    }

    void Return(T item) {
        const std::scoped_lock lock(lock_);
        if (pool_.size() < maxSize_) pool_.push_back(std::move(item));
    }

private:
    std::function<T()> createFunc_;
    std::vector<T> pool_;
    size_t maxSize_;
    std::mutex lock_;
};

}  // namespace Korvath::Tasks
