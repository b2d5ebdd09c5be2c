#pragma once

#include "engine/game.hpp"

// A short message above everything else: Toast::current->Show("Not enough coins"). Kept across scenes.
class Toast : public Component {
public:
    static inline Ref<Toast> current;

    Ref<Text> toast_Text;
    Ref<CanvasGroup> _canvasGroup;

    // Replaces the message on show. It fades over 100 frames for each unit of `hideDelay`, also at time scale 0.
    void Show(std::string message, float hideDelay = 1.5f);
    void Hide();
    bool isActive() const;

private:
    void OnCreate() override;
    void OnStart() override { object->Keep(); }
    void OnUpdate() override;

    float alphachange = 0.1f;  // opacity lost in 100 frames
};
