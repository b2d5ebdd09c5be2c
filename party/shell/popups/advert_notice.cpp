/*
 * Starts a rewarded advert, or asks for one to be loaded and shows a short notice instead.
 */
#include "party/shell/popups/advert_notice.hpp"

#include "services/constants/utilities.hpp"

bool ShowAdvertOrNotice(RewardedPlacement placement, Callback<> reward, Ref<Text> notice) {
    MediationHandler& adverts = *MediationHandler::Instance;
    if (adverts.IsRewardedAdReady()) {
        adverts.ShowRewardedVideo(placement, std::move(reward));
        return true;
    }
    adverts.LoadRewardedVideo();
    notice->text = Utilities::AdsNotAvailableText();
    // A second tap restarts the notice; otherwise the earlier sequence could fade it out too soon.
    Tween::Kill(notice);
    Tween::Sequence(notice).Then(Tween::Fade(notice, 1, 0.5f)).Wait(3).Then(Tween::Fade(notice, 0, 0.5f));
    return false;
}
