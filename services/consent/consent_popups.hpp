#pragma once

#include "engine/game.hpp"

// "Popups/GDPR_Popup": the terms, with links to read them. Only accepting closes it.
class GDPRPopup : public Component {
public:
    static inline Event<> onGDPRPopupShowEvent;
    static inline Event<> onGDPRAcceptClickedEvent;
    static inline Event<> onGDPRPrivacyPolicyClickedEvent;
    static inline Event<> onGDPRTermsOfServiceClickedEvent;
    static inline Event<> onGDPRPopupClosedEvent;

    void AcceptBtnClicked();
    void PrivacyBtnClicked();
    void TermsBtnClicked();

private:
    void OnStart() override { onGDPRPopupShowEvent(); }
};

// "Popups/ConsentWithdraw_Popup": lets the player take back the terms or their answer to the consent form.
class ConsentWithdrawPopup : public Component {
public:
    static inline Event<> onConsentWithdrawPopupShowEvent;
    static inline Event<> onConsentWithdrawAcceptPressedEvent;
    static inline Event<> onConsentWithdrawRejectPressedEvent;
    static inline Event<> onConsentWithdrawPopupClosedEvent;

    Ref<GameObject> loading;

    void YesBtnClicked();
    void NoBtnClicked();
    void OnWithdrawConsent();

private:
    void OnStart() override { onConsentWithdrawPopupShowEvent(); }
    void DisableLoading(int statusResponse);
    void disableloadingDelay();
    void Close();
};
