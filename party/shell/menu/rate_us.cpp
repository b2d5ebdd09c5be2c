/*
 * Decides at menu start whether to ask for a rating, and runs the popup that asks. RateUs gives
 * each RateStar its two sprites, listens to their touches and redraws the whole row on each one.
 * Until the first touch the last star blinks as a hint. Pressing the rate button stores
 * GameRatedSuccessfully, which RateUsCallBack checks before it asks again.
 */
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

// Asks for a rating when the menu opens, every few levels, until one is given.
class RateUsCallBack : public Component {
public:
    int rateUsAfterLevels = 5;

private:
    void OnStart() override { ShowRateUs(); }

    void ShowRateUs() {
        const bool tutortialCompleted = PreferenceHandler::BuyCharacterTutorial.Get() == 1;
        // With 5, levels 0, 5 and 10 are due. The test for a positive value comes first because a
        // remainder by zero is undefined.
        const bool due = rateUsAfterLevels > 0 && PreferenceHandler::CurrentLevel.Get() % rateUsAfterLevels == 0;
        if (tutortialCompleted && Utilities::UserPlayedGame && due && !PreferenceHandler::GameRatedSuccessfully.Get())
            PopupsManager::Instance->ShowPopup(PopupName::RateUs);
    }
};
COMPONENT(RateUsCallBack, Component, FIELDS(rateUsAfterLevels));

class RateStar : public Touchable {
public:
    Event<> touched;

    // Must run before SetMarked, which needs both the image and the pair of sprites stored here.
    void ConnectStar(Sprite connnectedStar) {
        starImg = Get<Image>();
        rateImage = {starImg->sprite, connnectedStar};
    }

    void SetMarked(bool enable) { starImg->sprite = rateImage[enable]; }
    // Reacts to entering, not to a press, so a finger sliding along the row updates the rating
    // star by star.
    void OnPointerEnter(const Pointer&) override { touched(); }

private:
    Ref<Image> starImg;
    List<Sprite> rateImage;  // unmarked, marked
};
COMPONENT(RateStar, Touchable);

class RateUs : public Component {
public:
    List<Sprite> starsBg;  // the marked look of each star
    Ref<Transform> starsParent;

    void OnRateUsBtnPressed() {
        GAHandler::LogDesignEvent("RateUs:Rated:{}", currentRatedStars + 1);
        Utilities::OpenLink(Utilities::gameAndroidLink());
        PreferenceHandler::GameRatedSuccessfully.Set(1);
        Close();
    }

    void OnCloseBtnPressed() {
        GAHandler::LogDesignEvent("RateUs:Close");
        Close();
    }

private:
    void OnStart() override {
        GAHandler::LogDesignEvent("RateUs:Show");
        Invoke(&RateUs::InitializeData, 0.1f);
    }

    void InitializeData() {
        stars = starsParent->object->GetAllInChildren<RateStar>();
        for (int i = 0; i < stars.Count(); ++i) {
            // starsBg needs a sprite for each star, in the order in which the children are found.
            stars[i]->ConnectStar(starsBg[i]);
            stars[i]->touched.Add(this, [this, i] {
                MiniGame::SoundManager::InvokePlaySound("Pop");
                SetStars(i);
            });
        }
        SetStars(currentRatedStars);
        // Started after SetStars, since that call stops the blinking.
        blinking_ = Run(BlinkLastStar());
    }

    void SetStars(int upto) {
        blinking_.Stop();
        Tween::Kill(stars.back()->transform);
        // The tween may be stopped halfway through a swell, so the size is put back by hand.
        stars.back()->transform->SetLocalScale(1);
        currentRatedStars = upto;
        for (int i = 0; i < stars.Count(); ++i) stars[i]->SetMarked(i <= upto);
    }

    Routine BlinkLastStar() {
        Tween::Scale(stars.back()->transform, 1.2f, 0.5f).Forever(LoopType::PingPong);
        for (bool marked = true;; marked = !marked) {
            stars.back()->SetMarked(marked);
            co_yield Seconds(0.3f);
        }
    }

    void Close() {
        MiniGame::SoundManager::PlayButtonClickSfx();
        Destroy(object);
    }

    List<Ref<RateStar>> stars;
    // It counts from 0, so 3 marks four stars and is logged as 4.
    int currentRatedStars = 3;  // the index of the last marked star
    RoutineHandle blinking_;
};
COMPONENT(RateUs, Component, FIELDS(starsBg, starsParent), ACTIONS(OnRateUsBtnPressed, OnCloseBtnPressed));
