#pragma once

#include "services/ui_widgets/movers.hpp"

// Sends its stars flying to `finalPosition` and goes away once they are there.
class StarsEffect : public Component {
public:
    List<Ref<CoinsAnimation>> stars;
    Vec3 finalPosition;

    void DisableMySelf() { SetActive(false); }

private:
    void OnEnable() override;
};
