#pragma once

#include <recastnavigation/DetourPathCorridor.h>

#include "engine/core/list.hpp"
#include "engine/navigation/ground.hpp"

namespace engine::navigation {

// An agent's place on the mesh and its way from there.
class Route {
public:
    Route();

    // Goes to the mesh near `point`, keeping the goal. False when the mesh is too far.
    bool Place(Vec3 point, int areas);
    bool IsPlaced() const { return version_ == GroundVersion(); }
    void Lift();
    bool Plan(Vec3 goal, int areas);
    void Forget();
    // Slides along the mesh's edges.
    void Move(Vec3 offset, int areas);

    Vec3 Position() const { return position_; }

    std::optional<Vec3> destination;
    List<Vec3> corners;  // empty without a path
    float remaining = 0;

private:
    void Straighten(const dtQueryFilter& filter);
    void Measure(const dtQueryFilter& filter);
    bool MeasureFromLast(const dtQueryFilter& filter);
    void Keep(const float* points, const dtPolyRef* polygons, int count);

    // The way as it was last measured in full: an agent walks on a corridor that only changes at its front, so the
    // corners past the first one it sees again are those it had.
    struct Measured {
        List<dtPolyRef> path, polygons;  // the corridor's polygons; the polygon each corner leads into
        List<Vec3> corners;
        Vec3 target;
        int version = -1;
        bool cut = false;  // more corners than were looked for
    };

    dtPathCorridor corridor_;
    Measured last_;
    Vec3 position_;
    int version_ = -1;
    int moves_ = 0;
};

}  // namespace engine::navigation
