/*
 * Shows the progress, success and failure of a chapter's download and lets the player hide, cancel
 * or retry it. While enabled, the downloading popup listens to the handler's static events:
 * progress sets the bar and a target for the teacher, which Follow approaches frame by frame, and
 * completion or failure starts a delayed routine that changes the screen. The failed popup reads
 * the cause from the handler when it starts. Its retry calls LoadAssets with the global
 * downloading chapter number, so that number must survive a failure.
 */
#include "career/frontend/dlc_popups.hpp"

#include "career/frontend/dlc_handler.hpp"
#include "engine/platform/outside/chapter_store.hpp"
#include "engine/platform/outside/system.hpp"
#include "services/analytics/career_log.hpp"
#include "services/tweens/object_tweens.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

constexpr float kOutOfSight = 3000;

// A window of progress in percent with both bounds excluded: 25 falls into the first window, 21
// itself does not.
struct Checkpoint {
    float above, below;
    std::string_view suffix;
};
constexpr Checkpoint kCheckpoints[] = {{21, 30, ":Downloadprogress:25Percent"},
                                       {45, 55, ":Downloadprogress:50Percent"},
                                       {70, 80, ":Downloadprogress:75Percent"}};

}  // namespace

// Reads the global number at each call, so the prefix is right only while the download is under
// way.
std::string DownloadingPopup::Chapter() const {
    return fmt::format("DLC:Chapter{}", Constant::DLCDownloadingChapterNo);
}

void DownloadingPopup::OnEnable() {
    Constant::LogDesignEvent("DLC:DownloadingPopup:Show");
    DLCHandler::onDownloadingProgressUpdateEvent.Add(this, &DownloadingPopup::OnProgress);
    DLCHandler::onDownloadCompleteEvent.Add(this, &DownloadingPopup::OnComplete);
    DLCHandler::onDownloadFailedEvent.Add(this, &DownloadingPopup::OnFailed);
}

// Must mirror OnEnable entry for entry: the events are static and outlive the popup, so a listener
// left behind would be called on a popup that is gone.
void DownloadingPopup::OnDisable() {
    DLCHandler::onDownloadingProgressUpdateEvent.Remove(this, &DownloadingPopup::OnProgress);
    DLCHandler::onDownloadCompleteEvent.Remove(this, &DownloadingPopup::OnComplete);
    DLCHandler::onDownloadFailedEvent.Remove(this, &DownloadingPopup::OnFailed);
}

void DownloadingPopup::InitPopup(int chapterNum, std::string name, Sprite icon) {
    chapterNo = chapterNum;
    if (chapterName) chapterName->text = name + "<color=white><size=20> IS LOADING...</size></color>";
    if (chapterIcon) chapterIcon->sprite = icon;
}

void DownloadingPopup::OnStart() {
    // Taken before the popup is ever moved; hiding and showing both count from this place.
    if (DownloadingOverlayRect) shownAt = DownloadingOverlayRect->AnchoredPosition();
    if (teacher) targetPos = {0, teacher->AnchoredPosition().y};
    if (fillerImg) fillerImg->fill = 0;
    Run(Follow());
}

// Each frame covers a share of the way that remains: at speed 1 and a frame of 0.02 seconds that
// is 2 percent, so 100 units from the target the teacher moves 2. The clamp keeps a very long
// frame from carrying it past the target.
Routine DownloadingPopup::Follow() {
    while (true) {
        co_yield EndOfFrame();
        // Goes back to the yield at the top of the loop, so a missing teacher costs one check a
        // frame and does not hang the game.
        if (!teacher) continue;
        const Vec2 at = teacher->AnchoredPosition();
        teacher->SetAnchoredPosition(at + (targetPos - at) * std::clamp(Time::RealDelta() * speed, 0.0f, 1.0f));
    }
}

void DownloadingPopup::OnProgress(float progress) {
    const float percent = progress * 100;
    // Keeps the index inside the three windows; after the third event nothing more is reported.
    if (progressCheckpoints < 3) {
        const Checkpoint& next = kCheckpoints[progressCheckpoints];
        if (percent > next.above && percent < next.below) {
            Constant::LogDesignEvent(Chapter() + std::string(next.suffix));
            ++progressCheckpoints;
        }
    }
    if (!fillerImg) return;
    // The bar runs 0.09 ahead of the real progress: 0.5 shows as 0.59, and from about 0.91 on it
    // is full.
    fillerImg->fill = std::min(1.0f, progress + 0.09f);
    // With the default width of 900 and offset of 60, a fill of 0.59 puts the target at 0.59 * 900
    // - 60 = 471. The height is left as it is.
    if (teacher) targetPos = {fillerImg->fill * barWidth - offset, teacher->AnchoredPosition().y};
}

void DownloadingPopup::OnComplete() {
    OnDownloadCompleteSuccessfully();
    // The target lies 500 beyond the bar's end, 1400 at the default width, so the teacher walks on
    // out of the bar until the success screen switches it off.
    if (teacher) targetPos = {barWidth + 500, teacher->AnchoredPosition().y};
    if (fillerImg) {
        fillerImg->sprite = completeBar;
        fillerImg->fill = 1;
    }
    // A fifth of the default speed, because Follow's step grows with the distance and the far
    // target would otherwise make the teacher leap.
    speed = 0.2f;
    Run(ShowSuccessScreen());
}

Routine DownloadingPopup::ShowSuccessScreen() {
    co_yield RealSeconds(3);
    // A popup the player has hidden comes back by itself, so that the success is seen and can be
    // confirmed.
    if (isHidden) ShowDownloadingPopup();
    Constant::LogDesignEvent("DLC:DownloadingPopup:ShowSuccessScreen");
    if (CrossButton) CrossButton->SetActive(false);
    if (CancelPopup && CancelPopup->IsActive()) {
        // The number was cleared when the chapter came; the popup still knows whose it was.
        Constant::LogDesignEvent(fmt::format("DLC:Chapter{}:CancelPopup:AutoClosed", chapterNo));
        CancelPopup->SetActive(false);
    }
    if (teacher) teacher->object->SetActive(false);
    if (header) header->text = "<size=36>DOWNLOAD SUCCESSFUL!</size>";
    if (okBtn) okBtn->SetActive(true);
    // The parent is switched off, not the filler alone, so that whatever else sits under it goes
    // too; the chapter's picture is brought up through its parent in the same way.
    if (fillerImg && fillerImg->transform->Parent()) fillerImg->transform->Parent()->object->SetActive(false);
    if (chapterName) chapterName->object->SetActive(false);
    if (chapterIcon && chapterIcon->transform->Parent()) chapterIcon->transform->Parent()->object->SetActive(true);
}

void DownloadingPopup::OnFailed() {
    if (fillerImg) fillerImg->sprite = failedBar;
    if (teacher)
        if (const auto spin = teacher->Get<RotateTween>()) spin->SetEnabled(true);
    // The failed bar and the spinning teacher stay in view for two seconds before the failed popup
    // takes over.
    Run(HandOverToFailure());
}

Routine DownloadingPopup::HandOverToFailure() {
    co_yield RealSeconds(2);
    if (const auto failed = Resources::TryLoad("DLC/DownloadFailed")) Instantiate(failed);
    Constant::LogDesignEvent("MainMenu:DLC:DownloadingPopup:CloseDueToFail");
    // Cleared only if the handler still holds this very popup: a load begun during the two seconds
    // may have put a new one there, which must stay known.
    if (DLCHandler::Instance && DLCHandler::Instance->DownloadPopu == object)
        DLCHandler::Instance->DownloadPopu = nullptr;
    Destroy(object);
}

void DownloadingPopup::OkButtonPressed() {
    Constant::LogDesignEvent("DLC:DownloadingPopup:OKTap");
    Destroy(object);
}

void DownloadingPopup::CancelButtonPressed() {
    Constant::LogDesignEvent(Chapter() + ":CancelPopup:Show");
    // Only asks: the download goes on behind the question, and ShowSuccessScreen closes it if the
    // chapter arrives first.
    if (CancelPopup) CancelPopup->SetActive(true);
}

void DownloadingPopup::DontCancelDownloading() {
    Constant::LogDesignEvent(Chapter() + ":CancelPopup:NoPressed");
    if (CancelPopup) CancelPopup->SetActive(false);
}

void DownloadingPopup::CancelDownloading() {
    if (DLCHandler::Instance) DLCHandler::Instance->DownloadPopu = nullptr;
    Constant::LogDesignEvent(Chapter() + ":CancelPopup:CancelDownloading");
    if (DLCHandler::Instance) DLCHandler::Instance->StopDownloading();
    // Switching the object off runs OnDisable, which takes the popup off the handler's events.
    object->SetActive(false);
}

// Moves the overlay away and leaves the object active, since switching it off would drop the
// listeners and the popup would miss the end of the download. Counting from shownAt makes a second
// call harmless.
void DownloadingPopup::HideDownloadingPopup() {
    if (DownloadingOverlayRect) DownloadingOverlayRect->SetAnchoredPosition(shownAt - Vec2(0, kOutOfSight));
    isHidden = true;
}

void DownloadingPopup::ShowDownloadingPopup() {
    if (DownloadingOverlayRect) DownloadingOverlayRect->SetAnchoredPosition(shownAt);
    isHidden = false;
}

void DownloadingPopup::OnApplicationQuit() {
    // The cross is switched off by the success screen, so quitting after that is not logged as a
    // cancelled download.
    if (CrossButton && CrossButton->IsActive())
        Constant::LogDesignEvent(Chapter() + ":DownloadingCanceled:ApplicationQuit");
}

void DownloadingPopup::OnApplicationPause(bool paused) {
    Constant::LogDesignEvent(Chapter() + (paused ? ":Downloading:HomeButtonTap" : ":Downloading:Resume"));
}

namespace {

// What the failed popup says of each cause; a failure of no known cause keeps the popup's own text.
std::string_view FailureText(engine::outside::StorageFailure cause) {
    using engine::outside::StorageFailure;
    switch (cause) {
        case StorageFailure::Offline: return "No connection. Connect to the internet and try again.";
        case StorageFailure::Refused: return "The chapter store turned the download down. Try again later.";
        case StorageFailure::Damaged: return "The chapter arrived damaged. Try again to fetch it afresh.";
        default: return {};
    }
}

}  // namespace

void DownloadFailedPopup::OnStart() {
    if (retryBtn) retryBtn->interactable = true;
    // With no handler the cause is None, and the popup keeps its own text and icon.
    const auto cause =
        DLCHandler::Instance ? DLCHandler::Instance->failureCause : engine::outside::StorageFailure::None;
    if (const auto text = FailureText(cause); message && !text.empty()) message->text = std::string(text);
    if (icon && storeIcon &&
        (cause == engine::outside::StorageFailure::Refused || cause == engine::outside::StorageFailure::Damaged))
        icon->sprite = storeIcon;
    Constant::LogDesignEvent("DLC:DownloadingFailedPopup:Show");
}

void DownloadFailedPopup::CloseButtonPressed() {
    Constant::LogDesignEvent("DLC:DownloadingFailedPopup:Close");
    Destroy(object);
}

void DownloadFailedPopup::RetryPressed() {
    // Checked before the button is shut, so that an offline player can tap again once connected.
    if (!Network::IsReachable()) {
        if (Toast::current) Toast::current->Show("Internet not available", 2);
        return;
    }
    Constant::LogDesignEvent(fmt::format("DLC:Retry:Chapter{}", Constant::DLCDownloadingChapterNo));
    // Shut for the two seconds Retry waits; a second tap would start the load twice.
    if (retryBtn) retryBtn->interactable = false;
    if (retryLoadingImage) retryLoadingImage->SetActive(true);
    Run(Retry());
}

Routine DownloadFailedPopup::Retry() {
    co_yield RealSeconds(2);
    // LoadAssets brings up a new downloading popup where one is needed, so this one can go right
    // after the call.
    if (DLCHandler::Instance) DLCHandler::Instance->LoadAssets(Constant::DLCDownloadingChapterNo);
    Destroy(object);
}

COMPONENT(DownloadingPopup, Component,
          FIELDS(fillerImg, chapterIcon, completeBar, failedBar, chapterName, header, okBtn, CrossButton, CancelPopup,
                 teacher, offset, barWidth, DownloadingOverlayRect),
          ACTIONS(CancelButtonPressed, DontCancelDownloading, CancelDownloading, HideDownloadingPopup,
                  OkButtonPressed));
COMPONENT(DownloadFailedPopup, Component, FIELDS(retryBtn, retryLoadingImage, message, icon, storeIcon),
          ACTIONS(RetryPressed, CloseButtonPressed));
