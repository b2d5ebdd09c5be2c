/*
 * Checks the small helpers of the services: numbers as text, curves, saved maps, yoyo tweens,
 * typed text, tips, toasts, delayed plugins and career sounds. Those that need objects load a
 * small scene written in the test, and those that take time are stepped to just before and just
 * after the moment something should change, which pins the duration from both sides.
 */
#include "services/helpers/serialization.hpp"
#include "services/helpers/utility_methods.hpp"
#include "services/helpers/yoyo.hpp"
#include "services/services.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "tests/support/scene.hpp"

TEST(Helpers, NumbersAndNamesAsText) {
    // Zero and negative numbers get no ending. 12 and 111 take "th" in spite of their last digits,
    // while 22 follows its last digit.
    const std::map<int, std::string> ordinals{{-3, "-3"},   {0, "0"},     {1, "1st"},   {3, "3rd"},    {4, "4th"},
                                              {12, "12th"}, {20, "20th"}, {22, "22nd"}, {111, "111th"}};
    for (const auto& [number, text] : ordinals) EXPECT_EQ(Utility::GetOrdinal(number), text);
    const std::map<float, std::string> shortened{{999, "999"}, {1500, "1.5K"}, {-2e6f, "-2M"}, {3e9f, "3B"}};
    for (const auto& [number, text] : shortened) EXPECT_EQ(Utility::AbbreviateNumber(number), text);
    EXPECT_EQ(EnumExtensions::ToFriendlyString(GameName::TugofWarGame), "Tugof War Game");
}

TEST(Helpers, AShotsArcJoinsItsEnds) {
    const Vec3 start{0, 1, 0}, end{10, 1, 0};
    // Ten segments make eleven points, ends included. By the same count 0 segments leave the start
    // alone and -1 leaves nothing.
    const List<Vec3> arc = Utility::CalculateCubicBezierCurveFront(start, end, 10, 4);
    ASSERT_EQ(arc.Count(), 11);
    EXPECT_EQ(arc.front(), start);
    EXPECT_EQ(arc.back(), end);
    // The height is where the middle of the arc lies, not a rise above the ends: 4, where adding
    // it to their 1 would give 5.
    EXPECT_FLOAT_EQ(arc[5].y, 4);
    EXPECT_NEAR(Utility::CalculateBezierCurveAngle(start, end, 4), 0, 1e-3);
    EXPECT_EQ(Utility::CalculateCubicBezierCurveFront(start, end, 0, 4), List<Vec3>{start});
    EXPECT_TRUE(Utility::CalculateCubicBezierCurveFront(start, end, -1, 4).empty());
}

TEST(Helpers, AMapIsSavedAsKeysAndValues) {
    using Saved = Serialization<GameName, int>;
    const std::string json = ToJson(Saved(std::map<GameName, int>{{GameName::TileRun, 7}, {GameName::Slap, 9}}));
    // Keys are saved as the enum's numbers, in the map's order. Renumbering GameName would
    // therefore change what an existing save means.
    EXPECT_EQ(json, R"({"keys":[2,4],"values":[7,9]})");
    EXPECT_EQ(FromJson<Saved>(json)->keys[1], GameName::Slap);
}

TEST(Helpers, AYoyoReportsEachRoundTrip) {
    LoadTestScene("- name: Bar");
    int cycles = 0;
    DOTweenYOYOExtension::OnFullYoyoCycle(
        Tween::Scale(FindObject("Bar")->transform, 2, 0.2f).Loops(5, LoopType::PingPong), [&] { ++cycles; });
    StepSeconds(2);
    // Five legs of 0.2 seconds are over after one second. They make two trips there and back, and
    // the odd fifth leg is not reported.
    EXPECT_EQ(cycles, 2);
}

TEST(Helpers, TypingRunsWhilePausedAndNeverSplitsALetter) {
    LoadTestScene("- {name: Label, Text: {}}");
    const Ref<Text> label = ComponentOf<Text>("Label");
    Time::SetScale(0);
    // Four letters in 2 seconds come 0.5 apart, the first at once, so two stand at 0.7 seconds and
    // all four by 1.7. The apostrophe takes three bytes in UTF-8, and typing byte by byte would
    // show a broken letter.
    label->Run(Vantrel_5::UtilityMethods::TypeProceduralText(label, "a’bc", 2));
    StepSeconds(0.7f);
    EXPECT_EQ(label->text, "a’");
    StepSeconds(1);
    EXPECT_EQ(label->text, "a’bc");
}

// However short a letter's share of the time against a frame's, the text is whole after its time, not later.
TEST(Helpers, TypingKeepsItsTimeWhenLettersComeFasterThanFrames) {
    struct Case {
        int letters;
        float seconds;
    } cases[] = {{51, 1}, {64, 4}, {8, 2}};
    for (const auto [letters, seconds] : cases) {
        LoadTestScene("- {name: Label, Text: {}}");
        const Ref<Text> label = ComponentOf<Text>("Label");
        const std::string words(letters, 'x');
        label->Run(Vantrel_5::UtilityMethods::TypeProceduralText(label, words, seconds));
        // As the first letter comes at once, the last follows after letters - 1 shares: 8 letters
        // in 2 seconds are whole at 1.75.
        const float whole = seconds * (letters - 1) / letters;
        StepSeconds(whole / 2);
        EXPECT_NEAR(float(label->text.size()), letters / 2.0f, 2) << letters << " in " << seconds;
        // Stops two frames short, where the text must still be incomplete. The three frames that
        // follow end one frame past the due time, where it must be whole.
        StepSeconds(whole / 2 - 2 / 60.0f);
        EXPECT_LT(label->text.size(), words.size());
        StepSeconds(3 / 60.0f);
        EXPECT_EQ(label->text, words) << letters << " in " << seconds;
    }
}

TEST(Helpers, TipsWrapRound) {
    LoadTestScene(R"(
- name: Tips
  TypeText: {RoundSwipeRef: ./Swipe, QuestionNumTextRef: ./Number, TypingAudio: ./Typing, tipText: ./All/*, t: ./Out}
  Button: .:TypeText.ShowTip
  children:
    - {name: Swipe, Animator: {}}
    - {name: Number, Text: {}}
    - {name: Typing, active: false}
    - {name: Out, Text: {}}
    - {name: All, children: [{name: A, Text: first}, {name: B, Text: second}]}
- {name: NoTips, TypeText: {}, Button: .:TypeText.ShowTip}
)");
    // None of this one's references are set, and the click must still do no harm.
    ComponentOf<Button>("NoTips")->clicked();
    // Two tips and three clicks: the third must come back to the first.
    for (const char* tip : {"first", "second", "first"}) {
        ComponentOf<Button>("Tips")->clicked();
        StepSeconds(17);
        EXPECT_EQ(ComponentOf<Text>("Out")->text, tip);
        EXPECT_FALSE(FindObject("/Tips/Typing")->IsActive());
    }
}

// The second toast's 2 amounts to about 200 frames, counted from its own Show: still up after 198
// and gone by 202. The 50 frames spent on the first are not taken off, and stopped time does not
// hold it.
TEST(Helpers, AToastFadesByFramesAndANewOneStartsOver) {
    LoadTestScene("- use: Services/Toast");
    Time::SetScale(0);
    EXPECT_FALSE(Toast::current->isActive());
    Toast::current->Show("a");
    StepFrames(50);
    Toast::current->Show("b", 2);
    StepFrames(198);
    EXPECT_TRUE(Toast::current->isActive());
    StepFrames(4);
    EXPECT_FALSE(Toast::current->isActive());
}

TEST(Helpers, PluginsWakeInTurnAndAMissingOneCostsNoTime) {
    LoadTestScene(R"(
- name: Plugins
  PluginInitWithDelays: [{plugin: ./A}, {initializationDelay: 9}, {plugin: ./B, initializationDelay: 2}]
  children: [{name: A, active: false}, {name: B, active: false}]
)");
    // The entry with no plugin must not spend its 9 seconds. B wakes at about 3 seconds, where
    // waiting for that entry as well would make it about 12.
    StepSeconds(2.9f);
    EXPECT_TRUE(FindObject("A"));
    EXPECT_FALSE(FindObject("B"));
    StepSeconds(0.2f);
    EXPECT_TRUE(FindObject("B"));
}

TEST(Helpers, CareerEffectsShareAChannelAndATimedSourceStops) {
    LoadTestScene(R"(
- name: Sounds
  AudioSource: {}
  SoundManager: {efxSource: ., clickSource: ./Click, TrapAlertSource: ./Trap, DOOR_OPEN: Sounds/Pop,
                 BUTTONCLICKSOUND: Sounds/ButtonClick}
  children:
    - {name: Click, AudioSource: {}}
    - {name: Trap, AudioSource: {clip: Sounds/Pop, loop: true, playOnEnable: false}}
)");
    using enum SoundManager::SoundEfect;
    SoundManager& sounds = *SoundManager::instance;
    // Neither the click, which has a source of its own, nor BREATH, which has no clip in this
    // scene, may disturb the door's sound. SCREAM has no clip either, yet it silences the shared
    // source.
    for (auto sound : {DOOR_OPEN, CLICK, BREATH}) sounds.PlaySound(sound);
    EXPECT_TRUE(sounds.efxSource->IsPlaying());
    EXPECT_EQ(sounds.efxSource->clip, sounds.DOOR_OPEN);
    sounds.PlaySound(SCREAM);
    EXPECT_FALSE(sounds.efxSource->IsPlaying());

    // The clip loops, so only the 5 seconds given here can end it.
    sounds.PlaySingle(sounds.TrapAlertSource, 5);
    StepSeconds(4.9f);
    EXPECT_TRUE(sounds.TrapAlertSource->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(sounds.TrapAlertSource->IsPlaying());
}
