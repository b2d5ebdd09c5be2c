#pragma once

#include "engine/game.hpp"

ENUM(CarnivalTileType, Green, Red);

// A pooled tile. It cracks while the player stands on it, and goes back to its pool when it breaks.
class CarnivalTile : public Component {
public:
    float crackTime = 3;
    CarnivalTileType type = CarnivalTileType::Green;
    List<Ref<GameObject>> cracks;  // its three looks, from whole to about to break
    Ref<GameObject> crackPng;      // the look of a wrong tile; it is deadly only if this is the last of `cracks`
    Ref<Particles> breakParticles;
    bool IsFirstTile = false;  // never cracks

    // The tiles that reach to within `radius` of the point.
    static List<Ref<CarnivalTile>> Near(Vec3 point, float radius);
    // The first of them, if any.
    static Ref<CarnivalTile> At(Vec3 point, float radius);

    void SetPosition(Vec3 position, bool canTween);
    CarnivalTileType GetTileType() const { return type; }
    bool IsCrackActive() const { return cracks[2]->IsActive(); }
    void EnableHardCrack();
    void InstantCrack() { Run(Break()); }
    void PlayCrack();
    // Gives under a landing.
    void Dip();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void ShowOnly(Ref<GameObject> look);
    Routine Crack();
    Routine Break();

    bool isPlayerOnTile = false, instantDeleted = false;
    RoutineHandle crackSequence;
};
