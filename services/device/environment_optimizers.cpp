/*
 * Cuts a level's drawing cost by giving listed renderers a shared material and switching listed
 * objects. One component decides when it is enabled, by the device's tier or the remote switch,
 * and can also be run as an action; the other looks at its start at the flag that
 * RenderSettingsManager sets. The device must be scored before either looks, as until then it
 * counts as Normal.
 */
#include "services/analytics/career_log.hpp"
#include "services/device/render_settings_manager.hpp"

// Gives many renderers one material, so that they draw together.
struct MaterialOptimizer {
    Ref<Material> sharedMaterial;
    List<Ref<Renderer>> meshesToOptimize;

    void OptimizeMeshes() const {
        for (const Ref<Renderer>& meshRenderer : meshesToOptimize) meshRenderer->material = sharedMaterial;
    }
};
RECORD(MaterialOptimizer, sharedMaterial, meshesToOptimize);

struct LevelTuple {
    int episode = 0;
    int level = 0;

    // Contains compares by this, so episode and level must both match.
    bool operator==(const LevelTuple&) const = default;
};
RECORD(LevelTuple, episode, level);

// Objects that are active as `flag` says in the listed levels, and the other way round in all others.
struct LevelsBasedObjectEnabling {
    List<LevelTuple> levels;
    bool flag = false;
    List<Ref<GameObject>> objectsToManipulate;

    void CheckLevelAndManipulate(int levelToCheck, int episodeToCheck) {
        // LevelTuple has the episode first, the reverse of the parameters. With flag false and
        // level 3 of episode 1 listed, level 3 turns the objects off and level 4 turns them on.
        // The flip is written to the field, so a second call in an unlisted level would undo the
        // first.
        if (!levels.Contains({episodeToCheck, levelToCheck})) flag = !flag;
        for (const Ref<GameObject>& target : objectsToManipulate) target->SetActive(flag);
    }
};
RECORD(LevelsBasedObjectEnabling, levels, flag, objectsToManipulate);

// A level's savings, for a weak device or when remote configuration asks for them.
class EnviormentOptimizerViaConfig : public Component {
public:
    List<MaterialOptimizer> materialOptimization;
    List<Ref<GameObject>> ObjectsToDisable;
    LevelsBasedObjectEnabling vegetationObject;

    void OptimizeMeshes() {
        // Enabling the component again or repeating the action stops here, which also keeps
        // vegetationObject from flipping twice.
        if (std::exchange(isAlreadyOptimized, true)) return;
        // The flag is shared by all levels, so only the first one optimized in a run shows the
        // notice.
        if (!std::exchange(Constant::isGameplayMessageShown, true))
            RenderSettingsManager::instance->ShowPerformancePopup();
        for (const MaterialOptimizer& optimizer : materialOptimization) optimizer.OptimizeMeshes();
        for (const Ref<GameObject>& extra : ObjectsToDisable) extra->SetActive(false);
        vegetationObject.CheckLevelAndManipulate(Constant::CurrLevel, Constant::currentEpisode);
        Constant::LogDesignEvent("Optimization:Gameplay Materials Optimize");
        // A weak device gets these settings from the manager's own scoring; this call serves a
        // Normal one, sent here by the remote switch or the action.
        if (!IsWeakDevice()) RenderSettingsManager::instance->OptimizeGameplay();
    }

private:
    void OnEnable() override {
        if (IsWeakDevice() || Constant::Optimize_Gameplay) OptimizeMeshes();
    }

    bool isAlreadyOptimized = false;
};
COMPONENT(EnviormentOptimizerViaConfig, Component, FIELDS(materialOptimization, ObjectsToDisable, vegetationObject),
          ACTIONS(OptimizeMeshes));

// Shares materials once the low-end settings are on.
class EnvironmentOptimizer : public Component {
public:
    List<MaterialOptimizer> materialOptimizations;

private:
    void OnStart() override {
        // Tested only here: if low memory sets the flag later, this component's materials stay as
        // they are.
        if (!Constant::isLowEndDevice) return;
        for (const MaterialOptimizer& optimizer : materialOptimizations) optimizer.OptimizeMeshes();
    }
};
COMPONENT(EnvironmentOptimizer, Component, FIELDS(materialOptimizations));
