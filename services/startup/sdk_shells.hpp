#pragma once

#include "engine/game.hpp"

// Stands where a crash reporter would be; it only remembers whether one was asked for.
class BugsnagManager : public Component {
public:
    bool isBugsnagStarted = false;

    static Ref<BugsnagManager> Instance();
    void StartBugSnag() { isBugsnagStarted = true; }

private:
    void OnCreate() override { instance_ = this; }
    void OnStart() override;

    static inline Ref<BugsnagManager> instance_;
};

// Stands where a social network's event log would be.
class FacebookLogs : public Component {
public:
    static inline Ref<FacebookLogs> Instance;

private:
    void OnCreate() override;
};
