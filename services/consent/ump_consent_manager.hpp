#pragma once

#include "engine/game.hpp"
#include "engine/platform/outside/consent.hpp"

// Talks to the consent service and hands on its results in the next update. Kept across scenes.
class UMPConsentManager : public Component {
public:
    // A ConsentStatus as a number (errors count as Unknown), or kNoResult.
    using ConsentCallback = Callback<int>;
    static constexpr int kNoResult = -1;

    static inline Ref<UMPConsentManager> Instance;
    static inline Event<int> consentCallback;  // the result of GetConsent

    // Finds out whether consent is needed, and shows the form if it is.
    void GetConsent();
    // Lets the player change their answer. With no answer to change, calls back at once.
    void WihtdrawConsent(ConsentCallback callback);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void OnInformationUpdated(std::string error);
    void LoadForm();
    void OnFormLoaded(std::string error);
    void OnWithdrawReady(std::string error);
    void ShowPrivacyOptions();
    void Settle(ConsentStatus status);

    ConsentCallback consentUpdatedCallback;
    bool canInvokeCallback = false;
    bool canInvokeWithdrawCallback = false;
    int _consentValue = kNoResult;
};
