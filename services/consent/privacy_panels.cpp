/*
 * Records the player's answer about analytics in PreferenceManager, from two panels. The start-up
 * one appears while no answer is recorded, stops game time and switches the analytics object at
 * once; later starts apply the stored answer to it. The settings one stores a new answer and
 * leaves that object alone.
 */
#include "services/analytics/career_log.hpp"
#include "services/constants/utilities.hpp"
#include "services/prefs/preference_manager.hpp"

// Asks once whether analytics may run, and holds the game until it is answered.
class GDPRPanelHandler : public Component {
public:
    Ref<GameObject> mGameAnalytics;
    Ref<GameObject> tapdaqHandler;  // switched on in its place when the player declines
    Ref<GameObject> GDPR_Panel;

    // Opening the page is no answer: the panel stays open and time stays stopped.
    void OnPrivacyPolicy() {
        Constant::LogDesignEvent("GDPRPanel:PrivacyPolicy");
        Utilities::OpenPrivacyPolicy();
    }

    void OnAccept() {
        Constant::LogDesignEvent("GDPRPanel:Accept");
        Answer(true);
    }

    void OnDecline() {
        Constant::LogDesignEvent("GDPRPanel:Decline");
        mGameAnalytics->SetActive(false);
        tapdaqHandler->SetActive(true);
        Answer(false);
    }

private:
    void OnStart() override {
        if (PreferenceManager::GetIsPrivacyPolicyShown())
            return mGameAnalytics->SetActive(PreferenceManager::GetIsPrivacyPolicyAccepted());
        // Active before the event below is sent and while the question is open; declining switches
        // it off again.
        mGameAnalytics->SetActive(true);
        Constant::LogDesignEvent("GDPRPanel:Show");
        GDPR_Panel->SetActive(true);
        Time::SetScale(0);
    }

    void Answer(bool accepted) {
        // Undoes the stop made in OnStart, which would otherwise outlast the panel.
        Time::SetScale(1);
        PreferenceManager::SetIsPrivacyPolicyAccepted(accepted);
        // Set for a refusal as well, so the next start skips the panel either way.
        PreferenceManager::SetIsPrivacyPolicyShown(true);
        SetActive(false);
    }
};
COMPONENT(GDPRPanelHandler, Component, FIELDS(mGameAnalytics, tapdaqHandler, GDPR_Panel),
          ACTIONS(OnPrivacyPolicy, OnAccept, OnDecline));

// The same question in a settings screen.
class GDPRInMenu : public Component {
public:
    Ref<GameObject> GDPR_Panel;
    Ref<GameObject> ToastMessage;

    void OnPrivacyPolicy() {
        Constant::LogDesignEvent("Menu:Settings:GDPRPanel:PrivacyPolicy");
        Utilities::OpenPrivacyPolicy();
    }

    void OnAccept() { Answer("Menu:Settings:GDPRPanel:Accept", true); }
    void OnDecline() { Answer("Menu:Settings:GDPRPanel:Decline", false); }

private:
    void OnEnable() override { Constant::LogDesignEvent("Menu:Settings:GDPRPanel:Show"); }

    void Answer(std::string_view event, bool accepted) {
        Constant::LogDesignEvent(event);
        // Reaches mGameAnalytics when GDPRPanelHandler next starts, provided its own question has
        // been answered.
        PreferenceManager::SetIsPrivacyPolicyAccepted(accepted);
        ToastMessage->SetActive(true);
        GDPR_Panel->SetActive(false);
    }
};
COMPONENT(GDPRInMenu, Component, FIELDS(GDPR_Panel, ToastMessage), ACTIONS(OnPrivacyPolicy, OnAccept, OnDecline));
