#pragma once

#include "engine/game.hpp"

// The party game's analytics. The component starts the service and copies the party's remote values into
// PreferenceHandler; the static calls work with or without it.
class GAHandler : public Component {
public:
    // Raised after the remote values have been stored.
    static inline Event<> OnGAConfigsLoaded_Event;

    // A path of area, item and action: LogDesignEvent("MainMenu:Show"), LogDesignEvent("Practice:{}:Start", game).
    static void LogDesignEvent(std::string_view eventName);
    template <class First, class... Rest>
    static void LogDesignEvent(fmt::format_string<const First&, const Rest&...> pattern, const First& first,
                               const Rest&... rest) {
        LogDesignEvent(fmt::format(pattern, first, rest...));
    }
    // Appends Utilities::currentEpisode to the point.
    static void LogProgressionEvent(ProgressionStatus status, std::string_view world, std::string_view point,
                                    std::string_view phase, int score = 0);
    static void LogResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view itemId);
    static void LogAdEvent(AdvertAction action, std::string_view placement, AdvertError error = AdvertError::None);
    static void Log(std::string_view text);

private:
    void OnCreate() override;
    static void MyOnRemoteConfigsUpdateFunction();
};
