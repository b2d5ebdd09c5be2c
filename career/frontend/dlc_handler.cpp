#include "career/frontend/dlc_handler.hpp"

#include "services/analytics/career_log.hpp"

void DLCHandler::OnCreate() {
    if (Instance && Instance.Pointer() != this) {
        Destroy(object);
        return;
    }
    Instance = this;
    object->Keep();
}
// No chapter is on offer yet, so no level comes from one.
void DLCHandler::GetLevel(const std::string& name) {
    Constant::LogError(fmt::format("the chapter level {} is not available", name));
}

COMPONENT(DLCHandler, Component);
