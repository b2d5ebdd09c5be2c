#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.hpp"

namespace engine {

namespace navigation {
class Route;
}

// Walks its object over the NavMesh, feet at the origin, around the other agents. Enabling it puts it on the mesh near
// its transform, with no path, not stopped, and its own position as the destination. Moving the transform of an enabled
// agent moves it there with its destination kept; disable it while a tween or physics carries it off the mesh.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 20;
    float angularSpeed = 540;  // 0 leaves the rotation alone
    float stoppingDistance = 0;
    float radius = 0.35f;  // kept clear of other agents; 0 walks through them
    int areas = Navigation::kAllAreas;
    bool stopped = false;  // stands, keeping its path

    // Finds the path at once, to the nearest point that can be reached. False, with a line in the log, when the agent
    // is disabled or off the mesh.
    bool SetDestination(Vec3 point);
    void ResetPath();
    // The end of the path.
    Vec3 Destination() const;
    // Along the path. On arrival it comes to the stopping distance or less, exactly. Infinite while it is not known:
    // when the agent is disabled, or its last destination could not be planned, so an old 0 never reads as arrival.
    float RemainingDistance() const;
    // False once it has arrived.
    bool HasPath() const;
    // The turns still ahead, ending with the destination.
    const List<Vec3>& Corners() const;
    Vec3 Velocity() const { return velocity_; }
    bool IsOnMesh();

    // The frame's step of all agents.
    static void StepAll();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Vec3 WantedVelocity() const;
    void Steer(const List<NavAgent*>& crowd, float dt);
    void Advance(float dt);

    std::unique_ptr<navigation::Route> route_;
    std::optional<Vec3> placed_;  // where it last saw or put its transform
    Vec3 wanted_;
    Vec3 velocity_;
    Vec3 nextVelocity_;
    Vec3 sidestep_;
    bool warned_ = false;
    bool lost_ = false;  // the last destination could not be planned
};

}  // namespace engine
