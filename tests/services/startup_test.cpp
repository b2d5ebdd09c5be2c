/*
 * Runs the start-up whole, from the consent form to the menu, and checks what is left behind:
 * consent passed to the advert networks, values fetched from a remote file, and settings for a
 * weak device. The surroundings, the remote file and the device are set before the scene or the
 * menu that depends on them is reached. StartBare then leaves a scene without controls, so that
 * anything to tap or see comes from the service under test.
 */
#include <fstream>

#include "engine/content/library.hpp"
#include "engine/platform/outside/adverts.hpp"
#include "engine/platform/outside/remote_values.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/consent/gdpr_handler.hpp"
#include "services/services.hpp"
#include "tests/support/earlier_run.hpp"

using outside::ConsentBehaviour;
using outside::surroundings;

namespace {

constexpr float kIntroSeconds = 4;

bool NetworkHasConsent() { return Adverts::HasConsent("local"); }

// Starts up, then leaves the menu for a scene with no controls of its own.
void StartBare(Driver& game, std::string_view scene = "- name: Nothing") {
    content::AddFile("Bare.scene.yaml", scene);
    game.Load("Bare");
}

// Writes the JSON to a file in the data folder and points the remote values at it. A second call
// replaces the first content, and a fetch is needed before it shows.
void ServeRemote(std::string_view json) {
    surroundings.remoteFile = std::filesystem::path(Application::DataFolder()) / "remote.json";
    std::ofstream(surroundings.remoteFile) << json;
}

}  // namespace

TEST(StartUp, WaitsForTheConsentFormAndOnlyThenTellsTheNetworks) {
    Driver game;
    // Ten seconds is well over the intro's four, so being in the same scene still shows that an
    // unanswered form has no time limit.
    game.Step(10);
    EXPECT_EQ(Scenes::ActiveName(), "IntermediateToMenu");
    EXPECT_FALSE(NetworkHasConsent());
    game.Tap("Accept");
    EXPECT_TRUE(game.ChooseGame(Driver::Game::Party, kIntroSeconds + 1));
    EXPECT_TRUE(NetworkHasConsent());
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    EXPECT_TRUE(Constant::enableSecondaryCamera);
}

TEST(StartUp, ARefusalOfAnEarlierRunIsNotAskedAgainNorPassedOnAsConsent) {
    TemporaryFolder data;
    // Both runs share one data folder, which is how the refusal is carried over. Nobody answers a
    // form in the second run, so being asked again would keep it from the menu.
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) { game.TapWhenReady("Decline"); });
    Driver game({.dataFolder = data.Path()});
    EXPECT_TRUE(game.ChooseGame(Driver::Game::Party, kIntroSeconds + 3));
    EXPECT_FALSE(NetworkHasConsent());
}

class StartUpWithoutForm : public testing::TestWithParam<ConsentBehaviour> {};

TEST_P(StartUpWithoutForm, ReachesTheMenu) {
    Driver game;
    surroundings.consent = GetParam();
    // Where the consent service gives no answer, the start-up may take longer before it goes on
    // alone: 4 + 7 = 11 seconds, against 7 for the others.
    EXPECT_TRUE(game.ChooseGame(Driver::Game::Party, kIntroSeconds + (GetParam() == ConsentBehaviour::Silent ? 7 : 3)));
    EXPECT_FALSE(NetworkHasConsent());
}
INSTANTIATE_TEST_SUITE_P(, StartUpWithoutForm,
                         testing::Values(ConsentBehaviour::NotRequired, ConsentBehaviour::Fail,
                                         ConsentBehaviour::Silent));

TEST(ConsentPopups, BothWaysOfWithdrawingReachTheNetworks) {
    Driver game;
    StartBare(game);
    GDPRHandler::ShowConsentWithdrawPopup();
    game.TapWhenReady("Review terms");
    EXPECT_FALSE(NetworkHasConsent());
    game.TapWhenReady("Privacy policy");
    ASSERT_FALSE(surroundings.openedPages.empty());
    EXPECT_TRUE(surroundings.openedPages.back().ends_with("/Pages/Privacy.html")) << "the game's own page";
    game.Tap("Accept");
    EXPECT_TRUE(NetworkHasConsent());

    // Consent stands from the Accept above, so its absence at the end comes from this second way
    // of withdrawing.
    GDPRHandler::ShowConsentWithdrawPopup();
    game.TapWhenReady("Change answer");
    game.TapWhenReady("Decline");
    game.TapWhenReady("Close", 1);
    EXPECT_FALSE(NetworkHasConsent());
    // The scene has no controls of its own, so one found here would be left over from the popup.
    EXPECT_TRUE(ui::Controls().empty());
}

TEST(ConsentPopups, WithNothingToWithdrawTheIndicatorGoesAtOnce) {
    Driver game;
    surroundings.consent = ConsentBehaviour::Fail;
    StartBare(game);
    GDPRHandler::ShowConsentWithdrawPopup();
    game.TapWhenReady("Change answer");
    EXPECT_TRUE(game.CanTap("Close"));
}

// Sends good and bad values together, to show that a bad one neither stops the rest nor replaces
// what its own key had.
TEST(RemoteConfig, GarbageCostsOnlyItsOwnKey) {
    Driver game;
    // A fee that differs from anything sent, so that keeping it through the unreadable "free" can
    // be seen.
    PreferenceHandler::FeeForPlayingTournament.Set(25);
    // 99999999999 does not fit a 32-bit integer. Spaces around a number spoil it too: " 0 " leaves
    // the power-up boxes on, and " 1" leaves logging off.
    ServeRemote(R"({"TournamentFee": "free", "InternetCheck": "99999999999", "RandomButtonSwap": "0",
        "ShowPowerUpBoxes": " 0 ", "PowerUpTimer": "soon", "useSecCamera": "0", "BoosterCtr22": "0,0",
        "FlyInventory": "0,x", "footsteps": "0,1,20", "CanLog": " 1", "AdLoadWait": "6",
        "EasyLevels": "0,2,x,16,-2147483648,5"})");
    StartBare(game);
    game.Step(3);

    EXPECT_EQ(PreferenceHandler::FeeForPlayingTournament.Get(), 25);
    EXPECT_EQ(PreferenceHandler::IsInternetCheckOn.Get(), 0);
    EXPECT_EQ(PreferenceHandler::SwapRewardButtons.Get(), 0);
    EXPECT_EQ(PreferenceHandler::remoteLevelSequence.Get(), "1,4,3,7,2,4,10,9,6,1");
    EXPECT_TRUE(Constant::isPowerUpBoxes);
    EXPECT_EQ(Constant::AutoPowerUpUITime, 10);
    EXPECT_FALSE(Constant::enableSecondaryCamera);
    EXPECT_TRUE(Constant::showBoosterPanel);
    EXPECT_TRUE(Constant::shouldShowFlyingInventory);
    EXPECT_EQ(Constant::footstepTimer, 20);
    EXPECT_FALSE(Constant::canLog);
    EXPECT_EQ(AdsManager::Instance->waitBetweenRewardedNotLoadedRequest, 6);
    // Levels count from 1 and the array from 0. Of the list sent only 2 and 5 take effect: 0, 16
    // and -2147483648 are outside 1 to 15, and x is no number.
    for (int level = 1; level <= 15; ++level)
        EXPECT_EQ(CentralVariables::allLevelDifficulty[level - 1] == Constant::LevelDifficulty::Easy,
                  level == 2 || level == 5);

    // A later fetch replaces the fee, but the footstep timer stays at 20 although 50 is sent.
    ServeRemote(R"({"TournamentFee": "40", "footsteps": "1,1,50"})");
    RemoteValues::Fetch();
    game.Step(1);
    EXPECT_EQ(PreferenceHandler::FeeForPlayingTournament.Get(), 40);
    EXPECT_EQ(Constant::footstepTimer, 20);
}

TEST(WeakDevice, GetsTheLowEndSettingsAndItsOwnEpisodesSavings) {
    Driver game;
    // Plenty of processor but only 2500 megabytes of memory: the machine's score comes to 40,
    // which counts as low.
    Device::Describe({.memoryMegabytes = 2500, .processorCount = 8, .processorMegahertz = 2000});
    // Episode and level must be set before the scene loads, as they are matched against the
    // optimizer's list. Episode 2, level 4 is on it, so its flag switches the hedge on.
    Constant::currentEpisode = 2;
    Constant::CurrLevel = 4;
    StartBare(game, R"(
- name: Level
  EnviormentOptimizerViaConfig:
    vegetationObject: {levels: [{episode: 2, level: 4}], flag: true, objectsToManipulate: [./Hedge]}
  children: [{name: Hedge, active: false}]
)");

    EXPECT_EQ(Constant::cameraFar, 19);
    EXPECT_EQ(Time::FixedDelta(), 0.03f);
    EXPECT_TRUE(game.TakeEventNames().Contains("Splash:LowSpecsDevice:MachineScore:40"));
    EXPECT_TRUE(FindObject("Hedge"));
    game.TapWhenReady("OK");
    // Once OK has been tapped, a low-memory signal must not bring up the message about smooth
    // mode.
    Device::lowMemory();
    EXPECT_FALSE(game.Sees("Smooth mode"));
}
