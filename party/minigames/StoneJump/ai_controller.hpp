#pragma once

#include "party/shell/frame/participants.hpp"

ENUM(AIStates_StoneJump, Idle, Static, Walking, Jumping, Fall, Win);

// A bot's body and skill, as its states see them. It crosses along a path of stones from the environment. It is moved
// by its transform throughout, and carried down by a sinking stone rather than left to gravity, so that no stone can
// fling it away.
class AI_Controller_StoneJump : public Component {
public:
    MEMBER_ENUM(AI_Variation, Smart, Medium, Dumb);

    static constexpr float FinalDestinationOffset = 0.5f;  // metres across within which a point counts as reached

    AIStates_StoneJump currentState = AIStates_StoneJump::Idle;  // the one it wants; its brain follows
    AI_Variation AI_type = AI_Variation::Smart;
    List<Ref<Transform>> wayPoints;  // its path: a point on the near shore, then the stones
    int wayPointCounter = 0;         // the point that it is making for
    Ref<Transform> movePoint;        // the stone of the hop under way
    Vec3 initialPosition;            // where it starts again after a fall
    Ref<Animator> animator;
    Actions jumped, fell, landedOnShore;

    AIStates_StoneJump CurrentAIState() const { return currentState; }
    void SetCurrentState(AIStates_StoneJump state) { currentState = state; }
    // Clears the triggers of its moves first, so that only this one plays.
    void SetTrigger(const std::string& name);
    void SetAnimatorSpeed(float speed) { animator->speed = speed; }

    // The point after the one reached; none past the end of the path.
    Ref<Transform> GetWaypoint() const;
    bool ReachedTarget() const;
    // How long it rests on a stone, as its skill allows.
    float GetJumpDelay() const;
    static float GetRandomJumpDelay(float min, float max) { return Random::Range(min, max); }
    // Jumps to the nearest free place on the far shore and celebrates.
    void GetWinPoint(Ref<Transform> bot);
    void JumpToWinPoint();
    void JumpToNextPoint() { Run(Jump()); }
    void GetPlatformHeight(float height) { platformHeight = height; }
    void ReSpawnAI();

    void StartGame();
    void AI_Intelligence_On_Player_Win() { AI_type = AI_Variation::Smart; }

    // An override calls this first.
    void OnStart() override;

protected:
    Routine Jump();

private:
    void ResetAnim_Triggers();
    void LandOn(Vec3 point);

    float platformHeight = 0;
};
