/*
 * Logs the result of a practice game and plays its sound when the popup starts, then two seconds
 * later opens the next screen and destroys itself. The win and loss variants differ only in what
 * IsWin returns, and that answer picks the event, the sound and the result passed on.
 */
#include "party/minigame.hpp"
#include "party/shell/rewards/level_progress_popup.hpp"
#include "party/shell/rewards/training_reward.hpp"

// Announces how a practice game ended, then makes way for the unlock progress or the reward.
class LevelEndPopup : public PopupBase {
public:
    Ref<::CharactersData> CharactersData;

    void UpdateUI() override {}

private:
    virtual bool IsWin() const = 0;

    void OnStart() override {
        GAHandler::LogDesignEvent("Gameplay:{}:{}", Utilities::currentGameName, IsWin() ? "Complete" : "Fail");
        MiniGame::SoundManager::InvokePlaySound(IsWin() ? "LevelComplete" : "LevelFailed");
        Invoke(&LevelEndPopup::MoveOn, 2);
    }

    void MoveOn() {
        // All three conditions must hold for the progress popup. It opens the reward itself when
        // it closes, so the reward follows in both branches.
        if (PreferenceHandler::ShowProgressionPopup && PreferenceHandler::BuyCharacterTutorial.Get() == 1 &&
            LevelProgressPopup::FirstLockedCharacter(*CharactersData)) {
            const auto popup = PopupsManager::Instance->ShowPopup(PopupName::UnlockCharacterProgressionPanel);
            popup->Get<LevelProgressPopup>()->OnLevelComplete(IsWin());
        } else {
            TrainingReward::Show(IsWin());
        }
        Destroy(object);
    }
};
COMPONENT(LevelEndPopup, PopupBase, FIELDS(CharactersData));

class LevelCompletePopup : public LevelEndPopup {
    bool IsWin() const override { return true; }
};
COMPONENT(LevelCompletePopup, LevelEndPopup);

class LevelFailedPopup : public LevelEndPopup {
    bool IsWin() const override { return false; }
};
COMPONENT(LevelFailedPopup, LevelEndPopup);
