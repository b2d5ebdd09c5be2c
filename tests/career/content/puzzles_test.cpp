/*
 * Plays the keypad, picture, light and laptop puzzles through taps on their real buttons, then
 * checks which objects are shown and what the texts say. Opening the keypad or the pictures sets
 * the time scale to 0, and leaving them must bring it back to 1, so the scale is checked along
 * with the outcome. Delayed closings are reached by stepping just past their time.
 */
#include "tests/support/room.hpp"

namespace {

// The screen puzzles, opened and solved by touch.
class PuzzleRoom : public Room {
protected:
    PuzzleRoom() : Room("PuzzleRoom") {}

    // Also reads texts on closed screens, as the laptop test does with its countdown.
    std::string TextOf(std::string_view path) const { return game.ObjectAt(path)->Get<Text>()->text; }
    // Types on the open keypad, one tap per character: '<' is Back, '=' is Enter and anything else
    // is the key of that name. "19=" taps 1, 9 and Enter.
    void Keys(std::string_view keys) {
        for (const char key : keys)
            game.Tap(fmt::format("/Screen/Keypad/Panel/Body/Keys/{}", key == '<'   ? "Back"
                                                                      : key == '=' ? "Enter"
                                                                                   : std::string(1, key)));
    }
};

TEST_F(PuzzleRoom, TheKeypadTakesNoMoreKeysThanItsCodeAndArmsTheMissileOnTheLastTry) {
    game.Tap("/Screen/Openers/OpenKeypad");
    EXPECT_EQ(Time::Scale(), 0);
    // Back on an empty display does nothing, 1984 fills the four places and the second 4 is
    // dropped.
    Keys("<19844");
    EXPECT_EQ(TextOf("/Screen/Keypad/Panel/Body/Display/Digits"), "1984");
    Keys("<<=");  // too short: nothing
    EXPECT_EQ(TextOf("/Screen/Keypad/Panel/Body/Display/Digits"), "19");
    // The 19 left on the display becomes 1944, the first wrong code, and 4444 is the second. A
    // wrong code must clear the display, or the 1984 typed next would find no room.
    Keys("44=4444=");
    EXPECT_TRUE(Shown("/Screen/Keypad/Panel/Body/Tries/Wrong1"));
    EXPECT_TRUE(Shown("/Screen/Keypad/Panel/Body/Tries/Wrong2"));
    Keys("1984=");
    EXPECT_FALSE(Shown("/Screen/Keypad"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Shown("/Armed"));
    EXPECT_FALSE(Shown("/Missile"));
    EXPECT_FALSE(Shown("/Guard"));
    EXPECT_FALSE(Shown("/Alarm"));
}

TEST_F(PuzzleRoom, ThreeWrongCodesSoundTheAlarmAndReopeningGivesEveryTryBack) {
    game.Tap("/Screen/Openers/OpenKeypad");
    Keys("4444=8888=");
    game.Tap("/Screen/Keypad/Panel/Close");
    EXPECT_EQ(Time::Scale(), 1);
    game.Tap("/Screen/Openers/OpenKeypad");
    EXPECT_FALSE(Shown("/Screen/Keypad/Panel/Body/Tries/Wrong1"));
    // Had the two earlier misses still counted, the first 4444 would close the keypad and leave
    // the following keys nothing to tap.
    Keys("4444=8888=9999=");
    EXPECT_FALSE(Shown("/Screen/Keypad"));
    EXPECT_TRUE(Shown("/Alarm"));
    EXPECT_TRUE(Shown("/Guard/Sensor"));
    // The sensor object can be active with its collider off, so both are checked.
    EXPECT_TRUE(game.ObjectAt("/Guard/Sensor")->Get<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(Shown("/Armed"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PuzzleRoom, EitherPictureClosesTheChoiceAndItsPopupGoesTwoSecondsLater) {
    game.Tap("/Screen/Openers/OpenPictures");
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("/Screen/Pictures/Panel/Body/Monkey");
    EXPECT_FALSE(Shown("/Screen/Pictures"));
    EXPECT_TRUE(Shown("/MonkeyToy"));
    EXPECT_TRUE(Shown("/Screen/Right"));
    // Time runs again as soon as the picture is chosen, while the popup is still up.
    EXPECT_EQ(Time::Scale(), 1);
    game.Step(2.1f);
    EXPECT_FALSE(Shown("/Screen/Right"));
    EXPECT_TRUE(Shown("/Van"));
    EXPECT_EQ(Time::Scale(), 1);

    game.Tap("/Screen/Openers/OpenPictures");
    game.Tap("/Screen/Pictures/Panel/Body/Dog");
    EXPECT_TRUE(Shown("/Caught"));
    EXPECT_TRUE(Shown("/Screen/Wrong"));
    game.Step(2.1f);
    EXPECT_FALSE(Shown("/Screen/Wrong"));
}

// Opened with the game stopped, a result popup still closes, and gives the time back.
TEST_F(PuzzleRoom, AResultPopupNeverLeavesTheGameStopped) {
    // Switched on by itself, the popup finds no picture screen to restart the time, and the scale
    // stands at 0. Its two seconds must therefore pass without scaled time, or it would never
    // close.
    game.ObjectAt("/Screen/Wrong")->SetActive(true);
    EXPECT_EQ(Time::Scale(), 0);
    game.Step(2.1f);
    EXPECT_FALSE(Shown("/Screen/Wrong"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PuzzleRoom, TheRightThreeLightsWinOnTheThirdPressAndStayLit) {
    game.Tap("/Screen/Openers/OpenLights");
    EXPECT_EQ(TextOf("/Screen/Lights/Panel/Body/Attempts"), "Attempt:3");
    // Pressed as Three, One, Two, so the order does not matter. The counter shows the presses
    // left, not the tries.
    game.Tap("/Screen/Lights/Panel/Body/Switches/Three");
    EXPECT_EQ(TextOf("/Screen/Lights/Panel/Body/Attempts"), "Attempt:2");
    game.Tap("/Screen/Lights/Panel/Body/Switches/One");
    game.Tap("/Screen/Lights/Panel/Body/Switches/Two");
    EXPECT_EQ(TextOf("/Screen/Lights/Panel/Body/Result"), "Perfect combo!");
    game.Step(2.1f);
    EXPECT_FALSE(Shown("/Screen/Lights"));
    EXPECT_TRUE(Shown("/Lamp"));
    EXPECT_TRUE(Shown("/Cover"));  // nothing raises the matched event
    game.Tap("/Screen/Openers/OpenLights");
    EXPECT_FALSE(game.CanTap("/Screen/Lights/Panel/Body/Switches/One"));
}

TEST_F(PuzzleRoom, ThreeWrongTriesOfTheLightsCallTheLookout) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        game.Tap("/Screen/Openers/OpenLights");
        // Pressing the same switch again still uses up a press, so One alone makes a wrong
        // combination.
        for (int press = 0; press < 3; ++press) game.Tap("/Screen/Lights/Panel/Body/Switches/One");
        EXPECT_EQ(TextOf("/Screen/Lights/Panel/Body/Result"), "Wrong Combo");
        EXPECT_FALSE(game.CanTap("/Screen/Lights/Panel/Body/Switches/Two"));
        game.Step(2.1f);
        // Misses add up across closing and reopening, unlike on the keypad, and the lookout comes
        // at the third.
        EXPECT_EQ(Shown("/Lookout"), attempt == 2);
    }
    EXPECT_FALSE(Shown("/Lamp"));
}

TEST_F(PuzzleRoom, TheLaptopLocksOutAWrongPasswordThenDonatesTheToys) {
    game.Tap("/Screen/Openers/OpenLaptop");
    const auto places = [&] {
        List<float> xs;
        for (const auto* key : {"Cat", "Moon", "Toys"})
            xs.Add(game.ObjectAt(fmt::format("/Screen/Laptop/Panel/Body/Password/Keys/{}", key))
                       ->transform->LocalPosition()
                       .x);
        return xs;
    };
    game.Tap("/Screen/Laptop/Panel/Body/Password/Keys/Cat");
    EXPECT_TRUE(Shown("/Screen/Laptop/Panel/Body/Locked"));
    game.Step(4.1f);
    EXPECT_FALSE(Shown("/Screen/Laptop"));
    // The laptop is reopened 10.1 s after the wrong password, still within the lockout. By 32.2 s
    // the password keys must work again.
    game.Step(6);
    game.Tap("/Screen/Openers/OpenLaptop");
    game.Step(2.1f);
    EXPECT_FALSE(Shown("/Screen/Laptop"));  // locked out: it closes again
    game.Step(20);
    EXPECT_NE(TextOf("/Screen/Laptop/Panel/Body/Locked/Line").find("will be Shown in"), std::string::npos);
    EXPECT_TRUE(Shown("/Screen/Openers/OpenLaptop"));
    // A shuffle may leave the keys where they were, so one unchanged opening proves nothing. If
    // all six orders are equally likely, six unchanged rounds in a row have a chance of about 1 in
    // 46,656.
    bool moved = false;
    for (int round = 0; round < 6 && !moved; ++round) {
        const auto before = places();
        game.ObjectAt("/Screen/Laptop")->SetActive(false);
        // Ends each round with the laptop open, so the password can be tapped afterwards without
        // the opener.
        game.ObjectAt("/Screen/Laptop")->SetActive(true);
        moved = places() != before;
    }
    EXPECT_TRUE(moved);
    game.Tap("/Screen/Laptop/Panel/Body/Password/Keys/Toys");
    game.Step(1.1f);
    EXPECT_EQ(TextOf("/Screen/Laptop/Panel/Body/Welcome/Line"), "Welcome...");
    game.Step(1);
    game.Tap("/Screen/Laptop/Panel/Body/Shop/Pay");
    // The gift must be there 4.6 s after paying, and the laptop closed by 5.1 s.
    game.Step(4.6f);
    EXPECT_TRUE(Shown("/Gift"));
    game.Step(0.5f);
    EXPECT_FALSE(Shown("/Screen/Laptop"));
}

}  // namespace
