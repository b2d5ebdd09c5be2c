/*
 * Walks the laptop through its screens, driven by the handlers listed as ACTIONS and by the timers
 * they start. It compares no passwords itself: OnLoginSuccessful and OnWrongPassword each act on
 * an outcome the caller has decided. A login leads through the welcome to the shop, and
 * OnPaymentSucessful ends the sequence. A wrong password starts a once-a-second countdown that
 * brings the password screen back, with isScreenLocked set meanwhile.
 */
#include "career/level/game_manager.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/hud/level_screens.hpp"
#include "services/analytics/career_log.hpp"
#include "services/helpers/utility_methods.hpp"

// The laptop of the toy donation: a password screen whose keys change places each time it shows, a lock-out with a
// countdown after a wrong password, and after the right one a welcome, the shop and the payment.
class LaptopUIController : public LevelBasedUI {
public:
    List<Ref<Button>> buttons;
    Ref<GameObject> passwordScreen, welcomeScreen, shoppingScreen, lockScreen, successfulPayment, sucessPoint;
    Ref<Text> lockScreenText, welcomeScreenText, successfulPaymentText;
    int lockScreenWait = 30;
    int lockRemainingTime = 0;
    bool isScreenLocked = false;
    bool alterContextUpdation = false;
    std::string sucessfulPaymentTxt = "Successfully Donated the toys package to children's organization";
    std::string loginSucessTxt = "Welcome...";
    std::string wrongPasswordTxt = "Wrong Password";
    int hintIndexToUpdate = -100;
    float waitBeforeInstructionUpdate = 3;
    float timeToHideLaptop = 0, timeToShowPoint = 0;
    Actions onWrongPassword, onCorrectPassword, onPaymentSuccessful;

    void OnLoginSuccessful() {
        Show(passwordScreen, false);
        Show(welcomeScreen, true);
        onCorrectPassword();
        Type(welcomeScreenText, loginSucessTxt, 1);
        // The welcome stays up for 2 seconds, which leaves time after the 1 second given to typing
        // its line.
        Invoke(&LaptopUIController::ShowShop, 2);
    }
    void OnPaymentSucessful() {
        Show(successfulPayment, true);
        Show(shoppingScreen, false);
        Type(successfulPaymentText, sucessfulPaymentTxt, 4);
        // Both delays count from the payment, so the point can appear before or after the laptop
        // closes.
        Invoke(&LaptopUIController::ShowPoint, timeToShowPoint);
        Invoke(&LaptopUIController::HideLaptop, timeToHideLaptop);
        onPaymentSuccessful();
    }
    void OnWrongPassword() {
        Show(passwordScreen, false);
        Show(lockScreen, true);
        isScreenLocked = true;
        lockRemainingTime = lockScreenWait;
        Type(lockScreenText, wrongPasswordTxt, 1.5f);
        onWrongPassword();
        Invoke(&LaptopUIController::HideLaptop, 4);
        // The first tick waits 2 seconds, past the 1.5 given to typing, because both write
        // lockScreenText. With a wait of 30 it shows 30 at 2 seconds and 0 at 32, when the
        // password screen returns.
        InvokeRepeating(&LaptopUIController::LockScreenWait, 2, 1);
    }
    void TogglePasswordScreen(bool shown) {
        // Shuffling comes first, so the screen appears with its keys already moved.
        if (shown) RandomizeButtons();
        Show(passwordScreen, shown);
    }
    // Every order of the keys is as likely as any other.
    void RandomizeButtons() {
        // All positions are copied before any key moves; reading them during the shuffle could
        // give two keys one place.
        List<Vec3> places;
        for (const auto& button : buttons)
            if (button) places.Add(button->transform->LocalPosition());
        for (const auto& button : buttons) {
            if (!button || places.empty()) continue;
            // Each place is drawn from those left and then erased, so it is used once: three keys
            // have 3 x 2 x 1 = 6 orders.
            const int pick = Random::Range(0, int(places.size()));
            button->transform->SetLocalPosition({places[pick].x, places[pick].y, 0});
            places.erase(places.begin() + pick);
        }
    }
    void LockScreenWait() {
        if (lockScreenText)
            lockScreenText->text = fmt::format("Password Screen will be Shown in {} seconds", lockRemainingTime);
        if (lockRemainingTime <= 0) {
            Show(lockScreen, false);
            TogglePasswordScreen(true);
            isScreenLocked = false;
            // Without this the tick would go on and reshuffle the keys every second. The decrement
            // below still runs this once, and the next lock-out sets the count anew.
            CancelInvoke(&LaptopUIController::LockScreenWait);
        }
        --lockRemainingTime;
    }
    void InstructionsChangeOnEvent() {
        Invoke(&LaptopUIController::_instructionsChangeOnEvent, waitBeforeInstructionUpdate);
    }
    void _instructionsChangeOnEvent() {
        // The default of -100, like 0, reveals nothing; the context flag below is written in
        // either case, and also after a caught exception.
        if (hintIndexToUpdate >= 1) {
            try {
                ContextsQueue::Reveal(hintIndexToUpdate);
            } catch (const std::exception&) {
                Logger::LogError("Exception at instructions");
            }
        }
        if (const auto hub = GameManager::Instance) hub->canUpdateContext = !alterContextUpdation;
    }
    void HideLaptop() {
        if (object->ActiveSelf()) object->SetActive(false);
    }
    void ShowPoint() { Show(sucessPoint, true); }

private:
    void OnEnable() override {
        LevelBasedUI::OnEnable();
        if (passwordScreen && passwordScreen->ActiveSelf()) RandomizeButtons();
        // Opened again during a lock-out, the laptop closes after 2 seconds, unless the configured
        // wait is 3 or less.
        if (isScreenLocked && lockScreenWait > 3) Invoke(&LaptopUIController::HideLaptop, 2);
    }
    void ShowShop() {
        Show(welcomeScreen, false);
        Show(shoppingScreen, true);
    }
    void Type(const Ref<Text>& text, const std::string& line, float seconds) {
        if (!text) return;
        text->text.clear();
        Run(Vantrel_5::UtilityMethods::TypeProceduralText(text, line, seconds));
    }
    static void Show(const Ref<GameObject>& target, bool shown) {
        if (target) target->SetActive(shown);
    }
};
COMPONENT(LaptopUIController, LevelBasedUI,
          FIELDS(buttons, passwordScreen, welcomeScreen, shoppingScreen, lockScreen, successfulPayment, sucessPoint,
                 lockScreenText, welcomeScreenText, successfulPaymentText, lockScreenWait, lockRemainingTime,
                 isScreenLocked, alterContextUpdation, sucessfulPaymentTxt, loginSucessTxt, wrongPasswordTxt,
                 hintIndexToUpdate, waitBeforeInstructionUpdate, timeToHideLaptop, timeToShowPoint, onWrongPassword,
                 onCorrectPassword, onPaymentSuccessful),
          ACTIONS(OnLoginSuccessful, OnWrongPassword, OnPaymentSucessful, TogglePasswordScreen, RandomizeButtons,
                  LockScreenWait, InstructionsChangeOnEvent, HideLaptop, ShowPoint));
