#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/content/json.hpp"
#include "engine/core/log.hpp"

// One value of the preference store, with the default seen until it is first written. Nothing is cached.
//
//     inline constexpr Stored<int> Wins{"Wins", 0};
//     Wins.Add(1);
//     if (Wins.Get() > 3) ...
//
// T is int, float, std::string or bool (stored as 1 or 0; only 1 reads as true). The key's text must outlive the
// object, so use a key that is built at run time within one expression: Stored<int>{"Level" + episode, 1}.Get().
template <class T>
struct Stored {
    using View = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, T>;

    std::string_view key;
    View fallback{};

    [[nodiscard]] T Get() const;
    void Set(View value) const;
    [[nodiscard]] bool Exists() const;

    // Numbers only. Stops at the type's limits.
    void Add(View amount) const
        requires(std::is_same_v<T, int> || std::is_same_v<T, float>);
};

// A count that only this game should write, but that another program may have left out of its range: below zero it
// reads as 0, above `most` as `most`, and writes and additions stop at both ends. A balance keeps its `most` well below
// the type's limit, so that a payment added to what was read still fits, and what is shown is what is paid.
struct StoredCount : Stored<int> {
    int most = std::numeric_limits<int>::max();

    [[nodiscard]] int Get() const;
    void Set(int value) const;
    void Add(int amount) const;
};

// A record kept as JSON under one key. Nothing when there is none; one that cannot be read also logs a warning that
// names the key, so that the caller's return to its first-run value is not silent.
template <class T>
std::optional<T> ReadRecord(const Stored<std::string>& stored) {
    const std::string text = stored.Get();
    if (text.empty()) return std::nullopt;
    std::optional<T> record = engine::FromJson<T>(text);
    if (!record) engine::Log::Warning("the stored record '{}' cannot be read and starts over", stored.key);
    return record;
}
