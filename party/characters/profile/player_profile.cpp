/*
 * Shows the player's name in the menu and in a profile popup, and lets the popup change it. A new
 * name passes a length check while it is typed and an emptiness check when it is saved, and is
 * then sent out through MainMenuEvents::UpdatePlayerName. The popup stores nothing itself: the
 * profile asset saves the name on hearing that event, and the icon and the popup refresh their
 * labels from it while they are enabled.
 */
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/experience/xp_data.hpp"
#include "party/characters/profile/player_profile_data.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

namespace {

// Counted in UTF-16 units, not bytes or visible characters, so four emoji of two units each
// already fill it.
constexpr int kLongestName = 8;
constexpr const char* NAME_TOO_LONG = "Name Too Long...";
constexpr const char* NAME_EMTPY = "Name Empty";

// Counts the lead byte of each UTF-8 sequence and skips continuation bytes (binary 10xxxxxx). A
// lead of 0xf0 or more begins a four-byte sequence, which takes a surrogate pair in UTF-16. So C3
// A9 gives 1, and F0 9F 98 80 gives 2. The input is taken to be valid UTF-8.
int Utf16Length(std::string_view utf8) {
    int units = 0;
    for (const unsigned char byte : utf8)
        if ((byte & 0xc0) != 0x80) units += byte >= 0xf0 ? 2 : 1;
    return units;
}

}  // namespace

// The player's name and character in the menu's corner.
class ProfileIcon : public Component {
public:
    Ref<PlayerProfileData> playerProfileDataSO;
    Ref<CharactersData> charactersData;
    Ref<Text> userName;
    Ref<Image> currentPlayerIcon;

private:
    void OnEnable() override {
        MainMenuEvents::UpdatePlayerName.Add(this, &ProfileIcon::SetUserName);
        MainMenuEvents::SetUserProfileIcon.Add(this, &ProfileIcon::SetIcon);
    }
    void OnDisable() override {
        MainMenuEvents::UpdatePlayerName.RemoveAll(this);
        MainMenuEvents::SetUserProfileIcon.RemoveAll(this);
    }
    // The first values are pulled here; later ones arrive through the two events.
    void OnStart() override {
        SetUserName(playerProfileDataSO->GetPlayerName());
        SetIcon();
    }

    void SetUserName(std::string playerName) { userName->text = playerName; }
    void SetIcon() { currentPlayerIcon->sprite = charactersData->GetCurrentCharacterIcon(); }
};
COMPONENT(ProfileIcon, Component, FIELDS(playerProfileDataSO, charactersData, userName, currentPlayerIcon));

// The player's name, trophies and rank, with a box to change the name in.
class PlayerProfilePopup : public Component {
public:
    Ref<PlayerProfileData> playerProfileDataSO;
    Ref<PlayerXpData> playerXpDataSo;
    Ref<PlayerTrophyData> trophyData;
    Ref<Transform> CharacterContainer;
    Ref<AnimatorController> currentAnimator;
    Ref<Text> userName, currentXpText, trophies, currentLevelText, playerName, wrongNameMessage;
    Ref<Button> editNameButton, closePopup, saveNameButton;
    Ref<Slider> xpSlider;
    Ref<TextField> inputField;
    Ref<GameObject> EditPopup;

    void PlayButtonTapSound() { MiniGame::SoundManager::PlayButtonClickSfx(); }

private:
    void OnCreate() override {
        editNameButton->clicked.Add(this, &PlayerProfilePopup::OpenEditPopup);
        closePopup->clicked.Add(this, &PlayerProfilePopup::CancelEditing);
        saveNameButton->clicked.Add(this, &PlayerProfilePopup::ChangePlayerName);
        inputField->changed.Add(this, &PlayerProfilePopup::CheckLength);
    }

    void OnEnable() override {
        SetUserName(playerProfileDataSO->GetPlayerName());
        trophies->text = std::to_string(trophyData->GetPlayerTrophies());
        currentXpText->text = playerXpDataSo->OutOfRankTotal(playerXpDataSo->GetPlayerCurrentXp());
        xpSlider->value = playerXpDataSo->GetCurrentRankSliderValue();
        currentLevelText->text = std::to_string(playerXpDataSo->GetCurrentRank());
        SpawnCharacter();
        GAHandler::LogDesignEvent("UserProfile:Show");
        MainMenuEvents::UpdatePlayerName.Add(this, &PlayerProfilePopup::SetUserName);
    }

    void OnDisable() override { MainMenuEvents::UpdatePlayerName.RemoveAll(this); }

    void SpawnCharacter() { MainMenuEvents::SpawnCurrentCharacter(CharacterContainer, currentAnimator); }
    void SetUserName(std::string newName) { userName->text = newName; }

    void OpenEditPopup() {
        PlayButtonTapSound();
        playerName->text = playerProfileDataSO->GetPlayerName();
        inputField->text.clear();
        // Clears a message left from the last edit and enables the save button again, without
        // relying on the field to report that it was cleared.
        CheckLength("");
        EditPopup->SetActive(true);
        inputField->Focus();
        GAHandler::LogDesignEvent("UserProfile:ChangeName:Tap");
    }

    void CancelEditing() {
        PlayButtonTapSound();
        EditPopup->SetActive(false);
        GAHandler::LogDesignEvent("UserProfile:ChangeName:Close");
    }

    // Measures the text as typed, before any trimming: "Al" followed by seven spaces is 9 units
    // and blocks saving, though only 2 would be kept. Eight units still fit.
    void CheckLength(std::string typed) {
        const bool fits = Utf16Length(typed) <= kLongestName;
        wrongNameMessage->text = fits ? "" : NAME_TOO_LONG;
        saveNameButton->interactable = fits;
    }

    void ChangePlayerName() {
        PlayButtonTapSound();
        const std::string newName(Trim(inputField->text));
        // Catches a name of nothing but spaces too, which the length check lets through. The box
        // stays open, and the next change to the text replaces the message through CheckLength.
        if (newName.empty()) {
            wrongNameMessage->text = NAME_EMTPY;
            return;
        }
        // Saving happens in the listeners of this event, so the profile asset must be loaded by
        // now for the name to be kept.
        MainMenuEvents::UpdatePlayerName(newName);
        EditPopup->SetActive(false);
        GAHandler::LogDesignEvent("UserProfile:ChangeName:Success");
    }
};
COMPONENT(PlayerProfilePopup, Component,
          FIELDS(playerProfileDataSO, playerXpDataSo, trophyData, CharacterContainer, currentAnimator, userName,
                 currentXpText, trophies, currentLevelText, playerName, wrongNameMessage, editNameButton, closePopup,
                 saveNameButton, xpSlider, inputField, EditPopup),
          ACTIONS(PlayButtonTapSound));
