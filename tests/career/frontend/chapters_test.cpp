/*
 * Checks how a downloadable chapter gets from a store into the game: fetched, verified, unpacked
 * into the data folder, then served from there in later runs, even offline. Store plays the
 * server, Installation the player's data folder, and a second Driver on the same Installation is a
 * second run of the game. Transfers take real time while the game runs on a virtual clock, so
 * waits for a download go through StepUntilReally and waits within the game through the Driver.
 * The last test leaves the game out and feeds malformed bundles straight to the unpacker. The
 * network switch in surroundings is global, so each test that turns it off turns it on again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tools/driver/temporary_folder.hpp"

#include "career/frontend/dlc_handler.hpp"
#include "career/frontend/dlc_popups.hpp"
#include "engine/content/bundle.hpp"
#include "engine/content/library.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/video/video_player.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/prefs/stored.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/http_server.hpp"

namespace {

namespace fs = std::filesystem;
using engine::outside::surroundings;

constexpr int kChapter = 6;
// Serves twice: as the chapter's path under the store's address and as the start of the keys under
// which the game keeps its version and link.
constexpr char kPath[] = "chapters/Spooky.bundle";

// Packed afresh from the source folder at each call. If no source has this name the result is an
// empty string.
std::string SpookyBundle() {
    for (const fs::path& source : engine::content::BundleSources())
        if (source.filename() == "Spooky.bundle") return engine::content::PackBundle(source);
    return {};
}

// A sound bundle of the chapter without one of its files or folders.
std::string SpookyBundleWithout(std::string_view part) {
    // Works on a copy, so the source folder that the other tests pack from stays whole.
    TemporaryFolder copy;
    for (const fs::path& source : engine::content::BundleSources())
        if (source.filename() == "Spooky.bundle") fs::copy(source, copy.Path(), fs::copy_options::recursive);
    // remove_all takes a file or a whole folder, and is silent about a path that does not exist: a
    // misspelt part would give a complete bundle.
    fs::remove_all(copy.Path() / part);
    return engine::content::PackBundle(copy.Path());
}

// Compares whole names, so an event that merely begins with the name does not count.
bool Has(const List<std::string>& events, std::string_view name) { return std::ranges::count(events, name) > 0; }

// Counts the versions installed on this data folder and has nothing to do with the store's own
// number: 0 before any success, 1 after the first, 2 after an update.
int StoredVersion() { return Stored<int>{std::string(kPath) + "_update_version"}.Get(); }
std::string StoredLink() { return Stored<std::string>{std::string(kPath) + "_link"}.Get(); }

// The chapter store on a test server: the metadata, the address, and the bundle itself under its version's name.
struct Store {
    HttpServer server;

    // Publishing again replaces the metadata and the link, but the bundle goes under a new name
    // when the number differs. The doubled braces are fmt's escape for single ones, so updated 5
    // is served as {"updated": "5"}.
    void Publish(std::string bundle, std::int64_t updated, HttpServer::Pace pace = HttpServer::Pace::Whole) {
        const std::string file = fmt::format("/files/Spooky-{}.bundle", updated);
        server.Set(fmt::format("/store/{}.meta", kPath), {fmt::format(R"({{"updated": "{}"}})", updated)});
        server.Set(fmt::format("/store/{}.link", kPath), {server.Address() + file});
        server.Set(file, {std::move(bundle), pace});
    }
    // Counted per version and over the life of the server, so requests from several runs of the
    // game add up.
    int Downloads(std::int64_t updated) { return server.Requests(fmt::format("/files/Spooky-{}.bundle", updated)); }
};

// A data folder, whose settings may name a test server as the chapter store.
struct Installation {
    TemporaryFolder data;

    void UseStore(const Store& store) const {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // when this returns. Call it before making the Driver, for the game to find the setting as
        // it starts.
        std::ofstream(data.Path() / "settings.json")
            << fmt::format(R"({{"chapterStorage": "{}/store"}})", store.server.Address());
    }
    // Drivers made from the same Installation share its folder, and so its settings, cache and
    // films.
    platform::RunOptions Options() const { return {.dataFolder = data.Path()}; }
    bool HasAnyBundle() const {
        std::error_code none;
        // For a missing folder is_empty gives false with an error code, which alone would read as
        // holding something. The exists check turns that case into false.
        return !fs::is_empty(data.Path() / "bundles", none) && fs::exists(data.Path() / "bundles", none);
    }
};

// Transfers run in real time, beside the game's virtual clock: this gives them room.
[[nodiscard]] bool StepUntilReally(Driver& game, const std::function<bool()>& condition, float seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    // The condition is tested before the time, so one that already holds returns at once without a
    // frame. Otherwise each round plays one frame and sleeps 2 ms, which leaves the transfer time
    // to move on.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        game.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void AtMenu(Driver& game) {
    career::MarkFirstRunDone();
    game.StartUp(Driver::Game::Career);
    // A fatal assertion in a helper leaves just the helper. The calling test goes on, with the
    // failure recorded.
    ASSERT_TRUE(game.StepUntilScene("Menu"));
}

// What the episode card does for a chapter that is not loaded yet.
void StartChapterLoad() {
    // Set before the load starts. It goes back to 0 when the load is done, which is what tests
    // wait for when the chapter is loaded already.
    Constant::DLCDownloadingChapterNo = kChapter;
    DLCHandler::Instance->LoadAssets(kChapter);
}

bool ChapterLoaded() { return Constant::DLCEpisodeLoadedAssets.Contains(kChapter); }

// Loads the chapter, waits for the success screen and closes it.
void DownloadWhole(Driver& game) {
    // For a first load only: ChapterLoaded stays true afterwards, so a repeated load would not be
    // waited for.
    StartChapterLoad();
    ASSERT_TRUE(StepUntilReally(game, ChapterLoaded));
    game.TapWhenReady("Body/Ok");
}

TEST(Chapters, TheLocalStoreBringsTheChapterWithItsPopupAndServesItAgainOffline) {
    Installation installation;
    PlayEarlierRun(installation.Options(), [](Driver& game) {
        AtMenu(game);
        // The result is dropped on purpose: it clears the events of the start-up, and the checks
        // below see those of the load alone.
        game.TakeEventNames();
        StartChapterLoad();
        EXPECT_TRUE(game.StepUntilSeen("SPOOKY CHAPTER"));
        // The cancel confirmation, still open when the chapter has come, closes with the success screen.
        game.TapWhenReady("Overlay/Dialog/Panel/Close");
        // The bundle is fetched and checked beside the game's frames: wait for it in real time, as a player does.
        ASSERT_TRUE(StepUntilReally(game, [&] { return game.Sees("DOWNLOAD SUCCESSFUL!"); }));
        EXPECT_FALSE(game.Sees("Stop the download? The chapter will have to start again."));
        EXPECT_TRUE(ChapterLoaded());
        EXPECT_TRUE(PreferenceManager::GetChapterDownloadedStatus(kChapter));
        EXPECT_EQ(StoredVersion(), 1);
        EXPECT_EQ(Constant::DLCDownloadingChapterNo, 0);
        const auto events = game.TakeEventNames();
        EXPECT_TRUE(Has(events, "DLC:DownloadingPopup:Show"));
        EXPECT_TRUE(Has(events, "DLC:Complete:Chapter6"));
        EXPECT_TRUE(Has(events, "DLC:DownloadingPopup:ShowSuccessScreen"));
        EXPECT_TRUE(Has(events, "DLC:Chapter6:CancelPopup:AutoClosed"));
        game.TapWhenReady("Body/Ok");
        EXPECT_FALSE(DLCHandler::Instance->DownloadPopu);
        // A loaded chapter's levels are found as resources under the handler's assetBundle path.
        EXPECT_TRUE(Resources::Exists(DLCHandler::Instance->assetBundle + "/Levels/MoonscopeLevel"));
    });
    Driver game(installation.Options());
    AtMenu(game);
    // Turned off only at the menu, just before the load, so the load is what has to do without a
    // network.
    surroundings.networkOn = false;
    game.TakeEventNames();
    StartChapterLoad();
    ASSERT_TRUE(StepUntilReally(game, ChapterLoaded, 10));
    EXPECT_FALSE(game.Sees("SPOOKY CHAPTER")) << "a chapter already stored loads with no popup";
    const auto events = game.TakeEventNames();
    EXPECT_TRUE(Has(events, "DLC:LoadedFromCache:Chapter6"));
    EXPECT_FALSE(Has(events, "DLC:Complete:Chapter6"));
    surroundings.networkOn = true;
}

bool FilmPlaying(Driver& game, std::string_view film) {
    const Ref<GameObject> screen = game.ObjectAt(film);
    // The screen may be absent altogether, hence the guard before asking it for its player. A film
    // counts as playing only if its screen is active too.
    const auto player = screen ? screen->GetInChildren<VideoPlayer>() : nullptr;
    return screen && screen->IsActive() && player && player->IsPlaying();
}

// The player fetches the chapter from its card, and its level opens on its start film and shows its success film as
// the robber walks into the prank. In a later run with no network the chapter comes from the cache, films and all.
TEST(Chapters, TheCardFetchesTheChapterWhoseLevelsPlayWithTheirFilmsAlsoOffline) {
    Installation installation;
    PlayEarlierRun(installation.Options(), [](Driver& game) {
        career::OpenLevel(game, kChapter, 1);
        EXPECT_TRUE(PreferenceManager::GetChapterDownloadedStatus(kChapter));
        for (const char* kind : {"Start", "Success", "Fail"})
            EXPECT_TRUE(fs::exists(DLCHandler::VideoFile(std::string("Ep6Lvl1") + kind))) << kind;
        EXPECT_TRUE(game.StepUntil([&] { return FilmPlaying(game, "StartFilm"); }, 2));
        // The film is over by the time the level is won, so the sighting is remembered as the play
        // goes on and checked afterwards.
        bool success = false;
        const auto played = Autoplay(game, Style::Win, 200, [&] {
            success = success || FilmPlaying(game, "SuccessFilm");
            return false;
        });
        EXPECT_EQ(played.outcome, Outcome::Win);
        EXPECT_TRUE(success) << "the success film showed over the prank";
    });
    // The films are written again from the bundle in the cache.
    fs::remove_all(installation.data.Path() / Constant::VideoFolder);
    // Made after the films are deleted, so any film that plays in this run was written out again
    // from the cached bundle.
    Driver game(installation.Options());
    surroundings.networkOn = false;
    career::OpenLevel(game, kChapter, 1);
    EXPECT_TRUE(Has(game.TakeEventNames(), "DLC:LoadedFromCache:Chapter6"));
    EXPECT_TRUE(game.StepUntil([&] { return FilmPlaying(game, "StartFilm"); }, 2));
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    surroundings.networkOn = true;
}

// The start film puts the tray and the stock button away while it plays; they are back as it ends, but the HUD that
// the opening hides stays hidden until the opening is over, and the tray then stands open as in any level.
TEST(Chapters, TheTrayComesBackAsTheStartFilmEndsAndTheOpeningKeepsTheHudAway) {
    Installation installation;
    Driver game(installation.Options());
    career::OpenLevel(game, kChapter, 1);
    ASSERT_TRUE(game.StepUntil([&] { return FilmPlaying(game, "StartFilm"); }, 2));
    // A short step past the film's start, for the tray to have been put away before it is looked
    // at.
    game.Step(0.2f);
    EXPECT_FALSE(game.ObjectAt("/HUD/TrayCanvas")->IsActive());
    ASSERT_TRUE(game.StepUntil([&] { return !game.ObjectAt("StartFilm")->IsActive(); }, 30));
    game.Step(0.5f);
    EXPECT_TRUE(game.ObjectAt("/HUD/TrayCanvas")->IsActive());
    EXPECT_TRUE(game.ObjectAt("/HUD/TrayCanvas/Tray/StoreButton")->IsActive());
    EXPECT_FALSE(game.ObjectAt("/HUD/HUDItems")->IsActive()) << "the HUD is back over the opening";
    // Waits until the player is free to move, which marks the end of the opening.
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 60));
    game.Step(0.5f);
    EXPECT_TRUE(game.ObjectAt("/HUD/HUDItems")->IsActive());
    // Up is true while the tray is open. The text is printed on failure, so it names the wrong
    // state.
    EXPECT_TRUE(game.ObjectAt("/HUD/TrayCanvas/Tray")->Get<Animator>()->GetBool("Up")) << "the tray stays closed";
}

// Where the films cannot be written the level still plays: the film's screen gives way at once.
TEST(Chapters, AFilmThatCannotBeWrittenLeavesTheLevelToPlay) {
    Installation installation;
    // An ordinary file under the name of the films' folder keeps the folder from being created. It
    // has to be there before the game starts.
    std::ofstream(installation.data.Path() / Constant::VideoFolder) << "in the way";
    Driver game(installation.Options());
    career::OpenLevel(game, kChapter, 1);
    EXPECT_FALSE(fs::exists(DLCHandler::VideoFile("Ep6Lvl1Start")));
    EXPECT_TRUE(game.StepUntil([&] { return career::InLevel() && !game.ObjectAt("StartFilm")->IsActive(); }, 2));
}

TEST(Chapters, OverHttpAVersionIsFetchedOnceAndANewOneOnlyWhenTheStoreChanges) {
    Store store;
    // This number and the next one differ only in the last digit. A double has steps of 16 at this
    // size and would make them equal, so the number travels as a string and has to be kept
    // exactly.
    store.Publish(SpookyBundle(), 133000000000000001);
    Installation installation;
    installation.UseStore(store);
    Driver game(installation.Options());
    AtMenu(game);
    DownloadWhole(game);
    EXPECT_EQ(StoredVersion(), 1);
    EXPECT_EQ(Stored<std::string>{std::string(kPath) + "_update_time"}.Get(), "133000000000000001");
    EXPECT_EQ(store.Downloads(133000000000000001), 1);

    StartChapterLoad();
    // ChapterLoaded is true since the first load, so the end of this one is told by the chapter
    // number going back to 0.
    ASSERT_TRUE(StepUntilReally(game, [] { return Constant::DLCDownloadingChapterNo == 0; }));
    EXPECT_EQ(StoredVersion(), 1);
    EXPECT_EQ(store.Downloads(133000000000000001), 1) << "the unchanged chapter comes from the cache";

    store.Publish(SpookyBundle(), 133000000000000002);
    StartChapterLoad();
    ASSERT_TRUE(StepUntilReally(game, [] { return Constant::DLCDownloadingChapterNo == 0; }));
    EXPECT_EQ(StoredVersion(), 2);
    EXPECT_EQ(store.Downloads(133000000000000002), 1);
    // Three loads give three entries though only two downloads were made: the load from the cache
    // is listed as well.
    EXPECT_EQ(DLCHandler::Instance->downloader->freshlydownloadedBundleList.Count(), 3);
}

TEST(Chapters, ASlowDownloadShowsItsProgressAndCanBeCancelledForGood) {
    Store store;
    store.Publish(SpookyBundle(), 7, HttpServer::Pace::Slow);
    Installation installation;
    installation.UseStore(store);
    Driver game(installation.Options());
    AtMenu(game);
    StartChapterLoad();
    // Waits until the bar is over 30 percent, so that the cancel falls in the middle of a transfer
    // and not before it.
    ASSERT_TRUE(StepUntilReally(game, [] {
        const auto popup = DLCHandler::Instance->DownloadPopu;
        return popup && popup->Get<DownloadingPopup>()->fillerImg->fill > 0.3f;
    }));
    game.TapWhenReady("Overlay/Dialog/Panel/Close");
    game.TapWhenReady("ButtonRow/Yes");
    EXPECT_FALSE(DLCHandler::Instance->DownloadPopu);
    // The next load, of a chapter that the store does not have, is not completed by the cancelled one.
    DLCHandler::Instance->chaptersData.Add({.assetName = "Haunted", .chapterName = "HAUNTED CHAPTER", .index = 7});
    // The same two steps as StartChapterLoad, for the chapter that was just added to the handler's
    // list.
    Constant::DLCDownloadingChapterNo = 7;
    DLCHandler::Instance->LoadAssets(7);
    game.TakeEventNames();
    // Nothing is expected to happen, so there is no condition to wait for. Five real seconds give
    // the cancelled transfer time to make itself felt if it were still running.
    const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < later) game.StepFrames(10);
    EXPECT_TRUE(game.CanTap("ButtonRow/Retry"));
    EXPECT_FALSE(ChapterLoaded());
    EXPECT_FALSE(Constant::DLCEpisodeLoadedAssets.Contains(7));
    for (const int chapter : {kChapter, 7}) EXPECT_FALSE(PreferenceManager::GetChapterDownloadedStatus(chapter));
    EXPECT_FALSE(Has(game.TakeEventNames(), "DLC:Complete:Chapter7"));
    EXPECT_FALSE(installation.HasAnyBundle());
    // The link is kept only for a version that arrived whole, so a cancelled first download leaves
    // none.
    EXPECT_TRUE(StoredLink().empty());
}

// The card's download button starts the chapter once: while it comes, the button brings back the popup that the
// player put away.
TEST(Chapters, TheCardBringsBackItsHiddenPopupInsteadOfASecondDownload) {
    Store store;
    store.Publish(SpookyBundle(), 7, HttpServer::Pace::Slow);
    Installation installation;
    installation.UseStore(store);
    Driver game(installation.Options());
    AtMenu(game);
    career::DismissMenuOffers(game);
    // The chapter has to be unlocked before the episode screen opens for its card to offer the
    // download.
    PreferenceManager::setEPUnlocked(kChapter);
    game.TapWhenReady("PlayButton");
    career::BringIntoView(game, "Episode6");
    game.TakeEventNames();
    game.TapWhenReady("Episode6/Download");
    game.TapWhenReady("Later");
    // Looks the popup up anew at each call. It relies on Later hiding the popup without destroying
    // it.
    const auto popup = [] { return DLCHandler::Instance->DownloadPopu->Get<DownloadingPopup>(); };
    EXPECT_TRUE(popup()->isHidden);
    game.TapWhenReady("Episode6/Download");
    EXPECT_FALSE(popup()->isHidden);
    // Counted over both taps on the card, so a second start would make it 2.
    EXPECT_EQ(std::ranges::count(game.TakeEventNames(), "DLC:Start:Chapter6"), 1);
    ASSERT_TRUE(StepUntilReally(game, ChapterLoaded));
}

// Polled every half second, a slow download passes each of the quarter, half and three-quarter marks once.
TEST(Chapters, ASlowDownloadSendsEachOfItsProgressMarksOnce) {
    Store store;
    store.Publish(SpookyBundle(), 7, HttpServer::Pace::Slow);
    Installation installation;
    installation.UseStore(store);
    Driver game(installation.Options());
    AtMenu(game);
    game.TakeEventNames();
    StartChapterLoad();
    ASSERT_TRUE(StepUntilReally(game, ChapterLoaded));
    const auto events = game.TakeEventNames();
    for (const char* mark : {"25Percent", "50Percent", "75Percent"})
        EXPECT_EQ(std::ranges::count(events, fmt::format("DLC:Chapter6:Downloadprogress:{}", mark)), 1) << mark;
}

struct BadStore {
    const char* name;
    // A plain function pointer, so the cases below can use only lambdas that capture nothing. Each
    // one prepares its own fresh store.
    void (*spoil)(Store&);
    const char* says;  // the failed popup's reason
};

// These two texts are looked for on the screen, so a change to the game's wording has to be made
// here as well.
constexpr char kRefused[] = "The chapter store turned the download down. Try again later.";
constexpr char kDamaged[] = "The chapter arrived damaged. Try again to fetch it afresh.";

TEST(Chapters, ACutDamagedOrMissingBundleFailsWithThePopupAndLeavesNothingHalfWritten) {
    const BadStore cases[] = {
        {"cut off", [](Store& store) { store.Publish(SpookyBundle(), 5, HttpServer::Pace::CutOff); }, kDamaged},
        {"damaged",
         [](Store& store) {
             std::string bundle = SpookyBundle();
             // Flips one bit near the end, in the files' data. Header, manifest and length stay
             // right, which leaves the checksum to notice it.
             bundle[bundle.size() - 10] ^= 0x20;
             store.Publish(bundle, 5);
         },
         kDamaged},
        {"missing",
         [](Store& store) {
             store.Publish(SpookyBundle(), 5);
             // The metadata and the link are still served, so the load gets as far as asking for
             // the file and is refused there.
             store.server.Remove("/files/Spooky-5.bundle");
         },
         kRefused},
        {"unknown to the store", [](Store&) {}, kRefused},
        {"not a bundle", [](Store& store) { store.Publish("<html>sorry</html>", 5); }, kDamaged},
        {"empty",
         [](Store& store) {
             // A well-formed bundle with nothing in it: there is no checksum to fail, so it has to
             // be refused for what it lacks.
             TemporaryFolder nothing;
             store.Publish(engine::content::PackBundle(nothing.Path()), 5);
         },
         kDamaged},
        {"without its levels", [](Store& store) { store.Publish(SpookyBundleWithout("Levels"), 5); }, kDamaged},
        {"without a level", [](Store& store) { store.Publish(SpookyBundleWithout("Levels/VoodooDollLevel.yaml"), 5); },
         kDamaged},
        {"without a film", [](Store& store) { store.Publish(SpookyBundleWithout("Videos/Ep6Lvl3Fail.mp4"), 5); },
         kDamaged},
    };
    for (const BadStore& bad : cases) {
        SCOPED_TRACE(bad.name);
        // Store and installation are new for each case, so a version or file kept by one cannot
        // hide a failure in the next.
        Store store;
        bad.spoil(store);
        Installation installation;
        installation.UseStore(store);
        PlayEarlierRun(installation.Options(), [&](Driver& game) {
            AtMenu(game);
            game.TakeEventNames();
            StartChapterLoad();
            ASSERT_TRUE(StepUntilReally(game, [&] { return game.CanTap("ButtonRow/Retry"); }, 20));
            EXPECT_FALSE(ChapterLoaded());
            EXPECT_FALSE(PreferenceManager::GetChapterDownloadedStatus(kChapter));
            EXPECT_FALSE(installation.HasAnyBundle());
            EXPECT_EQ(StoredVersion(), 0);
            EXPECT_TRUE(Has(game.TakeEventNames(), "DLC:DownloadingFailedPopup:Show"));
            EXPECT_TRUE(game.Sees(bad.says));
        });
    }
}

TEST(Chapters, RetryAfterAFailureLoadsTheChapterOnce) {
    Store store;
    store.Publish(SpookyBundle(), 5, HttpServer::Pace::CutOff);
    Installation installation;
    installation.UseStore(store);
    Driver game(installation.Options());
    AtMenu(game);
    StartChapterLoad();
    ASSERT_TRUE(StepUntilReally(game, [&] { return game.CanTap("ButtonRow/Retry"); }));
    game.TapWhenReady("ButtonRow/Retry");
    store.Publish(SpookyBundle(), 6);
    ASSERT_TRUE(StepUntilReally(game, [&] { return game.Sees("DOWNLOAD SUCCESSFUL!"); }));
    const auto events = game.TakeEventNames();
    EXPECT_TRUE(Has(events, "DLC:Retry:Chapter6"));
    // The failed attempt must not complete alongside the retry, which would make this 2.
    EXPECT_EQ(std::ranges::count(events, "DLC:Complete:Chapter6"), 1);
    // The failed attempt is not counted: version 1 is the retry's, although the store has
    // published two.
    EXPECT_EQ(StoredVersion(), 1);
}

// A failed update keeps the version and address that last worked, so that the chapter still plays offline.
TEST(Chapters, AfterAFailedUpdateTheLastGoodVersionPlaysOffline) {
    Store store;
    store.Publish(SpookyBundle(), 1);
    Installation installation;
    installation.UseStore(store);
    PlayEarlierRun(installation.Options(), [](Driver& game) {
        AtMenu(game);
        DownloadWhole(game);
    });
    // Replaces the metadata and link with those of version 2, whose transfer breaks off. The file
    // of version 1 stays on the server under its own name.
    store.Publish(SpookyBundle(), 2, HttpServer::Pace::CutOff);
    PlayEarlierRun(installation.Options(), [&](Driver& game) {
        AtMenu(game);
        const std::string link = StoredLink();
        StartChapterLoad();
        ASSERT_TRUE(StepUntilReally(game, [&] { return game.CanTap("ButtonRow/Retry"); }, 20));
        EXPECT_EQ(StoredVersion(), 1);
        // The link still names the file of version 1, not the address that the store gave for
        // version 2.
        EXPECT_EQ(StoredLink(), link);
    });
    Driver game(installation.Options());
    AtMenu(game);
    surroundings.networkOn = false;
    StartChapterLoad();
    EXPECT_TRUE(StepUntilReally(game, ChapterLoaded, 10));
    // The store outlives all three runs. One request in total shows that the last run read the
    // chapter from the cache.
    EXPECT_EQ(store.Downloads(1), 1);
    surroundings.networkOn = true;
}

// Offline with no address ever stored, the load says so and offers the retry.
TEST(Chapters, OfflineWithNothingStoredTheLoadFailsAtOnce) {
    Store store;
    Installation installation;
    installation.UseStore(store);
    Driver game(installation.Options());
    AtMenu(game);
    surroundings.networkOn = false;
    StartChapterLoad();
    EXPECT_TRUE(game.StepUntilSeen("Internet is not available", 5));
    EXPECT_TRUE(game.StepUntilSeen("No connection. Connect to the internet and try again.", 5));
    game.TapWhenReady("ButtonRow/Retry", 10);
    // The retry has its own wording, without the "is" of the first message, so a first message
    // still on the screen cannot satisfy this wait.
    EXPECT_TRUE(game.StepUntilSeen("Internet not available", 5));
    EXPECT_TRUE(game.CanTap("ButtonRow/Retry")) << "offline, the failed popup stays";
    surroundings.networkOn = true;
}

struct Refusal {
    const char* name;
    // Gets a whole bundle to spoil. The cases that write their own ignore it.
    std::string (*make)(std::string bundle);
};

// Lays a bundle out by hand: a header line, a line with the manifest's length, the manifest and
// then the data with nothing between. With no entries the manifest is {"entries": []}, and its
// length line reads 15.
std::string WithManifest(std::string_view entries, std::string_view data) {
    const std::string manifest = fmt::format(R"({{"entries": [{}]}})", entries);
    return fmt::format("HIJINKS-BUNDLE 1\n{}\n{}{}", manifest.size(), manifest, data);
}

// Describes the data truthfully, with its real size and a checksum of 16 hex digits, so a case
// built on it is wrong only in what its name says. The name goes in unescaped and must hold no
// quotes or backslashes.
std::string Entry(std::string_view name, std::string_view data) {
    return fmt::format(R"({{"name": "{}", "size": {}, "checksum": "{:016x}"}})", name, data.size(),
                       engine::content::Checksum(data));
}

TEST(Bundles, EveryNameSizeAndChecksumIsCheckedBeforeAnythingIsWritten) {
    const Refusal cases[] = {
        {"a name that climbs out", [](std::string) { return WithManifest(Entry("../Outside.yaml", "a"), "a"); }},
        {"a name deeper that climbs out",
         [](std::string) { return WithManifest(Entry("Levels/../../Outside.yaml", "a"), "a"); }},
        {"an absolute name", [](std::string) { return WithManifest(Entry("/tmp/Outside.yaml", "a"), "a"); }},
        {"a hidden name", [](std::string) { return WithManifest(Entry(".profile.yaml", "a"), "a"); }},
        {"a program", [](std::string) { return WithManifest(Entry("Levels/run.sh", "a"), "a"); }},
        {"a file twice",
         [](std::string) {
             // Two true entries and two bytes of data to match, so the repeated name is the only
             // thing to object to.
             return WithManifest(fmt::format("{}, {}", Entry("A.yaml", "a"), Entry("A.yaml", "a")), "aa");
         }},
        {"more data than the manifest says", [](std::string) { return WithManifest(Entry("A.yaml", "a"), "ab"); }},
        {"a damaged file",
         [](std::string) { return WithManifest(R"({"name": "A.yaml", "size": 1, "checksum": "0"})", "a"); }},
        {"a cut manifest", [](std::string bundle) { return bundle.substr(0, 30); }},
        {"a size beyond the limits",
         [](std::string) { return WithManifest(R"({"name": "A.yaml", "size": 99999999999, "checksum": "0"})", ""); }},
    };
    TemporaryFolder folder;
    const fs::path into = folder.Path() / "Spooky";
    // UnpackBundle's result is true when it refuses, so false here means that the bundle was
    // unpacked. This good copy is what the refused ones below must leave alone.
    ASSERT_FALSE(engine::content::UnpackBundle(SpookyBundle(), into));
    EXPECT_TRUE(fs::exists(into / "Levels/MoonscopeLevel.yaml"));
    for (const Refusal& refusal : cases) {
        SCOPED_TRACE(refusal.name);
        EXPECT_TRUE(engine::content::UnpackBundle(refusal.make(SpookyBundle()), into));
        EXPECT_TRUE(fs::exists(into / "Levels/MoonscopeLevel.yaml")) << "a refused bundle leaves the old one be";
        // From the Spooky folder both climbing names would come out here, one level up.
        EXPECT_FALSE(fs::exists(folder.Path() / "Outside.yaml"));
        // The unpacking goes through this neighbouring folder, and a refusal has to clear it away.
        EXPECT_FALSE(fs::exists(folder.Path() / "Spooky.partial"));
    }
    // The same bundle that was accepted above, refused now because it holds more than the 100
    // bytes allowed.
    EXPECT_TRUE(engine::content::UnpackBundle(SpookyBundle(), into, {.maxBytes = 100}));
    // The cache serves an unpacked chapter only while it holds all that the chapter needs.
    const std::string held[] = {"Levels/MoonscopeLevel", "Videos/Ep6Lvl1Start"}, lacking[] = {"Levels/Moonscope"};
    EXPECT_EQ(engine::content::MissingResource(into, held), std::nullopt);
    // The name is the beginning of MoonscopeLevel, which is there. A resource has to match in
    // full, with only its file extension left off.
    EXPECT_EQ(engine::content::MissingResource(into, lacking), "Levels/Moonscope");
}

}  // namespace
