/*
 * Shows a story as a strip of pages that slides sideways, and starts it on an episode's first
 * level. BuildPages creates the pictures, lines and page buttons; after that swipes, buttons and
 * autoplay work by moving the strip. OnUpdate notices the new position, and OnScroll works out the
 * page in view from it, types that page's line and sets the buttons. CurrentPage is the page asked
 * for, while currentDialogue is the page whose line was last started, so the two may differ while
 * the strip moves.
 */
#include "career/level/story_pager.hpp"

#include "services/helpers/utility_methods.hpp"
#include "services/prefs/preference_manager.hpp"

namespace {

const Color kGreyed{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void DragScrollRect::OnPointerDown(const Pointer& pointer) {
    ScrollView::OnPointerDown(pointer);
    startPoint = pointer.pressPosition.x;
}

void DragScrollRect::OnPointerUp(const Pointer& pointer) {
    ScrollView::OnPointerUp(pointer);
    endPoint = pointer.position.x;
    // A finger moving right pulls the earlier page in, so 200 to 600 goes back and 600 to 200 goes
    // on. Equal points are a tap and turn nothing.
    if (endPoint > startPoint)
        Left();
    else if (endPoint < startPoint)
        Right();
}

void DragScrollRect::Left() {
    if (_paing) _paing->JumpToPreviousPage();
}

void DragScrollRect::Right() {
    if (_paing) _paing->JumpToNextPage();
}

COMPONENT(DragScrollRect, ScrollView, FIELDS(_paing), ACTIONS(Left, Right));

void Paging::OnCreate() {
    if (story) story->Keep();
}

void Paging::OnStart() {
    CurrentPage = 0;
    saveDelay = AutoPlayDelay;
    BuildPages();
    Start_Scroll_RectPosition = Scroll_Rect ? Scroll_Rect->AnchoredPosition().x : 0;
    OnScroll();
    if (Auto_Play) autoPlaying_ = Run(AutoPlay());
}

// Never below 1, because OnScroll divides by it.
float Paging::PageWidth() const { return PageWith ? std::max(PageWith->Size().x, 1.0f) : 1; }

void Paging::BuildPages() {
    if (!Scroll_Rect || !DummyImage || !DummyToggleButton || !Button_Rect) return;
    Scroll_Rect->SetSize({PageWidth() * static_cast<float>(Pages), Scroll_Rect->Size().y});
    for (int k = 0; k < Pages; ++k) {
        const auto page = Instantiate(DummyImage, Scroll_Rect->transform);
        page->name = fmt::format("Page{}", k + 1);
        page->transform->SetLocalScale(1);
        page->SetActive(true);
        dialogues.Add({refObj, dialogue.HasIndex(k) ? dialogue[k] : "", 2});
        const auto picture = page->Get<Image>();
        if (picture && isTesting)
            picture->color = {Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f), 1};
        else if (picture && StoryImages.HasIndex(k))
            picture->sprite = StoryImages[k];
        ImagePage.Add(picture);
        const auto button = Instantiate(DummyToggleButton, Button_Rect->transform);
        // Names run backwards: with 3 pages the entries are named 3, 2, 1, and placing each new
        // button in front makes the row read 1, 2, 3.
        button->name = std::to_string(Pages - k);
        button->transform->SetSiblingIndex(0);  // the row reads from the first page on
        button->transform->SetLocalScale(1);
        button->SetActive(true);
        Buttons.Add(button->Get<Image>());
    }
    Rect::Invalidate();
}

void Paging::OnUpdate() {
    if (!Scroll_Rect) return;
    const float x = Scroll_Rect->AnchoredPosition().x;
    if (seenX_ != x) {
        seenX_ = x;
        OnScroll();
    }
}

void Paging::OnScroll() {
    if (!Scroll_Rect || Pages <= 0) return;
    // With pages 800 wide and the strip at -1700 from a start of 0, p is 2.125 and page 2 is in
    // view. The cap at the last page keeps a drag past the end from picking a missing one.
    p = std::abs(Scroll_Rect->AnchoredPosition().x - Start_Scroll_RectPosition) / PageWidth();
    const int page = std::min(static_cast<int>(p), Pages - 1);
    // Passes once per change of page, so scrolling within a page doesn't retype its line. The old
    // typing stops first because both routines would write to the same text.
    if (page != currentDialogue && dialogues.HasIndex(page)) {
        currentDialogue = page;
        typing_.Stop();
        if (const auto text = dialogues[page].dialogueText) {
            text->text.clear();
            typing_ = Run(Vantrel_5::UtilityMethods::TypeProceduralText(text, dialogues[page].dialogue, 3));
        }
    }
    const bool last = page + 1 == Pages;
    if (nextPageBtn) nextPageBtn->SetActive(!last);
    if (continueBtn) continueBtn->SetActive(last);
    for (int i = 0; i < Buttons.Count(); ++i)
        if (Buttons[i]) Buttons[i]->color = i == Pages - 1 - page ? Color::kWhite : kGreyed;
}

void Paging::Position() {
    if (Scroll_Rect) Scroll_Rect->SetAnchoredPosition({-PageWidth() * static_cast<float>(CurrentPage), 0});
}

void Paging::StopScroll() {
    if (const auto area = PageWith ? PageWith->Get<DragScrollRect>() : nullptr) area->StopMovement();
}

void Paging::JumpToNextPage() {
    // Next wraps from the last page to the first, whereas JumpToPreviousPage stops at the first.
    // Resetting the delay gives the new page its full time under autoplay.
    CurrentPage = CurrentPage + 1 >= Pages ? 0 : CurrentPage + 1;
    AutoPlayDelay = saveDelay;
    Position();
    StopScroll();
}

void Paging::JumpToPreviousPage() {
    CurrentPage = std::max(CurrentPage - 1, 0);
    AutoPlayDelay = saveDelay;
    Position();
    StopScroll();
}

void Paging::SetButtons(const std::string& name) {
    // Text that isn't a number becomes 0 and is turned away with the out-of-range names. Of 3
    // pages, name 2 lights entry 1 and sets CurrentPage to 1.
    const int n = ParseInt(name).value_or(0);
    if (n < 1 || n > Pages) return;
    scrolling_.Stop();
    for (const auto& button : Buttons)
        if (button) button->color = kGreyed;
    if (Buttons.HasIndex(Pages - n) && Buttons[Pages - n]) Buttons[Pages - n]->color = Color::kWhite;
    CurrentPage = n - 1;
    isButtonPress = true;
    Position();
}

Routine Paging::AutoPlay() {
    if (CurrentPage < Pages) scrolling_ = Run(ScrollTo(CurrentPage));
    for (;;) {
        co_yield Seconds(1);
        AutoPlayDelay -= 1;
        if (AutoPlayDelay > 0) continue;
        AutoPlayDelay = saveDelay;
        if (CurrentPage < Pages) ++CurrentPage;
        if (CurrentPage == Pages - 1) Auto_Play = false;
        if (CurrentPage >= Pages) co_return;
        scrolling_.Stop();
        scrolling_ = Run(ScrollTo(CurrentPage));
    }
}

Routine Paging::ScrollTo(int page) {
    const float target = -PageWidth() * static_cast<float>(page);
    // Only a move to a later page is animated, in steps of 100 that max keeps from overshooting:
    // 800 takes 8 steps. For an earlier page Position sets the strip at once.
    if (Scroll_Rect && target < Scroll_Rect->AnchoredPosition().x) {
        while (Scroll_Rect && Scroll_Rect->AnchoredPosition().x - target > 1) {
            const Vec2 at = Scroll_Rect->AnchoredPosition();
            Scroll_Rect->SetAnchoredPosition({std::max(at.x - 100, target), at.y});
            co_yield Seconds(MoveTime / 10000);
        }
    }
    OnScroll();
    Position();
    isButtonPress = false;
}

void Paging::StartAgain() {
    Auto_Play = true;
    autoPlaying_.Stop();
    autoPlaying_ = Run(AutoPlay());
}

void Paging::JumpToFirstPage() {
    CurrentPage = 0;
    Position();
    if (Auto_Replay) StartAgain();
}

void Paging::ResetAll() {
    // Routines that move the strip stop before its pages go, and the lists are emptied because
    // BuildPages only appends. Setting currentDialogue to -1 makes OnScroll type the first line
    // again.
    scrolling_.Stop();
    autoPlaying_.Stop();
    dialogues.clear();
    ImagePage.clear();
    Buttons.clear();
    for (const auto& holder : {Scroll_Rect, Button_Rect})
        if (holder)
            for (const auto& child : holder->transform->Children()) Destroy(child->object);
    CurrentPage = 0;
    currentDialogue = -1;
    BuildPages();
    if (Scroll_Rect) Scroll_Rect->SetAnchoredPosition({0, Scroll_Rect->AnchoredPosition().y});
    Start_Scroll_RectPosition = Scroll_Rect ? Scroll_Rect->AnchoredPosition().x : 0;
    OnScroll();
    if (Auto_Play) autoPlaying_ = Run(AutoPlay());
}

void Paging::OnCancelBtn() {
    if (story) Destroy(story);
}

COMPONENT(Paging, Component,
          FIELDS(Pages, StoryImages, dialogue, refObj, DummyImage, DummyToggleButton, PageWith, Scroll_Rect,
                 Button_Rect, nextPageBtn, continueBtn, story, MoveTime, AutoPlayDelay, Auto_Play, Auto_Replay,
                 isTesting),
          ACTIONS(JumpToNextPage, JumpToPreviousPage, StartAgain, JumpToFirstPage, ResetAll, OnCancelBtn));

void ButtonAction::CallParentFunction() {
    // The object's name is the page number that BuildPages gave it, so renaming a button breaks
    // the jump.
    if (const auto pager = Find<Paging>()) pager->SetButtons(object->name);
}

COMPONENT(ButtonAction, Component, ACTIONS(CallParentFunction));

void EpisodeStory::OnStart() {
    const int episode = Constant::currentEpisode;
    if (Constant::CurrLevel != 1 || PreferenceManager::getLevelLockingIndexEP(episode) > 1) return;
    // Episode 1 uses entry 0; an empty or absent entry shows nothing.
    if (stories.HasIndex(episode - 1) && stories[episode - 1]) Instantiate(stories[episode - 1]);
}

COMPONENT(EpisodeStory, Component, FIELDS(stories));
