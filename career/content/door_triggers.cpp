#include "career/content/door_triggers.hpp"

void OppositeSideDoorOpen::ToggleCollider(bool) {}
void OppositeSideDoorOpen::OnTriggerEnter(Collider&) {}

COMPONENT(OppositeSideDoorOpen, Component, FIELDS(doorOpen));
