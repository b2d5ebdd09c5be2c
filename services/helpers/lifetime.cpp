#include "services/helpers/singletons.hpp"

// Keeps its object, and everything under it, across scenes. There is only ever one.
class DontDestroyable : public Component {
    static inline Ref<DontDestroyable> instance;

    void OnCreate() override { KeepFirst(instance, *this); }
};
COMPONENT(DontDestroyable, Component);

struct ObjectTimeEntity {
    Ref<GameObject> entityObject;
    float operationWaiting = 0;
};
RECORD(ObjectTimeEntity, entityObject, operationWaiting);

// Destroys each object after its own delay; all the delays run from the start.
class SequentialDestroy : public Component {
public:
    List<ObjectTimeEntity> objectsToDestroy;

private:
    void OnStart() override {
        for (const ObjectTimeEntity& entry : objectsToDestroy) Destroy(entry.entityObject, entry.operationWaiting);
    }
};
COMPONENT(SequentialDestroy, Component, FIELDS(objectsToDestroy));
