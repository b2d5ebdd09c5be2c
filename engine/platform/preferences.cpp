/*
 * Gives typed access to the shared preference store, whose entries are variants. Reads go through
 * one template that falls back when the entry does not hold the wanted type, and writes replace
 * the value under its key.
 */
#include "engine/platform/preferences.hpp"

#include "engine/platform/host/preference_store.hpp"

namespace engine::Preferences {
namespace {

using platform::PreferenceStore;

template <class T>
T Get(std::string_view key, T fallback) {
    // `get_if` gives null for a null pointer as well as for another type, so a missing key and a
    // mistyped one both end in the fallback.
    const auto* value = std::get_if<T>(PreferenceStore::Shared().Find(key));
    return value ? *value : fallback;
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }

void SetInt(std::string_view key, int value) { PreferenceStore::Shared().Set(key, value); }

void SetFloat(std::string_view key, float value) { PreferenceStore::Shared().Set(key, value); }

void SetString(std::string_view key, std::string_view value) { PreferenceStore::Shared().Set(key, std::string(value)); }

bool Has(std::string_view key) { return PreferenceStore::Shared().Find(key) != nullptr; }

void Delete(std::string_view key) { PreferenceStore::Shared().Erase(key); }

void DeleteAll() {
    // Each key is copied before the call, because erasing the entry would destroy the string that
    // a reference points to. The loop begins afresh each time, so no iterator outlives an erasure.
    PreferenceStore& store = PreferenceStore::Shared();
    while (!store.All().empty()) store.Erase(std::string(store.All().begin()->first));
}

}  // namespace engine::Preferences
