/*
 * Supplies the party game's texts and addresses, opens its web pages and spaces out names for
 * display. Addresses are read from the settings at each call. A page that cannot be opened ends in
 * a toast, so a current Toast must exist by then.
 */
#include "services/constants/utilities.hpp"

#include "services/prefs/preference_handler.hpp"
#include "services/ui_widgets/toast.hpp"

namespace Utilities {

std::string Point() { return PreferenceHandler::IsTournamentMode.Get() ? "Tournament" : "Simple Gameplay"; }

std::string AdsNotAvailableText() {
    return Network::IsReachable() ? "Ad not available!" : "Check internet connection!";
}

std::string TermsOfServiceUrl() { return Application::Setting("termsOfServiceUrl"); }
std::string PrivacyPolicyUrl() { return Application::Setting("privacyPolicyUrl"); }
std::string gameAndroidLink() { return Application::Setting("androidStoreUrl"); }
std::string gameIosLink() { return Application::Setting("iosStoreUrl"); }

// A button whose page is not set says so rather than doing nothing.
void OpenLink(const std::string& address) {
    if (address.empty() || !Browser::Open(address)) Toast::current->Show("The page could not be opened");
}

namespace {

// An unset address falls back to the page shipped with the game; a set one that fails to open
// gives the toast, with no fallback.
void OpenPage(const std::string& address, std::string_view shipped) {
    if (address.empty() ? !Browser::OpenShipped(shipped) : !Browser::Open(address))
        Toast::current->Show("The page could not be opened");
}

}  // namespace

void OpenStorePage() {
    const std::string address = Application::Setting("storePageUrl");
    // An unset address is passed on empty, since with the identifier appended OpenLink would take
    // it for a real one.
    OpenLink(address.empty() ? address : address + Application::Setting("applicationId"));
}

void OpenPrivacyPolicy() { OpenPage(PrivacyPolicyUrl(), "Pages/Privacy"); }
void OpenTermsOfService() { OpenPage(TermsOfServiceUrl(), "Pages/Terms"); }

}  // namespace Utilities

std::string EnumExtensions::SpaceBeforeCapitals(std::string_view name) {
    std::string text;
    for (char letter : name) {
        // "TugofWarGame" becomes "Tugof War Game". The first letter gets no space, and capitals in
        // a row are split: "ABC" reads "A B C".
        if (letter >= 'A' && letter <= 'Z' && !text.empty()) text += ' ';
        text += letter;
    }
    return text;
}
