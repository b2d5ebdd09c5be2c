#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/collider.hpp"
#include "engine/physics/shape.hpp"

// The index of all enabled colliders. Queries, triggers and the character controller work on it alone; the simulation
// takes from it only what is near a moving body, so a still collider costs next to nothing.
namespace engine::physics {

struct Proxy {
    Collider& collider;
    int objectId = 0;  // shared by the colliders of one object
    int serial = 0;    // grows with each enabling; whatever is ordered is ordered by it, never by address
    Ref<Rigidbody> body;
    List<Ref<Collider>> ignored;
    Ref<Object> family;  // colliders of one family never meet

    std::shared_ptr<Shape> shape;  // null while there is nothing to it
    Vec3 scale;
    btTransform pose = btTransform::getIdentity();
    btDbvtVolume bounds;
    btDbvtNode* leaf = nullptr;

    bool stale = false;     // waits for Refresh
    bool reshape = true;    // its shape must be made anew
    bool changed = false;   // since triggers were last looked for
    bool restless = false;  // has moved, or came after the scene began
    bool walks = false;     // belongs to a character controller or an agent
    bool movedInStep = false;
    bool wasTrigger = false;
    bool warned = false;
    Vec3 travel;  // how far the simulation carried it in this step

    PlacedShape Placed() const { return {shape->solid.get(), pose}; }
    btDbvtVolume Swept() const {
        btDbvtVolume volume = bounds;
        volume.SignedExpand(ToBullet(-travel));
        return volume;
    }
    float Thickness() const { return float(bounds.Lengths()[bounds.Lengths().minAxis()]); }
};

void Join(Proxy& proxy);
void Leave(Proxy& proxy);
void MarkStale(Proxy& proxy);
// Looks for the collider's body anew.
void Rebind(Proxy& proxy);
// Reads the collider's shape and pose anew.
void Measure(Proxy& proxy);
// Brings the index up to date with this frame's moves.
void Refresh();
// Colliders that join from now on are newcomers, not scenery.
void NoteSceneBegun();

// All three are in the order of serials. Only the first includes colliders without a shape.
const std::vector<Proxy*>& Proxies();
std::vector<Proxy*> Near(const btDbvtVolume& volume);
std::vector<Proxy*> Along(Vec3 from, Vec3 to);

List<Ref<IgnoredLayers>>& LayerRules();
// False for colliders of one object or one body, and for ignored pairs and layers.
bool CanMeet(const Proxy& a, const Proxy& b);
// False where the scene's layer rules keep the two apart.
bool LayersMeet(const Proxy& a, const Proxy& b);

}  // namespace engine::physics
