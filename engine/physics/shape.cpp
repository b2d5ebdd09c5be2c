/*
 * Builds collision shapes with Bullet and answers questions about placed ones: how near two are,
 * whether they touch, where a ray hits, whether a point is inside and what the surface looks like.
 * Pairs of convex shapes go straight to Bullet's solvers. A mesh is taken apart into the triangles
 * near the other shape, each treated as a thin convex shape. Boxes have their own ray test.
 */
#include "engine/physics/shape.hpp"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine::physics {
namespace {

// Bullet rounds edges by this much; its default of 4 cm would show on small props.
constexpr btScalar kMargin = 0.005;
// Just over twice kMargin, so the thinnest box has a half size of 0.0055 and keeps a core of
// 0.0005 inside its margin.
constexpr float kThinnest = 0.011f;

// For boxes and cylinders Bullet counts the margin inwards: the outer size stays as given and the
// core shrinks. A half size of 0.01 becomes a core of 0.005 and a margin of 0.005.
Shape Rounded(std::unique_ptr<btCollisionShape> solid, Vec3 offset) {
    solid->setMargin(kMargin);
    return {nullptr, std::move(solid), offset};
}

// Hands `visit` each triangle that Bullet finds near the box from `low` to `high`, which is in the
// mesh's own space, as are the corners. The corners are only lent for the call, so a visitor
// copies what it keeps. The shape must be a concave one, as the cast is unchecked.
template <class Visit>
void ForEachTriangle(const btCollisionShape& mesh, const btVector3& low, const btVector3& high, Visit visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners); }
        Visit& visit;
    } callback(visit);
    static_cast<const btConcaveShape&>(mesh).processAllTriangles(&callback, low, high);
}

std::optional<Gap> NearestConvex(const PlacedShape& a, const PlacedShape& b, float reach) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(a.solid), static_cast<const btConvexShape*>(b.solid),
                               &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = a.pose;
    input.m_transformB = b.pose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // The search itself has no limit, so `reach` is applied to its result. An overlap has a
    // negative distance and passes for any reach of 0 or more.
    if (!result.m_hasResult || result.m_distance > reach) return {};
    return Gap{FromBullet(result.m_pointInWorld), FromBullet(result.m_normalOnBInWorld), float(result.m_distance)};
}

// Whether two convex shapes come within `reach`, their rounded edges counted. Only the gap between their cores is
// sought, and once the cores meet nothing more: how deep they overlap, which the nearest points work out at length,
// is not wanted here.
bool TouchConvex(const PlacedShape& a, const PlacedShape& b, float reach) {
    const auto &one = static_cast<const btConvexShape&>(*a.solid), &two = static_cast<const btConvexShape&>(*b.solid);
    btGjkEpaSolver2::sResults result;
    // Distance measures between the cores, so both margins come off: cores 0.012 apart with
    // margins of 0.005 each leave a gap of 0.002. A sphere's core is its centre and its margin the
    // whole radius.
    if (btGjkEpaSolver2::Distance(&one, a.pose, &two, b.pose, b.pose.getOrigin() - a.pose.getOrigin(), result))
        return result.distance - one.getMargin() - two.getMargin() <= reach;
    if (result.status == btGjkEpaSolver2::sResults::Penetrating) return true;
    // Reached when the quick solver fails without an answer; the slower search then decides.
    return NearestConvex(a, b, reach).has_value();
}

std::optional<Gap> NearestOnMesh(const PlacedShape& convex, const PlacedShape& mesh, float reach) {
    btVector3 low, high;
    // The convex shape's bounds as seen from the mesh, since the triangles are stored in the
    // mesh's space.
    convex.solid->getAabb(mesh.pose.inverseTimes(convex.pose), low, high);
    const btVector3 slack = ToBullet(Vec3(std::max(reach, 0.0f)));
    std::optional<Gap> nearest;
    ForEachTriangle(*mesh.solid, low - slack, high + slack, [&](btVector3* corners) {
        // The triangle has no margin, so the surface lies exactly where its corners are. It is
        // passed as the second shape, which puts the gap's point on the mesh and lets the normal
        // point out of it.
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        const auto gap = NearestConvex(convex, {&triangle, mesh.pose}, reach);
        // Overlaps count as negative distances, so among several the deepest one wins.
        if (gap && (!nearest || gap->distance < nearest->distance)) nearest = gap;
    });
    return nearest;
}

// Boxes are most of every stage, and view cones cast hundreds of rays a frame, so they get an exact short cut.
std::optional<ShapeHit> CastAtBox(const PlacedShape& box, Vec3 origin, Vec3 direction, float length) {
    // Takes the ray into the box's frame and cuts it with the three pairs of faces. The ray is
    // inside from the last entry to the first exit, and it hits if that stretch is not empty.
    const btVector3 half = static_cast<const btBoxShape*>(box.solid)->getHalfExtentsWithMargin();
    const btVector3 from = box.pose.invXform(ToBullet(origin));
    // A vector times the matrix multiplies by its transpose, which for a rotation is the inverse.
    const btVector3 along = ToBullet(direction) * box.pose.getBasis();
    // Entries further behind the origin than 0.1 mm don't count. A ray that starts inside the box
    // therefore finds no face and misses, while one that starts on a face hits at distance 0.
    btScalar enter = -1e-4, leave = length;
    int face = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces either misses for good or is not limited by them;
        // dividing would blow up.
        if (btFabs(along[axis]) < 1e-9) {
            if (btFabs(from[axis]) > half[axis]) return {};
            continue;
        }
        // The face the ray leaves by. With a half size of 1, an origin at -3 and a direction of 1,
        // it enters at (-1 + 3) / 1 = 2 and leaves at (1 + 3) / 1 = 4.
        const btScalar side = along[axis] > 0 ? half[axis] : -half[axis];
        const btScalar near = (-side - from[axis]) / along[axis];
        if (near > enter) {
            enter = near;
            face = axis;
        }
        leave = std::min(leave, (side - from[axis]) / along[axis]);
    }
    if (face < 0 || enter > leave) return {};
    const Vec3 normal = FromBullet(box.pose.getBasis().getColumn(face));
    return ShapeHit{along[face] > 0 ? -normal : normal, std::max(float(enter), 0.0f)};
}

std::vector<btVector3> OutlinePoints(const btConvexShape& convex) {
    std::vector<btVector3> points;
    if (convex.getShapeType() == BOX_SHAPE_PROXYTYPE || convex.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(convex);
        points.resize(polyhedron.getNumVertices());
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, points[i]);
        return points;
    }
    // Round shapes are sampled at the furthest point in each of 24 directions around Y, at six
    // slopes. The slopes of 0.05 either side of level pick out the upper and lower rim of a
    // cylinder, between which a level direction could not choose.
    constexpr int kSides = 24;
    for (const btScalar rise : {-4.0, -1.0, -0.05, 0.05, 1.0, 4.0}) {
        for (int side = 0; side < kSides; ++side) {
            const btScalar turn = SIMD_2_PI * side / kSides;
            points.push_back(convex.localGetSupportingVertex({btCos(turn), rise, btSin(turn)}));
        }
    }
    return points;
}

}  // namespace

Shape Shape::Box(Vec3 size, Vec3 offset) {
    return Rounded(std::make_unique<btBoxShape>(ToBullet(glm::max(size, Vec3(kThinnest)) / 2.0f)), offset);
}

Shape Shape::Sphere(float radius, Vec3 offset) {
    return {nullptr, std::make_unique<btSphereShape>(std::max(radius, kThinnest)), offset};
}

Shape Shape::Capsule(float radius, float height, int axis, Vec3 offset) {
    radius = std::max(radius, kThinnest);
    // Bullet wants the distance between the centres of the end caps: radius 0.08 and height 0.28
    // give 0.12. Radius 0.22 and height 0 give -0.44, which becomes a sphere.
    const float between = height - 2 * radius;
    if (between < kThinnest) return Sphere(radius, offset);
    if (axis == 0) return {nullptr, std::make_unique<btCapsuleShapeX>(radius, between), offset};
    if (axis == 2) return {nullptr, std::make_unique<btCapsuleShapeZ>(radius, between), offset};
    return {nullptr, std::make_unique<btCapsuleShape>(radius, between), offset};
}

Shape Shape::Cylinder(float radius, float height, Vec3 offset) {
    const Vec3 half = glm::max(Vec3(radius, height / 2, radius), Vec3(kThinnest));
    return Rounded(std::make_unique<btCylinderShape>(ToBullet(half)), offset);
}

Shape Shape::Mesh(std::span<const Vec3> corners) {
    auto triangles = std::make_unique<btTriangleMesh>();
    // Corners left over after the last full triangle are dropped: 7 corners make 2 triangles.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        triangles->addTriangle(ToBullet(corners[i]), ToBullet(corners[i + 1]), ToBullet(corners[i + 2]));
    }
    // The shape only points at the triangles, so both are returned together. As the later member
    // of Shape, `solid` is destroyed first.
    auto solid = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    return {std::move(triangles), std::move(solid)};
}

Shape Shape::Hull(std::span<const Vec3> points) {
    auto hull = std::make_unique<btConvexHullShape>();
    // `false` puts off recomputing the bounds at every point; recalcLocalAabb does it once at the
    // end, when points and margin are final.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point), false);
    hull->optimizeConvexHull();
    hull->setMargin(kMargin);
    hull->recalcLocalAabb();
    return {nullptr, std::move(hull)};
}

std::optional<Gap> Nearest(const PlacedShape& a, const PlacedShape& b, float reach) {
    if (a.solid->isConvex()) return b.solid->isConvex() ? NearestConvex(a, b, reach) : NearestOnMesh(a, b, reach);
    if (!b.solid->isConvex()) return {};
    // The shapes were swapped, so the answer is turned round to put the point on `b`. For a ball
    // 0.1 above a mesh floor at height 0, the point moves from 0 up to 0.1 and the normal flips
    // from up to down.
    const auto gap = NearestOnMesh(b, a, reach);
    if (!gap) return {};
    return Gap{gap->point + gap->normal * gap->distance, -gap->normal, gap->distance};
}

bool Touching(const PlacedShape& a, const PlacedShape& b, float reach) {
    if (a.solid->isConvex() && b.solid->isConvex()) return TouchConvex(a, b, reach);
    if (!a.solid->isConvex() && !b.solid->isConvex()) return false;
    const PlacedShape &convex = a.solid->isConvex() ? a : b, &mesh = a.solid->isConvex() ? b : a;
    btVector3 low, high;
    convex.solid->getAabb(mesh.pose.inverseTimes(convex.pose), low, high);
    const btVector3 slack = ToBullet(Vec3(std::max(reach, 0.0f)));
    bool touches = false;
    ForEachTriangle(*mesh.solid, low - slack, high + slack, [&](btVector3* corners) {
        // Bullet offers no way to end the walk from here, so the remaining triangles are passed
        // over cheaply.
        if (touches) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        touches = TouchConvex(convex, {&triangle, mesh.pose}, reach);
    });
    return touches;
}

std::optional<ShapeHit> CastRay(const PlacedShape& shape, Vec3 origin, Vec3 direction, float length) {
    if (shape.solid->getShapeType() == BOX_SHAPE_PROXYTYPE) return CastAtBox(shape, origin, direction, length);
    const btVector3 from = ToBullet(origin), to = from + ToBullet(direction) * length;
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    // Stands in for the object that Bullet's ray test asks for; shape and pose are passed
    // separately.
    btCollisionObject holder;
    const btQuaternion still = btQuaternion::getIdentity();
    btCollisionWorld::rayTestSingle(btTransform(still, from), btTransform(still, to), &holder, shape.solid, shape.pose,
                                    result);
    if (!result.hasHit()) return {};
    return ShapeHit{FromBullet(result.m_hitNormalWorld.normalized()), float(result.m_closestHitFraction) * length};
}

bool Contains(const PlacedShape& shape, Vec3 point) {
    // isInside measures from the core, and the tolerance of kMargin brings that back to the full
    // size.
    if (shape.solid->getShapeType() == BOX_SHAPE_PROXYTYPE)
        return static_cast<const btBoxShape*>(shape.solid)->isInside(shape.pose.invXform(ToBullet(point)), kMargin);
    // A ray from outside that ends at the point meets the surface only if the point is inside or beyond it.
    btVector3 low, high;
    shape.solid->getAabb(shape.pose, low, high);
    // More than the shape's whole height, so for a point inside, both rays start outside.
    const float reach = float(high.y() - low.y()) + 1;
    // Both directions are needed: for a point below a ball, the ray from above hits but the ray
    // from below does not.
    return shape.solid->isConvex() && CastRay(shape, point + kUp * reach, kDown, reach) &&
           CastRay(shape, point + kDown * reach, kUp, reach);
}

std::vector<Vec3> Surface(const PlacedShape& shape) {
    std::vector<Vec3> corners;
    if (!shape.solid->isConvex()) {
        btVector3 low, high;
        shape.solid->getAabb(btTransform::getIdentity(), low, high);
        ForEachTriangle(*shape.solid, low, high, [&](btVector3* triangle) {
            for (int i = 0; i < 3; ++i) corners.push_back(FromBullet(shape.pose(triangle[i])));
        });
        return corners;
    }
    const auto points = OutlinePoints(static_cast<const btConvexShape&>(*shape.solid));
    btConvexHullComputer hull;
    hull.compute(&points[0].x(), sizeof(btVector3), int(points.size()), 0, 0);
    // Maps a corner of the hull back to the sampled point it came from, then places it in the
    // world.
    const auto corner = [&](int index) { return FromBullet(shape.pose(points[hull.original_vertex_index[index]])); };
    for (int face = 0; face < hull.faces.size(); ++face) {
        // Cuts each face into a fan around its first corner: a face with corners 0, 1, 2, 3 gives
        // 0-1-2 and 0-2-3. The walk stops at the edge that leads back to that corner.
        const auto* first = &hull.edges[hull.faces[face]];
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != first->getSourceVertex();
             edge = edge->getNextEdgeOfFace()) {
            corners.insert(corners.end(), {corner(first->getSourceVertex()), corner(edge->getSourceVertex()),
                                           corner(edge->getTargetVertex())});
        }
    }
    return corners;
}

}  // namespace engine::physics
