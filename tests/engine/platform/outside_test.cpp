/*
 * Tries out adverts, consent, remote values, analytics, web pages and the leaderboard against
 * simulated surroundings. The tests set the shared surroundings to choose an outcome, make the
 * call, then step time, because answers come in later frames. What happened is read from
 * callbacks, from the text on screen or from the pages recorded as opened.
 */
#include <fstream>

#include "engine/platform/outside/adverts.hpp"
#include "engine/platform/outside/consent.hpp"
#include "engine/platform/outside/remote_values.hpp"
#include "engine/platform/outside/social.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/scene.hpp"

namespace {

using outside::AdvertBehaviour;
using outside::surroundings;

constexpr const char* kEmptyScene = "- name: Nothing";

// Fetches and shows one advert, noting all that it reports.
void WatchAdvert(Driver& game, std::string& story) {
    // Makes a handler that takes whatever arguments an event passes and adds one word to the
    // story. It refers to the caller's string, which must therefore live until the advert is over.
    const auto note = [&story](const char* what) { return [&story, what](auto...) { story += what; }; };
    Adverts::LoadRewarded("unit", [&story, note](AdvertFetch fetch) {
        // The error is empty when an advert was found; otherwise it is the whole story.
        story = fetch.error;
        if (!fetch.advert) return;
        fetch.advert->opened.Add(note("opened "));
        fetch.advert->paid.Add(note("paid "));
        fetch.advert->closed.Add(note("closed"));
        fetch.advert->failedToShow.Add(note("failed"));
        fetch.advert->Show(note("rewarded "));
        EXPECT_EQ(story, "") << "answers come in a later frame";
        // An advert can be shown once only.
        EXPECT_FALSE(fetch.advert->CanShow());
    });
    game.Step(0.6f);
}

TEST(Outside, AnAdvertRewardsOnlyWhenWatchedToItsEnd) {
    const struct {
        AdvertBehaviour behaviour;
        bool online;
        const char* story;
    } cases[] = {
        {AdvertBehaviour::Reward, true, "opened paid rewarded closed"},
        {AdvertBehaviour::Abandon, true, "opened paid closed"},
        {AdvertBehaviour::Fail, true, "failed"},
        {AdvertBehaviour::None, true, "NoFill"},
        {AdvertBehaviour::Reward, false, "Offline"},
    };
    Driver game;
    LoadTestScene(kEmptyScene);
    // Adverts must run to their end while the game's own time stands still.
    Time::SetScale(0);
    for (const auto& [behaviour, online, expected] : cases) {
        surroundings.adverts = behaviour;
        surroundings.networkOn = online;
        std::string story;
        WatchAdvert(game, story);
        // Replaces the scene while the advert is up: it must outlive the scene that asked for it.
        LoadTestScene(kEmptyScene);
        game.Step(3);
        EXPECT_EQ(story, expected);
        // Whatever the outcome, nothing of the advert may stay on screen.
        EXPECT_TRUE(ui::Texts().empty());
    }
}

TEST(Outside, AnAdvertCoversTheGameAndCanBeClosedEarly) {
    Driver game;
    // The canvas has a high order of its own, and the advert must still lie above it and keep taps
    // from the button.
    LoadTestScene("- {name: Hud, Canvas: {order: 500}, children: [{name: Play, Rect: fill, Button: {}}]}");
    std::string story;
    WatchAdvert(game, story);
    EXPECT_FALSE(game.CanTap("Play"));
    game.Tap("Close");
    game.Step(4);
    EXPECT_EQ(story, "opened paid closed");
    EXPECT_TRUE(game.CanTap("Play"));
}

// Every run starts out Unknown, even after an answer was stored, so the update has to come back
// before a form can be asked for.
void UpdateConsent(Driver& game) {
    LoadTestScene(kEmptyScene);
    EXPECT_EQ(Consent::Status(), ConsentStatus::Unknown);
    Consent::Update([](std::string) { Consent::ShowFormIfRequired({}); });
    game.Step(1);
}

// Both runs share a data folder: the first accepts, and the second must know that without showing
// the form.
TEST(Outside, ConsentIsAskedOnceAndCanBeWithdrawn) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        UpdateConsent(game);
        EXPECT_FALSE(Consent::CanRequestAdverts());
        game.Tap("Accept");
    });

    Driver game({.dataFolder = data.Path()});
    UpdateConsent(game);
    EXPECT_FALSE(Consent::IsFormShowing());
    EXPECT_TRUE(Consent::IsGiven());

    int dismissals = 0;
    // Adds 1 only for a call without an error, so the count below also shows that the form closed
    // cleanly and once.
    Consent::ShowPrivacyOptions([&](std::string error) { dismissals += error.empty(); });
    game.TapWhenReady("Decline");
    game.Step(1);
    EXPECT_EQ(dismissals, 1);
    // Obtained means that the question was answered, even with a no. Only IsGiven tells what the
    // answer was.
    EXPECT_EQ(Consent::Status(), ConsentStatus::Obtained);
    EXPECT_FALSE(Consent::IsGiven());
}

TEST(Outside, RemoteValuesArriveLaterAndABadFileGivesTheFallbacks) {
    TemporaryFolder folder;
    surroundings.remoteFile = folder.Path() / "remote.json";
    // Text is kept as it is, with its leading space, and a number is turned into text. A list or a
    // file cut short gives the fallback.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Fee": " 5"})", " 5"}, {R"({"Fee": 7})", "7"}, {R"({"Fee": [1]})", "none"}, {R"({"Fee": )", "none"}};
    for (const auto& [file, expected] : cases) {
        // The stream is a temporary, so the file is written and closed before Start can read it.
        std::ofstream(surroundings.remoteFile) << file;
        List<std::string> seen;
        Analytics::Start();
        // A second Start must not bring a second update: seen is expected to hold exactly one
        // value.
        Analytics::Start();
        // Drops the handler of the round before, which refers to a list that is gone by now.
        RemoteValues::updated.Clear();
        RemoteValues::updated.Add([&] { seen.Add(RemoteValues::Get("Fee", "none")); });
        StepSeconds(1);
        EXPECT_EQ(seen, List<std::string>{expected}) << file;
    }
}

TEST(Outside, AnalyticsStayWithinTheirSize) {
    TemporaryFolder data;
    Driver game({.dataFolder = data.Path()});
    // About 3 MB of events, three times what may be kept.
    for (int i = 0; i < 3000; ++i) Analytics::Design(std::string(1000, 'x'));
    // The last byte is not valid UTF-8. The event must be stored all the same, and as the newest
    // it must survive the trimming.
    Analytics::Design("Last:\xff");

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
        if (file.path().extension() == ".jsonl") bytes += file.file_size();
    }
    EXPECT_LE(bytes, 1024u * 1024);
    // The lower bound makes sure that trimming keeps a good part of the events and does not simply
    // empty the files.
    EXPECT_GE(bytes, 500u * 1024);
    EXPECT_TRUE(game.TakeEventNames().back().starts_with("Last:"));
}

TEST(Outside, OnlyWebPagesAreOpened) {
    for (const char* address : {"", "https://", "file:///etc/passwd", "-x", "https://a.example/ --flag", "a.example"}) {
        EXPECT_FALSE(Browser::Open(address)) << address;
    }
    // The scheme may be in capitals, and characters that mean something to a shell are no reason
    // to refuse.
    EXPECT_TRUE(Browser::Open("HTTPS://a.example/?q=1&r=$2"));
    EXPECT_EQ(surroundings.openedPages.size(), 1u);
}

TEST(Outside, TheGamesOwnPagesOpenFromItsContent) {
    for (const char* page : {"Pages/Privacy", "Pages/Terms"}) {
        ASSERT_TRUE(Browser::OpenShipped(page)) << page;
        const std::string& address = surroundings.openedPages.back();
        ASSERT_TRUE(address.starts_with("file:///")) << address;
        std::ifstream file(address.substr(std::string_view("file://").size()));
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        EXPECT_NE(text.find("nothing"), std::string::npos) << address;
    }
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Browser::OpenShipped("Pages/Nowhere"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no page"), std::string::npos);
}

TEST(Outside, TheLeaderboardShowsTheBestScoreReportedWhileSignedIn) {
    Driver game;
    LoadTestScene(kEmptyScene);
    // Reported before signing in, so it must not count. Of the later two, 12 stays the best
    // although 3 comes after it.
    Social::ReportScore("wins", 99);
    Social::SignIn();
    game.Step(1);
    Social::ReportScore("wins", 12);
    Social::ReportScore("wins", 3);
    Social::ShowLeaderboard();
    EXPECT_TRUE(game.StepUntilSeen("Player with 12", 1));
    game.Step(3);
    EXPECT_TRUE(ui::Texts().empty());
}

}  // namespace
