#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/bullet.hpp"

namespace engine::physics {

// A collider's geometry in metres, its object's scale included.
struct Shape {
    std::unique_ptr<btStridingMeshInterface> triangles;
    std::unique_ptr<btCollisionShape> solid;
    Vec3 offset{0};  // from the object's origin, along its axes

    static Shape Box(Vec3 size, Vec3 offset);
    static Shape Sphere(float radius, Vec3 offset);
    static Shape Capsule(float radius, float height, int axis, Vec3 offset);
    static Shape Cylinder(float radius, float height, Vec3 offset);
    // `corners` holds three points for each triangle.
    static Shape Mesh(std::span<const Vec3> corners);
    static Shape Hull(std::span<const Vec3> points);
};

struct PlacedShape {
    const btCollisionShape* solid;
    btTransform pose;
};

// Where two shapes are nearest. The point lies on the second and the normal points out of it.
struct Gap {
    Vec3 point;
    Vec3 normal;
    float distance;  // negative when they overlap
};

struct ShapeHit {
    Vec3 normal;
    float distance;
};

// Empty when the shapes are more than `reach` apart, or both are triangle meshes.
std::optional<Gap> Nearest(const PlacedShape& a, const PlacedShape& b, float reach);
// Whether Nearest would find them within `reach`, at a fraction of its cost where they overlap.
bool Touching(const PlacedShape& a, const PlacedShape& b, float reach);

// `direction` has length 1. A ray that starts inside a shape misses it.
std::optional<ShapeHit> CastRay(const PlacedShape& shape, Vec3 origin, Vec3 direction, float length);

// A triangle mesh has no inside.
bool Contains(const PlacedShape& shape, Vec3 point);

// The surface in world space, three corners for each triangle, in no particular winding.
std::vector<Vec3> Surface(const PlacedShape& shape);

}  // namespace engine::physics
