/*
 * Walks through the wardrobe, the character offers, the emotes and the daily character, checking
 * what is owned, lent, chosen and paid for. Most tests enter through EnterMenu or OpenWardrobe,
 * act by tapping tiles and action buttons, and then compare the screen with the saved preferences
 * and the catalogue resources. DoubleTap stands in for an impatient player wherever an action must
 * take effect only once. Restart tests share a data folder between two runs.
 */
#include "party/characters/catalogue/animation_data.hpp"
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/catalogue/emoji_data.hpp"
#include "party/characters/model_info.hpp"
#include "party/minigame.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

using PreferenceHandler::Trialcharacter;

// The first two tiles that are for sale, and the first emoji that is.
constexpr int kParvo = 16, kGorwen = 15, kWink = 9;

Ref<CharactersData> Characters() { return Resources::Load<CharactersData>("Party/Characters"); }
Ref<EmojiDataSO> Emojis() { return Resources::Load<EmojiDataSO>("Party/Emojis"); }
// Reads the saved record, so it shows a purchase or a loan regardless of which tile is selected.
int Status(int character) { return Characters()->GetSavedCharacterByIndex(character).UnlockStatus; }
int Coins() { return PreferenceHandler::Currency.Get(); }
// The same tile paths serve characters, animations and emojis, so an index means something only
// together with the tab that is open.
std::string Tile(int index) { return fmt::format("Content/Tile{}", index); }

// Without a coins argument the balance is left as it is, which a second run needs in order to see
// what the first one spent. Preferences are written before OpenMenu so that the menu starts with
// them.
void EnterMenu(Driver& game, std::optional<int> coins = {}) {
    PreferenceHandler::vgpShowFirstLaunch = 1;
    if (coins) PreferenceHandler::Currency.Set(*coins);
    OpenMenu(game);
}

void OpenWardrobe(Driver& game, std::optional<int> coins = {}) {
    EnterMenu(game, coins);
    game.TapWhenReady("CharactersButton");
    // Shows every tile, so that a test can reach its character by index whatever its category.
    game.TapWhenReady("Filters/All");
}

// Looks the control up once and taps the same point twice with no step between. The second tap is
// therefore sent even if the first one hid or disabled the control, which TapWhenReady would wait
// on. The control must be present after the 0.4 seconds, since value() throws on an empty
// optional.
void DoubleTap(Driver& game, std::string_view control) {
    game.Step(0.4f);
    const Vec2 point = game.FindControl(control).value().point;
    game.TapAt(point);
    game.TapAt(point);
}

// Searches the models in the scene rather than the saved choice, so it proves that the character
// is really displayed.
bool IsShown(const std::string& character) {
    return std::ranges::any_of(FindAll<ModelInfo>(),
                               [&](const auto& model) { return model->characterName == character; });
}

// The outcome must be set before the tap that asks for the advert.
void SetAdverts(outside::AdvertBehaviour outcome) { outside::surroundings.adverts = outcome; }

TEST(Wardrobe, ACharacterIsPaidForOnceAndIsStillChosenAfterARestart) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        OpenWardrobe(game, 5000);
        game.TapWhenReady(Tile(kParvo));
        DoubleTap(game, "Actions/Buy");
        game.Tap(Tile(kParvo));  // cuts the celebration short
        EXPECT_FALSE(game.CanTap("Actions/Buy"));
        game.TapWhenReady("Actions/Use");
        game.Press(Key::Escape);
        game.Step(1.5f);
        EXPECT_TRUE(IsShown("Parvo"));
    });
    Driver game({.dataFolder = data.Path()});
    EnterMenu(game);
    game.Step(1);
    // Buy was tapped twice in the first run, yet only one price may be missing from the 5000.
    EXPECT_EQ(Coins(), 5000 - Characters()->GetPrice(kParvo));
    EXPECT_EQ(Status(kParvo), kOwned);
    EXPECT_TRUE(IsShown("Parvo"));
    // The choice has to reach the mini-game's player as well, not just the menu's model.
    OpenPractice(game, GameName::StatueRun);
    EXPECT_EQ(FindWithTag("Player")->GetInChildren<ModelInfo>()->characterName, "Parvo");
}

TEST(Wardrobe, NothingIsSoldToAPlayerWhoIsShort) {
    Driver game;
    // One coin below the price is the highest balance that must be refused.
    OpenWardrobe(game, Characters()->GetPrice(kParvo) - 1);
    game.TapWhenReady(Tile(kParvo));
    game.TapWhenReady("Actions/Buy");
    EXPECT_TRUE(game.StepUntilSeen("Not Enough Coins", 1));
    game.Tap("Filters/Epic");
    EXPECT_FALSE(game.CanTap(Tile(kParvo)));
    game.TapWhenReady(Tile(40));
    game.TapWhenReady("Actions/Buy");
    EXPECT_TRUE(game.StepUntilSeen("Not Enough Gems", 1));
    // This character is neither sold nor lent; its tile points to the XP road instead, so both
    // buttons must be out of reach.
    game.TapWhenReady(Tile(39));
    EXPECT_TRUE(game.Sees("XP road"));
    EXPECT_FALSE(game.CanTap("Actions/Buy") || game.CanTap("Actions/Try"));
    // One sum covers both characters: two locked statuses add up to kLocked only when that value
    // is 0.
    EXPECT_EQ(Status(kParvo) + Status(40), kLocked);
    EXPECT_EQ(Coins(), Characters()->GetPrice(kParvo) - 1);
}

TEST(Wardrobe, AnEpicCharacterCostsGems) {
    Driver game;
    // Exactly the price, so the purchase must succeed at the boundary and leave 0 gems. The 100
    // coins show that the other currency is untouched.
    PreferenceHandler::Gems.Set(Characters()->GetPrice(40));
    OpenWardrobe(game, 100);
    game.Tap("Filters/Epic");
    game.TapWhenReady(Tile(40));
    DoubleTap(game, "Actions/Buy");
    game.TapWhenReady(Tile(40) + "/UseTile");
    EXPECT_EQ(Characters()->CurrentCharacter->Value, 40);
    EXPECT_EQ(PreferenceHandler::Gems.Get(), 0);
    EXPECT_EQ(Coins(), 100);
    const List<std::string> events = game.TakeEventNames();
    // Buy was tapped twice, so a count of 1 shows that the second tap did not report another
    // unlock.
    EXPECT_EQ(std::ranges::count(events, "Customization:CharacterSelection:UnlockByGems:Sundae"), 1);
    EXPECT_TRUE(events.Contains("Customization:CharacterSelection:Use:Sundae"));
}

TEST(Wardrobe, OnlyAWholeAdvertLendsACharacterAndOnlyOneIsLent) {
    using enum outside::AdvertBehaviour;
    Driver game;
    OpenWardrobe(game, 5000);
    game.TapWhenReady(Tile(kParvo));
    // Parvo must still be locked after each of these, which also leaves the Try button available
    // for the next pass.
    for (const auto outcome : {Abandon, Fail}) {
        SetAdverts(outcome);
        game.TapWhenReady("Actions/Try");
        game.Step(5);
        EXPECT_EQ(Status(kParvo), kLocked);
    }
    SetAdverts(Reward);
    DoubleTap(game, "Actions/Try");
    game.TapWhenReady("Actions/Use");
    EXPECT_EQ(Status(kParvo), kOnTrial);
    EXPECT_EQ(Characters()->CurrentCharacter->Value, kParvo);

    // Only one loan exists at a time. Lending Gorwen locks Parvo again, and because Parvo was the
    // chosen character the choice falls back to 0; Gorwen is lent but not chosen until Use is
    // tapped.
    game.TapWhenReady(Tile(kGorwen));
    game.TapWhenReady("Actions/Try");
    ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("Actions/Use"); }));
    EXPECT_EQ(Status(kParvo), kLocked);
    EXPECT_EQ(Characters()->CurrentCharacter->Value, 0);
    EXPECT_EQ(Trialcharacter.Get(), "Gorwen");
    EXPECT_EQ(Coins(), 5000);

    // Selecting another tile and coming back redraws the actions for a character on trial: it
    // can't be tried again, but it can still be bought, which turns the loan into ownership.
    game.Tap(Tile(kParvo));
    game.Tap(Tile(kGorwen));
    EXPECT_FALSE(game.CanTap("Actions/Try"));
    game.TapWhenReady("Actions/Buy");
    EXPECT_EQ(Status(kGorwen), kOwned);
    EXPECT_EQ(Trialcharacter.Get(), "");
}

TEST(Wardrobe, AnIdleAnimationIsChosenButNeverChargedFor) {
    Driver game;
    OpenWardrobe(game, 5000);
    // Parvo is only looked at here, never used, so choosing an animation later must leave the
    // chosen character at 0.
    game.TapWhenReady(Tile(kParvo));
    game.Tap("MovesTab");
    game.TapWhenReady(Tile(8));
    game.TapWhenReady("Actions/Buy");
    EXPECT_EQ(Coins(), 5000);
    EXPECT_FALSE(game.CanTap("Actions/Use"));
    // Animation 2 can be used at once, unlike animation 8, whose tile offered no Use button.
    game.Tap(Tile(2));
    game.TapWhenReady("Actions/Use");
    EXPECT_EQ(PreferenceHandler::CurrentAnimation.Get(), 2);
    EXPECT_EQ(Characters()->CurrentCharacter->Value, 0);
}

TEST(Wardrobe, ABoughtEmojiIsEquippedAndShowsInPlayAfterARestart) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        OpenWardrobe(game, 1000);
        game.Tap("EmotesTab");
        game.TapWhenReady(Tile(kWink));
        DoubleTap(game, "Actions/Buy");
        game.Step(0.5f);
        // The slot chooser may already be open after the purchase. If it isn't, Use opens it, so
        // that the next line has something to close either way.
        if (!game.CanTap("Slot2")) game.TapWhenReady("Actions/Use");
        // Closing without picking a slot must not lose the emoji: Use has to open the chooser
        // again.
        game.TapWhenReady("Replace/Panel/Close");
        game.TapWhenReady("Actions/Use");
        game.TapWhenReady("Slot2");
        EXPECT_FALSE(game.CanTap("Slot1"));
        EXPECT_TRUE(game.StepUntilSeen("Emote Replaced", 1));
        game.TapWhenReady("SkinsTab");
    });
    Driver game({.dataFolder = data.Path()});
    EXPECT_EQ(Coins(), 1000 - Emojis()->GetPrice(kWink));
    // Slots count from 0, so Slot2 is the third entry. Starting from 0, 1, 2, 3, only that entry
    // becomes 9.
    EXPECT_EQ(Emojis()->CurrentEmoji->GetValues(), (List<int>{0, 1, kWink, 3}));

    OpenPractice(game, GameName::StatueRun);
    game.TapWhenReady("StartPanel/PlayButton");
    game.TapWhenReady("OpenEmotes");
    // Two quick taps must still leave a single emote over the player's head, hence the child count
    // of 1 below.
    DoubleTap(game, "Emote2");
    const Ref<Transform> overhead = FindWithTag("Player")->transform->FindDescendant("EmotePoint");
    ASSERT_EQ(overhead->ChildCount(), 1);
    EXPECT_EQ(overhead->Child(0)->Name(), "Wink(Clone)");
    game.Tap("CloseEmotes");
    EXPECT_FALSE(game.CanTap("Emote2"));
}

TEST(Offers, AClaimLendsAndChoosesTheCharacterShown) {
    Driver game;
    EnterMenu(game);
    Instantiate(Resources::Load("Popups/DualCharacterVGP"));
    // The name is read from the popup because the test doesn't fix which two characters are
    // offered; all later checks compare against it.
    const std::string shown = game.ObjectAt("Right/Name/Label")->Get<Text>()->text;
    EXPECT_NE(shown, game.ObjectAt("Left/Name/Label")->Get<Text>()->text);
    SetAdverts(outside::AdvertBehaviour::Abandon);
    game.TapWhenReady("Right/Claim");
    game.Step(5);
    EXPECT_EQ(Trialcharacter.Get(), "");

    SetAdverts(outside::AdvertBehaviour::Reward);
    DoubleTap(game, "Right/Claim");
    game.Step(6);
    // Claiming closes the popup, and the double tap must not leave a second copy or upset the
    // loan.
    EXPECT_FALSE(FindObject("DualCharacterVGP(Clone)"));
    EXPECT_EQ(Characters()->GetCurrentPlayerName(), shown);
    EXPECT_EQ(Characters()->GetCharacterUnlockStatusByName(shown), kOnTrial);
    EXPECT_TRUE(IsShown(shown));
}

TEST(Offers, TheLastLockedCharacterIsOfferedAgainAndAMissingAdvertIsExcused) {
    Driver game;
    SetAdverts(outside::AdvertBehaviour::None);
    PreferenceHandler::UnlockVGPCharacter.Set("Zorp");
    // Unlocks everyone else, so Zorp is the only character left to offer even though the
    // preference already names it.
    for (const CharactersUnlockData& record : Characters()->GetAllCharacters())
        if (record.CharacterName != "Zorp") Characters()->UnlockCharacterByName(record.CharacterName);
    EnterMenu(game);
    Instantiate(Resources::Load("Popups/SingleCharacterVGP"));
    game.TapWhenReady("Claim");
    EXPECT_TRUE(game.Sees("Zorp"));
    EXPECT_TRUE(game.StepUntilSeen(Utilities::AdsNotAvailableText(), 1));
    // With no advert to show, the offer must still let the player leave, and the menu beneath must
    // react again.
    game.TapWhenReady("NoThanks");
    game.TapWhenReady("CharactersButton");
}

TEST(Offers, TheCarnivalLeadsToItsCharactersInOneWardrobe) {
    Driver game;
    EnterMenu(game);
    PopupsManager::Instance->ShowCarnivalCharacterVGP(nullptr);
    // Two taps must open one wardrobe. A single Escape below has to be enough to reach the menu
    // button again.
    DoubleTap(game, "GetNow");
    game.Step(1.5f);
    EXPECT_TRUE(IsShown("Seong"));
    EXPECT_TRUE(game.CanTap(Tile(43)) && game.CanTap("Actions/Buy"));
    // The list is narrowed to the carnival's characters, so the first ordinary tile is absent.
    EXPECT_FALSE(game.CanTap(Tile(0)));
    bool tutorialAsked = false;
    MainMenuEvents::TournamentTutorial.Add([&] { tutorialAsked = true; });
    game.Press(Key::Escape);
    EXPECT_TRUE(tutorialAsked);
    game.TapWhenReady("CharactersButton");
}

TEST(Emotes, BotsEmoteOnlyOncePlayHasBegun) {
    Driver game;
    OpenPractice(game, GameName::StatueRun);
    // A playing emote is recognised by its instance under the bot, named after the emoji with the
    // suffix that instantiating adds.
    const auto aBotEmotes = [] {
        return std::ranges::any_of(FindAllWithTag("Bot"), [](const Ref<GameObject>& bot) {
            return std::ranges::any_of(Emojis()->GetAllEmoji(), [&](const EmojiInfo& emoji) {
                return static_cast<bool>(bot->transform->FindChild(emoji.EmojiName + "(Clone)"));
            });
        });
    };
    // Watches for a full 20 seconds before Play is tapped, so a bot that emotes early is caught.
    EXPECT_FALSE(game.StepUntil(aBotEmotes, 20));
    game.TapWhenReady("StartPanel/PlayButton");
    EXPECT_TRUE(game.StepUntil(aBotEmotes));
}

TEST(DailyCharacter, IsOwnedOnceItIsRevealed) {
    Driver game;
    // Set before the popup is created, since this is what tells it which character to reveal.
    PreferenceHandler::CurrentCharacter_dailyReward.Set(kGorwen);
    EnterMenu(game);
    const auto screen = Instantiate(Resources::Load("UI/Popup"));
    Instantiate(Resources::Load("Wardrobe/CharacterUnlock"), screen->transform)->SetActive(true);
    // Checked without stepping the game, so ownership is granted on activation and doesn't depend
    // on the player tapping Onward.
    EXPECT_EQ(Status(kGorwen), kOwned);
    EXPECT_TRUE(IsShown("Gorwen"));
    game.TapWhenReady("CharacterUnlock(Clone)/Onward");
    EXPECT_FALSE(IsShown("Gorwen"));
}

}  // namespace
