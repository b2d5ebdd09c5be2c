#include "career/core/hands.hpp"

namespace Vantrel_5 {

void ItemsHolder::ApplyItem() {}
void ItemsHolder::DropCurrentItem(bool, float) {}

COMPONENT(ItemsHolder, Component, FIELDS(handItems), ACTIONS(ApplyItem));

}  // namespace Vantrel_5
