/*
 * Draws the music and sound switches from the stored volumes and flips them between silent and
 * full. Each flip goes through the sound manager, and then both switches are drawn again.
 */
#include "party/shell/popups/sound_switches_popup.hpp"

#include "party/shell/sound/sound_manager.hpp"
#include "services/prefs/preference_handler.hpp"

namespace {

void ShowSwitch(Ref<Image> on, Ref<Image> off, float volume) {
    on->SetActive(volume != 0);
    off->SetActive(volume == 0);
}

}  // namespace

void SoundSwitchesPopup::UpdateUI() {
    ShowSwitch(musicOn, musicOff, PreferenceHandler::MusicVolume.Get());
    ShowSwitch(soundOn, soundOff, PreferenceHandler::SoundVolume.Get());
}

void SoundSwitchesPopup::OnMusicChange() {
    // A partial volume counts as on, so 0.4 goes to 0, and the next tap gives 1 and not 0.4.
    MiniGame::SoundManager::SetVolume(PreferenceHandler::MusicVolume.Get() == 0 ? 1 : 0, true);
    UpdateUI();
}

void SoundSwitchesPopup::OnSoundChange() {
    MiniGame::SoundManager::SetVolume(PreferenceHandler::SoundVolume.Get() == 0 ? 1 : 0, false);
    UpdateUI();
}

COMPONENT(SoundSwitchesPopup, PopupBase, FIELDS(musicOn, musicOff, soundOn, soundOff),
          ACTIONS(OnMusicChange, OnSoundChange));
