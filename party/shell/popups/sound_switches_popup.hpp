#pragma once

#include "party/shell/popups/popups_manager.hpp"

// A popup with the switches for music and sound.
class SoundSwitchesPopup : public PopupBase {
public:
    Ref<Image> musicOn, musicOff, soundOn, soundOff;

    void UpdateUI() override;
    void OnMusicChange();
    void OnSoundChange();
};
