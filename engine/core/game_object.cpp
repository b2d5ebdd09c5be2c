/*
 * Finds objects and components in the scene's tree, and implements the basic operations of
 * GameObject. Lookups pass a matcher and a `take` function down through Search or WalkScene to
 * MatchOn; a false from `take` travels back up and ends the walk. Matchers go through a per-thread
 * table that remembers where each cast leads. Changes to activity and attachment are handed on to
 * Lifecycle, which also supplies the roots and siblings searched here.
 */
#include "engine/core/game_object.hpp"

#include <fmt/core.h>

#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/core/lifecycle.hpp"
#include "engine/core/text.hpp"

namespace engine {

using detail::Found;
using detail::Lifecycle;
using detail::Reach;

namespace {

// Offers the object's matching components to `take`, while it returns true.
template <class F>
bool MatchOn(const GameObject& object, detail::Matcher matcher, F& take) {
    // The target may be a base or interface part of the component, so the component's own lifeline
    // goes along with it.
    for (const auto& component : object.Components())
        if (void* target = matcher(*component); target && !take(Found{target, component->Lifeline()})) return false;
    return true;
}

// `take` is held by value here but passed on by reference, so its state lasts through the whole
// search.
template <class F>
void Search(const Transform& from, detail::Matcher matcher, Reach reach, F take) {
    if (reach == Reach::Self) {
        MatchOn(*from.object, matcher, take);
    } else if (reach == Reach::Parents) {
        // Starts at the object itself and goes up to the root, whether or not the objects are
        // active.
        for (const Transform* at = &from; at && MatchOn(*at->object, matcher, take);) at = at->Parent().Pointer();
    } else {
        detail::WalkTree(from, reach == Reach::AllChildren ? Inactive::Include : Inactive::Skip,
                         [&](GameObject& object) { return MatchOn(object, matcher, take); });
    }
}

template <class F>
void WalkScene(Inactive inactive, F visit) {
    // A false from `visit` ends the whole walk, not just the current root's tree.
    for (const auto& root : Lifecycle::Roots())
        if ((inactive == Inactive::Include || root->IsActive()) && !detail::WalkTree(*root, inactive, visit)) return;
}

Ref<GameObject> FirstActive(std::string GameObject::* label, std::string_view wanted) {
    Ref<GameObject> found;
    WalkScene(Inactive::Skip, [&](GameObject& object) {
        if (object.*label == wanted) found = object;
        return !found;
    });
    return found;
}

}  // namespace

namespace {

// An open table of what casts have found, by the component's class and the cast: a lookup takes a few steps, and it
// only ever grows, as there are only so many classes.
class CastPlaces {
public:
    // Probes onward from the hashed place until it meets the pair or a free entry; on a free one
    // it casts and stores the result. Objects of one class share a layout, so the distance from
    // the component to the wanted part holds for all of them. The search ends because at least
    // half of the table stays free.
    void* Find(Component& component, detail::Caster cast) {
        const std::type_info* type = &typeid(component);
        char* const start = reinterpret_cast<char*>(&component);
        for (size_t at = Hash(type, cast);; at = (at + 1) & (entries_.size() - 1)) {
            Entry& entry = entries_[at];
            if (entry.type == type && entry.cast == cast)
                return entry.offset == kNotOne ? nullptr : start + entry.offset;
            if (entry.type) continue;
            void* const target = cast(component);
            entry = {type, cast, target ? static_cast<char*>(target) - start : kNotOne};
            // Grows at the 129th entry of 256. `entry` is dangling after that, so the result comes
            // from `target`.
            if (++count_ * 2 > entries_.size()) Grow();
            return target;
        }
    }

private:
    // Marks a cast that failed, so failures are remembered too. It cannot be 0, which is a valid
    // offset.
    static constexpr std::ptrdiff_t kNotOne = std::numeric_limits<std::ptrdiff_t>::min();
    struct Entry {
        const std::type_info* type = nullptr;
        detail::Caster cast = nullptr;
        std::ptrdiff_t offset = 0;
    };

    size_t Hash(const std::type_info* type, detail::Caster cast) const {
        const auto mixed = (reinterpret_cast<std::uintptr_t>(type) ^ (reinterpret_cast<std::uintptr_t>(cast) << 7)) *
                           std::uintptr_t{0x9E3779B97F4A7C15};
        // The mask works only while the size is a power of two, which 256 and doubling ensure.
        return (mixed >> 32) & (entries_.size() - 1);
    }

    void Grow() {
        std::vector<Entry> old(entries_.size() * 2);
        // After the swap `entries_` is the larger, empty table, so Hash below already uses the new
        // size and every entry gets a new place.
        old.swap(entries_);
        for (const Entry& entry : old) {
            if (!entry.type) continue;
            size_t at = Hash(entry.type, entry.cast);
            while (entries_[at].type) at = (at + 1) & (entries_.size() - 1);
            entries_[at] = entry;
        }
    }

    std::vector<Entry> entries_ = std::vector<Entry>(256);
    size_t count_ = 0;
};

}  // namespace

void* detail::CastRemembered(Component& component, Caster cast) {
    // One table per thread, so lookups need no lock.
    thread_local CastPlaces places;
    return places.Find(component, cast);
}

bool Lookups::HasTag(std::string_view tag) const { return transform->object->tag == tag; }

// Stops at the first match; without one the Found stays null.
Found Lookups::First(detail::Matcher matcher, Reach reach) const {
    Found first;
    Search(*transform, matcher, reach, [&](Found found) {
        first = found;
        return false;
    });
    return first;
}

std::vector<Found> Lookups::All(detail::Matcher matcher, Reach reach) const {
    std::vector<Found> all;
    Search(*transform, matcher, reach, [&](Found found) {
        all.push_back(found);
        return true;
    });
    return all;
}

GameObject::GameObject() = default;

GameObject::~GameObject() {
    // Last to first, so that the transform outlives the others.
    while (!components_.empty()) components_.pop_back();
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    // The object is built detached and only then enters the scene under its parent.
    GameObject& object = Lifecycle::NewDetached(std::move(name), nullptr);
    Lifecycle::Enter({object.transform}, parent.Pointer());
    return object;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again does nothing. The flag is already changed when the refresh
    // runs.
    if (std::exchange(activeSelf_, active) != active) Lifecycle::RefreshActive(*this);
}

// Only the root's `home_` counts, so a child answers for the tree it hangs in.
bool GameObject::IsTemplate() const { return transform->Root()->object->home_ == Home::Detached; }

void GameObject::Keep() {
    // A template must stay Detached, as that is all that marks it as one.
    if (!IsTemplate()) transform->Root()->object->home_ = Home::Kept;
}

bool GameObject::IsKept() const { return transform->Root()->object->home_ == Home::Kept; }

Component& GameObject::Attach(std::unique_ptr<Component> owned) {
    // Taken before the move, which leaves `owned` empty.
    Component& component = *owned;
    Lifecycle::Attach(*this, std::move(owned));
    Lifecycle::RefreshEnabled(component);
    return component;
}

// Builds the path from the root down by recursion. Among siblings Door, Lamp, Door the last has
// seen one namesake before it and becomes "Door[1]", the first "Door[0]"; a name nobody shares
// gets no number.
std::string GameObject::Path() const {
    int sharing = 0, index = 0;
    for (const auto& sibling : Lifecycle::Siblings(*transform)) {
        if (sibling == transform) index = sharing;
        sharing += sibling->Name() == name;
    }
    const Ref<Transform> parent = transform->Parent();
    // The root of a detached tree is never numbered.
    const bool numbered = sharing > 1 && (parent || home_ != Home::Detached);
    return fmt::format("{}/{}{}", parent ? parent->object->Path() : "", name,
                       numbered ? fmt::format("[{}]", index) : "");
}

// Reads the names that Path writes: "Door[1]" passes over one Door and returns the second, while
// plain "Door" returns the first.
Transform* detail::FindAmong(const List<Ref<Transform>>& siblings, std::string_view name) {
    int skip = 0;
    if (const auto open = name.rfind('['); open != name.npos && name.ends_with(']')) {
        // An unreadable number becomes -1, which only counts further down and so matches nothing.
        skip = ParseInt(name.substr(open + 1, name.size() - open - 2)).value_or(-1);
        name = name.substr(0, open);
    }
    // The name is compared first, so that only namesakes use up `skip`.
    for (const auto& sibling : siblings)
        if (sibling->Name() == name && skip-- == 0) return sibling.Pointer();
    return nullptr;
}

std::vector<Found> detail::FindInScene(Matcher matcher, Inactive inactive, bool firstOnly) {
    std::vector<Found> all;
    auto take = [&](Found found) {
        all.push_back(found);
        // Returning false after the first match ends the walk, so the result then holds at most
        // one.
        return !firstOnly;
    };
    WalkScene(inactive, [&](GameObject& object) { return MatchOn(object, matcher, take); });
    return all;
}

Ref<GameObject> FindObject(std::string_view nameOrPath) {
    if (!nameOrPath.starts_with('/')) return FirstActive(&GameObject::name, nameOrPath);
    const auto slash = nameOrPath.find('/', 1);
    // For "/Root/Child/Leaf" this looks up "Root" among the roots and leaves "Child/Leaf" to
    // FindChild. Without a second slash `slash` is npos, and the length is still large enough to
    // take the whole rest.
    Ref<Transform> found = detail::FindAmong(Lifecycle::Roots(), nameOrPath.substr(1, slash - 1));
    if (found && slash != nameOrPath.npos) found = found->FindChild(nameOrPath.substr(slash + 1));
    return found ? found->object : nullptr;
}

Ref<GameObject> FindWithTag(std::string_view tag) { return FirstActive(&GameObject::tag, tag); }

List<Ref<GameObject>> FindAllWithTag(std::string_view tag) {
    List<Ref<GameObject>> all;
    WalkScene(Inactive::Skip, [&](GameObject& object) {
        if (object.tag == tag) all.push_back(object);
        return true;
    });
    return all;
}

}  // namespace engine
