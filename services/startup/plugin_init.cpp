/*
 * Switches on a list of objects in list order, with a wait before each one. It begins when the
 * component starts and can be stopped or begun again through its actions.
 */
#include "engine/game.hpp"

struct PluginInitData {
    Ref<GameObject> plugin;
    float initializationDelay = 1;
};
RECORD(PluginInitData, plugin, initializationDelay);

// Wakes inactive objects one after another, so that the services behind them start in a fixed order.
class PluginInitWithDelays : public Component {
public:
    // Must not be resized during a run: the routine keeps its place in this list across its waits.
    List<PluginInitData> pluginInitQueue;
    // Raised only at the end of the queue, so a run stopped midway does not set it.
    bool isAllPluginsInitiazed = false;

    void StartInitialization() {
        if (pluginInitQueue.empty()) return Log::Warning("No plugins assigned to initialize.");
        // Ends a run still under way, so that two never work through the queue at once. The new
        // one begins again at the first entry.
        StopAllRoutines();
        Run(InitializePluginsSequentially());
    }

    void StopInitialization() { StopAllRoutines(); }

private:
    void OnStart() override { StartInitialization(); }

    Routine InitializePluginsSequentially() {
        for (const PluginInitData& entry : pluginInitQueue) {
            // An empty entry is passed over before the wait, so its delay does not hold up the
            // rest.
            if (!entry.plugin) {
                Log::Warning("Null plugin reference found in pluginInitQueue.");
                continue;
            }
            // Delays add up: entries of 1 and 2 seconds wake at 1 and 3.
            co_yield Seconds(entry.initializationDelay);
            entry.plugin->SetActive(true);
            Log::Info("Initialized plugin: {} (Delay: {}s)", entry.plugin->name, entry.initializationDelay);
        }
        isAllPluginsInitiazed = true;
        Log::Info("All plugins initialized.");
    }
};
COMPONENT(PluginInitWithDelays, Component, FIELDS(pluginInitQueue, isAllPluginsInitiazed),
          ACTIONS(StartInitialization, StopInitialization));
