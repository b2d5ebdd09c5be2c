#pragma once

#include "services/constants/career_names.hpp"

namespace Vantrel_5 {

// The model in the player's hands of one kind of item; the first object is active while it is held.
struct DummyItem {
    ItemName itemName = ItemName::NONE;
    List<Ref<GameObject>> itemObjects;
};
RECORD(DummyItem, itemName, itemObjects);

// The player's hands: apply, put down, drop and throw the held item, and show its model.
class ItemsHolder : public Component {
public:
    List<DummyItem> handItems;

    // Applies the held item to the placer under the crosshair.
    void ApplyItem();
    void DropCurrentItem(bool isOnlyExcluding, float wait);
};

}  // namespace Vantrel_5
