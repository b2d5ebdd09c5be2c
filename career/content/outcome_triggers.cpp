#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/constants/constant.hpp"

// The plain switches that end a level, placed in level templates. Each ends it through the HUD, which honours only
// the first outcome.

namespace {

Ref<HUD> HudByTag() {
    const Ref<GameObject> hud = FindWithTag(Constant::TAG::HUD);
    return hud ? hud->Get<HUD>() : nullptr;
}

void Win() {
    if (GameManager::Instance) GameManager::Instance->ShowLevelWin();
}

void Fail(LevelFailCase failCase) {
    if (GameManager::Instance && GameManager::Instance->mhud) GameManager::Instance->mhud->LevelFailed(0, failCase);
}

}  // namespace

// Wins when the player walks in, once.
class LevelWin : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER)) return;
        if (const auto hud = HudByTag()) hud->ShowLevelWin();
        object->SetActive(false);
    }
};
COMPONENT(LevelWin, Component);

// Wins when anything comes in.
class LevelEndOnTrgger : public Component {
    void OnTriggerEnter(Collider&) override { Win(); }
};
COMPONENT(LevelEndOnTrgger, Component);

// Wins a while after it is enabled.
class LevelSuccessAfterDelay : public Component {
public:
    float delay = 0;

private:
    void OnEnable() override { Run(Later()); }
    Routine Later() {
        co_yield Seconds(delay);
        Win();
    }
};
COMPONENT(LevelSuccessAfterDelay, Component, FIELDS(delay));

// Wins a while after a robber walks in; each entry schedules a win of its own.
class ShowLevelEnd : public Component {
public:
    float delay = 3;

    void ShowEnd() {
        if (const auto hud = HudByTag()) hud->ShowLevelWin();
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::ENEMY)) Invoke(&ShowLevelEnd::ShowEnd, delay);
    }
};
COMPONENT(ShowLevelEnd, Component, FIELDS(delay), ACTIONS(ShowEnd));

// Wins 5 s after the robber called "Neighbor" walks in while `reached` is active.
class Finish : public Component {
public:
    Ref<GameObject> reached;

private:
    void OnStart() override { hud = HudByTag(); }
    void OnTriggerEnter(Collider& other) override {
        if (other.object->name == "Neighbor" && reached && reached->IsActive()) Run(Later());
    }
    Routine Later() {
        co_yield Seconds(5);
        if (hud) hud->ShowLevelWin();
    }

    Ref<HUD> hud;
};
COMPONENT(Finish, Component, FIELDS(reached));

// Wins when the robber called "Neighbor" walks in once the chandelier has begun to fall.
class End : public Component {
    void OnStart() override {
        hud = HudByTag();
        if (const auto chandelier = FindWithTag("Chandler")) body = chandelier->Get<Rigidbody>();
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.object->name == "Neighbor" && body && body->useGravity && hud) hud->ShowLevelWin();
    }

    Ref<HUD> hud;
    Ref<Rigidbody> body;
};
COMPONENT(End, Component);

// The player walks into the quick-win ending: its set goes, and the hub's ending objects come.
class QuickWinCinematic : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Player")) return;
        if (const auto parent = object->transform->Parent()) parent->object->SetActive(false);
        if (GameManager::Instance)
            for (const auto& shown : GameManager::Instance->objectsEnableOnQuickWin)
                if (shown) shown->SetActive(true);
    }
};
COMPONENT(QuickWinCinematic, Component);

// Fails a while after it is enabled.
class LevelFailAfterDelay : public Component {
public:
    LevelFailCase LevelFailCase = ::LevelFailCase::PrankFailed;
    float delay = 0;

private:
    void OnEnable() override { Run(Later()); }
    Routine Later() {
        co_yield Seconds(delay);
        Fail(LevelFailCase);
    }
};
COMPONENT(LevelFailAfterDelay, Component, FIELDS(LevelFailCase, delay));

// Fails at each robber's entry.
class LevelFailOnEnemyTrigger : public Component {
public:
    LevelFailCase levelFailCase = LevelFailCase::PrankFailed;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::ENEMY)) Fail(levelFailCase);
    }
};
COMPONENT(LevelFailOnEnemyTrigger, Component, FIELDS(levelFailCase));

// Fails when the player walks in.
class LevelFailOnPlayerTrigger : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::PLAYER)) Fail(LevelFailCase::PrankFailed);
    }
};
COMPONENT(LevelFailOnPlayerTrigger, Component);
