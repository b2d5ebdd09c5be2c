/*
 * Asks for consent at start-up and reveals the held items once there is a result. OnStart leads to
 * a request to UMPConsentManager, and either its consentCallback or a time limit then calls
 * ShowSplashItems. The answer to the terms is stored apart from that result, and UserConsents
 * combines the two. A derived handler puts the terms popup in place of the request.
 */
#include "services/consent/gdpr_handler.hpp"

#include "services/analytics/career_log.hpp"
#include "services/consent/ump_consent_manager.hpp"
#include "services/helpers/singletons.hpp"
#include "services/prefs/stored.hpp"

namespace {

constexpr Stored<bool> kAccepted{"GDPR", false};

}  // namespace

bool GDPRHandler::UserConsents() {
    // Exists tells a refusal from no answer yet: with nothing stored, Consent::IsGiven alone
    // decides, while a stored false overrules it.
    const bool withdrawn = kAccepted.Exists() && !kAccepted.Get();
    return Consent::IsGiven() && !withdrawn;
}

bool GDPRHandler::CheckGDPRStatus() { return kAccepted.Get(); }

void GDPRHandler::StoreStatus(bool accepted) {
    // Stored before the event, so a listener that calls UserConsents gets the new answer.
    kAccepted.Set(accepted);
    answered();
}

void GDPRHandler::SetGDPRStatus(bool val) {
    StoreStatus(val);
    if (val) Invoke(&GDPRHandler::SendCCPALogs, 3);
}

void GDPRHandler::SendCCPALogs() {
    Constant::LogDesignEvent("Splash:CCPAPopup:Show");
    Constant::LogDesignEvent("Splash:CCPAPopup:Agree");
}

void GDPRHandler::ShowGDPRPopup() { Instantiate(Resources::Load("Popups/GDPR_Popup")); }

void GDPRHandler::ShowConsentWithdrawPopup() { Instantiate(Resources::Load("Popups/ConsentWithdraw_Popup")); }

void GDPRHandler::ShowSplashItems() {
    // The list is emptied as it is taken, so when several routes call this, the later ones find
    // nothing and cannot switch an item back on.
    for (const Ref<GameObject>& item : std::exchange(splashItems, {}))
        if (item) item->SetActive(true);
}

void GDPRHandler::OnCreate() { KeepFirst(Instance, *this); }

void GDPRHandler::OnEnable() {
    if (Loading) Loading->SetActive(true);
    UMPConsentManager::consentCallback.Add(this, &GDPRHandler::onFetchConsent);
}

void GDPRHandler::OnDisable() { UMPConsentManager::consentCallback.RemoveAll(this); }

void GDPRHandler::OnStart() { Run(AskForConsent()); }

Routine GDPRHandler::AskForConsent() {
    co_yield RealSeconds(1);
    UMPConsentManager::Instance->GetConsent();
    // Counted from the request, so about five seconds after the start.
    Invoke(&GDPRHandler::DisableLoading, 4);
}

void GDPRHandler::onFetchConsent(int) {
    ShowSplashItems();
    DisableLoading();
}

// Also the time limit: a service that never answers must not keep the player out.
void GDPRHandler::DisableLoading() {
    if (Loading) Loading->SetActive(false);
    // An open form keeps the items hidden past the limit; onFetchConsent reveals them once a
    // result arrives.
    if (!Consent::IsFormShowing()) ShowSplashItems();
}

COMPONENT(GDPRHandler, Component, FIELDS(splashItems, Loading), ACTIONS(ShowGDPRPopup, ShowConsentWithdrawPopup));

// Asks with the game's own terms popup in place of the consent service.
class GDPRHandlerOld : public GDPRHandler {
    void OnCreate() override {
        // A duplicate stops here and opens no second popup.
        if (!KeepFirst<GDPRHandler>(Instance, *this)) return;
        if (CheckGDPRStatus())
            ShowSplashItems();
        else
            ShowGDPRPopup();
    }

    // Replaces the base class's start, which would send the request to the consent service.
    void OnStart() override {}
    void SetGDPRStatus(bool val) override { StoreStatus(val); }
};
COMPONENT(GDPRHandlerOld, GDPRHandler);

// Wakes the consent handler once the scene has started.
class AttIos : public Component {
public:
    Ref<GameObject> gdprHandler;

private:
    void OnStart() override { gdprHandler->SetActive(true); }
};
COMPONENT(AttIos, Component, FIELDS(gdprHandler));

// Keeps its object across scenes.
class GDPROnLoad : public Component {
    void OnStart() override { object->Keep(); }
};
COMPONENT(GDPROnLoad, Component);
