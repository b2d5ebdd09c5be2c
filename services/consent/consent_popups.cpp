/*
 * Handles the buttons of the two consent popups and raises static events that others can listen
 * to. Answers to the terms are stored through GDPRHandler, while a change to the consent form is
 * requested from UMPConsentManager, so their instances must exist when those buttons are pressed.
 * A sample component at the end logs the events.
 */
#include "services/consent/consent_popups.hpp"

#include "services/consent/gdpr_handler.hpp"
#include "services/consent/ump_consent_manager.hpp"
#include "services/constants/utilities.hpp"

void GDPRPopup::AcceptBtnClicked() {
    // Stored first, so that listeners of the events below already find the acceptance in place.
    GDPRHandler::Instance->SetGDPRStatus(true);
    GDPRHandler::Instance->ShowSplashItems();
    onGDPRAcceptClickedEvent();
    onGDPRPopupClosedEvent();
    Destroy(object);
}

void GDPRPopup::PrivacyBtnClicked() {
    Utilities::OpenPrivacyPolicy();
    onGDPRPrivacyPolicyClickedEvent();
}

void GDPRPopup::TermsBtnClicked() {
    Utilities::OpenTermsOfService();
    onGDPRTermsOfServiceClickedEvent();
}

COMPONENT(GDPRPopup, Component, ACTIONS(AcceptBtnClicked, PrivacyBtnClicked, TermsBtnClicked));

void ConsentWithdrawPopup::YesBtnClicked() {
    onConsentWithdrawAcceptPressedEvent();
    // The terms open again in a new popup, and accepting them there overwrites the refusal stored
    // on the next line.
    GDPRHandler::ShowGDPRPopup();
    GDPRHandler::Instance->SetGDPRStatus(false);
    Close();
}

void ConsentWithdrawPopup::NoBtnClicked() {
    onConsentWithdrawRejectPressedEvent();
    Close();
}

void ConsentWithdrawPopup::OnWithdrawConsent() {
    // Before the request, which may be answered at once.
    loading->SetActive(true);
    UMPConsentManager::Instance->WihtdrawConsent({this, &ConsentWithdrawPopup::DisableLoading});
    // Hides the loading sign when no answer comes, as after a failed form, where the callback is
    // not called. If the callback did come, this second call changes nothing.
    Invoke(&ConsentWithdrawPopup::disableloadingDelay, 4);
}

// Takes the status only to fit the callback's signature.
void ConsentWithdrawPopup::DisableLoading(int) { disableloadingDelay(); }

void ConsentWithdrawPopup::disableloadingDelay() { loading->SetActive(false); }

void ConsentWithdrawPopup::Close() {
    onConsentWithdrawPopupClosedEvent();
    Destroy(object);
}

COMPONENT(ConsentWithdrawPopup, Component, FIELDS(loading), ACTIONS(YesBtnClicked, NoBtnClicked, OnWithdrawConsent));

// A sample of listening to the consent popups.
class Demo : public Component {
public:
    void ShowWithdrawConsent() { GDPRHandler::ShowConsentWithdrawPopup(); }

private:
    // One table serves both subscribing and removing, so an event added here is covered by both.
    static constexpr std::pair<Event<>*, const char*> kSteps[] = {
        {&GDPRPopup::onGDPRPopupShowEvent, "terms shown"},
        {&GDPRPopup::onGDPRAcceptClickedEvent, "terms accepted"},
        {&GDPRPopup::onGDPRPrivacyPolicyClickedEvent, "privacy page opened"},
        {&GDPRPopup::onGDPRTermsOfServiceClickedEvent, "terms page opened"},
        {&GDPRPopup::onGDPRPopupClosedEvent, "terms closed"},
        {&ConsentWithdrawPopup::onConsentWithdrawPopupShowEvent, "withdrawal shown"},
        {&ConsentWithdrawPopup::onConsentWithdrawAcceptPressedEvent, "withdrawal confirmed"},
        {&ConsentWithdrawPopup::onConsentWithdrawRejectPressedEvent, "withdrawal declined"},
        {&ConsentWithdrawPopup::onConsentWithdrawPopupClosedEvent, "withdrawal closed"},
    };

    void OnEnable() override {
        // The owner passed here is what RemoveAll looks for in OnDisable; without that removal,
        // enabling again would log each event twice.
        for (const auto& step : kSteps) step.first->Add(this, [step] { Log::Info("Consent: {}", step.second); });
    }

    void OnDisable() override {
        for (const auto& step : kSteps) step.first->RemoveAll(this);
    }
};
COMPONENT(Demo, Component, ACTIONS(ShowWithdrawConsent));
