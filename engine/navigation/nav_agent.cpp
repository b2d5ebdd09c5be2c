/*
 * Moves every enabled agent over the navigation mesh once a frame. StepAll works in passes: each
 * agent is placed on the mesh and picks the velocity it wants, then all of them steer, and only
 * then does any of them move. So everyone steers by the same positions and velocities, whatever
 * the order of the crowd. The route holds the position on the mesh and the corners ahead, while
 * `placed_` remembers where the transform was left, which shows when something else has moved it.
 */
#include "engine/navigation/nav_agent.hpp"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include <limits>

#include "engine/content/declare.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/navigation/route.hpp"
#include "engine/physics/space.hpp"

namespace engine {
namespace {

constexpr int kMostNeighbours = 8;
constexpr float kNoticeDistance = 2;
// So near its goal an agent gives way no more, or two with one goal would circle it for ever.
constexpr float kHomeStretch = 1.2f;
// However thick the crowd, an agent keeps this share of its speed: a jam in a doorway would be worse than an overlap.
constexpr float kLeastProgress = 0.4f;
constexpr float kSidestepRate = 5;  // of the overlap, each second

constexpr dtObstacleAvoidanceParams kAvoidance{.velBias = 0.5f,
                                               .weightDesVel = 2,
                                               .weightCurVel = 0.75f,
                                               .weightSide = 0.75f,
                                               .weightToi = 2.5f,
                                               .horizTime = 1.5f,
                                               .adaptiveDivs = 7,
                                               .adaptiveRings = 2,
                                               .adaptiveDepth = 3};

Roster<NavAgent> agents;
const FrameHook kHook{Phase::Navigation, NavAgent::StepAll};

dtObstacleAvoidanceQuery& Avoidance() {
    // One query shared by all agents, so Steer must reset it before adding circles of its own.
    static dtObstacleAvoidanceQuery query;
    [[maybe_unused]] static const bool ready = query.init(kMostNeighbours, 1);
    return query;
}

}  // namespace

NavAgent::NavAgent() : route_(std::make_unique<navigation::Route>()) {}
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vec3 point) {
    // IsOnMesh comes first because it places the route that Plan starts from. A failure makes
    // RemainingDistance infinite, so that nobody waiting for a small distance takes it for an
    // arrival.
    lost_ = !(IsOnMesh() && route_->Plan(point, areas));
    if (lost_ && !IsLive()) Log::Warning("{} was given a destination while its agent is disabled", Describe());
    return !lost_;
}

void NavAgent::ResetPath() {
    lost_ = false;
    route_->Forget();
}
Vec3 NavAgent::Destination() const { return route_->destination.value_or(transform->Position()); }
float NavAgent::RemainingDistance() const {
    return IsLive() && !lost_ ? route_->remaining : std::numeric_limits<float>::infinity();
}
bool NavAgent::HasPath() const { return !route_->corners.empty(); }
const List<Vec3>& NavAgent::Corners() const { return route_->corners; }

bool NavAgent::IsOnMesh() {
    if (!IsLive()) return false;
    const Vec3 position = transform->Position();
    if (route_->IsPlaced() && placed_ == position) return true;
    if (!route_->Place(position, areas)) {
        // Warns once, and again only after the agent has been back on the mesh in between.
        if (!std::exchange(warned_, true)) Log::Warning("{} is off the navigation mesh", Describe());
        return false;
    }
    warned_ = false;
    transform->SetPosition(route_->Position());
    // Read back from the transform, as the comparison above is exact: any rounding in SetPosition
    // would otherwise have the agent placed anew each frame.
    placed_ = transform->Position();
    return true;
}

void NavAgent::OnEnable() {
    stopped = false;
    lost_ = false;
    agents.Add(*this);
}

void NavAgent::OnStart() {
    for (const auto& collider : GetAllInChildren<Collider>()) {
        collider->Internals().walks = true;
        collider->Internals().changed = true;
    }
}

void NavAgent::OnDisable() {
    agents.Remove(*this);
    route_->Lift();
    velocity_ = kZero;
}

void NavAgent::StepAll() {
    // The ground is baked for the agents that walk it: a scene with none, such as a backdrop of the house, never needs
    // it, and a query made without them bakes it when it asks.
    if (agents.Empty()) return;
    navigation::Ground();
    const float dt = Time::Delta();
    List<NavAgent*> crowd;
    agents.ForEach([&](NavAgent& agent) {
        if (!agent.IsOnMesh()) return;
        agent.wanted_ = agent.WantedVelocity();
        crowd.Add(&agent);
    });
    // While time stands still, agents are placed but not moved.
    if (dt == 0) return;
    for (NavAgent* agent : crowd) agent->Steer(crowd, dt);
    for (NavAgent* agent : crowd) Guard(agent, [&] { agent->Advance(dt); });
}

Vec3 NavAgent::WantedVelocity() const {
    constexpr float kCrawl = 0.2f;
    if (stopped || !HasPath()) return kZero;
    // It plans to brake with half its strength, which leaves the rest for steering.
    const float toGo = std::max(route_->remaining - stoppingDistance, 0.0f);
    // Braking at half the acceleration over the distance d allows sqrt(acceleration * d): with 8
    // and 2 to go that is 4, plus the crawl 4.2. Without the crawl the pace would fade to nothing
    // just short of the goal.
    const float pace = std::min(speed, std::sqrt(acceleration * toGo) + kCrawl);
    return Normalized(WithY(route_->corners.front() - route_->Position(), 0)) * pace;
}

void NavAgent::Steer(const List<NavAgent*>& crowd, float dt) {
    dtObstacleAvoidanceQuery& avoidance = Avoidance();
    avoidance.reset();
    const Vec3 position = route_->Position();
    // An agent standing without a path still makes room, but a stopped one does not. With a
    // stopping distance of 0.5, one on its way gives way until 1.7 remain. When this is false no
    // circles are added and `wanted_` is used as it is.
    const bool givesWay = radius > 0 && !stopped && (!HasPath() || route_->remaining > stoppingDistance + kHomeStretch);
    sidestep_ = kZero;
    for (const NavAgent* other : crowd) {
        if (!givesWay || other == this || other->radius <= 0) continue;
        const Vec3 there = other->route_->Position();
        const float distance = Distance(position, there);
        if (distance > kNoticeDistance) continue;
        // The query ignores circles beyond kMostNeighbours, but the sidestep below still counts
        // those neighbours.
        avoidance.addCircle(&there.x, other->radius, &other->velocity_.x, &other->wanted_.x);
        // Two agents on one spot have no direction apart, so each takes one from its place in the
        // crowd: 0, 137.5, 275 degrees and so on.
        const Vec3 away = distance > 1e-3f ? Normalized(WithY(position - there, 0))
                                           : Euler(0, 137.5f * float(crowd.IndexOf(this)), 0) * kRight;
        // Two agents of radius 0.4 at a distance of 0.6 overlap by 0.2, which pushes this one away
        // at 1 unit a second.
        sidestep_ += away * std::max(radius + other->radius - distance, 0.0f) * kSidestepRate;
    }
    Vec3 chosen = wanted_;
    if (const float pace = Length(wanted_); pace > 0 && avoidance.getObstacleCircleCount() > 0) {
        avoidance.sampleVelocityAdaptive(&position.x, radius, pace, &velocity_.x, &wanted_.x, &chosen.x, &kAvoidance);
        const Vec3 ahead = wanted_ / pace;
        // Tops up the forward part only: at a pace of 3 the least is 1.2, so a choice with 0.5
        // ahead gains 0.7.
        chosen += ahead * std::max(kLeastProgress * pace - Dot(chosen, ahead), 0.0f);
        // Only the sideways part is kept, or the push could undo the progress just granted.
        sidestep_ = ProjectOnPlane(sidestep_, ahead);
    }
    // The top-up can exceed the speed, hence the clamp. Coming to rest may use three times the
    // acceleration: with 8 and a dt of 0.02, the velocity changes by up to 0.48 instead of 0.16.
    nextVelocity_ = MoveTowards(velocity_, ClampLength(chosen, speed), acceleration * (wanted_ == kZero ? 3 : 1) * dt);
}

void NavAgent::Advance(float dt) {
    constexpr float kCloseEnough = 0.03f;
    velocity_ = nextVelocity_;
    Vec3 offset = (velocity_ + sidestep_) * dt;
    if (wanted_ != kZero) {
        // Stepping onto the goal, not past it, keeps a fast agent from overshooting and turning back.
        const Vec3 toCorner = WithY(route_->corners.front() - route_->Position(), 0);
        const bool last = route_->corners.Count() == 1;
        if (last && Length(toCorner) <= Length(offset) + kCloseEnough) offset = toCorner;
    }
    // An agent at rest leaves its transform untouched.
    if (SqrLength(offset) < 1e-9f) return;
    route_->Move(offset, areas);
    if (wanted_ != kZero && route_->remaining <= stoppingDistance) {
        // Without corners HasPath is false and the next wanted velocity is zero. The destination
        // is not cleared here.
        route_->corners.clear();
        velocity_ = kZero;
    }
    transform->SetPosition(route_->Position());
    placed_ = transform->Position();
    // Facing follows the velocity without the sidestep, so being pushed aside does not turn an
    // agent. Below a speed of 0.1 the direction means too little to turn to.
    if (angularSpeed > 0 && wanted_ != kZero && SqrLength(velocity_) > 0.01f)
        transform->SetRotation(RotateTowards(transform->Rotation(), LookRotation(velocity_), angularSpeed * dt));
}

COMPONENT(NavAgent, Component, FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius, areas, stopped),
          ACTIONS(SetDestination, ResetPath), ORDER(-10));

}  // namespace engine
