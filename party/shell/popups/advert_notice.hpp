#pragma once

#include "services/ads/mediation_handler.hpp"

// Shows the advert if one is ready. If not, fetches one, fades the excuse in and out on `notice`, and returns false.
bool ShowAdvertOrNotice(RewardedPlacement placement, Callback<> reward, Ref<Text> notice);
