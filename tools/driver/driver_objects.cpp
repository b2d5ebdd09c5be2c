/*
 * Gives tests a fingerprint of the game's state and a lookup of objects by path. Both walk
 * AllObjects, so inactive objects count too.
 */
#include "engine/platform/host/preference_store.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/scene_tree.hpp"

namespace {

// FNV-1a.
class Hash {
public:
    // Takes in the closing zero as well, so that "ab" then "c" hashes differently from "a" then
    // "bc".
    void Add(const std::string& text) { AddBytes(text.c_str(), text.size() + 1); }
    template <class T>
    void Add(const T& plain) {
        // Hashes the raw bytes, so T must have no padding or pointers, whose bytes could differ
        // between equal states. Floats count to the last bit.
        AddBytes(&plain, sizeof plain);
    }
    std::string Text() const { return fmt::format("{:016x}", state_); }

private:
    void AddBytes(const void* bytes, size_t count) {
        for (std::uint8_t byte : std::span(static_cast<const std::uint8_t*>(bytes), count)) {
            // The product is meant to wrap at 64 bits.
            state_ = (state_ ^ byte) * 0x100000001b3;
        }
    }

    std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace

// The order of objects and preferences matters to the hash, so moving an object among its siblings
// can change the digest.
std::string Driver::Digest() const {
    Hash hash;
    for (const Ref<GameObject>& object : AllObjects()) {
        hash.Add(object->name);
        hash.Add(object->ActiveSelf());
        hash.Add(object->transform->LocalPosition());
        hash.Add(object->transform->LocalRotation());
        hash.Add(object->transform->LocalScale());
    }
    for (const auto& [key, value] : platform::PreferenceStore::Shared().All()) {
        hash.Add(key);
        std::visit([&](const auto& held) { hash.Add(held); }, value);
    }
    return hash.Text();
}

Ref<GameObject> Driver::ObjectAt(std::string_view path) const {
    // A path with a leading slash is tried as a full path first, and a hit skips the check for
    // several matches.
    if (const Ref<GameObject> exact = path.starts_with('/') ? FindObject(path) : nullptr) return exact;

    const auto matches = AllObjects().Where([&](const auto& object) { return PathEndsWith(object->Path(), path); });
    if (matches.Count() == 1) return matches[0];
    if (matches.empty()) throw DriverError(fmt::format("there is no object '{}'", path));
    throw DriverError(fmt::format("'{}' names {} objects, such as {} and {}", path, matches.Count(), matches[0]->Path(),
                                  matches[1]->Path()));
}
