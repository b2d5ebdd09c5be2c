/*
 * Checks that preferences outlast the run that set them, also when another program wrote them, the
 * process was killed or the file was damaged. Most tests write in one run or process and read in
 * another on the same data folder. The shared store is one object for the whole process, so tests
 * that open it by hand close it again before anything else uses the file.
 */
#include <signal.h>

#include <fstream>
#include <thread>

#include "engine/platform/host/preference_store.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/scene.hpp"
#include "tests/support/shell.hpp"

namespace {

namespace fs = std::filesystem;
using platform::Runtime;

std::string ContentsOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

TEST(Preferences, ValuesAndDeletionsSurviveARestart) {
    // The length is given because the text contains a zero byte, at which a plain literal would
    // end. Quotes, a line break and SQL make sure that keys and values are never pasted into a
    // statement.
    const std::string awkward("it's \"ü\"\n\0; DROP TABLE preferences", 35);
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver&) {
        Preferences::SetInt("gone", 1);
        // A frame in between gets the value stored first, so that the deletion has something to
        // remove.
        StepFrames();
        Preferences::Delete("gone");
        Preferences::SetInt("coins", -7);
        Preferences::SetFloat("volume", 1);
        Preferences::SetString("digits", "007");
        Preferences::SetString(awkward, awkward);
    });

    Runtime run({.dataFolder = data.Path()});
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(Preferences::GetInt("coins"), -7);
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    EXPECT_EQ(Preferences::GetString("digits"), "007");
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetInt("digits", 5), 5) << "another type reads as the fallback";
}

TEST(Preferences, NumbersBeyondAnIntWrittenByAnotherProgramSaturate) {
    TemporaryFolder data;
    const fs::path store = data.Path() / "preferences.db";
    // Opening and closing once creates the file and its table, which the insert below needs.
    platform::PreferenceStore::Shared().Open(store);
    platform::PreferenceStore::Shared().Close();
    const ShellResult written = RunShell(fmt::format(
        "sqlite3 '{}' \"INSERT INTO preferences VALUES ('most', 9223372036854775807), ('many', 99999999999), "
        "('least', -9223372036854775808), ('few', -99999999999), ('fits', -2147483648)\" 2>&1",
        store.string()));
    ASSERT_EQ(written.status, 0) << written.output;

    Runtime run({.dataFolder = data.Path()});
    const int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    // 99999999999 is beyond the largest int, 2147483647, and reads as that. The value for "fits"
    // is exactly the smallest int and must come through unchanged.
    const std::pair<const char*, int> expected[] = {
        {"most", most}, {"many", most}, {"least", least}, {"few", least}, {"fits", least}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetInt(key), value) << key;
}

// Stores three values that belong together in each frame, for as long as the process lives. The
// long text between coins and goods makes the write large, so a kill is likely to land within it.
// If only part of a frame were kept, coins would no longer be the negative of goods.
[[noreturn]] void BuyForEver(const fs::path& folder) {
    Runtime run({.dataFolder = folder});
    while (true) {
        const int bought = Preferences::GetInt("goods") + 1;
        Preferences::SetInt("coins", -bought);
        Preferences::SetString("duffel", std::string(20'000, static_cast<char>('a' + bought % 26)));
        Preferences::SetInt("goods", bought);
        run.Frame(1.0f / 60, nullptr);
    }
}

TEST(Preferences, AKillNeverKeepsHalfAFrame) {
    TemporaryFolder data;
    RandomStream chance;
    int goods = 0;
    World::Step(0);  // what is loaded once is then ready in every buyer
    // Runs 40 rounds, and up to 400 while no buyer has managed a single purchase, since without
    // one the test would prove nothing.
    for (int round = 0; round < 40 || (goods == 0 && round < 400); ++round) {
        const pid_t buyer = fork();
        ASSERT_GE(buyer, 0);
        if (buyer == 0) BuyForEver(data.Path());
        // On a slow machine the buyer needs longer to get going.
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, 40'000 + round * 2'000)));
        kill(buyer, SIGKILL);
        // The buyer must be gone before its file is opened here.
        waitpid(buyer, nullptr, 0);

        platform::PreferenceStore::Shared().Open(data.Path() / "preferences.db");
        // A later kill must not undo what earlier rounds had already stored.
        ASSERT_GE(Preferences::GetInt("goods"), goods);
        goods = Preferences::GetInt("goods");
        ASSERT_EQ(Preferences::GetInt("coins"), -goods);
        // Closed before the next fork, because an open SQLite connection must not be carried into
        // a child process.
        platform::PreferenceStore::Shared().Close();
    }
    EXPECT_GT(goods, 0);
}

TEST(Preferences, ADamagedStoreIsSetAsideAndNeverOverwritten) {
    TemporaryFolder data;
    const fs::path store = data.Path() / "preferences.db";
    PlayEarlierRun({.dataFolder = data.Path()},
                   [](Driver&) { Preferences::SetString("long", std::string(9000, 'x')); });
    const std::string sound = ContentsOf(store);

    // Three kinds of damage: no database at all, a file cut short, and one whose first 4096 bytes
    // are intact, so that it looks right until the rest is read.
    const List<std::string> damages{
        std::string(5000, '?'),
        sound.substr(0, 5000),
        sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xff'),
    };
    for (const std::string& damaged : damages) {
        std::ofstream(store, std::ios::binary) << damaged;
        platform::PreferenceStore preferences;
        preferences.Open(store);
        EXPECT_TRUE(preferences.All().empty());
        preferences.Set("new", 1);
        preferences.Close();
        // Opens the fresh store again to show that it was really written and is not taken for
        // damaged.
        preferences.Open(store);
        EXPECT_EQ(preferences.All().size(), 1u);
    }
    for (int i = 0; i < damages.Count(); ++i) {
        // Each damaged file is kept byte for byte under a number of its own, from 1 to 3, so a
        // later one does not replace an earlier one.
        EXPECT_TRUE(ContentsOf(fmt::format("{}.damaged-{}", store.string(), i + 1)) == damages[i]) << i;
    }
}

}  // namespace
