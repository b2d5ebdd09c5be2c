#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/list.hpp"

namespace engine {

// What one impression earned.
struct AdvertValue {
    std::int64_t micros = 0;  // millionths of the currency's unit
    std::string currency;
    int precision = 0;
};

// One fetched advert; it can be shown once. Showing raises `opened` and `paid`, then calls `rewarded` unless the player
// leaves early, then raises `closed`. If it cannot be presented it raises `failedToShow` and nothing else.
class RewardedAdvert {
public:
    Event<> opened;
    Event<> closed;
    Event<std::string> failedToShow;
    Event<AdvertValue> paid;

    virtual ~RewardedAdvert() = default;
    virtual bool CanShow() const = 0;
    virtual void Show(Callback<> rewarded) = 0;
    // The name of the adapter that delivered it.
    virtual std::string Adapter() const = 0;
};

struct AdvertAdapter {
    std::string name;
    bool ready = false;
};

struct AdvertFetch {
    std::shared_ptr<RewardedAdvert> advert;  // empty when the fetch failed
    std::string error;                       // then "Offline" or "NoFill"
};

namespace Adverts {

void Start(Callback<List<AdvertAdapter>> started);
void LoadRewarded(const std::string& unitId, Callback<AdvertFetch> done);

// Whether the player lets that mediation network use their data. Until told, they do not.
void SetConsent(const std::string& network, bool given);
bool HasConsent(const std::string& network);

}  // namespace Adverts
}  // namespace engine
