/*
 * Runs the physics step and smooths its result for display. Bodies and links join and leave a
 * single shared simulation; each step loads them into the solver, moves them, stores the result
 * and reports contacts and overlaps. The frame hooks show poses between steps from the animation
 * phase on and restore the true ones at the next input phase, before the simulation uses them.
 */
#include "engine/physics/simulation.hpp"

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/link.hpp"
#include "engine/physics/obstacles.hpp"
#include "engine/physics/overlaps.hpp"
#include "engine/physics/solver.hpp"

namespace engine::physics {
namespace {

struct Simulation {
    Solver solver;
    // Built from the solver's world, so it must be declared after the solver.
    Obstacles obstacles{solver.World()};
    // Not owned: Join and Leave keep both lists in step with what is enabled.
    List<Body*> bodies;
    List<Link*> links;
};

// Never destroyed: bodies may outlive any other static.
Simulation& TheSimulation() {
    static Simulation& simulation = *new Simulation;
    return simulation;
}

void LoadBodies(Simulation& simulation, float dt) {
    for (Body* body : simulation.bodies) {
        // Settled once here, so the whole step works with the same answer.
        body->dynamic = body->IsDynamic();
        body->found.clear();
    }
    for (const Proxy* proxy : Proxies()) {
        // Triggers and triangle meshes never become part of a moving body.
        if (!proxy->body || !proxy->shape || proxy->collider.trigger || !proxy->shape->solid->isConvex()) continue;
        Body& body = proxy->body->Internals();
        if (body.dynamic) body.found.push_back({proxy->collider, proxy->serial, proxy->shape, proxy->pose});
    }
    // Runs after the loop above, so that each body loads with its complete list of pieces.
    for (Body* body : simulation.bodies) body->Load(simulation.solver.World(), dt);
    for (Link* link : simulation.links) link->Load(simulation.solver.World(), dt);
}

// Fast bodies would pass through thin floors, so the step is cut until none moves further than it is thick.
int SlicesNeeded(const List<Body*>& bodies, float dt) {
    constexpr float kMostSlices = 8;
    float slices = 0;
    for (const Body* body : bodies) {
        // Each slice moves a body less than half its thickness, up to the limit of 8. At 30 m/s
        // and a step of 0.02 s it travels 0.6 m; with a thickness of 0.5 that gives 2.4, so 3
        // slices of 0.2 m.
        const float travel = float(body->rigid->getLinearVelocity().length()) * dt;
        for (const Piece& piece : body->pieces)
            slices = std::max(slices, 2 * travel / piece.collider->Internals().Thickness());
    }
    return 1 + int(std::min(slices, kMostSlices - 1));
}

std::vector<Touch> MoveBodies(Simulation& simulation, float dt) {
    LoadBodies(simulation, dt);
    simulation.obstacles.Surround(simulation.bodies, dt);
    // With nothing to move, the solver is not run and there are no contacts from it.
    if (std::ranges::none_of(simulation.bodies, &Body::dynamic)) return {};
    auto contacts = simulation.solver.Step(dt, SlicesNeeded(simulation.bodies, dt));
    for (Body* body : simulation.bodies) Guard(&body->owner, [&] { body->Store(dt); });
    for (Proxy* proxy : Proxies()) {
        if (proxy->body) proxy->travel = proxy->body->Internals().LastTravel();
    }
    return contacts;
}

// A body held by its controller touches nothing in the simulation, so the controller reports what it walks into, still
// scenery included, as contacts of its own. A kinematic body is left to the simulation, as ever.
void AddWalkersContacts(std::vector<Touch>& contacts) {
    for (const Proxy* proxy : Proxies()) {
        const bool held = proxy->walks && proxy->body && !proxy->body->kinematic;
        auto* walker = held ? dynamic_cast<CharacterController*>(&proxy->collider) : nullptr;
        if (!walker) continue;
        const Vec3 velocity = walker->Velocity();
        for (const ControllerHit& hit : walker->TouchesForStep())
            contacts.push_back({walker, hit.collider, hit.point, hit.normal, -velocity});
    }
}

void Step() {
    Simulation& simulation = TheSimulation();
    // Proxies are refreshed before anything reads them, and overlaps are sought only after the
    // bodies have moved. Reporting comes last, when both lists are complete.
    Refresh();
    auto contacts = MoveBodies(simulation, Time::FixedDelta());
    AddWalkersContacts(contacts);
    const auto overlaps = FindOverlaps();
    NoteSceneBegun();
    ReportTouches(overlaps, contacts);
}

void ShowTruePoses() {
    for (Body* body : TheSimulation().bodies) body->ShowTruePose();
}

void ShowBetweenSteps() {
    for (Body* body : TheSimulation().bodies) body->ShowBetweenSteps(Time::StepFraction());
}

// Gives both hooks that change shown poses the same early place in their phases.
constexpr int kFirst = -1000;
const FrameHook kRestore{Phase::Input, ShowTruePoses, kFirst};
const FrameHook kStep{Phase::Simulation, Step};
const FrameHook kFrame{Phase::BeforeUpdate, [] { TheSimulation().obstacles.NoteFrame(Time::Delta()); }};
const FrameHook kSmooth{Phase::Animation, ShowBetweenSteps, kFirst};

}  // namespace

void Join(Body& body) { TheSimulation().bodies.Add(&body); }

// Takes the body out of the solver's world before forgetting it, and clears what the last load
// left, so no pieces linger while it is disabled.
void Leave(Body& body) {
    body.Unload(TheSimulation().solver.World());
    body.dynamic = false;
    body.found.clear();
    TheSimulation().bodies.Remove(&body);
}

void Join(Link& link) { TheSimulation().links.Add(&link); }

void Leave(Link& link) {
    link.Unload(TheSimulation().solver.World());
    TheSimulation().links.Remove(&link);
}

}  // namespace engine::physics
