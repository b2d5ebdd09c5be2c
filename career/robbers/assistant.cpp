#include "career/robbers/assistant.hpp"

void Assistant::ShowAssistant() {}

COMPONENT(Assistant, Component, FIELDS(skipCinematicWaitTime), ACTIONS(ShowAssistant));
