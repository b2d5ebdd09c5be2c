#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/space.hpp"

namespace engine::physics {

// One collider's share of a simulated object.
struct Piece {
    Ref<Collider> collider;
    int serial;
    std::shared_ptr<Shape> shape;
    btTransform place;  // in the object's unscaled space
};

// Anything in the simulation. The Bullet body's user pointer leads back here.
struct Simulated {
    std::vector<Piece> pieces;
    std::shared_ptr<btRigidBody> rigid;
};

// The engine's side of a Rigidbody.
struct Body : Simulated {
    explicit Body(Rigidbody& owner) : owner(owner) {}

    // Before a step: takes over whatever the game has done to the component and its transform, and the pieces found.
    void Load(btDynamicsWorld& world, float dt);
    // After it: hands the result back.
    void Store(float dt);
    void Unload(btDynamicsWorld& world);

    // Steps are rarer than frames, so from late update to the end of the frame the transform is set back to where the
    // body was at that moment between the last two steps.
    void ShowBetweenSteps(float fraction);
    void ShowTruePose();

    bool IsDynamic() const;
    Vec3 LastTravel() const { return lastMove_.position; }

    Rigidbody& owner;
    bool dynamic = false;                             // in this step
    btTransform centre = btTransform::getIdentity();  // of mass, in the object's unscaled space
    float inertiaScale = 1;
    Vec3 acceleration;
    List<std::pair<Vec3, Vec3>> offCentreImpulses;  // impulse and point
    std::vector<Piece> found;                       // gathered for the next step, in world space

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void Rebuild(btDynamicsWorld& world, std::vector<Piece> found);
    void LoadMotion(float dt);

    std::unique_ptr<btCompoundShape> compound_;
    float mass_ = 0;
    Pose known_;                                  // where the simulation left the transform
    Pose lastMove_;                               // what the last step added
    std::optional<std::pair<Pose, Pose>> shown_;  // local: the true pose and the one on show
};

}  // namespace engine::physics
