/*
 * Fills the settings popup when it opens and answers its buttons, on top of the sound switches it
 * inherits. The handlers mostly log, click and pass the request on to a service.
 */
#include "engine/platform/outside/consent.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/popups/sound_switches_popup.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/consent/gdpr_handler.hpp"
#include "services/services.hpp"

class SettingsPopup : public SoundSwitchesPopup {
public:
    Ref<GameObject> withdrawConsentButton;
    Ref<Text> gameVersion;

    void PlayButtonTapSound() { MiniGame::SoundManager::PlayButtonClickSfx(); }
    void BackButton() { GAHandler::LogDesignEvent("MainMenu:Settings:Close"); }

    // Closes this popup before the consent popup is asked for, so the two do not stack. BackButton
    // only logs the closing, hence the separate Destroy.
    void UpdateConsent() {
        PlayButtonTapSound();
        BackButton();
        GAHandler::LogDesignEvent("MainMenu:Settings:UpdateConsent");
        MainMenuEvents::SetButtonsOverlay(false);
        Destroy(object);
        GDPRHandler::ShowConsentWithdrawPopup();
    }

    void PrivacyPolicy() {
        PlayButtonTapSound();
        Utilities::OpenPrivacyPolicy();
    }

    // Leaves GameRatedSuccessfully untouched, so the menu's own rating prompt can still appear.
    void OpenRateUs() {
        GAHandler::LogDesignEvent("MainMenu:Settings:RateUs");
        PlayButtonTapSound();
        Utilities::OpenLink(Utilities::gameAndroidLink());
    }

private:
    void OnStart() override {
        UpdateUI();
        GAHandler::LogDesignEvent("MainMenu:Settings:Show");
        const ConsentStatus consent = Consent::Status();
        // Other statuses hide the button.
        withdrawConsentButton->SetActive(consent == ConsentStatus::Required || consent == ConsentStatus::Obtained);
        gameVersion->text = "V " + Application::Version();
    }
};
COMPONENT(SettingsPopup, SoundSwitchesPopup, FIELDS(withdrawConsentButton, gameVersion),
          ACTIONS(PlayButtonTapSound, BackButton, UpdateConsent, PrivacyPolicy, OpenRateUs));
