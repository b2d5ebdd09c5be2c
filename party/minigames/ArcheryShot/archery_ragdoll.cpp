/*
 * Turns bone collisions into hits and falls. After start, ArcherySetupRagdoll finds the worn
 * model's ragdoll and connects its boneHit and gotUp events to the ArcheryRagdollAnimator on the
 * same object. A valid plunger is then told of its hit, the body falls with a push, and on getting
 * up the duellist is told to face its opponent again.
 */
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"
#include "party/minigames/ArcheryShot/duellists.hpp"

// Hears what strikes a character's bones: scores the other side's plungers and knocks the character over.
class ArcheryRagdollAnimator : public Component {
public:
    LayerMask DetectHitsOn{0};
    float force = 7;  // metres a second
    Ref<Transform> SkitParticle;

    void OnGetUp() { Get<ArcheryDuellist>()->LookAtPlayer(); }

    void OnBoneHit(RagdollBone& bone, const Collision& contact) {
        if (!DetectHitsOn.Has(contact.object->layer)) return;
        const Ref<BulletHandler> plunger = contact.object->Get<BulletHandler>();
        // Inactive plungers are ignored, and so are those whose owner shares this character's
        // layer, so nobody is hurt by their own shot.
        if (!plunger || !plunger->isActive || plunger->Owner->layer == object->layer) return;
        // The deciding hit has been scored, so later plungers must not count or push.
        if (ArcheryGameManager::IsDuelOver()) return;
        if (bone.Name().find("Root") != std::string::npos) Run(PlaySkitParticle(bone.bone));
        const bool isHeadShot = bone.Name().find("Head") != std::string::npos;
        if (isHeadShot) ArcheryGameManager::HeadShot();
        plunger->OnHitCharacters(bone, isHeadShot);
        bone.ragdoll->mode = RagdollMode::Falling;
        // The two sides are pushed opposite ways along the forward axis: with a force of 7 the
        // player gets -7 and the bot +7.
        bone.ragdoll->AddImpact(bone, kForward * (HasTag("Player") ? -force : force), 0.1f);
    }

private:
    Routine PlaySkitParticle(Ref<Transform> bone) {
        SkitParticle->SetParent(bone, false);
        co_yield Seconds(0.1f);
        SkitParticle->SetActive(true);
        co_yield Seconds(1);
        SkitParticle->SetActive(false);
    }
};
COMPONENT(ArcheryRagdollAnimator, Component, FIELDS(DetectHitsOn, force, SkitParticle));

// Ties the ragdoll of the model that a character wears to that character.
class ArcherySetupRagdoll : public Component {
public:
    float longestFall = 1.6f;  // so that it is up again before its next turn

private:
    void OnStart() override {
        Utility::ChangeTagOfChildern(object, object->layer);
        Utility::ChangeLayerOfChildren(object, object->layer);
        // By then the model must be a child of this object, because SetupRagdoll looks for the
        // ragdoll among the children.
        Invoke(&ArcherySetupRagdoll::SetupRagdoll, 0.2f);
    }

    void SetupRagdoll() {
        const Ref<Ragdoll> RagdollAnimator = GetInChildren<Ragdoll>();
        ArcheryRagdollAnimator& receiver = *Get<ArcheryRagdollAnimator>();
        RagdollAnimator->base = transform;
        RagdollAnimator->longestFall = longestFall;
        RagdollAnimator->boneHit.Add(&receiver, &ArcheryRagdollAnimator::OnBoneHit);
        RagdollAnimator->gotUp.Add(&receiver, &ArcheryRagdollAnimator::OnGetUp);
    }
};
COMPONENT(ArcherySetupRagdoll, Component, FIELDS(longestFall));
