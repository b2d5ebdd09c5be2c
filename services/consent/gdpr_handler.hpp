#pragma once

#include "engine/game.hpp"

// Holds back the start-up scene's items until consent is settled, and opens the consent popups. Kept across scenes.
class GDPRHandler : public Component {
public:
    static inline Ref<GDPRHandler> Instance;
    // Raised whenever UserConsents may have changed.
    static inline Event<> answered;

    List<Ref<GameObject>> splashItems;
    Ref<GameObject> Loading;

    // False while the player's answer is unknown, and once it is a refusal or has been withdrawn.
    static bool UserConsents();
    // Whether the terms popup was accepted.
    static bool CheckGDPRStatus();
    virtual void SetGDPRStatus(bool val);

    static void ShowGDPRPopup();
    static void ShowConsentWithdrawPopup();
    void ShowSplashItems();

protected:
    void OnCreate() override;
    static void StoreStatus(bool accepted);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Routine AskForConsent();
    void onFetchConsent(int consent);
    void DisableLoading();
    void SendCCPALogs();
};
