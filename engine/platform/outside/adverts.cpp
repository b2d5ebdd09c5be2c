/*
 * Plays the part of an advert network on this machine: a fetch yields an advert that shows one
 * card with a countdown and then reports how it ended. The `surroundings.adverts` setting picks
 * the outcome, and it is read at the fetch, at the showing and while the card runs. Callers hear
 * back through `Later`, not from inside their own call.
 */
#include "engine/platform/outside/adverts.hpp"

#include <set>

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/platform/outside/overlay.hpp"
#include "engine/platform/outside/system.hpp"
#include "engine/ui/ui.hpp"

namespace engine {
namespace {

using outside::AdvertBehaviour;
using outside::Later;
using outside::surroundings;

constexpr float kStartSeconds = 0.1f;
constexpr float kFetchSeconds = 0.2f;
constexpr float kWatchSeconds = 3;
constexpr float kAbandonSeconds = 1;
constexpr const char* kAdapter = "local";

std::set<std::string> consentingNetworks;

}  // namespace

// What the player watches. It counts real time, since the game is often stopped behind it.
class AdvertCard : public Component {
public:
    Ref<Text> countdown;
    Ref<Image> progress;
    Callback<bool> ended;  // with whether it was watched to its end

    void Close() { End(false); }

private:
    void OnUpdate() override {
        watched_ += Time::RealDelta();
        // Rounds up and stops at 1: after 0.6 seconds 2.4 are left, which reads 3, and the last
        // frame does not read 0.
        countdown->text = fmt::format("Reward in {}", std::max(CeilToInt(kWatchSeconds - watched_), 1));
        progress->fill = Clamp01(watched_ / kWatchSeconds);

        if (surroundings.adverts == AdvertBehaviour::Abandon && watched_ >= kAbandonSeconds) Close();
        if (watched_ >= kWatchSeconds) End(true);
    }

    void End(bool watched) {
        std::exchange(ended, nullptr)(watched);
        Destroy(object);
    }

    float watched_ = 0;
};
COMPONENT(AdvertCard, Component, FIELDS(countdown, progress), ACTIONS(Close));

namespace {

class LocalAdvert : public RewardedAdvert, public std::enable_shared_from_this<LocalAdvert> {
public:
    bool CanShow() const override { return !used_ && surroundings.adverts != AdvertBehaviour::None; }

    void Show(Callback<> rewarded) override {
        // The queued steps share ownership, so the advert outlives a caller that lets go of it
        // while the card is up.
        const auto self = shared_from_this();
        // Worked out before `used_` is set, since `CanShow` reads it. A card already on the screen
        // refuses this one, and the advert is spent either way.
        const bool presentable = CanShow() && surroundings.adverts != AdvertBehaviour::Fail && !Find<AdvertCard>();
        used_ = true;
        if (!presentable) return Later([self] { self->failedToShow("InternalError"); });

        outside::ShowOverlay<AdvertCard>("Outside/AdvertCard")->ended = [self, rewarded](bool watched) {
            // The reward is queued ahead of `closed`, in the order that the header promises.
            if (watched) Later(rewarded);
            Later([self] { self->closed(); });
        };
        Later([self] {
            self->opened();
            self->paid({.micros = 0, .currency = "USD"});
        });
    }

    std::string Adapter() const override { return kAdapter; }

private:
    bool used_ = false;
};

AdvertFetch Fetch() {
    // The connection is asked about first, so with both troubles the error is "Offline".
    if (!Network::IsReachable()) return {.error = "Offline"};
    if (surroundings.adverts == AdvertBehaviour::None) return {.error = "NoFill"};
    return {.advert = std::make_shared<LocalAdvert>()};
}

}  // namespace

void Adverts::Start(Callback<List<AdvertAdapter>> started) {
    Later([started] { started({AdvertAdapter{kAdapter, true}}); }, kStartSeconds);
}

void Adverts::LoadRewarded(const std::string&, Callback<AdvertFetch> done) {
    // The outcome is settled after the delay, by the network and the setting as they are then.
    Later([done] { done(Fetch()); }, kFetchSeconds);
}

void Adverts::SetConsent(const std::string& network, bool given) {
    consentingNetworks.erase(network);
    if (given) consentingNetworks.insert(network);
}

bool Adverts::HasConsent(const std::string& network) { return consentingNetworks.contains(network); }

}  // namespace engine
