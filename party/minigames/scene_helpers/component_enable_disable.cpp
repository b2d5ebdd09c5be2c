#include "engine/game.hpp"

// Switches components on and off on a schedule from its start, and can dissolve renderers away.
class ComponentEnableDisable : public Component {
public:
    List<Ref<Component>> ComponentToEnableIndex, ComponentToDisableIndex;
    List<float> timeToEnable, timeToDisable;  // seconds, by the first place of each component in its list
    List<Ref<Renderer>> renderers;
    float timeToDissolve = 0;
    float waitBeforeDissolve = 0;

    void EnableComponent() {
        Schedule(ComponentToEnableIndex, timeToEnable, true);
        Schedule(ComponentToDisableIndex, timeToDisable, false);
    }

    // A renderer has dissolved when it is no longer seen.
    void DissolveMat() {
        for (const Ref<Renderer>& renderer : renderers) Tween::Fade(renderer, 0, timeToDissolve);
    }

private:
    void OnStart() override {
        EnableComponent();
        if (renderers.Count() > 0) Invoke(&ComponentEnableDisable::DissolveMat, waitBeforeDissolve);
    }

    void Schedule(const List<Ref<Component>>& components, const List<float>& times, bool enableStatus) {
        for (const Ref<Component>& component : components) {
            const int index = components.IndexOf(component);
            if (index >= times.Count()) {
                Log::Warning("{}: no time for the component at {}", Describe(), index);
                continue;
            }
            if (enableStatus) Log::Info("ComponentToEnableIndex.IndexOf(item) {}", times[index]);
            Run(ComponentManipulation(component, times[index], enableStatus));
        }
    }

    Routine ComponentManipulation(Ref<Component> obj, float time, bool enableStatus) {
        co_yield Seconds(time);
        Log::Info("ComponentToEnableIndex.IndexOf(item) {}", time);
        if (obj) obj->SetEnabled(enableStatus);
    }
};
COMPONENT(ComponentEnableDisable, Component,
          FIELDS(ComponentToEnableIndex, ComponentToDisableIndex, timeToEnable, timeToDisable, renderers,
                 timeToDissolve, waitBeforeDissolve),
          ACTIONS(EnableComponent, DissolveMat));
