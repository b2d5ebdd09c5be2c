/*
 * Turns the player's physics contacts into calls on the runner, the game manager and the revive
 * handler. Ground and water contacts are reported on every physics step, while bricks, the finish
 * and checkpoints are handled once on entering their trigger.
 */
#include "party/minigames/Shortcut/game_manager.hpp"
#include "party/minigames/Shortcut/player_revive.hpp"

// Tells the player's runner what it stands on and what it has run into.
class PlayerCollision_ShortCutRun : public Component {
public:
    List<Ref<Transform>> landRespawnPositions;  // each is a child of its checkpoint

private:
    void OnStart() override {
        playerControl = GetInParent<PlayerController_ShortcutRun>();
        manager = Find<GameManager_ShortCutRun>();
        _playerReviveShortcut = GetInParent<PlayerRevive_ShortcutRun>();
    }

    void OnCollisionEnter(const Collision& contact) override {
        if (IsOnLayer(contact, "Earth")) playerControl->PlayerOnEarth();
    }

    void OnCollisionStay(const Collision& contact) override {
        // Has to repeat while the contact lasts: StartDropBricks lays at most one brick a call and
        // ignores calls that come too soon after the last.
        if (IsOnLayer(contact, "Water"))
            playerControl->StartDropBricks();
        else if (IsOnLayer(contact, "Earth"))
            playerControl->PlayerOnEarth();
        else
            playerControl->ToggleSprintVfx(false);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Tile")) {
            playerControl->StoreTiles(other);
        } else if (other.HasTag("LevelComplete")) {
            manager->LevelComplete();
            playerControl->ToggleSprintVfx(false);
            MiniGame::SoundManager::InvokePlaySound("PlayerWin");
        }
        static const List<std::string> kCheckPoints{"CheckPoint", "CheckPoint1", "CheckPoint2"};
        // The tag's place in the list picks the respawn position, so both lists must keep the same
        // order: "CheckPoint1" gives index 1. Any other tag gives a negative index and is passed
        // over.
        if (const int index = kCheckPoints.IndexOf(other.object->tag); index >= 0) Reach(*landRespawnPositions[index]);
    }

    void Reach(Transform& respawn) {
        _playerReviveShortcut->respawnPoint = respawn.Position();
        // Switches the checkpoint itself off, so that running back through it cannot move the
        // respawn point to an earlier place.
        respawn.Parent()->Get<Collider>()->SetEnabled(false);
    }

    Ref<PlayerController_ShortcutRun> playerControl;
    Ref<GameManager_ShortCutRun> manager;
    Ref<PlayerRevive_ShortcutRun> _playerReviveShortcut;
};
COMPONENT(PlayerCollision_ShortCutRun, Component, FIELDS(landRespawnPositions));
