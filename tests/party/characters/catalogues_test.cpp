/*
 * Checks how the emoji and animation catalogues read their saved state: damaged saves, an emoji
 * save in the older form, and the spawning of every entry. Saves are written after the driver is
 * created and before a catalogue is first asked for.
 */
#include <gtest/gtest.h>

#include "party/characters/catalogue/animation_data.hpp"
#include "party/characters/catalogue/emoji_data.hpp"
#include "services/prefs/preference_handler.hpp"
#include "tools/driver/driver.hpp"

namespace {

Ref<EmojiDataSO> Emojis() { return Resources::Load<EmojiDataSO>("Party/Emojis"); }
Ref<CharacterAnimationData> Animations() { return Resources::Load<CharacterAnimationData>("Party/Animations"); }

// The text goes into both unlock saves, and the slots into the four chosen emojis.
struct Damage {
    const char *text, *slots;
};
class DamagedCatalogues : public testing::TestWithParam<Damage> {};

TEST_P(DamagedCatalogues, FallBackToTheFirstRun) {
    Driver game;
    PreferenceHandler::AllAnimationInfo.Set(GetParam().text);
    PreferenceHandler::EmojiUnlockData.Set(GetParam().text);
    // One past the last of the 20 animations, so the choice must fall back to 0.
    PreferenceHandler::CurrentAnimation.Set(20);
    Stored<std::string>{"SavedEmoji"}.Set(GetParam().slots);

    EXPECT_EQ(Animations()->GetAnimationCount(), 20);
    EXPECT_EQ(Animations()->CurrentAnimation->Value, 0);
    EXPECT_EQ(Emojis()->GetSavedEmojiWithIndex(3).UnlockStatus, kOwned);
    EXPECT_EQ(Emojis()->GetSavedEmojiWithIndex(19).UnlockStatus, kLocked);
    // One bad slot, or too few of them, resets all four.
    EXPECT_EQ(Emojis()->CurrentEmoji->GetValues(), (List<int>{0, 1, 2, 3}));
}
// The cases are JSON cut off midway, valid JSON with nothing useful in it, and well-formed entries
// with an unknown name or an index of 20.
INSTANTIATE_TEST_SUITE_P(Saves, DamagedCatalogues,
                         testing::Values(Damage{"{\"all", "[1,"}, Damage{"{}", R"({"array":[1,2]})"},
                                         Damage{R"({"allAnimations":[{"animationName":"Gone"}]})",
                                                R"({"array":[0,1,2,20]})"}));

TEST(Catalogues, AnOldEmojiSaveIsTakenOverOnce) {
    Driver game;
    PreferenceHandler::AllEmojiInfo.Set(R"({"allEmojis":[{"EmojiName":"Party","unlockStatus":2}]})");
    EXPECT_EQ(Emojis()->GetEmojiName(19), "Party");
    // Emoji 19 is locked on a first run, so being owned can only come from the old save.
    EXPECT_EQ(Emojis()->GetSavedEmojiWithIndex(19).UnlockStatus, kOwned);
    // The old save is emptied once its content is written in the new form, so it cannot be taken
    // over again.
    EXPECT_EQ(PreferenceHandler::AllEmojiInfo.Get(), "");
    EXPECT_TRUE(PreferenceHandler::EmojiUnlockData.Get().ends_with(R"({"emojiName":"Party","UnlockStatus":2}]})"));
}

TEST(Catalogues, EveryEmoteAndIdleAnimationCanBeShownAndEmotesExpire) {
    Driver game;
    game.Load("MainMenu");
    List<Ref<GameObject>> emotes;
    for (int index = 0; index < Emojis()->GetTotalEmojiCount(); ++index) emotes.Add(Emojis()->SpawnEmoji(index));
    // Nothing is compared here. A fault while spawning fails the test through the listener in
    // main.cpp.
    for (int index = 0; index < Animations()->GetAnimationCount(); ++index) Animations()->SpawnAnimation(index);
    const Ref<GameObject> lasting = Emojis()->SpawnLastingEmoji(1, nullptr);
    game.Step(6);
    // A reference turns false once its object is destroyed.
    EXPECT_TRUE(std::ranges::none_of(emotes, [](const auto& emote) { return static_cast<bool>(emote); }));
    EXPECT_TRUE(lasting);
}

}  // namespace
