/*
 * Takes the consent service through update, form loading and form display, and delivers the
 * outcome from OnUpdate. A finished step leaves its result in _consentValue with a flag saying who
 * is waiting. The next OnUpdate takes both, raises GDPRHandler::answered and calls either
 * consentCallback or the callback given for the withdrawal. While _consentValue is kNoResult there
 * is nothing to deliver.
 */
#include "services/consent/ump_consent_manager.hpp"

#include "services/analytics/career_log.hpp"
#include "services/consent/gdpr_handler.hpp"
#include "services/helpers/singletons.hpp"

namespace {

bool Failed(const std::string& error) {
    if (!error.empty()) Log::Warning("Consent: {}", error);
    return !error.empty();
}

}  // namespace

void UMPConsentManager::OnCreate() { KeepFirst(Instance, *this); }

void UMPConsentManager::OnStart() {
    Constant::Log(fmt::format("Consent status {}, pending {}", static_cast<int>(Consent::Status()), _consentValue));
}

void UMPConsentManager::GetConsent() { Consent::Update({this, &UMPConsentManager::OnInformationUpdated}); }

void UMPConsentManager::OnInformationUpdated(std::string error) {
    if (Failed(error)) return Settle(ConsentStatus::Unknown);
    const ConsentStatus status = Consent::Status();
    // If adverts can be requested, NotRequired is also reported as Obtained, so listeners see one
    // value for both.
    if (status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained)
        Settle(Consent::CanRequestAdverts() ? ConsentStatus::Obtained : status);
    else if (Consent::IsFormAvailable())
        LoadForm();
    else
        Settle(ConsentStatus::Unknown);
}

void UMPConsentManager::LoadForm() { Consent::LoadForm({this, &UMPConsentManager::OnFormLoaded}); }

void UMPConsentManager::OnFormLoaded(std::string error) {
    if (Failed(error)) return Settle(ConsentStatus::Unknown);
    // The first request and the withdrawal both load the form through here, and the status picks
    // the step: Required shows the form, Obtained opens the privacy options.
    if (Consent::Status() == ConsentStatus::Required)
        Consent::ShowForm({this, [this](std::string failure) {
                               Settle(Failed(failure) ? ConsentStatus::Unknown : Consent::Status());
                           }});
    else if (Consent::Status() == ConsentStatus::Obtained)
        ShowPrivacyOptions();
    else
        Settle(Consent::Status());
}

void UMPConsentManager::Settle(ConsentStatus status) {
    _consentValue = static_cast<int>(status);
    canInvokeCallback = true;
}

void UMPConsentManager::WihtdrawConsent(ConsentCallback callback) {
    // Without an obtained consent the callback is answered at once, with kNoResult if no result is
    // pending; ConsentWithdrawPopup ignores the number.
    if (Consent::Status() != ConsentStatus::Obtained) {
        Log::Info("Game >> consent not provided, no need to revoke.");
        return callback(_consentValue);
    }
    consentUpdatedCallback = std::move(callback);
    Consent::ShowFormIfRequired({this, &UMPConsentManager::OnWithdrawReady});
}

void UMPConsentManager::OnWithdrawReady(std::string error) {
    // A failure leaves no result, so the callback stays uncalled and the caller needs a time limit
    // of its own.
    if (Failed(error)) return;
    if (Consent::IsFormAvailable())
        LoadForm();
    else
        ShowPrivacyOptions();
}

void UMPConsentManager::ShowPrivacyOptions() {
    const auto dismissed = [this](std::string error) {
        if (Failed(error)) return;
        _consentValue = static_cast<int>(Consent::Status());
        canInvokeWithdrawCallback = true;
    };
    Consent::ShowPrivacyOptions({this, dismissed});
}

void UMPConsentManager::OnUpdate() {
    if (_consentValue == kNoResult) return;
    // The value is cleared before anyone is called, so it is delivered once and a listener can
    // start a request whose result is kept for a later update.
    const int result = std::exchange(_consentValue, kNoResult);
    const bool forWithdrawal = std::exchange(canInvokeWithdrawCallback, false);
    GDPRHandler::answered();
    // The start-up request goes first if both flags were set; the withdrawal flag has been cleared
    // by then.
    if (std::exchange(canInvokeCallback, false))
        consentCallback(result);
    else if (forWithdrawal)
        std::exchange(consentUpdatedCallback, {})(result);
}

COMPONENT(UMPConsentManager, Component);
