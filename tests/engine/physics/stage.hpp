#pragma once

#include "tests/support/scene.hpp"

// Notes the calls that its object gets: "+Name" for an enter, "-Name" for an exit.
class TouchLog : public Component {
public:
    std::string triggers, contacts;
    int triggerStays = 0, contactStays = 0;
    std::set<std::string> bumps;
    Collision firstContact;

private:
    void OnTriggerEnter(Collider& other) override { triggers += "+" + other.Name(); }
    void OnTriggerStay(Collider&) override { ++triggerStays; }
    void OnTriggerExit(Collider& other) override { triggers += "-" + other.Name(); }
    void OnCollisionEnter(const Collision& collision) override {
        if (contacts.empty()) firstContact = collision;
        contacts += "+" + collision.object->name;
    }
    void OnCollisionStay(const Collision&) override { ++contactStays; }
    void OnCollisionExit(const Collision& collision) override { contacts += "-" + collision.object->name; }
    void OnControllerHit(const ControllerHit& hit) override { bumps.insert(hit.collider->Name()); }
};

inline Ref<TouchLog> Listen(std::string_view name) { return FindObject(name)->Add<TouchLog>(); }
inline Ref<Transform> PlaceOf(std::string_view name) { return FindObject(name)->transform; }

// The scene, on a wide floor whose top is at height 0.
inline void LoadOnFloor(std::string_view yaml) {
    LoadTestScene("- {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [100, 1, 100]}}\n" + std::string(yaml));
}
