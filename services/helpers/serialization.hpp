#pragma once

#include "engine/game.hpp"

// A map in the form it is saved in: ToJson gives {"keys":[...],"values":[...]}.
template <class TKey, class TValue>
struct Serialization {
    List<TKey> keys;
    List<TValue> values;

    Serialization() = default;
    // From any sequence of key and value pairs, in its order.
    explicit Serialization(const std::ranges::range auto& dictionary) {
        for (const auto& [key, value] : dictionary) {
            keys.Add(key);
            values.Add(value);
        }
    }
};

template <class... KeyAndValue>
RECORD(Serialization<KeyAndValue...>, keys, values);
