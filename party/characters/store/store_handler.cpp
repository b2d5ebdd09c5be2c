/*
 * Runs the store screen and its tabs, along with the balance display that leads there and a
 * looping coin sound. Panels register page and button pairs once in OnCreate, and after that every
 * switch goes through ShowTab, which shows one page and recolours the buttons. The store listens
 * for requests to change tab or show a message only while it is enabled, so it has to be open
 * before such a request is made.
 */
#include "party/characters/store/store_handler.hpp"

#include "party/shell/currency/currency.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

void TabbedPanel::PlaySound(bool coin) { MiniGame::SoundManager::InvokePlaySound(coin ? "Coins" : "ButtonClick"); }

void TabbedPanel::AddTab(Ref<GameObject> page, Ref<Button> button, Callback<> open) {
    // The button's own object must carry the Image, as ShowTab swaps the sprite on it.
    tabs_.Add({page, button->Get<Image>()});
    button->clicked.Add(std::move(open));
}

// Visits all tabs, so the page shown before needs no remembering. A page that was never added
// would leave them all hidden. The tap sound also plays when code opens a tab, as happens when the
// store or the extra tab is enabled.
void TabbedPanel::ShowTab(Ref<GameObject> page) {
    PlayButtonTapSound();
    for (const Tab& tab : tabs_) {
        tab.page->SetActive(tab.page == page);
        tab.face->sprite = tab.page == page ? blueSprite : greySprite;
    }
}

COMPONENT(TabbedPanel, Component, FIELDS(blueSprite, greySprite), ACTIONS(PlaySound, PlayButtonTapSound));

void StoreHandler::OnCreate() {
    AddTab(SkinsPanel, SkinsButton, {this, &StoreHandler::OpenSkinsPanel});
    AddTab(CoinsPanel, CoinsButton, {this, &StoreHandler::OpenCoinsPanel});
    AddTab(GemsPanel, GemsButton, {this, &StoreHandler::OpenGemsPanel});
    AddTab(ExtraPanel, ExtraButton, {this, &StoreHandler::OpenExtraPanel});
}

void StoreHandler::OnEnable() {
    // Paired with OnDisable, which brings the coin bar back.
    MainMenuEvents::EnableCoinBar(false);
    OpenCoinsPannel.Add(this, &StoreHandler::OpenCoinsPanel);
    OpenGemsPannel.Add(this, &StoreHandler::OpenGemsPanel);
    Toast.Add(this, &StoreHandler::ShowToast);
    MainMenuEvents::SpawnCurrentCharacter(CharacterContainer, currentAnimator);
    // Calls ShowTab directly, so the default tab is shown without logging a design event.
    ShowTab(CoinsPanel);
}

void StoreHandler::OnDisable() {
    OpenCoinsPannel.RemoveAll(this);
    OpenGemsPannel.RemoveAll(this);
    Toast.RemoveAll(this);
    MainMenuEvents::EnableCoinBar(true);
    MainMenuEvents::SetPricingTournament();
}

void StoreHandler::Open(Ref<GameObject> page, std::string_view designEvent) {
    ShowTab(page);
    GAHandler::LogDesignEvent("{}", designEvent);
}

void StoreHandler::ShowToast(std::string text) {
    NoAddAvailable->text = text;
    // Without this, the running sequence would go on to hide the new text. The first message lasts
    // 2.5 seconds (1 to fade in, 1.5 to wait), so one that follows after 2 seconds would vanish
    // half a second later.
    _Sequence.Kill();
    _Sequence = Tween::Sequence(this)
                    .Then(Tween::Fade(NoAddAvailable, 1, 1))
                    .Wait(1.5f)
                    .Then(Tween::Fade(NoAddAvailable, 0, 0));
}

COMPONENT(StoreHandler, TabbedPanel,
          FIELDS(CharacterContainer, currentAnimator, NoAddAvailable, SkinsPanel, CoinsPanel, GemsPanel, ExtraPanel,
                 SkinsButton, CoinsButton, GemsButton, ExtraButton));

// Divides the store's last tab among three card walls.
class ExtraPanelButtonHandler : public TabbedPanel {
public:
    Ref<GameObject> emotePanel, animationPanel, footStepsPanel;
    Ref<Button> emoteButton, animationButton, footStepButton;

private:
    void OnCreate() override {
        AddTab(emotePanel, emoteButton, {this, &ExtraPanelButtonHandler::OpenEmotePanel});
        AddTab(animationPanel, animationButton, {this, &ExtraPanelButtonHandler::OpenAnimationPanel});
        AddTab(footStepsPanel, footStepButton, {this, &ExtraPanelButtonHandler::OpenFootStepPanel});
    }
    // Coming back to this tab starts at the emotes again, whichever wall was open before.
    void OnEnable() override { OpenEmotePanel(); }

    void OpenEmotePanel() { ShowTab(emotePanel); }
    void OpenAnimationPanel() { ShowTab(animationPanel); }
    void OpenFootStepPanel() { ShowTab(footStepsPanel); }
};
COMPONENT(ExtraPanelButtonHandler, TabbedPanel,
          FIELDS(emotePanel, animationPanel, footStepsPanel, emoteButton, animationButton, footStepButton));

// Shows both balances on a screen, and leads from them to the store.
class EconomyManager : public Component {
public:
    Ref<Currency> coins;
    Ref<Gems> gems;
    Ref<Text> coinText, GemsText;

    void OpenStoreWithCoinPanel() {
        PopupsManager::Instance->ShowPopup(PopupName::StorePanel);
        StoreHandler::OpenCoinsStore();
    }
    void OpenStoreWithGemsPanel() {
        // The popup has to come first: enabling the store selects the coins tab, which would
        // override a gems request made earlier.
        PopupsManager::Instance->ShowPopup(PopupName::StorePanel);
        StoreHandler::OpenGemsStore();
    }

private:
    // The balances are read on enabling and once more at start. This class doesn't listen for
    // changes, so the labels are a snapshot until the next enabling.
    void OnStart() override { OnEnable(); }
    void OnEnable() override {
        coinText->text = std::to_string(coins->GetValue());
        GemsText->text = std::to_string(gems->GetGemsValue());
    }
};
COMPONENT(EconomyManager, Component, FIELDS(coins, gems, coinText, GemsText),
          ACTIONS(OpenStoreWithCoinPanel, OpenStoreWithGemsPanel));

// Jingles coins for as long as it is told to.
class Coins_SoundManager : public Component {
public:
    static inline Event<> Play, Stop;

    Ref<AudioClip> Coins;
    Ref<AudioSource> sfxAudioSource;

    // The clip loops until StopCoinsSound, so each Play needs a Stop. The volume preference is
    // read at every start, and a change made during the jingle counts from the next one.
    void PlayCoinsSound() {
        sfxAudioSource->volume = PreferenceHandler::SoundVolume.Get();
        sfxAudioSource->PlayClip(Coins, /*looping=*/true);
    }
    void StopCoinsSound() { sfxAudioSource->Stop(); }
    // Goes further than StopCoinsSound: the source is deactivated, and nothing in this class
    // activates it again.
    void StopAllSounds() { sfxAudioSource->SetActive(false); }

private:
    void OnEnable() override {
        Play.Add(this, &Coins_SoundManager::PlayCoinsSound);
        Stop.Add(this, &Coins_SoundManager::StopCoinsSound);
    }
    void OnDisable() override {
        Play.RemoveAll(this);
        Stop.RemoveAll(this);
    }
};
COMPONENT(Coins_SoundManager, Component, FIELDS(Coins, sfxAudioSource),
          ACTIONS(PlayCoinsSound, StopCoinsSound, StopAllSounds));
