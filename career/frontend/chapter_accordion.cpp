/*
 * Runs the level screen's row of folding chapters with two components that meet only through the
 * chapters' flags and positions. A header tap flips a chapter's toggleCompress, restarts its timed
 * routines for size, outline and scroller, and folds the open chapters in its two neighbour lists.
 * The screen's handler starts no slide for the chapters' own places: on every update it reads the
 * flags and eases each chapter towards one of its two stored x values. The handler can also fold
 * the whole row when the screen is enabled. Both flags of a chapter must therefore change
 * together, or the layout and the scroll bar disagree.
 */
#include "career/frontend/episodes.hpp"
#include "engine/ui/scrolling.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Slides a rectangle's local x there over `seconds` of game time.
Routine SlideX(Ref<Rect> rect, float x, float seconds) {
    // The start is read before the loop tests the rectangle, so callers must pass one that exists.
    // It may vanish later: the loop and the last step both check it again.
    const float from = rect->AnchoredPosition().x;
    for (float clock = 0; rect && clock < seconds; clock += Time::Delta()) {
        // The height is read afresh each frame, so something else may move the rectangle
        // vertically during the slide.
        rect->SetAnchoredPosition({from + (x - from) * clock / seconds, rect->AnchoredPosition().y});
        co_yield NextFrame();
    }
    // The loop ends a little short of the target, as the last clock value drawn is below
    // `seconds`; this step lands exactly. With zero seconds it is the whole move.
    if (rect) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

Routine MoveTo(Ref<Rect> rect, Vec2 at, float seconds) {
    const Vec2 from = rect->AnchoredPosition();
    for (float clock = 0; rect && clock < seconds; clock += Time::Delta()) {
        rect->SetAnchoredPosition(from + (at - from) * (clock / seconds));
        co_yield NextFrame();
    }
    if (rect) rect->SetAnchoredPosition(at);
}

// A local x eased a share of the way to its target.
void EaseX(Rect& rect, float target, float share) {
    // The share is of the distance left, so steps shrink: from 0 to 100 at 0.22 the first call
    // gives 22 and the second 39.16. The target may change at any moment without a restart.
    const Vec2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition({at.x + (target - at.x) * share, at.y});
}

constexpr float kEaseShare = 0.22f;

}  // namespace

// One chapter of the level screen's accordion: its header opens it on its levels and closes the chapters beside it;
// tapped again, it closes. Its outline and its levels' viewport grow and shrink over half a second.
class ChapterExpansionHandler : public Component {
public:
    Ref<GameObject> closedArrow, scrollObject;
    bool isLastChap = false;
    // What the chapter was last told to show, set by ChapterExpand and ChapterCompress. The
    // neighbour check, the coming-soon panel and the scroll bar go by it.
    bool isCompressed = true;
    // The local x this chapter eases to while a chapter in its previousChapter list is open, and
    // while all of those are closed.
    float otherChapExpandPos = 0, otherChapCompressPos = 0;
    Ref<Image> chapBG;
    Sprite openedChapSprite, closedChapSprite;
    List<Ref<ChapterExpansionHandler>> nextChapter, previousChapter;
    Ref<Rect> viewPort, outline;
    float viewportClosed = 865, viewportOpen = 31;  // how much narrower than the panel the viewport is
    Vec3 outlineClosedPos{169.5f, -3, 0}, outlineOpenPos{604.9f, -3, 0};
    Vec2 outlineClosedRect{293.9f, 416}, outlineOpenRect{1164.7f, 416};
    // The clock of the running resize, kept in the object and not in the routine, so it must be
    // back at 0 before a new resize starts.
    float currentTime = 0, normalizedTime = 0;
    // The state the next tap flips, also read to place later chapters. Callers of ChapterExpand
    // and ChapterCompress set it themselves, since those two change only isCompressed.
    bool toggleCompress = true;
    Ref<Rect> scrollerContent;
    float scrollerContentPos = 0;

    // The header's tap.
    void ChapterCompression(int index) {
        Click();
        Constant::LogDesignEvent(fmt::format("MainMenu:LevelScreen:ChapterPressed:{}", index));
        currentTime = 0;
        toggleCompress = !toggleCompress;
        // Stops the opposite animation first; otherwise two resizes would advance the one clock
        // and pull towards different sizes.
        StopAllRoutines();
        if (toggleCompress) {
            ChapterCompress(*this);
            DisableScroll();
            SlideContent(0);
        } else {
            // The open chapter is the episode whose levels the player picks from.
            if (MainMenu::Instance) MainMenu::Instance->EpisodeIndexRegister(index);
            ChapterExpand(*this);
            EnableScroll();
            SlideContent(scrollerContentPos);
        }
    }

    void ExpandChp2OnPlay() {
        // Marks the chapter open, so that the next header tap closes it.
        toggleCompress = false;
        ChapterExpand(*this);
        EnableScroll();
        SlideContent(-206.55f);
    }

    // Opens this chapter with `by`'s look, and closes the open ones beside it.
    void ChapterExpand(const ChapterExpansionHandler& by) {
        isCompressed = false;
        Show(closedArrow, false);
        if (chapBG) chapBG->sprite = by.openedChapSprite;
        if (outline) Run(MoveTo(outline, Vec2(outlineOpenPos), 0.2f));
        Run(LerpDeltaSizeOpen());
        for (const auto* chapters : {&nextChapter, &previousChapter})
            for (const Ref<ChapterExpansionHandler>& other : *chapters)
                if (other && !other->isCompressed) {
                    // A neighbour gets the same reset as a tapped chapter, but its scroller is not
                    // slid back to 0, because the opening chapter moves the shared content itself.
                    // Stopping its routines also ends any content slide it still had running.
                    other->toggleCompress = true;
                    other->currentTime = 0;
                    other->StopAllRoutines();
                    other->ChapterCompress(by);
                    other->DisableScroll();
                }
    }

    void ChapterCompress(const ChapterExpansionHandler& by) {
        isCompressed = true;
        Show(closedArrow, true);
        if (chapBG) chapBG->sprite = by.closedChapSprite;
        if (outline) Run(MoveTo(outline, Vec2(outlineClosedPos), 0.22f));
        Run(LerpDeltaSizeClose());
    }

    void EnableScroll() { Show(scrollObject, true); }
    void DisableScroll() { Show(scrollObject, false); }

    // Closed by the layout keeper, with the rest.
    void CompressBySelf() {
        toggleCompress = true;
        currentTime = 0;
        StopAllRoutines();
        ChapterCompress(*this);
        DisableScroll();
    }

private:
    void OnStart() override {
        if (!scrollerContent && MainMenu::Instance && MainMenu::Instance->chapterScroller)
            scrollerContent = MainMenu::Instance->chapterScroller->content;
    }

    void Click() const {
        if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
    }

    void SlideContent(float x) {
        // The slide belongs to this chapter, so its own StopAllRoutines cancels it; start it after
        // that call.
        if (scrollerContent) Run(SlideX(scrollerContent, x, 0.3f));
    }

    Routine LerpDeltaSizeOpen() { return Resize(outlineOpenRect, viewportOpen); }
    Routine LerpDeltaSizeClose() { return Resize(outlineClosedRect, viewportClosed); }

    Routine Resize(Vec2 outlineTarget, float viewportShrink) {
        // The test comes before the clock advances, so the final pass always has a time above 0.5,
        // a share of 1, and sizes exactly on target.
        while (currentTime <= 0.5f) {
            currentTime += Time::Delta();
            normalizedTime = std::clamp(2 * currentTime, 0.0f, 1.0f);
            // The share applies to the gap still left, not to the starting gap: at 0.1 s it is 0.2
            // of the remainder, at 0.25 s half of it.
            if (outline) outline->SetSize(outline->Size() + (outlineTarget - outline->Size()) * normalizedTime);
            if (viewPort) {
                const Ref<Rect> panel = Get<Rect>();
                const Vec2 room = panel ? panel->Size() : viewPort->Size();
                // Only the width changes. In a panel 1000 wide the default values give a viewport
                // of 969 when open and 135 when closed.
                const Vec2 target{room.x - viewportShrink, viewPort->Size().y};
                viewPort->SetSize(viewPort->Size() + (target - viewPort->Size()) * normalizedTime);
            }
            co_yield NextFrame();
        }
    }
};
COMPONENT(ChapterExpansionHandler, Component,
          FIELDS(closedArrow, scrollObject, isLastChap, isCompressed, otherChapExpandPos, otherChapCompressPos, chapBG,
                 openedChapSprite, closedChapSprite, nextChapter, previousChapter, viewPort, outline, viewportClosed,
                 viewportOpen, outlineClosedPos, outlineOpenPos, outlineClosedRect, outlineOpenRect, scrollerContent,
                 scrollerContentPos),
          ACTIONS(ChapterCompression, ExpandChp2OnPlay, EnableScroll, DisableScroll));

// Keeps the accordion's layout: each chapter eases to the place that the open one leaves it, the coming-soon panel
// follows the last, and a player who has played a few levels finds every chapter closed, the last one played marked.
class LevelScreenUIHandler : public Component {
public:
    static inline Ref<LevelScreenUIHandler> instance;

    Ref<GameObject> scrollBar, levelSecreenObject;
    List<Ref<GameObject>> chapterSelections;  // one highlight for each chapter
    bool allCompressed = true;
    Ref<ChapterExpansionHandler> comingsoon;
    List<Ref<ChapterExpansionHandler>> newChapters;
    Ref<GameObject> upperStripHandler;
    Ref<ScrollView> chapterScrollRect;

    void BackBtnPressed() {
        Show(levelSecreenObject, false);
        if (MainMenu::Instance) MainMenu::Instance->ToggleMainMenu(true);
    }

    // The levels played over the first three episodes.
    static int NumberOfLevelsPlayed() {
        int played = 0;
        for (int episode = 1; episode <= 3; ++episode) played += PreferenceManager::getLevelLockingIndexEP(episode);
        // An index of 1 counts as no levels for its episode: indexes 3, 2 and 1 give 6 - 3 = 3.
        return played - 3;
    }

private:
    void OnCreate() override { instance = this; }

    void OnEnable() override {
        if (!chapterScrollRect && MainMenu::Instance) chapterScrollRect = MainMenu::Instance->chapterScroller;
        // Up to two levels, the chapters and highlights stay as they are; three is the first count
        // that folds the row.
        if (NumberOfLevelsPlayed() <= 2) return;
        CompressAllChaps();
        for (const Ref<GameObject>& selection : chapterSelections) Show(selection, false);
        // Episodes count from 1 and the highlights from 0, so episode 2 marks entry 1. An episode
        // without a highlight marks none.
        const int last = PreferenceManager::GetLastEpisodePlayed() - 1;
        if (chapterSelections.HasIndex(last)) Show(chapterSelections[last], true);
    }

    void OnUpdate() override {
        SetPositionsOfChapters();
        RepositionComingSoon();
    }

    void CompressAllChaps() {
        for (const Ref<ChapterExpansionHandler>& chapter : newChapters)
            if (chapter) chapter->CompressBySelf();
        if (chapterScrollRect && chapterScrollRect->content) Run(SlideX(chapterScrollRect->content, 0, 0.3f));
    }

    static bool CheckPreviousChaptersCompressed(const ChapterExpansionHandler& chapter) {
        // An empty list or a missing entry counts as closed, so a chapter with none before it
        // keeps its otherChapCompressPos.
        return std::ranges::all_of(chapter.previousChapter,
                                   [](const auto& other) { return !other || other->toggleCompress; });
    }

    bool CheckAllChaptersAreCompressed() const {
        return std::ranges::all_of(newChapters, [](const auto& chapter) { return !chapter || chapter->isCompressed; });
    }

    void SetPositionsOfChapters() {
        for (const Ref<ChapterExpansionHandler>& chapter : newChapters) {
            if (!chapter) continue;
            // Rewritten for each chapter, so after the loop it holds the last chapter's answer,
            // not one for the whole row.
            allCompressed = CheckPreviousChaptersCompressed(*chapter);
            if (const auto rect = chapter->Get<Rect>())
                EaseX(*rect, allCompressed ? chapter->otherChapCompressPos : chapter->otherChapExpandPos, kEaseShare);
        }
    }

    void RepositionComingSoon() {
        const bool closed = CheckAllChaptersAreCompressed();
        // The panel is a chapter component used here just for its two positions; it moves aside
        // when any chapter in the row is open, not only a neighbour.
        if (comingsoon)
            if (const auto rect = comingsoon->Get<Rect>())
                EaseX(*rect, closed ? comingsoon->otherChapCompressPos : comingsoon->otherChapExpandPos, kEaseShare);
        if (chapterScrollRect) chapterScrollRect->SetEnabled(true);
        Show(scrollBar, !closed);
    }
};
COMPONENT(LevelScreenUIHandler, Component,
          FIELDS(scrollBar, levelSecreenObject, chapterSelections, allCompressed, comingsoon, newChapters,
                 upperStripHandler, chapterScrollRect),
          ACTIONS(BackBtnPressed));
