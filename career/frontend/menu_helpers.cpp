/*
 * Gives the menu's screens one place for clicks, adverts, toasts and level buttons. The sound,
 * advert and toast services may be absent, in which case these calls do nothing and AdvertReady
 * answers false.
 */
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

// Without a manager none of the callbacks runs, so a caller that must react has to test for it
// first.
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

bool ShowOpenLevel(const LevelLook& look, int index, int newest, Transform& button, Ref<GameObject>& selection) {
    if (index > newest) return false;
    if (index < newest) {
        if (selection) selection->SetActive(false);
        if (look.image && look.played) look.image->sprite = look.played;
    } else if (look.marker && !selection) {
        // Copied only while `selection` is empty, so repeated refreshes do not pile up markers.
        selection = Instantiate(look.marker, button);
    }
    Show(look.lock, false);
    return true;
}

void DropSelection(Ref<GameObject>& selection) {
    if (selection) Destroy(selection);
    // Cleared so that ShowOpenLevel can make a new marker later.
    selection = nullptr;
}

}  // namespace menu
