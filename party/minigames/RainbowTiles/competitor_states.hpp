#pragma once

#include "party/minigames/RainbowTiles/ai_controller.hpp"
#include "party/shell/frame/state_machine.hpp"

class CompetitorState : public IState {
public:
    explicit CompetitorState(AI_Controller& bot) : bot_(bot) {}

protected:
    AI_Controller& bot_;
};

class Competitor_IdleState : public IState {};

class Competitor_StaticState : public CompetitorState {
public:
    using CompetitorState::CompetitorState;
    void OnEnter() override;
    void OnExit() override { bot_.StopAgent(false); }
};

// Runs for the finish, or now and then for any tile.
class Competitor_PatrollingState : public CompetitorState {
public:
    using CompetitorState::CompetitorState;
    void OnEnter() override;
    void Tick() override;

private:
    Vec3 PatrolPoint();

    float winPtChance = 0;
};

// Runs for a tile of the announced colour, chosen as well as its skill allows.
class Competitor_SurviveState : public CompetitorState {
public:
    using CompetitorState::CompetitorState;
    void OnEnter() override;
    void Tick() override;

private:
    Ref<Transform> SurvivalTile() const;
};

// Hops forward over the safe tiles for as long as it finds one and dares.
class Competitor_JumpState : public CompetitorState {
public:
    using CompetitorState::CompetitorState;
    void OnEnter() override;

private:
    void StartHopping();
    Ref<Transform> HopTarget() const;
    void Land(Ref<Transform> tile);

    List<Ref<Transform>> visitedTilesQueue;
};

// Drops out of sight, and comes back on its last bridge.
class Competitor_FallState : public CompetitorState {
public:
    using CompetitorState::CompetitorState;
    void OnEnter() override;

private:
    void Respawn();
    Vec3 RespawnPoint() const;
};

// Takes a place beyond the finish and celebrates there.
class Competitor_WinState : public CompetitorState {
public:
    using CompetitorState::CompetitorState;
    void OnEnter() override;
    void Tick() override;

private:
    bool reached = false;
};
