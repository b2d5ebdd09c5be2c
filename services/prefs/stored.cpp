/*
 * Each Stored<T> method hands its key to a Read or Write overload picked by type, so one template
 * serves four kinds of value. StoredCount wraps the int version and clamps on the way in and on
 * the way out.
 */
#include "services/prefs/stored.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/platform/preferences.hpp"

namespace {

namespace Preferences = engine::Preferences;

int Read(std::string_view key, int fallback) { return Preferences::GetInt(key, fallback); }
// A true default is passed on as 1, so it passes the same test as a stored value.
bool Read(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback) == 1; }
std::string Read(std::string_view key, std::string_view fallback) { return Preferences::GetString(key, fallback); }
// NaN or infinity in the store reads as the default, which keeps it out of later sums.
float Read(std::string_view key, float fallback) {
    const float value = Preferences::GetFloat(key, fallback);
    return std::isfinite(value) ? value : fallback;
}

// Takes bools too: they promote to int, which is why no bool overload is needed.
void Write(std::string_view key, int value) { Preferences::SetInt(key, value); }
void Write(std::string_view key, float value) { Preferences::SetFloat(key, value); }
void Write(std::string_view key, std::string_view value) { Preferences::SetString(key, value); }

}  // namespace

template <class T>
T Stored<T>::Get() const {
    return Read(key, fallback);
}

template <class T>
void Stored<T>::Set(View value) const {
    Write(key, value);
}

template <class T>
bool Stored<T>::Exists() const {
    return Preferences::Has(key);
}

template <class T>
void Stored<T>::Add(View amount) const
    requires(std::is_same_v<T, int> || std::is_same_v<T, float>)
{
    using Limits = std::numeric_limits<T>;
    // The sum is made in double so that it cannot wrap before the clamp: 2147483647 plus 1 stays
    // 2147483647.
    Set(static_cast<T>(std::clamp<double>(static_cast<double>(Get()) + amount, Limits::lowest(), Limits::max())));
}

int StoredCount::Get() const { return std::clamp(Stored<int>::Get(), 0, most); }

void StoredCount::Set(int value) const { Stored<int>::Set(std::clamp(value, 0, most)); }

void StoredCount::Add(int amount) const {
    // Starts from the clamped count, so a stored -5 plus 10 gives 10; with `most` at 2500, 2400
    // plus 200 gives 2500.
    Set(static_cast<int>(std::clamp<double>(static_cast<double>(Get()) + amount, 0, most)));
}

// The template bodies are visible only here, so a new T needs its own line or it will not link.
template struct Stored<int>;
template struct Stored<float>;
template struct Stored<bool>;
template struct Stored<std::string>;
