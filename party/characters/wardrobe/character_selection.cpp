/*
 * Runs the wardrobe panel that the three tabs share: the category filter, the preview character,
 * the messages and the payment. OnStart opens the skins tab, which installs the filter and puts
 * the first character on the preview, so the other tabs can rely on both. Tabs call in here to
 * charge a price or play an animation, and the panel calls back through filter_ when a category is
 * tapped. The carnival event steers an open panel to one character by way of the skins tab.
 */
#include "party/characters/wardrobe/character_selection.hpp"

#include "party/characters/wardrobe/skin_selection.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

namespace {
// Used as a catalogue index and thus as a tile's position, so the catalogue must hold at least 44
// characters.
constexpr int kCarnivalCharacter = 43;
// Local heights between which the message moves: it rises to 228 and sinks back to 56.5.
constexpr float kMessageLow = 56.5f, kMessageHigh = 228;
}  // namespace

void BuyButtonDataSet::SetButtonDetails(CurrencyType type, int price) {
    // Any currency other than gems gets the coins picture.
    SetCaption(type == CurrencyType::Gems ? gemsSprite : coinsSprite, std::to_string(price));
}

void BuyButtonDataSet::SetCaption(Sprite icon, const std::string& caption) {
    currencyImage->sprite = icon;
    priceText->text = caption;
}

COMPONENT(BuyButtonDataSet, Component, FIELDS(currencyImage, priceText, coinsSprite, gemsSprite));

void CharacterSelection::OnCreate() {
    carnivalPanelCategory.Add(this, &CharacterSelection::SetupCategrotyForCarnivalGameVGP);
    // The buttons are wired once, and filter_ is read at the tap, so a newly opened tab only has
    // to replace filter_.
    for (const auto& [button, category] : CategoryButtons())
        button->clicked.Add(this, [this, category] { filter_(category); });
}

void CharacterSelection::OnStart() {
    _skins->InitializeSkins();
    GAHandler::LogDesignEvent("MainMenu:Customization:Show");
    // Loaded ahead so that an advert can be ready by the time Try is tapped.
    MediationHandler::Instance->LoadRewardedVideo();
}

void CharacterSelection::SetupCategrotyForCarnivalGameVGP() {
    Invoke(&CharacterSelection::CarnivalGameVGP, 0.2f);
    // Set at once rather than after the 0.2 seconds, so OnCloseButtonPress starts the tutorial
    // even if the panel is closed before the switch.
    PreferenceHandler::CarnivalCharacterPanel.Set(1);
}

void CharacterSelection::CarnivalGameVGP() {
    _skins->InitializeSkins();  // a quick finger may have changed the tab
    // Follows InitializeSkins, which ends by showing all categories and looking at the equipped
    // character; run earlier, this filter and the look below would be undone.
    _skins->SetCategories(CharacterCategory::Rare);
    _skins->OnClickCharacterSelectButton(kCarnivalCharacter);
}

void CharacterSelection::OnCloseButtonPress() {
    if (PreferenceHandler::CarnivalCharacterPanel.Get() == 1) MainMenuEvents::TournamentTutorial();
}

// The one table of filter buttons, for both the taps and the highlight. A new category button
// belongs here.
List<std::pair<Ref<Button>, CharacterCategory>> CharacterSelection::CategoryButtons() const {
    using enum CharacterCategory;
    return {{SelectAll, All}, {SelectCommon, Common}, {SelectRare, Rare}, {SelectEpic, Epic}};
}

void CharacterSelection::UpdateButtonStates(CharacterCategory selectedCategory) {
    for (const auto& [button, category] : CategoryButtons())
        button->Get<Image>()->sprite = category == selectedCategory ? categorySelectedSprite : categoryNormalSprite;
}

void CharacterSelection::CutsomizeButtonInteractibility(bool status) {
    for (const auto& tab : {skinCustomizeButton, animationCustomizeButton, emojiCustomizeButton})
        tab->interactable = status;
}

void CharacterSelection::DisablePreviousCustomBtn() {
    for (const auto& highlight : CustombtnsHighlightedSprite) highlight->SetActive(false);
}

// Fades the notice in while it rises, holds it and fades it out while it sinks, 0.5 seconds each,
// 1.5 in all. Only x is set to the given place; y is kept, so the rise starts from wherever the
// notice is.
void CharacterSelection::CantPlayGameText(const std::string& message, float xPos) {
    const Ref<CanvasGroup> notice = NoAdsText->GetInParent<CanvasGroup>();
    const Ref<Transform> noAdsRect = notice->transform;
    noAdsRect->SetLocalPosition({xPos, noAdsRect->LocalPosition().y, 0});
    NoAdsText->text = message;
    MiniGame::SoundManager::InvokePlaySound("Denied");
    // Stops the message before it, as two sequences would pull the same notice to different
    // heights.
    _adSequence.Kill();
    _adSequence = Tween::Sequence(this)
                      .Then(Tween::Fade(notice, 1, 0.5f))
                      .With(Tween::LocalPositionY(noAdsRect, kMessageHigh, 0.5f))
                      .Wait(0.5f)
                      .Then(Tween::Fade(notice, 0, 0.5f))
                      .With(Tween::LocalPositionY(noAdsRect, kMessageLow, 0.5f));
}

// A balance equal to the price is enough: with 100 coins a price of 100 passes and 101 does not.
// On false nothing has been taken and the player has already been told, so a caller must grant the
// item only on true.
bool CharacterSelection::Charge(CurrencyType type, int price, CurrencyPlacement placement) {
    const bool inGems = type == CurrencyType::Gems;
    if ((inGems ? gems->GetGemsValue() : currency->GetValue()) < price) {
        CantPlayGameText("Not Enough " + EnumName(type), kOverBuy);
        return false;
    }
    if (inGems)
        gems->DecreaseGems(price, placement, BuyButton->transform);
    else
        currency->DecreaseCoins(price, placement, BuyButton->transform);
    return true;
}

void CharacterSelection::UpdateDisplayCharacter(int index) {
    // Must have run before PreviewAnimator or PlayOnPreview is used, since both work on
    // _character.
    _character = CurrentCharacter->Present(index, CharacterContainer, currentAnimator);
    Tween::PunchScale(_character->transform, 0.15f, 0.3f);
}

void CharacterSelection::PlayOnPreview(Ref<AnimatorController> controller, int blend) {
    // The controller goes in before the value because "Blend" is a parameter of that controller.
    PreviewAnimator()->controller = controller;
    PreviewAnimator()->SetInteger("Blend", blend);
}

COMPONENT(CharacterSelection, Component,
          FIELDS(CharactersData, CurrentCharacter, currency, gems, SelectAll, SelectCommon, SelectRare, SelectEpic,
                 categoryNormalSprite, categorySelectedSprite, _skins, CustombtnsHighlightedSprite, lockIconOnNameBG,
                 TickIconOnNameBG, CharacterNameText, NoAdsText, CharacterContainer, currentAnimator, BuyButton,
                 TryButton, UseButton, skinCustomizeButton, animationCustomizeButton, emojiCustomizeButton,
                 CharacterBtnBG, CharacterCategoryTag, buttonsPool),
          ACTIONS(OnCloseButtonPress));
