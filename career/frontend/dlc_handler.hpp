#pragma once

#include "engine/game.hpp"

// Brings chapter levels from their bundles. No chapter can be downloaded yet, so no level asks it for one.
class DLCHandler : public Component {
public:
    static inline Ref<DLCHandler> Instance;

    static inline Event<> onDownloadCompleteEvent, onDownloadFailedEvent, onCancelDownloadDLCEvent,
        onDownloadPopupCloseEvent;
    static inline Event<float> onDownloadingProgressUpdateEvent;  // 0 to 1

    // Asks for a chapter level's template; the level spawner builds it once it has come.
    void GetLevel(const std::string& name);

private:
    void OnCreate() override;
};
