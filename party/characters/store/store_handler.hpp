#pragma once

#include "engine/game.hpp"

// Pages of which one shows at a time, each with its button.
class TabbedPanel : public Component {
public:
    Sprite blueSprite, greySprite;  // of the open page's button, and of the others

    void PlaySound(bool coin);
    void PlayButtonTapSound() { PlaySound(false); }

protected:
    void AddTab(Ref<GameObject> page, Ref<Button> button, Callback<> open);
    void ShowTab(Ref<GameObject> page);

private:
    struct Tab {
        Ref<GameObject> page;
        Ref<Image> face;
    };
    List<Tab> tabs_;
};

// The store's popup. The static calls do nothing while none is open.
class StoreHandler : public TabbedPanel {
public:
    static inline Event<> OpenCoinsPannel, OpenGemsPannel;
    static inline Event<std::string> Toast;

    static void OpenCoinsStore() { OpenCoinsPannel(); }
    static void OpenGemsStore() { OpenGemsPannel(); }
    static void ShowNoAdsToast(const std::string& text) { Toast(text); }

    Ref<Transform> CharacterContainer;
    Ref<AnimatorController> currentAnimator;
    Ref<Text> NoAddAvailable;
    Ref<GameObject> SkinsPanel, CoinsPanel, GemsPanel, ExtraPanel;
    Ref<Button> SkinsButton, CoinsButton, GemsButton, ExtraButton;

    void OpenSkinsPanel() { Open(SkinsPanel, "Store:Skins:Show"); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenCoinsPanel() { Open(CoinsPanel, "Store:Coins:Show"); }
    void OpenGemsPanel() { Open(GemsPanel, "Store:Gems:Show"); }
    void OpenExtraPanel() { Open(ExtraPanel, "Store:Extra:Show"); }
    void Open(Ref<GameObject> page, std::string_view designEvent);
    void ShowToast(std::string text);

    Tween _Sequence;
};
