/*
 * Runs interactive screens whose buttons call the components' public actions. The keypad, the
 * picture choice and the popups set the time scale to 0 when enabled and back to 1 as they close,
 * so whatever closes one must go through that step. The light puzzle leaves the time scale alone
 * and does its waiting in routines that run on game time. Outcomes are passed on by switching
 * scene objects on and off, so the next part of the level depends on which references are filled
 * in.
 */
#include "services/analytics/career_log.hpp"

// Screen puzzles that stop the walk for a moment: a code lock on a keypad, a choice between two pictures with its
// result popups, and three lights that must be switched in the right order.

namespace {

using Objects = List<Ref<GameObject>>;

// An empty reference is skipped, so callers can pass optional fields and list entries without
// checking them first.
void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

void ShowAll(const Objects& objects, bool shown) {
    for (const auto& target : objects) Show(target, shown);
}

void PlayOnce(const Ref<AudioSource>& source, const Ref<AudioClip>& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

}  // namespace

// A keypad: each key types its object's name; "Enter" tries the code, and the last wrong try sounds the alarm.
class LockUIHandler : public Component {
public:
    std::string code;
    Ref<Text> displayTxt;
    Objects correctIcons, wrongIcons;  // one of each for every try
    List<Ref<Button>> allLockButtons;
    Ref<GameObject> MissileOpener, PreviousMissile;
    Ref<BoxCollider> FailedRedirect;  // restarted on failure; its parent goes on success
    Objects ObjectsToEnableOnComplete;
    Ref<GameObject> alarmSound;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> buttonClickSound, correctOptionSound, wrongOptionSound;
    // Tries already used since the keypad was last opened; it is also the index of the icon for
    // the next try.
    int currentTry = 0;

    void ButtonClicked(Ref<GameObject> ob) {
        PlayOnce(audioSource, buttonClickSound);
        if (!ob || !displayTxt) return;
        // The display text is the only store of what has been typed, so edits through this
        // reference change the input itself.
        std::string& shown = displayTxt->text;
        if (ob->name == "Back") {
            if (!shown.empty()) shown.pop_back();
        } else if (ob->name != "Enter") {
            // The length is tested before the key's name is added, so keys are ignored once the
            // code's length is reached. With code "4071", a fifth digit does nothing.
            if (shown.size() < code.size()) shown += ob->name;
        } else if (shown.size() >= code.size()) {
            Try(shown == code);
        }
    }
    void BackButton() {
        Time::SetScale(1);
        object->SetActive(false);
    }

private:
    void OnEnable() override {
        // Each opening starts afresh, with the game stopped, the text empty, all tries given back
        // and the keys usable again after End turned them off.
        Time::SetScale(0);
        if (displayTxt) displayTxt->text.clear();
        currentTry = 0;
        SetButtons(true);
        ShowAll(correctIcons, false);
        ShowAll(wrongIcons, false);
    }

    void Try(bool right) {
        const auto& icons = right ? correctIcons : wrongIcons;
        // The icon is picked before currentTry goes up, so the first try uses index 0. Right and
        // wrong icons share that index: a wrong try followed by a right one shows wrongIcons[0]
        // and correctIcons[1]. A list that is too short just shows nothing.
        if (currentTry < int(icons.size())) Show(icons[currentTry], true);
        PlayOnce(audioSource, right ? correctOptionSound : wrongOptionSound);
        displayTxt->text.clear();
        ++currentTry;
        if (right) {
            End();
            Show(MissileOpener, true);
            Show(PreviousMissile, false);
            if (FailedRedirect) Show(FailedRedirect->object->transform->Parent()->object, false);
            ShowAll(ObjectsToEnableOnComplete, true);
            Logger::Log("Complete");
        } else if (currentTry >= int(correctIcons.size())) {
            End();
            if (FailedRedirect) {
                // Switching the object off and on around the collider change makes it go through a
                // new enable even if it was already active.
                FailedRedirect->object->SetActive(false);
                FailedRedirect->SetEnabled(true);
                FailedRedirect->object->SetActive(true);
            }
            Logger::Log("Failed");
            Show(alarmSound, true);
        }
    }
    void End() {
        // The keys are locked before the screen closes, and stay locked until OnEnable unlocks
        // them.
        SetButtons(false);
        BackButton();
    }
    void SetButtons(bool usable) {
        for (const auto& button : allLockButtons)
            if (button) button->interactable = usable;
    }
};
COMPONENT(LockUIHandler, Component,
          FIELDS(code, displayTxt, correctIcons, wrongIcons, allLockButtons, MissileOpener, PreviousMissile,
                 FailedRedirect, ObjectsToEnableOnComplete, alarmSound, audioSource, buttonClickSound,
                 correctOptionSound, wrongOptionSound, currentTry),
          ACTIONS(ButtonClicked, BackButton));

// Two pictures, of which only the monkey is right.
class LockUIHandlerMonkeyOrder : public Component {
public:
    Ref<GameObject> MonkeyBox, MonkeyOrderHint, newCanvas, LaptopToOn, LaptopToOff;  // the right choice
    Ref<GameObject> Detect, newCanvasWrong;                                          // the wrong one
    Ref<AudioSource> audioSource;
    Ref<AudioClip> buttonClickSound;

    void MonkeyClicked() {
        PlayOnce(audioSource, buttonClickSound);
        for (const auto& shown : {MonkeyBox, MonkeyOrderHint, newCanvas, LaptopToOn}) Show(shown, true);
        Show(LaptopToOff, false);
        // Comes last because it lets time run again and switches off this component's own object.
        BackButton();
    }
    void DogClicked() {
        PlayOnce(audioSource, buttonClickSound);
        Show(Detect, true);
        Show(newCanvasWrong, true);
        BackButton();
    }
    void BackButton() {
        Time::SetScale(1);
        object->SetActive(false);
    }

private:
    void OnEnable() override { Time::SetScale(0); }
};
COMPONENT(LockUIHandlerMonkeyOrder, Component,
          FIELDS(MonkeyBox, MonkeyOrderHint, newCanvas, LaptopToOn, LaptopToOff, Detect, newCanvasWrong, audioSource,
                 buttonClickSound),
          ACTIONS(MonkeyClicked, DogClicked, BackButton));

// A result popup: up for two seconds, then gone. The seconds are real ones, so that a popup opened while the game
// stands still still closes, and the time it stopped it gives back as it closes.
class LockCanvasPopUpWrong : public Component {
protected:
    // Hook for derived popups, called when the two seconds are over and time is running again, but
    // while the popup's object is still active.
    virtual void OnHidden() {}

private:
    void OnEnable() override {
        Time::SetScale(0);
        Run(HideLater());
    }
    Routine HideLater() {
        co_yield RealSeconds(2);
        Time::SetScale(1);
        // The hook runs before the object goes inactive, because this routine belongs to that
        // object.
        OnHidden();
        object->SetActive(false);
    }
};
COMPONENT(LockCanvasPopUpWrong, Component);

// Keeps the timing of the base popup and adds one object that is shown as it closes.
class LockCnvasPopUp : public LockCanvasPopUpWrong {
public:
    Ref<GameObject> MonkeyOrderVan;

private:
    void OnHidden() override { Show(MonkeyOrderVan, true); }
};
COMPONENT(LockCnvasPopUp, LockCanvasPopUpWrong, FIELDS(MonkeyOrderVan));

// Three lights and three buttons, each button lighting its own pattern: the right three presses in a row win.
class LightSystem : public Component {
public:
    static inline Event<> OnComboMatch;

    List<Ref<Image>> images;  // red, green, blue
    Color defaultColor{0.5f, 0.5f, 0.5f, 1};
    Color color1{1, 0.25f, 0.2f}, color2{0.3f, 0.9f, 0.35f}, color3{0.3f, 0.5f, 1};
    List<Ref<Button>> buttons;
    Ref<Text> winLoseText, attemptText;
    Ref<AudioSource> successSound, failSound;
    std::string correctCombo = "123";
    Objects objectsToEnable;
    List<float> timeToEnable;
    Objects objectToDisable;
    List<float> timeToDisable;
    Ref<GameObject> detectCinematic, lightCanvas, interactibleAgain, btnReset;
    bool isCorrectCombo = false, redOn = false, greenOn = false, blueOn = false;
    std::string playerCombo;
    // Presses left in the current round, not rounds left; Press lowers it and SetDefualt refills
    // it.
    int numberOfAttempts = 3;
    // Rounds left. Close lowers it, and SetDefualt does not restore it, so failed rounds add up
    // across resets.
    int count = 3;

    void OnClick_Button1() { Press(1, true, false, true); }
    void OnClick_Button2() { Press(2, false, true, false); }
    void OnClick_Button3() { Press(3, false, true, true); }
    void SetDefualt() {
        Light(false, false, false);
        numberOfAttempts = 3;
        SetText(attemptText, fmt::format("Attempt:{}", numberOfAttempts));
        SetText(winLoseText, "");
        playerCombo.clear();
        SetButtons(true);
        Show(btnReset, true);
        isCorrectCombo = false;
    }

private:
    void OnStart() override { SetDefualt(); }

    void Press(int number, bool red, bool green, bool blue) {
        // Also shuts out presses between the end of a round and its reset, since both winning and
        // losing leave the number at 0.
        if (numberOfAttempts <= 0) return;
        playerCombo += std::to_string(number);
        // Checked before an attempt is taken off, so the last press can still win. With "123",
        // presses 1 and 2 leave one attempt and the third matches; with 1, 3, 2 the third press
        // brings the attempts to 0 and the round is lost.
        if (playerCombo == correctCombo) {
            if (successSound) successSound->Play();
            isCorrectCombo = true;
            Light(true, true, true);
            SetText(winLoseText, "Perfect combo!");
            numberOfAttempts = 0;
            SetText(attemptText, "Attempt:0");
            SetButtons(false);
            Run(Each(objectsToEnable, timeToEnable, true));
            Close();
            return;
        }
        Light(red, green, blue);
        --numberOfAttempts;
        SetText(attemptText, fmt::format("Attempt:{}", numberOfAttempts));
        if (numberOfAttempts > 0) return;
        // Clearing the input makes it differ from the combination, which is how Closing knows
        // later that it has to reset the panel.
        playerCombo.clear();
        SetText(winLoseText, "Wrong Combo");
        SetText(attemptText, "Attempt:0");
        SetButtons(false);
        Close();
        Light(false, false, false);
        if (failSound) failSound->Play();
    }

    void Close() {
        --count;
        Run(Each(objectToDisable, timeToDisable, false));
        Run(Closing());
    }
    Routine Closing() {
        co_yield Seconds(2);
        Show(interactibleAgain, true);
        Show(lightCanvas, false);
        // After a win the input still equals the combination, so the reset is skipped and
        // isCorrectCombo stays true for the next test.
        if (playerCombo != correctCombo) SetDefualt();
        if (isCorrectCombo || count > 0) co_return;
        // Reached when the last round is lost: count starts at 3, so the third failure brings it
        // to 0. The text and the buttons must be set after SetDefualt, which clears the message
        // and makes the buttons usable.
        Show(detectCinematic, true);
        SetText(winLoseText, "No more interactible");
        SetButtons(false);
    }
    // One after the other: each waits its own time after the last.
    Routine Each(Objects targets, List<float> waits, bool shown) {
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Waits add up: with 1 and 2, the second object switches 3 seconds after the start. An
            // object without a wait of its own gets 0.
            co_yield Seconds(i < waits.size() ? waits[i] : 0);
            Show(targets[i], shown);
        }
    }

    void Light(bool red, bool green, bool blue) {
        redOn = red;
        greenOn = green;
        blueOn = blue;
        const bool on[] = {red, green, blue};
        const Color lit[] = {color1, color2, color3};
        // Stops at three because the two arrays above have three entries; extra images keep their
        // colour.
        for (std::size_t i = 0; i < images.size() && i < 3; ++i)
            if (images[i]) images[i]->color = on[i] ? lit[i] : defaultColor;
    }
    void SetButtons(bool usable) {
        for (const auto& button : buttons)
            if (button) button->interactable = usable;
    }
    static void SetText(const Ref<Text>& text, std::string value) {
        if (text) text->text = std::move(value);
    }
};
COMPONENT(LightSystem, Component,
          FIELDS(images, defaultColor, color1, color2, color3, buttons, winLoseText, attemptText, successSound,
                 failSound, correctCombo, objectsToEnable, timeToEnable, objectToDisable, timeToDisable,
                 detectCinematic, lightCanvas, interactibleAgain, btnReset, isCorrectCombo, redOn, greenOn, blueOn,
                 playerCombo, numberOfAttempts, count),
          ACTIONS(OnClick_Button1, OnClick_Button2, OnClick_Button3, SetDefualt));

// Takes its cover off when the light combination is matched.
class SubscribeLightsOnEvent : public Component {
public:
    Ref<GameObject> cover;

private:
    void OnEnable() override { LightSystem::OnComboMatch.Add(this, &SubscribeLightsOnEvent::LightsOn); }
    // Undoes the registration made on enable, so that switching the object off and on does not
    // register it twice.
    void OnDisable() override { LightSystem::OnComboMatch.Remove(this, &SubscribeLightsOnEvent::LightsOn); }
    void LightsOn() { Show(cover, false); }
};
COMPONENT(SubscribeLightsOnEvent, Component, FIELDS(cover));
