#include "services/startup/sdk_shells.hpp"

#include "services/constants/constant.hpp"

Ref<BugsnagManager> BugsnagManager::Instance() {
    // Searches when no reference is held, so a call made before OnCreate can still find the
    // component.
    if (!instance_) instance_ = Find<BugsnagManager>();
    return instance_;
}

void BugsnagManager::OnStart() {
    if (Constant::isDebugBuild || Constant::canUseBusgnag) StartBugSnag();
}

COMPONENT(BugsnagManager, Component, FIELDS(isBugsnagStarted), ACTIONS(StartBugSnag));

void FacebookLogs::OnCreate() {
    // The first one keeps the place while it exists.
    if (!Instance) Instance = this;
}

COMPONENT(FacebookLogs, Component);
