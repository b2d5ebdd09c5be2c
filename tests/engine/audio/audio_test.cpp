/*
 * Steps the game frame by frame, reads back the mix a player would hear and measures it. Tests
 * that listen call audio::OpenLoopback first and then load a scene, often through MakeSource.
 * Listen gives peaks and pitch, Milliseconds and FadeOf the shape of a fade, and Tones the
 * strength of single pitches when several may sound together. Other tests look only at the
 * source's own clock, the faults of the loader, the shapes of a mouth or the log.
 */
#include <complex>

#include "engine/audio/device.hpp"
#include "engine/audio/dsp.hpp"
#include "tests/support/scene.hpp"

namespace {

struct Heard {
    float left = 0, right = 0;  // peaks
    float hertz = 0;

    float Peak() const { return std::max(left, right); }
};

Heard Listen(float seconds) {
    Heard heard;
    float last = 0;
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
        StepFrames();
        // One frame's worth is read after each step, which keeps the mix in pace with the game.
        // Left and right samples alternate.
        const std::vector<float> mix = audio::ReadLoopback(1.0f / 60);
        for (size_t i = 0; i < mix.size(); i += 2) {
            heard.left = std::max(heard.left, std::abs(mix[i]));
            heard.right = std::max(heard.right, std::abs(mix[i + 1]));
            // Counts how often the left channel rises through zero, once per wave: 110 rises in
            // 0.25 s give 440. One wave more or less is 4 Hz there, which the tolerance of 6 in
            // the tests allows. `last` is kept across frames so that a rise between two reads
            // counts too.
            if (std::exchange(last, mix[i]) < 0 && mix[i] >= 0) heard.hertz += 1 / seconds;
        }
    }
    return heard;
}

// After a change has had time to fade in or out.
Heard ListenSettled() {
    Listen(0.1f);
    return Listen(0.25f);
}

// Holds an A4 of one second.
Ref<AudioSource> MakeSource() {
    // The source starts by itself. The clip is marked as a loop but the source is not, so it ends
    // after one second unless a test sets the source's own `loop`.
    LoadTestScene(R"(
- {name: Ears, AudioListener: {}}
- name: Speaker
  AudioSource: {clip: {length: 1, loop: true, layers: [{length: 1}]}}
)");
    return ComponentOf<AudioSource>("Speaker");
}

TEST(AudioSource, PlaysByTheRealTimeClockWithoutADevice) {
    const auto source = MakeSource();
    // Game time stands still, yet the clip of one second must end between 0.9 and 1.1 s.
    Time::SetScale(0);
    StepSeconds(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->pitch = 2;
    source->Play();
    // At pitch 2 the clip is over in 0.5 s.
    StepSeconds(0.6f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->pitch = std::nanf("");
    source->Play();
    StepSeconds(0.1f);
    source->pitch = 1;
    StepSeconds(0.5f);
    EXPECT_NEAR(source->PlayedSeconds(), 0.5f, 0.02f) << "a pitch that is no number holds the clip, and no longer";
    source->loop = false;

    // The second argument asks for a loop, so the clip still plays after 3 s although `loop` was
    // just cleared.
    source->PlayClip(source->clip, true);
    StepSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, PausingKeepsThePlace) {
    const auto source = MakeSource();
    StepSeconds(0.5f);
    source->Pause();
    StepSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    // After a pause, Play goes on from 0.5 s. Pausing the listener stops the clock as well, but
    // unlike the source's own pause it leaves IsPlaying true.
    source->Play();
    AudioListener::SetPaused(true);
    StepSeconds(2);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->PlayedSeconds(), 0.5f, 0.02f);

    // On a source that is already playing, Play starts from the beginning.
    source->Play();
    EXPECT_EQ(source->PlayedSeconds(), 0);
}

TEST(AudioSource, TheDeviceFollowsPitchVolumesAndPause) {
    audio::OpenLoopback();
    const auto source = MakeSource();
    source->loop = true;
    const Heard plain = ListenSettled();
    EXPECT_NEAR(plain.hertz, 440, 6);

    source->pitch = 1.5f;
    source->volume = 0.5f;
    Mixer::SetDecibels(AudioGroup::SFX, -6);
    Mixer::SetDecibels(AudioGroup::Master, -6);
    Mixer::SetDecibels(AudioGroup::Music, -80);
    const Heard changed = ListenSettled();
    EXPECT_NEAR(changed.hertz, 660, 6);
    // The volume of 0.5 and two cuts of 6 dB, each close to a half, multiply to 0.125. The Music
    // level of -80 must not count, since this clip is not in that group.
    EXPECT_NEAR(changed.Peak() / plain.Peak(), 0.125f, 0.01f);

    AudioListener::SetPaused(true);
    EXPECT_LT(ListenSettled().Peak(), 1e-4f);
    AudioListener::SetPaused(false);
    EXPECT_GT(ListenSettled().Peak(), 0.01f);
    Destroy(source);
    EXPECT_LT(ListenSettled().Peak(), 1e-4f);
}

// The peak of each millisecond of the mix, over as many frames as `seconds` holds.
std::vector<float> Milliseconds(float seconds) {
    std::vector<float> peaks;
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
        StepFrames();
        const std::vector<float> mix = audio::ReadLoopback(1.0f / 60);
        // Doubled because both channels lie in the same vector. A part of a millisecond left over
        // at the end of a read is dropped.
        constexpr size_t kMillisecond = 2 * audio::kSampleRate / 1000;
        for (size_t from = 0; from + kMillisecond <= mix.size(); from += kMillisecond) {
            float peak = 0;
            for (size_t i = from; i < from + kMillisecond; ++i) peak = std::max(peak, std::abs(mix[i]));
            peaks.push_back(peak);
        }
    }
    return peaks;
}

// Milliseconds from the first of `peaks` until silence, and the steepest fall from one millisecond to the next, to the
// first. A sound that is cut falls all the way at once, and clicks.
std::pair<int, float> FadeOf(const std::vector<float>& peaks) {
    // Without any silence this is the end, and the count becomes the number of peaks. Peaks of 1,
    // 0.6, 0.3 and 0 give 3 milliseconds and a steepest fall of 0.4. The falls are divided by the
    // first peak, so measuring has to begin while the sound is still there.
    const auto silence = std::ranges::find_if(peaks, [](float peak) { return peak < 1e-5f; });
    float steepest = 0;
    for (auto at = peaks.begin() + 1; at <= silence && at != peaks.end(); ++at) {
        steepest = std::max(steepest, (*(at - 1) - *at) / peaks.front());
    }
    return {int(silence - peaks.begin()), steepest};
}

// Also how the player hears the end of a scene, a pause and a sound stopped early.
TEST(AudioSource, StoppingAndPausingFadeOverTensOfMillisecondsWithoutAClick) {
    audio::OpenLoopback();
    const std::pair<std::string, std::function<void(AudioSource&)>> endings[] = {
        {"a pause of all", [](AudioSource&) { AudioListener::SetPaused(true); }},
        {"a pause of the source", [](AudioSource& source) { source.Pause(); }},
        {"a stop", [](AudioSource& source) { source.Stop(); }},
        {"the end of the scene", [](AudioSource&) { LoadTestScene("[]"); }},
    };
    for (const auto& [ending, end] : endings) {
        const auto source = MakeSource();
        source->loop = true;
        ListenSettled();
        // Measuring starts straight after the ending, with no settling between, so that the first
        // peak is that of the full sound.
        end(*source);
        const auto [milliseconds, steepest] = FadeOf(Milliseconds(0.25f));
        EXPECT_GE(milliseconds, 30) << ending;
        EXPECT_LE(milliseconds, 120) << ending;
        EXPECT_LT(steepest, 0.1f) << ending;

        if (ending != "a pause of all") continue;
        // The pause belongs to the listener and not to the source, so it is lifted here before the
        // next ending is tried.
        AudioListener::SetPaused(false);
        const std::vector<float> resumed = Milliseconds(0.25f);
        // Three milliseconds in, the sound must still be faint, and after about a hundred it must
        // be past half its level.
        EXPECT_LT(resumed[2], 0.2f * resumed.back()) << "a pause ends with the sound turned up";
        EXPECT_GT(resumed[100], 0.5f * resumed.back());
    }
}

// How strongly each of `hertz` sounds over the next `seconds`, after a change has had time to settle.
std::vector<float> Tones(std::initializer_list<float> hertz, float seconds = 0.3f) {
    Listen(0.8f);
    std::vector<float> left;
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
        StepFrames();
        const std::vector<float> mix = audio::ReadLoopback(1.0f / 60);
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
    }
    std::vector<float> strengths;
    for (const float tone : hertz) {
        std::complex<float> sum;
        // Multiplies the mix by a turning wave of the wanted pitch: what matches adds up, the rest
        // cancels out. The pitches used here all make whole numbers of waves in 0.3 s, as 440
        // makes 132 and 550 makes 165, so one hardly leaks into another. Doubled and divided by
        // the number of samples, the sum is the amplitude of that tone.
        for (size_t i = 0; i < left.size(); ++i)
            sum += left[i] * std::polar(1.0f, -2 * kPi * tone * float(i) / audio::kSampleRate);
        strengths.push_back(2 * std::abs(sum) / float(left.size()));
    }
    return strengths;
}

// One music at a time: a second one stands in for the first until it stops, and a new scene's music ends that of the
// scenes before, which until then plays on.
TEST(AudioSource, OneMusicIsHeardAtATime) {
    audio::OpenLoopback();
    LoadTestScene(R"(
- {name: Ears, AudioListener: {}}
- {name: Kept, AudioSource: {clip: {group: Music, loop: true, length: 1, layers: [{pitch: 550, length: 1}]}, loop: true}}
)");
    const auto kept = ComponentOf<AudioSource>("Kept");
    // Keeps the object through the scene loads below, so its music can meet that of a later scene.
    kept->object->Keep();
    // Level plays at once, while Chase and Effect wait for Play. Effect names no group and so does
    // not compete with the music.
    const auto Scene = [](float first, float second) {
        LoadTestScene(fmt::format(R"(
- {{name: Ears, AudioListener: {{}}}}
- {{name: Level, AudioSource: {{clip: {{group: Music, loop: true, length: 1, layers: [{{pitch: {}, length: 1}}]}}, loop: true}}}}
- name: Chase
  AudioSource: {{clip: {{group: Music, loop: true, length: 1, layers: [{{pitch: {}, length: 1}}]}}, loop: true, playOnEnable: false}}
- {{name: Effect, AudioSource: {{clip: {{length: 1, loop: true, layers: [{{pitch: 880, length: 1}}]}}, loop: true, playOnEnable: false}}}}
)",
                                  first, second));
    };

    LoadTestScene("[{name: Ears, AudioListener: {}}]");
    EXPECT_GT(Tones({550})[0], 0.02f) << "a scene without music of its own hears that of the scene before";

    Scene(440, 660);
    const auto chase = ComponentOf<AudioSource>("Chase");
    std::vector<float> heard = Tones({550, 440, 660});
    EXPECT_FALSE(kept->IsPlaying()) << "the scene's own music ends that of the scene before";
    EXPECT_LT(heard[0], 1e-3f);
    EXPECT_GT(heard[1], 0.02f);

    chase->Play();
    ComponentOf<AudioSource>("Effect")->Play();
    heard = Tones({440, 660, 880});
    EXPECT_LT(heard[0], 1e-3f) << "the chase stands in for the level's music";
    EXPECT_GT(heard[1], 0.02f);
    EXPECT_GT(heard[2], 0.02f) << "over effects, which go on";
    // Music that another stands in for is silent but still counts as playing, which is how it can
    // come back without a new Play.
    EXPECT_TRUE(ComponentOf<AudioSource>("Level")->IsPlaying());

    chase->Stop();
    heard = Tones({440, 660});
    EXPECT_GT(heard[0], 0.02f) << "and the level's music comes back when it ends";
    EXPECT_LT(heard[1], 1e-3f);
}

TEST(AudioSource, APlacedSoundComesFromItsSideAndFadesWithDistance) {
    audio::OpenLoopback();
    const auto source = MakeSource();
    source->loop = true;
    source->spatialBlend = 1;
    source->transform->SetPosition({8, 0, 0});
    const Heard near = ListenSettled();
    EXPECT_GT(near.right, 2 * near.left);

    // The ears move to 24 metres from the source, three times as far as before, and turn round,
    // which puts it on their left.
    FindObject("Ears")->transform->SetPose({-16, 0, 0}, Euler({0, 180, 0}));
    const Heard far = ListenSettled();
    EXPECT_GT(far.left, 2 * far.right);
    EXPECT_LT(far.Peak(), 0.4f * near.Peak());
}

TEST(AudioClip, ATuneKeepsTimeAndFollowsItsChords) {
    content::AddFile("Test/Tune.yaml", R"(
AudioClip:
  loop: true
  tempo: 120
  chords: A | Dm
  tracks: [{instrument: {layers: [{}]}, low: A4, notes: "1 - . 5_"}]
)");
    const auto tune = Resources::Load<AudioClip>("Test/Tune");
    // At tempo 120 a beat is 0.5 s, and two chords of four beats each make 4 s.
    EXPECT_FLOAT_EQ(tune->Length(), 4);

    audio::OpenLoopback();
    MakeSource()->PlayClip(tune, true);
    // In each bar, 1 is the chord's root at or above A4, the dash holds it, the dot rests, and 5_
    // is the fifth an octave down. A gives 440, 440, silence and 330; Dm gives 587, 587, silence
    // and 440. The ninth beat is the first again, as the tune loops.
    for (float hertz : {440, 440, 0, 330, 587, 587, 0, 440, 440}) {
        const Heard beat = ListenSettled();
        // A rest is compared as 0, because a count of waves means nothing in silence.
        EXPECT_NEAR(beat.Peak() > 0.01f ? beat.hertz : 0, hertz, 6);
        // With the 0.35 s of ListenSettled this makes 0.5 s, so every round starts on a beat.
        Listen(0.15f);
    }
}

TEST(AudioClip, MistakesAreNamed) {
    // Each set of fields has one mistake, paired with the words that the fault must contain.
    const std::pair<std::string, std::string> cases[] = {
        {"tracks: [{instrument: Instruments/Bass, notes: 'C4 H4'}]", "'H4'"},
        {"tracks: [{instrument: Instruments/Bass, notes: 'x | x x x x x x x'}]", "bar 2 has 7 steps"},
        {"tracks: [{instrument: Instruments/Bass, notes: '1 5'}]", "no chords"},
        {"chords: C Fx", "'Fx'"},
        {"volume: 1", "layers or tracks"},
    };
    int count = 0;
    for (const auto& [fields, complaint] : cases) {
        const std::string path = fmt::format("Test/Bad{}", ++count);
        content::AddFile(path + ".yaml", "AudioClip: {" + fields + "}");
        try {
            Resources::Load<AudioClip>(path);
            ADD_FAILURE() << fields;
        } catch (const Fault& fault) {
            EXPECT_NE(std::string(fault.what()).find(complaint), std::string::npos) << fault.what();
        }
    }
}

TEST(SoundKit, NoSoundIsSilentOrClips) {
    audio::OpenLoopback();
    const auto source = MakeSource();
    const List<std::string> paths = Resources::InFolder("Sounds");
    // Guards against a folder that is not found or nearly empty, with which the loop below would
    // pass without testing much.
    ASSERT_GT(paths.Count(), 100);
    for (const std::string& path : paths) {
        source->Stop();
        // Lets the sound before fade out, or its tail would count towards the peak of the next.
        Listen(0.1f);
        source->PlayClip(Resources::Load<AudioClip>(path));
        const float peak = Listen(source->clip->Length() + 0.05f).Peak();
        EXPECT_GT(peak, 0.04f) << path;
        EXPECT_LT(peak, 0.95f) << path;
    }
}

// "ma ba": shut on the m, wide on the a, shut again on the b, and back to the face it had once the line is over.
TEST(Mouth, OpensOnTheVowelsOfWhatItsSourceSays) {
    LoadTestScene(R"(
- name: Face
  AudioSource: {playOnEnable: false, clip: {layers: [{say: "mA bA", length: 1}]}}
  Mouth: {mouth: ./Gasp, lips: ./Smile}
  children: [{name: Gasp, at: [0, 0, -0.06]}, {name: Smile}]
)");
    const auto gasp = FindObject("Gasp")->transform, smile = FindObject("Smile")->transform;
    ComponentOf<AudioSource>("Face")->Play();
    std::vector<float> heights;
    for (int frame = 0; frame < 90; ++frame) {
        StepFrames();
        heights.push_back(gasp->LocalScale().y);
        // For nearly all of the one second line the open mouth is brought forward from -0.06 to 0
        // and the smile is shrunk away. The 90 frames last 1.5 s, so the checks at the end see the
        // face after the line.
        if (frame < 55) EXPECT_NEAR(gasp->LocalPosition().z, 0, 1e-5f) << frame;
        if (frame < 55) EXPECT_LT(smile->LocalScale().y, 0.01f) << frame;
    }
    const auto widest = std::ranges::max_element(heights);
    EXPECT_GT(*widest, 0.9f);
    EXPECT_LT(heights[1], 0.4f) << "the m is said with the lips shut";
    EXPECT_LT(*std::min_element(widest, heights.begin() + 45), 0.4f) << "so is the b";
    EXPECT_FLOAT_EQ(gasp->LocalPosition().z, -0.06f);
    EXPECT_FLOAT_EQ(smile->LocalScale().y, 1);
}

TEST(AudioDevice, WithNoSoundCardTheGameAloneSaysSoInOneLine) {
    // The sound library is told to use only a backend that it does not have, so no machine opens a device.
    setenv("ALSOFT_DRIVERS", "nosuchbackend", 1);
    // The capture begins before the device is opened and also takes in what the sound library
    // prints itself, so a count of one line shows that the library stayed quiet.
    testing::internal::CaptureStderr();
    audio::OpenDevice();
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(audio::HasDevice());
    EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    EXPECT_NE(log.find("warning: There is no sound device"), std::string::npos) << log;
}

}  // namespace
