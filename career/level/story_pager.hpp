#pragma once

#include "engine/game.hpp"

// A comic-style story: a strip of full-width pictures, a typed line for the page in view, page buttons, Next and
// Continue, swipes, and pages that can turn by themselves.

// The line of one page, typed into the pager's text when that page comes into view.
struct DialoguePair {
    Ref<Text> dialogueText;
    std::string dialogue;
    float dialogueTime = 2;
};

class Paging;

// The window onto the strip of pages: a finger drags the strip, and a swipe turns one page when it lifts.
class DragScrollRect : public ScrollView {
public:
    Ref<Paging> _paing;
    float startPoint = 0, endPoint = 0;  // screen x where the swipe began and ended

    void Left();
    void Right();
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
};

class Paging : public Component {
public:
    int Pages = 0;
    List<Sprite> StoryImages;           // one a page
    List<std::string> dialogue;         // one a page
    Ref<Text> refObj;                   // where the lines are typed
    Ref<GameObject> DummyImage;         // the page template; its Image shows the picture
    Ref<GameObject> DummyToggleButton;  // the page button template
    Ref<Rect> PageWith;                 // the width of one page
    Ref<Rect> Scroll_Rect;              // the strip
    Ref<Rect> Button_Rect;              // the row of page buttons
    Ref<GameObject> nextPageBtn, continueBtn;
    Ref<GameObject> story;    // the root, kept across scene loads until it is closed
    float MoveTime = 100;     // a scroll step waits MoveTime / 10000 s
    float AutoPlayDelay = 4;  // seconds a page while the pages turn by themselves
    bool Auto_Play = false, Auto_Replay = false;
    bool isTesting = false;  // pages of random colours in place of pictures

    int CurrentPage = 0;
    float saveDelay = 0;
    float p = 0;  // the strip's position, in pages
    int currentDialogue = -1;
    List<DialoguePair> dialogues;
    List<Ref<Image>> ImagePage;
    List<Ref<Image>> Buttons;  // the button named n is entry Pages - n
    float Start_Scroll_RectPosition = 0;
    bool isButtonPress = false;

    // The strip has moved: the page in view gets its line, its button lights, and the last page offers Continue.
    void OnScroll();
    void JumpToNextPage();
    void JumpToPreviousPage();
    void SetButtons(const std::string& name);
    void StartAgain();
    void JumpToFirstPage();
    void ResetAll();
    void OnCancelBtn();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    float PageWidth() const;
    void BuildPages();
    void Position();
    void StopScroll();
    Routine AutoPlay();
    Routine ScrollTo(int page);

    RoutineHandle typing_, scrolling_, autoPlaying_;
    std::optional<float> seenX_;
};

// A page button: it leads to the page its name numbers.
class ButtonAction : public Component {
public:
    void CallParentFunction();
};

// Tells an episode's story over the objective screen of its first level, until that level has been won once.
class EpisodeStory : public Component {
public:
    List<Ref<GameObject>> stories;  // entry e - 1 is episode e's; none for an episode without one

private:
    void OnStart() override;
};
