#include "career/frontend/menu_helpers.hpp"

#include "services/ads/ads_manager.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace menu {

void Click() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
}

bool AdvertReady() { return AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady(); }

void LoadAdvert() {
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
}

void ShowAdvert(Callback<> reward, Callback<> notGiven, Callback<> shown, bool waitingScreen) {
    if (AdsManager::Instance)
        AdsManager::Instance->ShowRewardedVideo(std::move(reward), std::move(notGiven), std::move(shown),
                                                waitingScreen);
}

void ToastFor(std::string message) {
    if (Toast::current) Toast::current->Show(std::move(message), 1.5f);
}

bool InMenu() { return Scenes::ActiveName() == Constant::SCENE::MAIN_MENU; }
bool InTeaserMode() { return Scenes::ActiveName() == Constant::SCENE::GAMEPLAY_TEASERMODE; }

}  // namespace menu
