#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

enum class ProgressionStatus { Start = 1, Complete, Fail };
enum class ResourceFlow { Source = 1, Sink };
enum class AdvertAction { Request, Loaded, Show, RewardReceived, FailedShow };
enum class AdvertError { None, Unknown, Offline, NoFill, InternalError, InvalidRequest, UnableToPrecache };

// The member's own name, such as "Complete".
std::string_view NameOf(ProgressionStatus status);
std::string_view NameOf(ResourceFlow flow);

// Play analytics. Events sent before `Start` are kept too.
namespace Analytics {

// Also fetches the remote values.
void Start();

void Design(std::string_view name);
void Progression(ProgressionStatus status, std::string_view world, std::string_view point, std::string_view phase,
                 int score = 0);
void Resource(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
              std::string_view itemId);
// About a rewarded advert.
void Advert(AdvertAction action, std::string_view network, std::string_view placement,
            AdvertError error = AdvertError::None);

}  // namespace Analytics

// The second kind of analytics: named events with parameters, dropped unless collection is on.
namespace RevenueAnalytics {

using Parameter = std::pair<std::string_view, std::variant<std::int64_t, std::string>>;

void SetCollecting(bool on);
void Send(std::string_view name, std::initializer_list<Parameter> parameters);

}  // namespace RevenueAnalytics
}  // namespace engine
