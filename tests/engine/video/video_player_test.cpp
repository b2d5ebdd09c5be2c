/*
 * Plays short films in a real scene and judges them by the pixels on the screen and by how often
 * the player reports an end. Each test gets a film freshly made by ffmpeg in a temporary folder,
 * and a driver that steps time.
 */
#include "engine/video/video_player.hpp"

#include <fstream>

#include "engine/render/frame.hpp"
#include "tests/support/scene.hpp"
#include "tests/support/shell.hpp"
#include "tools/driver/driver.hpp"

namespace {

class Video : public testing::Test {
protected:
    // One second: the top half is red and then green, the bottom half blue throughout.
    void SetUp() override {
        // Lime is ffmpeg's full green. Its plain green is only half as bright and would miss the
        // threshold of 200 in Colours.
        const char* picture =
            "color=red:s=162x90:d=1,drawbox=h=45:c=lime:t=fill:enable='gte(t,0.5)',drawbox=y=45:c=blue:t=fill";
        ASSERT_EQ(RunShell(fmt::format("ffmpeg -nostdin -v error -f lavfi -i \"{}\" {}", picture, film)).status, 0);
    }

    Ref<VideoPlayer> Show(const std::string& fields) {
        LoadTestScene("- {name: Screen, Canvas: {}, children: [{name: Film, Image: {}, VideoPlayer: {" + fields +
                      "}}]}");
        // Reset after loading, so that the count covers only the new player.
        ends = 0;
        const auto player = ComponentOf<VideoPlayer>("Film");
        player->ended.Add([this] { ++ends; });
        return player;
    }

    // The strongest channel near the top and near the bottom of the screen.
    std::string Colours() {
        game.Shot(folder.Path() / "shot.png");
        const Bitmap shot = render::ReadPixels();
        std::string colours;
        for (int y : {shot.height / 5, shot.height * 4 / 5}) {
            const auto pixel = shot.rgba.begin() + (y * shot.width + shot.width / 2) * 4;
            const auto strongest = std::max_element(pixel, pixel + 3);
            // Compression shifts the colours a little, so only a clearly strong channel counts. A
            // dark pixel gives a question mark.
            colours += *strongest > 200 ? "RGB"[strongest - pixel] : '?';
        }
        return colours;
    }

    TemporaryFolder folder;
    // Built from folder, which must stay declared before it.
    std::string film = folder.Path() / "Film.mp4";
    Driver game{{.width = 160, .height = 90}};
    int ends = 0;
};

TEST_F(Video, ShowsEachPictureInRealTimeAndReportsEachEnd) {
    content::Mount(folder.Path());
    Time::SetScale(0);
    const auto player = Show("clip: Film, loop: true");
    EXPECT_EQ(Colours(), "RB");
    game.Step(0.9f);
    EXPECT_EQ(Colours(), "GB");
    EXPECT_EQ(ends, 0);
    // At 1.1 seconds the film is 0.1 into its second pass, so it is red again.
    game.Step(0.2f);
    EXPECT_EQ(Colours(), "RB");
    EXPECT_EQ(ends, 1);

    player->loop = false;
    game.Step(5);
    EXPECT_EQ(ends, 2);
    // Without looping, the last picture stays up.
    EXPECT_EQ(Colours(), "GB");
}

TEST_F(Video, OneThatCannotPlayEndsAtOnce) {
    const std::string text = folder.Path() / "text.mp4";
    std::ofstream(text) << "not a film";
    // An MP4 from ffmpeg normally has its index at the end, so the cut removes it.
    std::filesystem::resize_file(film, std::filesystem::file_size(film) / 2);

    for (const std::string& file : {film, text, std::string("/missing.mp4"), std::string()}) {
        const auto player = Show("loop: true, file: '" + file + "'");
        game.Step(0.1f);
        // Exactly one end, although looping is on: a failed film must not be started again and
        // again.
        EXPECT_EQ(ends, 1) << file;
        EXPECT_FALSE(player->IsPlaying());
    }
}

}  // namespace
