#include "services/helpers/utility_methods.hpp"

// Types the next of its tips, after a swipe and with a typing sound.
class TypeText : public Component {
public:
    Ref<Animator> RoundSwipeRef;
    Ref<Text> QuestionNumTextRef;
    Ref<GameObject> TypingAudio;
    List<Ref<Text>> tipText;
    Ref<Text> t;

    void ShowTip() {
        if (tipText.empty()) return;
        counter = tipText.HasIndex(counter + 1) ? counter + 1 : 0;
        Run(TypeProceduralText(t, tipText[counter]->text, 15));
    }

private:
    static inline int counter = -1;  // the tip last shown, by any copy

    Routine TypeProceduralText(Ref<Text> text, std::string dataText, float seconds) {
        RoundSwipeRef->Rebind();
        co_yield Seconds(1.2f);
        QuestionNumTextRef->text = std::to_string(counter);
        TypingAudio->SetActive(true);
        co_yield Vantrel_5::UtilityMethods::TypeProceduralText(text, dataText, seconds);
        TypingAudio->SetActive(false);
    }
};
COMPONENT(TypeText, Component, FIELDS(RoundSwipeRef, QuestionNumTextRef, TypingAudio, tipText, t), ACTIONS(ShowTip));

// Clears its text when enabled and types it back; then switches off the typing sound on its object.
class TypeWriterText : public Component {
public:
    Ref<Text> objectiveText;

private:
    void OnEnable() override { Run(Type(std::exchange(objectiveText->text, {}))); }

    Routine Type(std::string text) {
        for (const std::string& letter : LettersOf(text)) {
            objectiveText->text += letter;
            co_yield RealSeconds(0.05f);
        }
        if (const auto typingSound = Get<AudioSource>()) typingSound->SetEnabled(false);
    }
};
COMPONENT(TypeWriterText, Component, FIELDS(objectiveText));
