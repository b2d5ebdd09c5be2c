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
    Touch touch;
    bool newcomer;  // none of its touches is between colliders that were enabled at the step before
};

struct Notice {
    Kind kind;
    Stage stage;
    Touch touch;
};

std::map<Key, Entry> touching;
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

void Gather(Kind kind, const std::vector<Touch>& touches, std::map<Key, Entry>& entries) {
    for (const Touch& touch : touches) {
        const Proxy &a = touch.a->Internals(), &b = touch.b->Internals();
        const bool newcomer = std::max(a.serial, b.serial) > lastSerial;
        const Key key{kind, std::min(a.objectId, b.objectId), std::max(a.objectId, b.objectId)};
        entries.try_emplace(key, Entry{touch, newcomer}).first->second.newcomer &= newcomer;
    }
}

}  // namespace

void ReportTouches(const std::vector<Touch>& overlaps, const std::vector<Touch>& contacts) {
    std::map<Key, Entry> now;
    Gather(Kind::Overlap, overlaps, now);
    Gather(Kind::Contact, contacts, now);
    if (!Proxies().empty()) lastSerial = Proxies().back()->serial;

    std::vector<Notice> notices;
    for (const auto& [key, entry] : touching) {
        const auto still = now.find(key);
        if (still == now.end() || still->second.newcomer)
            notices.push_back({std::get<Kind>(key), Stage::Exit, entry.touch});
    }
    for (const auto& [key, entry] : now) {
        const bool stays = !entry.newcomer && touching.contains(key);
        notices.push_back({std::get<Kind>(key), stays ? Stage::Stay : Stage::Enter, entry.touch});
    }
    touching = std::move(now);
    for (const Notice& notice : notices) Deliver(notice);
}

void EndTouches(Collider& collider) {
    std::vector<std::pair<Kind, Collision>> farewells;
    std::erase_if(touching, [&](const auto& item) {
        const Touch& touch = item.second.touch;
        const bool isA = touch.a.Pointer() == &collider;
        if (!isA && touch.b.Pointer() != &collider) return false;
        if (touch.a && touch.b)
            farewells.emplace_back(std::get<Kind>(item.first), isA ? SeenByB(touch) : SeenByA(touch));
        return true;
    });
    for (const auto& [kind, collision] : farewells) {
        if (collision.own && collision.own->IsLive()) Tell(kind, Stage::Exit, collision);
    }
}

}  // namespace engine::physics
