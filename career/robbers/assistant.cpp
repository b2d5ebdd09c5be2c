#include "career/robbers/assistant.hpp"

void Assistant::ShowAssistant() {}
void Assistant::EnableDisableSkipCinematicButton(bool) {}

COMPONENT(Assistant, Component, FIELDS(skipCinematicWaitTime), ACTIONS(ShowAssistant));
