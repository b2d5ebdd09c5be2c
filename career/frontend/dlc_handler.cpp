#include "career/frontend/dlc_handler.hpp"

void DLCHandler::OnCreate() { Instance = this; }
void DLCHandler::GetLevel(const std::string&) {}

COMPONENT(DLCHandler, Component);
