#pragma once

// The physics step: Bullet moves the dynamic bodies, and then contacts and triggers are reported.
namespace engine::physics {

struct Body;
struct Link;

void Join(Body& body);
void Leave(Body& body);
void Join(Link& link);
void Leave(Link& link);

}  // namespace engine::physics
