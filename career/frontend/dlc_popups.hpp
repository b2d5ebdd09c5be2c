#pragma once

#include "engine/game.hpp"

// The popup of a chapter's download: its name and picture, a bar along which the teacher walks, a cross with a
// cancel confirmation, and the success screen once the chapter has come. A failure hands over to the failed popup.
class DownloadingPopup : public Component {
public:
    static inline Event<> OnDownloadCompleteSuccessfully;

    Ref<Image> fillerImg, chapterIcon;
    Sprite completeBar, failedBar;
    Ref<Text> chapterName, header;
    Ref<GameObject> okBtn, CrossButton, CancelPopup;
    Ref<Rect> teacher;
    Vec2 targetPos;
    float speed = 1;
    float offset = 60;     // how far behind the bar's edge the teacher walks
    float barWidth = 900;  // the teacher walks from the bar's left end, where it is anchored
    Ref<Rect> DownloadingOverlayRect;
    bool isHidden = false;
    int progressCheckpoints = 0;
    int chapterNo = 0;
    Vec2 shownAt;  // the overlay's place while in sight

    void InitPopup(int chapterNum, std::string chapterName, Sprite icon);
    void CancelButtonPressed();
    void DontCancelDownloading();
    void CancelDownloading();
    void HideDownloadingPopup();
    // Brings the hidden popup back in sight.
    void ShowDownloadingPopup();
    void OkButtonPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    Routine Follow();
    Routine ShowSuccessScreen();
    Routine HandOverToFailure();
    void OnProgress(float progress);
    void OnComplete();
    void OnFailed();
    std::string Chapter() const;
};

// Says that a chapter could not be fetched, and why (no connection, the store refused, the chapter arrived damaged),
// and offers to try again.
class DownloadFailedPopup : public Component {
public:
    Ref<Button> retryBtn;
    Ref<GameObject> retryLoadingImage;
    Ref<Text> message;
    Ref<Image> icon;
    Sprite storeIcon;  // in place of the popup's own icon when the connection was there

    void RetryPressed();
    void CloseButtonPressed();

private:
    void OnStart() override;
    Routine Retry();
};
