#pragma once

#include "engine/game.hpp"

// Receives the events of a robber's clips: props shown and hidden in his hands and on his body.
class AnimationEvents : public Component {
public:
    List<Ref<GameObject>> holdingItemsList;  // indexed by the robber's prop names

    void DisableAllHoldingItems();
    void EnableStarsOnHead() { Show(8, true); }
    void DisableStarsOnHead() { Show(8, false); }
    void EnableCurrentInBody() { Show(9, true); }
    void DisableCurrentInBody() { Show(9, false); }
    void EnableCurrentInBodyDunsk() { Show(8, true); }
    void DisableCurrentInBodyDunsk() { Show(8, false); }
    void EnableStickInParvoHand() { Show(13, true); }
    void DisableStickInParvoHand() { Show(13, false); }
    void EnableSweating() { Show(14, true); }
    void DisableSweating() { Show(14, false); }
    int NeighbourIndex() const { return neighbourIndex_; }

private:
    void OnEnable() override;
    // A position that the robber's list does not have is passed over.
    void Show(int index, bool shown);

    int neighbourIndex_ = 0;
};
