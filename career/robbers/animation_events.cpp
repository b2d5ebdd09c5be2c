#include "career/robbers/animation_events.hpp"

#include "career/robbers/robber_identity.hpp"

void AnimationEvents::OnEnable() {
    if (const auto index = GetInParent<NeighborIndexHandler>()) neighbourIndex_ = index->neighborIndex;
}

void AnimationEvents::DisableAllHoldingItems() {
    for (const auto& prop : holdingItemsList)
        if (prop) prop->SetActive(false);
}

void AnimationEvents::Show(int index, bool shown) {
    if (holdingItemsList.HasIndex(index) && holdingItemsList[index]) holdingItemsList[index]->SetActive(shown);
}

COMPONENT(AnimationEvents, Component, FIELDS(holdingItemsList),
          ACTIONS(DisableAllHoldingItems, EnableStarsOnHead, DisableStarsOnHead, EnableCurrentInBody,
                  DisableCurrentInBody, EnableCurrentInBodyDunsk, DisableCurrentInBodyDunsk, EnableStickInParvoHand,
                  DisableStickInParvoHand, EnableSweating, DisableSweating));
