#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/practice/level_sequence.hpp"
#include "services/services.hpp"

// Greets the menu now and then with a locked character to try for an advert: at the first visit of each run, and
// afterwards no sooner than `delayToOpenVGP` after the last offer. Not during the first-run tutorial, nor between the
// last practice game and the first tournament, nor before the first-run tutorial's carnival offer has been answered.
class VgpManager : public Component {
public:
    Ref<::CharactersData> CharactersData;
    float delayToOpenVGP = 180;           // seconds of game time
    List<Ref<GameObject>> CharacterVGPs;  // one character, two characters, the carnival's three
    float time = 0;
    bool tutortialCompleted = false, timeToOpenVGP = false, tournamentTutorialNotStarted = false,
         tournamentTutorialCompleted = false, thanksGivingTutorialCompleted = false;
    Ref<GameObject> vgpObject;

    void SetDelayTime() {
        time = PreferenceHandler::FirstTimeLandTime.Get();
        SetValues();
        const bool due = timeToOpenVGP || PreferenceHandler::vgpShowFirstLaunch == 0;
        // The first-run tutorial's own offer of the carnival's characters comes first, and alone.
        if (tutortialCompleted && thanksGivingTutorialCompleted && due &&
            (tournamentTutorialNotStarted || tournamentTutorialCompleted))
            Invoke(&VgpManager::OpenVGP, 0.5f);
    }

    void SetValues() {
        using namespace PreferenceHandler;
        const int levels = LevelSequence::instance->GetLevelsCount(), level = CurrentLevel.Get();
        tutortialCompleted = BuyCharacterTutorial.Get() == 1;
        timeToOpenVGP = Time::Now() - time >= delayToOpenVGP;
        tournamentTutorialNotStarted = level < levels && TournamentTutorial.Get() == 0;
        tournamentTutorialCompleted = levels < level && TournamentTutorial.Get() == 1;
        thanksGivingTutorialCompleted = CarnivalCharacterPanel.Get() == 1;
    }

    void OpenVGP() {
        PreferenceHandler::FirstTimeLandTime.Set(Time::Now());
        PreferenceHandler::vgpShowFirstLaunch = 1;
        SpawnCharacterUnlockVGP();
    }

    void SpawnCharacterUnlockVGP() {
        enum Offer { kSingle, kDual, kCarnival };
        int locked = 0;
        bool carnivalLocked = false;
        for (const CharactersUnlockData& record : CharactersData->GetAllCharacters()) {
            if (record.UnlockStatus != kLocked) continue;
            ++locked;
            for (const char* star : {"Han", "Kang", "Seong"}) carnivalLocked |= record.CharacterName == star;
        }
        if (locked == 0) return;
        const int panelNo = Random::Range(0, 3);
        Offer offer = locked == 1 ? kSingle : kDual;
        if (locked >= 3) offer = panelNo == 0 ? kSingle : panelNo == 1 ? kDual : kCarnival;
        if (offer == kCarnival && !carnivalLocked) return;
        vgpObject = Instantiate(CharacterVGPs[offer]);
    }

private:
    void OnStart() override { SetDelayTime(); }
};
COMPONENT(VgpManager, Component, FIELDS(CharactersData, delayToOpenVGP, CharacterVGPs), ACTIONS(SetDelayTime, OpenVGP));
