#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.hpp"

// Bullet does the same algebra in either handedness, so values cross over unchanged. It runs in double precision:
// in single precision a capsule on a floor a hundred metres long gets visibly wrong normals.
namespace engine::physics {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

}  // namespace engine::physics
