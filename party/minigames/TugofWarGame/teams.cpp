/*
 * Fills both teams and reports what enters the triggers. The spawner clones the player's object
 * until each group is complete, and then calls SpawnAiModels. A drop trigger sends a member diving
 * and raises its team's fall event, which the manager counts, while a line trigger reports the
 * flag.
 */
#include "party/minigames/TugofWarGame/events.hpp"
#include "party/minigames/TugofWarGame/manager.hpp"
#include "party/minigames/TugofWarGame/member.hpp"

// Lines both teams up from the back towards the pool. The player is the last of its team, and part of the scene.
class TugOfWarSpawnManager : public AISpawnManager {
public:
    Ref<TugOfWarGameManager> GameManager;
    Ref<Transform> PlayerGroupTransform, AiGroupTransform;
    Ref<GameObject> PlayerCharacter;

private:
    static constexpr float kSpacing = 1.5f;
    static constexpr int kMemberLayer = 6;

    void OnStart() override {
        SpawnGroupMembers(PlayerGroupTransform, true);
        SpawnGroupMembers(AiGroupTransform, false);
        // Comes last, when the members of both groups exist.
        SpawnAiModels();
    }

    void SpawnGroupMembers(Ref<Transform> group, bool isPlayerGroup) {
        const int totalCharacterInGroup = GameManager->TotalMemberInGroup;
        Vec3 place = group->Position();
        // The player already stands in its group, so that loop starts at 1. With three members it
        // adds two, at 1.5 and 3 along z from the group, while the other team gets three, at -1.5,
        // -3 and -4.5.
        for (int k = isPlayerGroup ? 1 : 0; k < totalCharacterInGroup; ++k) {
            place.z += isPlayerGroup ? kSpacing : -kSpacing;
            const Ref<GameObject> member = Instantiate(PlayerCharacter, place, group->Rotation(), group);
            member->layer = kMemberLayer;
            if (!isPlayerGroup) continue;
            // Each newcomer goes to the front of the child order, which keeps the player behind
            // its teammates.
            member->transform->SetSiblingIndex(0);
            member->tag = "Player";
        }
    }
};
COMPONENT(TugOfWarSpawnManager, AISpawnManager,
          FIELDS(GameManager, PlayerGroupTransform, AiGroupTransform, PlayerCharacter), ORDER(-1));

// By its tag: the drop between the cliffs, or a team's line for the flag.
class TugOfWarTriggerHandler : public Component {
    void OnCreate() override { MiniGame::GameManager::onRevivedExit.Add(this, &TugOfWarTriggerHandler::OnReviveExit); }
    // Until a revive, a line reports only the first crossing of the flag.
    void OnReviveExit() { isTriggered = false; }

    void OnTriggerEnter(Collider& other) override {
        if (HasTag("Fall")) {
            if (const auto model = other.Get<TugOfWarModel>())
                FallCallBack(other.transform->Parent()->object->tag, *model);
        } else if ((HasTag("PlayerLine") || HasTag("AiLine")) && other.HasTag("Flag") && !isTriggered) {
            isTriggered = true;
            TugOfWarGameEvent::InvokeOnPlayerFlagCross(HasTag("PlayerLine"));
        }
    }

    static void FallCallBack(const std::string& team, TugOfWarModel& model) {
        // FallFromThePlatform sets what HasFallenOff tests, so a body that enters a drop again is
        // not counted twice, which could end the match early. A group with another tag is ignored.
        if (model.HasFallenOff() || (team != "Player" && team != "Bot")) return;
        model.FallFromThePlatform();
        team == "Player" ? TugOfWarGameEvent::InvokeOnPlayerFall() : TugOfWarGameEvent::InvokeOnAiFall();
    }

    bool isTriggered = false;
};
COMPONENT(TugOfWarTriggerHandler, Component);
