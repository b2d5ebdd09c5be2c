/*
 * Puts int indexes and bounds checks on top of std::vector. Subscripts, front, back and RemoveAt
 * all pass through Checked, which hands a bad index to FailIndex; iterators and other inherited
 * members stay the vector's own.
 */
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {
[[noreturn]] void FailIndex(int index, int count);
}

// A vector counted in ints, whose bad indexes are faults.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    // Not explicit, so a plain vector converts to a List where one is expected.
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    decltype(auto) operator[](int index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](int index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty list the index is -1, which Checked refuses.
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    void Add(T item) { this->push_back(std::move(item)); }
    // -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    // Removes the first equal item, if there is one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class F>
    void RemoveIf(F test) {
        // remove_if moves the kept items forward in their order, and erase cuts off the leftover
        // tail.
        this->erase(std::remove_if(this->begin(), this->end(), test), this->end());
    }
    template <class F>
    List Where(F test) const {
        List matches;
        for (const T& item : *this)
            if (test(item)) matches.push_back(item);
        return matches;
    }

private:
    // With three items, 2 passes and is returned, while 3 and -1 go to FailIndex, which does not
    // return.
    int Checked(int index) const {
        if (!HasIndex(index)) detail::FailIndex(index, Count());
        return index;
    }
};

}  // namespace engine
