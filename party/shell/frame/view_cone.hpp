#pragma once

#include "engine/game.hpp"

// Base of a watcher's sight: looks five times a second while enabled, and draws what it can see on the ground. The
// ground's shape is cast once a frame, as the frame is drawn: a frame that is not drawn pays nothing for it.
class ViewCone : public Component {
public:
    float radius = 10;
    float angle = 60;  // the full opening
    LayerMask targetMask, obstructionMask;
    float meshResolution = 0.5f;  // rays a degree
    int edgeResolveIterations = 4;
    float edgeDstThreshold = 1;
    Ref<Model> viewMeshFilter;
    Color NormalColor;
    bool draw = true;

    void RestartFOVRoutine();

protected:
    virtual void FieldOfViewCheck() = 0;
    List<Ref<Transform>> TargetsInSight() const;
    void StopFOVRoutine() { search_.Stop(); }

private:
    struct ViewCastInfo {
        bool hit;
        Vec3 point;
        float dst, angle;
    };
    struct EdgeInfo {
        std::optional<Vec3> pointA, pointB;
    };

    void OnEnable() override;
    void OnDisable() override;
    void BeforeDrawing(Camera&);
    Routine FOVRoutine();
    void DrawFieldOfView();
    ViewCastInfo ViewCast(float yaw) const;
    bool IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const;
    EdgeInfo FindEdge(const ViewCastInfo& low, const ViewCastInfo& high) const;

    RoutineHandle search_;
    std::int64_t drawnFrame_ = -1;
};
