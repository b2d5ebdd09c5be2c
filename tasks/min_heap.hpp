#pragma once

#include <algorithm>
#include <vector>

namespace Korvath::Tasks {

// Gives out its least item first. Peek and Pop need an item.
template <class T>
class MinHeap {
public:
    explicit MinHeap(size_t capacity) { items_.reserve(capacity); }

    size_t Count() const { return items_.size(); }
    const T& Peek() const { return items_.front(); }

    void Push(T item) {
        items_.push_back(std::move(item));
        std::ranges::push_heap(items_, Later);
    }

    T Pop() {
        std::ranges::pop_heap(items_, Later);
        T least = std::move(items_.back());
        items_.pop_back();
        return least;
    }

private:
    static bool Later(const T& a, const T& b) { return b < a; }

    std::vector<T> items_;
};

}  // namespace Korvath::Tasks
