/*
 * Plays six simulated minutes of one robber's murmurs and checks the log of them. Rounds loads a
 * fresh scene for each robber and logs a murmur whenever the voice's play position falls back; the
 * test then compares the logged murmurs for early repeats and equal pitches.
 */
#include "career/robbers/lip_sync.hpp"
#include "tests/support/scene.hpp"

namespace {

struct Heard {
    Ref<AudioClip> line;
    float pitch = 1;
    float at = 0;
};

// Six minutes of a burglar's rounds, the player far off: every murmur he says, when and at what pitch.
std::vector<Heard> Rounds(std::string_view who) {
    LoadTestScene(fmt::format(R"(
- {{name: Player, at: [40, 0, 0]}}
- name: Robber
  AudioSource: {{playOnEnable: false}}
  LipSync: {{audioSource: .}}
  RandomSounds:
    Target: /Player
    duringPatroling: [{}]
)",
                              fmt::join(std::views::iota(1, 11) | std::views::transform([&](int line) {
                                            return fmt::format("RobberVoices/{}Murmur{}", who, line);
                                        }),
                                        ", ")));
    const auto voice = ComponentOf<AudioSource>("Robber");
    std::vector<Heard> heard;
    float last = 0;
    for (int frame = 0; frame < 6 * 60 * 60; ++frame) {
        StepFrames();
        // A clip that cuts in on another counts too: 0.02 after 1.5 is a fall.
        const float played = voice->IsPlaying() ? voice->PlayedSeconds() : 0;
        if (voice->IsPlaying() && played < std::exchange(last, played))
            heard.push_back({voice->clip, voice->pitch, Time::RealNow()});
        // Silence lifts the mark above any position; left at its starting 0, it would hide the
        // first murmur.
        if (!voice->IsPlaying()) last = 1e9f;
    }
    return heard;
}

// No line comes round again within a minute, and no two are said alike.
TEST(Murmurs, NoLineIsHeardTwiceWithinAMinuteNorTwiceTheSame) {
    for (const char* who : {"Parvo", "Dunsk"}) {
        const std::vector<Heard> heard = Rounds(who);
        // An empty log would pass every check below.
        EXPECT_GE(heard.size(), 20u) << who;
        std::set<float> pitches;
        for (size_t i = 0; i < heard.size(); ++i) {
            pitches.insert(heard[i].pitch);
            EXPECT_GE(heard[i].pitch, RandomSounds::kLowestPitch);
            EXPECT_LE(heard[i].pitch, RandomSounds::kHighestPitch);
            for (size_t j = 0; j < i; ++j) {
                if (heard[j].line == heard[i].line)
                    EXPECT_GE(heard[i].at - heard[j].at, RandomSounds::kNotAgainSeconds) << who << " line " << i;
            }
        }
        // The set drops equal pitches, so one exact repeat among 20 murmurs leaves 19 and fails.
        EXPECT_EQ(pitches.size(), heard.size()) << who;
    }
}

}  // namespace
