/*
 * Drives a small scene through the driver's text commands and checks both the JSON answers and the
 * game behind them. The fixture loads the scene and steps the game before each of its tests, so
 * that they all begin alike. Two tests go without it: one pipes scripts into the built program to
 * check its output and exit status, the other moves a camera about to see which colliders are
 * reported around it.
 */
#include "tests/support/scene.hpp"
#include "tests/support/shell.hpp"
#include "tools/driver/command.hpp"

namespace {

// Two buttons are called Go, so that name alone does not tell them apart. Lid comes after Covered
// at the same place and is larger, 400 by 150 over 300 by 100, so it lies over the whole button.
constexpr const char* kScene = R"(
- name: Menu
  Canvas: {}
  children:
    - name: Left Side
      Rect: {anchor: left, size: [600, 600]}
      children:
        - {name: Go, Rect: [300, 100], Button: /Lamp:SetActive(true), children: [{name: Label, Text: Light up}]}
    - name: Right
      Rect: {anchor: right, size: [600, 600]}
      children:
        - {name: Go, Rect: [300, 100], Button: /Lamp:SetActive(false)}
        - {name: Locked, Rect: {at: [0, 200], size: [300, 100]}, Button: {interactable: false}}
        - {name: Covered, Rect: {at: [0, -200], size: [300, 100]}, Button: {}}
        - {name: Lid, Rect: {at: [0, -200], size: [400, 150]}, Image: {blocks: true}}
- {name: Lamp, active: false, at: [0.1, 2, 3]}
)";

class DriverCommands : public testing::Test {
protected:
    void SetUp() override {
        LoadTestScene(kScene);
        game.StepFrames();
    }
    // Expects success and still hands back the answer. A line that is meant to fail goes to
    // RunCommand directly.
    Answer Run(std::string_view line) {
        const Answer answer = RunCommand(game, line);
        EXPECT_EQ(answer["ok"], true) << line << ": " << answer;
        return answer;
    }

    Driver game;
};

TEST_F(DriverCommands, TapTakesAPathItsEndOrACaption) {
    for (const char* name : {"/Menu/Left Side/Go", "\"Left Side/Go\"", "LIGHT UP"}) {
        Run(fmt::format("tap {}", name));
        EXPECT_EQ(Run("get /Lamp")["active"], true) << name;
        // Puts the lamp out again, so that the next name has to light it anew.
        Run("tap Right/Go");
        EXPECT_EQ(Run("get Lamp")["active"], false);
    }
}

TEST_F(DriverCommands, ARawTouchInAListedRectanglePressesItsControl) {
    const Answer control = Run("ui")["controls"][0];
    EXPECT_EQ(control["text"], "Light up");
    const int x = control["rect"][0], y = control["rect"][1];
    Run(fmt::format("touch down {} {} 1", x + 2, y + 2));
    Run(fmt::format("touch up {} {} 1", x + 2, y + 2));
    Run("step 0.1");
    const Answer lamp = Run("get /Lamp");
    EXPECT_EQ(lamp["active"], true);
    EXPECT_EQ(lamp["position"].dump(), "[0.1,2.0,3.0]");
    // Four objects have a Button, the locked and the covered one among them; the Lid's Image adds
    // no fifth.
    EXPECT_EQ(Run("find Touchable")["paths"].size(), 4u);
}

TEST_F(DriverCommands, WhatCannotBeDoneIsAnErrorAndChangesNothing) {
    // The whole answer is compared again after the loop. It holds the digest, so a rejected line
    // that had still written a preference or moved an object would show.
    const Answer before = Run("state");
    for (const char* line : {"tap Go",           "tap Locked",
                             "tap Covered",      "tap o",
                             "stpe 1",           "step",
                             "step -1",          "step nan",
                             "step 1 2",         "get /None",
                             "find Buton",       "load Nowhere",
                             "spawn No/Thing",   "key Hyper down",
                             "touch press 1 1",  "pref a int 1.5",
                             "pref a text",      "world advert maybe",
                             "world clock 1e30", "size 0x0",
                             "type \"open"}) {
        const Answer answer = RunCommand(game, line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer.contains("error")) << line;
    }
    EXPECT_EQ(Run("state"), before);
}

TEST_F(DriverCommands, TheDigestFollowsTransformsAndPreferences) {
    std::set<Answer> digests{Run("state")["digest"]};
    EXPECT_EQ(Run(R"(pref Name text "a \"b\"")")["value"], "a \"b\"");
    digests.insert(Run("state")["digest"]);
    FindObject("/Lamp")->transform->Translate({0, 0.001f, 0});
    digests.insert(Run("state")["digest"]);
    // A set drops duplicates, so three entries mean that each change gave a new digest, even a
    // shift of 0.001.
    EXPECT_EQ(digests.size(), 3u);
}

// Appends each call to one preference, so that their order can be read as a single text, even
// after the game has quit.
class LifecycleDiary : public Component {
    static void Note(const char* what) { Preferences::SetString("diary", Preferences::GetString("diary") + what); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnApplicationQuit() override { Note("quit"); }
};

TEST_F(DriverCommands, APausedGameStandsStillWhileTheCalendarGoesOn) {
    GameObject::Create("Diary")->Add<LifecycleDiary>();
    const DateTime left = Calendar::Now();
    const float gameTime = Time::Now();
    for (const char* line : {"world app pause", "step 2", "world clock 31536001", "world app resume"}) Run(line);
    EXPECT_EQ(Time::Now(), gameTime);
    // The paused step still shifts the calendar by 2 seconds and the clock command adds 31536001,
    // together 31536003. At this size a float holds only even whole numbers, so keeping the
    // seconds in one would miss the sum.
    EXPECT_EQ(Calendar::Now() - left, 31536003);
    game.Quit();
    EXPECT_EQ(Preferences::GetString("diary"), "pause resume quit");
}

TEST(DriverProgram, AnswersEveryLineAndFailsIfOneDid) {
    TemporaryFolder data;
    // The script becomes printf's format inside single quotes: it can hold no single quote, and a
    // percent sign would have to be doubled.
    const auto drive = [&](const char* script) {
        return RunShell(
            fmt::format("printf '{}' | {} --data-dir {}", script, BuiltProgram("hijinks-drive"), data.Path().string()));
    };
    EXPECT_EQ(drive("pref Coins int 5").status, 0);
    // Both runs share one data folder, so the 5 stored by the first is read here. The bad line in
    // the middle does not keep the third from its answer, but it makes the status 1.
    const ShellResult result = drive("pref None\\nstep x\\npref Coins\\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output, R"({"ok":true,"value":null}
{"ok":false,"error":"expected a number, not 'x'"}
{"ok":true,"value":5}
)");
}

}  // namespace

TEST(DriverCamera, NamesTheSolidCollidersThatTheDrawingCameraStandsIn) {
    LoadTestScene(R"(
- {name: Wall, at: [0, 1, 5], BoxCollider: {size: [4, 2, 0.2]}}
- {name: Mist, at: [0, 1, -5], BoxCollider: {size: [4, 2, 2], trigger: true}}
- name: Player
  CapsuleCollider: {radius: 0.4, height: 1.8, center: [0, 0.9, 0]}
  children: [{name: Eye, at: [0, 1.5, 0], Camera: {}}]
- {name: Film, at: [0, 1, 5], Camera: {depth: 1}}
)");
    Driver game;
    game.StepFrames();
    const struct {
        Vec3 at;
        const char* inside;
    } cases[] = {
        {{0, 1, 5}, "[\"/Wall\"]"},      // in the middle of it
        {{0, 1, 5.13f}, "[\"/Wall\"]"},  // a few centimetres off its face
        {{0, 1, 4}, "[]"},
        {{0, 1, -5}, "[]"},  // a trigger is no wall
    };
    const Ref<GameObject> film = FindObject("Film");
    // The wall is 0.2 thick around z = 5, so its far face is at 5.1. An eye at 5.13 is 0.03 away,
    // within the 0.05 that counts as inside, while one at 4 is 0.9 from the near face.
    for (const auto& [at, inside] : cases) {
        film->transform->SetPosition(at);
        game.StepFrames();
        const Answer answer = RunCommand(game, "camera");
        EXPECT_EQ(answer["camera"], "/Film");
        EXPECT_EQ(answer["inside"].dump(), inside) << at.z;
    }
    // The player's own camera stands in the player's capsule, which does not count.
    film->SetActive(false);
    game.StepFrames();
    const Answer answer = RunCommand(game, "camera");
    EXPECT_EQ(answer["camera"], "/Player/Eye");
    EXPECT_EQ(answer["inside"].dump(), "[]");
}
