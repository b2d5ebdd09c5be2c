#include "engine/physics/touches.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/space.hpp"

namespace engine::physics {
namespace {

enum class Kind { Overlap, Contact };
enum class Stage { Enter, Stay, Exit };

// Touches are kept for each pair of objects, so a runner with two colliders crosses the finish once.
using Key = std::tuple<Kind, int, int>;

struct Entry {
    Key key;
    Touch touch;
    bool newcomer;  // none of its touches is between colliders that were enabled at the step before
};

struct Notice {
    Kind kind;
    Stage stage;
    Touch touch;
};

// Sorted by key, one entry for each; a sorted list is rebuilt at every step far faster than a tree.
std::vector<Entry> touching;

bool Holds(const std::vector<Entry>& entries, const Key& key) {
    return std::ranges::binary_search(entries, key, {}, &Entry::key);
}
int lastSerial = 0;

void Tell(Kind kind, Stage stage, const Collision& collision) {
    static constexpr std::array kOverlapCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kContactCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                              &Component::OnCollisionExit};
    const auto call = [&](Component& listener) {
        const auto index = static_cast<std::size_t>(stage);
        if (kind == Kind::Overlap)
            (listener.*kOverlapCalls[index])(*collision.collider);
        else
            (listener.*kContactCalls[index])(collision);
    };
    const Ref<Rigidbody> body = collision.own->Body();
    Broadcast(*collision.own->object, std::ref(call));
    if (body && body->object != collision.own->object) Broadcast(*body->object, std::ref(call));
}

Collision SeenByA(const Touch& touch) {
    return {touch.b, touch.b->object, touch.a, touch.point, touch.normal, touch.relativeVelocity};
}

Collision SeenByB(const Touch& touch) {
    return {touch.a, touch.a->object, touch.b, touch.point, -touch.normal, -touch.relativeVelocity};
}

// An enter is delivered even if an earlier call of the same step switched a collider off: two volumes at one finish
// line must both count the runner.
void Deliver(const Notice& notice) {
    const Touch& touch = notice.touch;
    if (!touch.a || !touch.b) return;
    if (notice.stage == Stage::Stay && !(touch.a->IsLive() && touch.b->IsLive())) return;
    for (const Collision& collision : {SeenByA(touch), SeenByB(touch)}) {
        if (notice.stage != Stage::Exit || collision.own->IsActive()) Tell(notice.kind, notice.stage, collision);
    }
}

struct Found {
    Key key;
    const Touch* touch;
    bool newcomer;
};

void Gather(Kind kind, const std::vector<Touch>& touches, std::vector<Found>& found) {
    for (const Touch& touch : touches) {
        const Proxy &a = touch.a->Internals(), &b = touch.b->Internals();
        const bool newcomer = std::max(a.serial, b.serial) > lastSerial;
        found.push_back({{kind, std::min(a.objectId, b.objectId), std::max(a.objectId, b.objectId)}, &touch, newcomer});
    }
}

// One entry for each pair, sorted; of the touches of a pair, the first found stands for them all.
std::vector<Entry> OnePerPair(std::vector<Found>& found) {
    std::ranges::stable_sort(found, {}, &Found::key);
    std::vector<Entry> entries;
    entries.reserve(found.size());
    for (const Found& one : found) {
        if (!entries.empty() && entries.back().key == one.key)
            entries.back().newcomer &= one.newcomer;
        else
            entries.push_back({one.key, *one.touch, one.newcomer});
    }
    return entries;
}

}  // namespace

void ReportTouches(const std::vector<Touch>& overlaps, const std::vector<Touch>& contacts) {
    std::vector<Found> found;
    found.reserve(overlaps.size() + contacts.size());
    Gather(Kind::Overlap, overlaps, found);
    Gather(Kind::Contact, contacts, found);
    std::vector<Entry> now = OnePerPair(found);
    if (!Proxies().empty()) lastSerial = Proxies().back()->serial;

    std::vector<Notice> notices;
    notices.reserve(touching.size() + now.size());
    for (const Entry& entry : touching) {
        const auto still = std::ranges::lower_bound(now, entry.key, {}, &Entry::key);
        if (still == now.end() || still->key != entry.key || still->newcomer)
            notices.push_back({std::get<Kind>(entry.key), Stage::Exit, entry.touch});
    }
    for (const Entry& entry : now) {
        const bool stays = !entry.newcomer && Holds(touching, entry.key);
        notices.push_back({std::get<Kind>(entry.key), stays ? Stage::Stay : Stage::Enter, entry.touch});
    }
    touching = std::move(now);
    for (const Notice& notice : notices) Deliver(notice);
}

void EndTouches(Collider& collider) {
    std::vector<std::pair<Kind, Collision>> farewells;
    std::erase_if(touching, [&](const Entry& entry) {
        const Touch& touch = entry.touch;
        const bool isA = touch.a.Pointer() == &collider;
        if (!isA && touch.b.Pointer() != &collider) return false;
        if (touch.a && touch.b)
            farewells.emplace_back(std::get<Kind>(entry.key), isA ? SeenByB(touch) : SeenByA(touch));
        return true;
    });
    for (const auto& [kind, collision] : farewells) {
        if (collision.own && collision.own->IsLive()) Tell(kind, Stage::Exit, collision);
    }
}

}  // namespace engine::physics
