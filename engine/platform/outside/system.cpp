/*
 * Tells whether the network can be reached, opens web and shipped pages, and shows toasts.
 * `surroundings` decides whether the machine itself is asked: without `real`, reachability is a
 * setting and pages are merely recorded. Toasts are overlay cards that remove themselves after a
 * wait.
 */
#include "engine/platform/outside/system.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/content/declare.hpp"
#include "engine/content/library.hpp"
#include "engine/core/log.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/host/this_machine.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/platform/outside/overlay.hpp"
#include "engine/ui/ui.hpp"

namespace engine {

class SystemToastCard : public Component {
public:
    Ref<Text> label;
    float seconds = 2;

private:
    // `Linger` reads `seconds` as it begins, so `Show` must have filled in the field by then.
    void OnStart() override { Run(Linger()); }

    Routine Linger() {
        co_yield RealSeconds(seconds);
        Destroy(object);
    }
};
COMPONENT(SystemToastCard, Component, FIELDS(label, seconds));

namespace {

using outside::surroundings;

// The game asks in every frame; the system need not be.
bool MachineIsOnline() {
    constexpr float kRecheckSeconds = 1;
    // Starting at 0 makes the first call look at the machine; calls within the next second get the
    // remembered answer.
    static float nextCheck = 0;
    static bool online = false;
    if (Time::RealNow() >= nextCheck) {
        nextCheck = Time::RealNow() + kRecheckSeconds;
        online = platform::HasNetworkInterface();
    }
    return online;
}

bool IsWebAddress(const std::string& address) {
    const std::string lower = ToLower(address);
    const bool hasScheme = lower.starts_with("http://") || lower.starts_with("https://");
    return hasScheme && !lower.ends_with("://") &&
           std::ranges::none_of(lower, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

Reachability Network::Status() {
    const bool online = surroundings.real ? MachineIsOnline() : surroundings.networkOn;
    return online ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

bool Browser::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opened, since it is no web address: \"{}\"", address);
        return false;
    }
    // Recorded before the launch, so the list also holds pages that no browser could be started
    // for.
    surroundings.openedPages.push_back(address);
    return !surroundings.real || platform::LaunchBrowser(address);
}

bool Browser::OpenShipped(std::string_view page) {
    const std::filesystem::path file = content::FileOf(page);
    if (file.empty()) {
        Log::Warning("The game has no page \"{}\" to open", page);
        return false;
    }
    std::string address = "file://";
    // Bytes outside the plain set are percent-encoded, so "my page" becomes "my%20page", while the
    // slash stays as the separator of folders. The unsigned type matters: `isalnum` is undefined
    // for negative values other than EOF, and each byte has to give two hex digits.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        const bool plain =
            std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos;
        address += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    surroundings.openedPages.push_back(address);
    return !surroundings.real || platform::LaunchBrowser(address);
}

void SystemToast::Show(const std::string& text, float seconds) {
    // Older cards go first, so a new notice replaces the last one instead of lying over it.
    for (const Ref<SystemToastCard>& older : FindAll<SystemToastCard>()) Destroy(older->object);
    const Ref<SystemToastCard> card = outside::ShowOverlay<SystemToastCard>("Outside/SystemToast");
    card->label->text = text;
    card->seconds = seconds;
}

}  // namespace engine
