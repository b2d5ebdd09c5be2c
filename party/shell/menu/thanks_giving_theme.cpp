/*
 * Runs the gift scene from the sliding banner to the return of the main menu. OnUpdate counts taps
 * and starts Reveal at the required one; Reveal stores the present first and then plays the show.
 * OnDoneButtonPressed, reached by the button or by a timer, equips the character and hands over to
 * the tutorial manager. The stored HasCardboardCharacterReveal flag keeps the scene from running
 * again.
 */
#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/menu/menu_animations.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "party/shell/tutorials/main_tutorial_manager.hpp"
#include "services/services.hpp"

// A seasonal present: the player taps a gift box open and keeps the character inside. It takes the place of the
// first-run character offer.
class ThanksGivingTheme : public Component {
public:
    Ref<GameObject> CardBoardCharacter, GiftBox, Shadow, Hand;
    Ref<GameObject> CardboardPanel, BannerImageBeforeReveal, BannerImageAfterReveal;
    Ref<GameObject> ConfetiParticle, SunRaysParticle, BlastParticle, LightFoCardBoard, LightForCharacter;
    Ref<SequentialButtonAnimation> MainMenu;
    Ref<::CharactersData> CharactersData;
    Ref<::CurrentCharacter> CurrentCharacter;
    Ref<MainTutorialManager> mainTutorialManager;
    std::string characterName = "CardBoard";
    int tapsRequired = 1;
    float sunRaysYPos = 0.28f;

    void OnDoneButtonPressed() {
        // Both the button and the seven-second timer from Reveal lead here, and the second to
        // arrive must do nothing.
        if (std::exchange(done_, true)) return;
        Tween::LocalPositionY(BannerImageAfterReveal->transform, 440, kSlideSeconds);
        // Reveal has already unlocked the character; the index returned here makes it the current
        // one, before the menu is told to spawn it.
        CurrentCharacter->SetValue(CharactersData->UnlockCharacterandReturnIndexByName(characterName));
        for (const auto& part : {CardBoardCharacter, ConfetiParticle, LightFoCardBoard}) part->SetActive(false);
        MainMenu->SetActive(true);
        MainMenuEvents::SpawnCharacterOnMainMenu();
        OnCloseButtonPressed();
    }

private:
    static constexpr float kSlideSeconds = 0.25f;

    void OnStart() override {
        if (PreferenceHandler::HasCardboardCharacterReveal.Get()) return SetActive(false);
        GAHandler::LogDesignEvent("MainMenu:ThanksGivingReward:Show");
        CardboardPanel->SetActive(true);
        // Taps count while the panels are still sliding, so the hand is shown only if the box has
        // not been opened by then.
        Tween::Sequence(this)
            .Then(Tween::LocalPositionY(BannerImageBeforeReveal->transform, -515, kSlideSeconds))
            .Then(Tween::LocalPositionY(CardboardPanel->transform, 11, kSlideSeconds))
            .Call(this, [this] { Hand->SetActive(tapCount < tapsRequired); });
        CardboardEffect();
    }

    void OnUpdate() override {
        if (!Input::PointerPressed()) return;
        MiniGame::SoundManager::InvokePlaySound("Screen Tap");
        // Extra taps still make their sound but change nothing. The count equals tapsRequired just
        // once, so Reveal starts once.
        if (++tapCount > tapsRequired) return;
        SunRaysParticle->SetActive(true);
        Tween::LocalPositionY(SunRaysParticle->transform, sunRaysYPos, kSlideSeconds);
        // Each tap lifts the rays further: with three taps required they rise to 0.28, 0.33 and
        // 0.38.
        sunRaysYPos += 0.05f;
        if (tapCount == tapsRequired) Run(Reveal());
    }

    void CardboardEffect() { Tween::ShakePosition(GiftBox->transform, Vec3(0.05f), 0.25f).Loops(999); }

    Routine Reveal() {
        // Owned from here on, so that quitting before the end cannot lose a present that is never offered again.
        CharactersData->UnlockCharacterByName(characterName);
        PreferenceHandler::HasCardboardCharacterReveal.Set(true);
        // VgpManager waits for this value before it offers characters for adverts, so taking the
        // present also opens the way for those offers.
        PreferenceHandler::CarnivalCharacterPanel.Set(1);
        for (const auto& part : {Shadow, GiftBox}) part->SetActive(false);
        for (const auto& part : {BlastParticle, CardBoardCharacter}) part->SetActive(true);
        co_yield Seconds(0.1f);

        GAHandler::LogDesignEvent("MainMenu:ThanksGivingReward:Claimed");
        MiniGame::SoundManager::InvokePlaySound("LevelComplete");
        for (const auto& part : {LightFoCardBoard, Hand, SunRaysParticle, BannerImageBeforeReveal})
            part->SetActive(false);
        for (const auto& part : {LightForCharacter, BannerImageAfterReveal}) part->SetActive(true);
        Invoke(&ThanksGivingTheme::PlayConfeti, 1);
        Invoke(&ThanksGivingTheme::OnDoneButtonPressed, 7);
    }

    // The player may have pressed the button within the second before this runs, and the confetti
    // must then stay off.
    void PlayConfeti() { ConfetiParticle->SetActive(!done_); }

    void OnCloseButtonPressed() {
        mainTutorialManager->PanelHandler(true, 1);
        mainTutorialManager->CheckIfTournamentTutorialCanStart();
        // Half a second leaves room for the banner's quarter-second slide before the object goes
        // inactive.
        Invoke(&ThanksGivingTheme::DisableThanksGiving, 0.5f);
    }

    void DisableThanksGiving() { SetActive(false); }

    int tapCount = 0;
    bool done_ = false;
};
COMPONENT(ThanksGivingTheme, Component,
          FIELDS(CardBoardCharacter, GiftBox, Shadow, Hand, CardboardPanel, BannerImageBeforeReveal,
                 BannerImageAfterReveal, ConfetiParticle, SunRaysParticle, BlastParticle, LightFoCardBoard,
                 LightForCharacter, MainMenu, CharactersData, CurrentCharacter, mainTutorialManager, characterName,
                 tapsRequired, sunRaysYPos),
          ACTIONS(OnDoneButtonPressed));
