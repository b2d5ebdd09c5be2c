#pragma once

#include "party/minigames/Slap/slap_game_manager.hpp"

// An opponent. It answers each of the player's slaps with one of its own, chosen by its difficulty and by how hard the
// player hit.
class SlapAI : public Component {
public:
    MEMBER_ENUM(SlapDifficulty, EASY, MEDIUM, HARD);
    enum class Slap { Normal, Mid, Power };

    Ref<Renderer> faceMat;
    SlapDifficulty slapDifficulty = SlapDifficulty::EASY;
    RoutineHandle AISlap;
    Ref<SlapGameManager> slapManager;

    static Slap Answer(SlapDifficulty difficulty, SlapGameManager::PlayerSlapPower last);
    // The damage of a slap lies in [first, second).
    static std::pair<int, int> DamageRange(Slap slap, int power);

    void AIStartSlapping() { AISlap = Run(_AIStartSlaping()); }
    void AIStopSlapping() { AISlap.Stop(); }
    void NormalSlap() { Hit(Slap::Normal); }
    void MidSlap() { Hit(Slap::Mid); }
    void PowerSlap() { Hit(Slap::Power); }
    void DeadSlap();
    void ChangeFaceColor();
    void ChangeColorToDefault();

private:
    void OnStart() override;

    Routine _AIStartSlaping();
    Routine enableCam();
    // Says whether it knocked the player out.
    bool Hit(Slap slap);
};
