/*
 * Keeps every playing clip as a voice with its own clock, and tells the device each frame what
 * should be heard. Playing, stopping and pausing only edit the list of voices. One frame hook
 * moves the clocks on and drops finished voices; another turns the list into soundings for the
 * device. The clocks never ask the device anything, so timing is the same without one.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/device.hpp"
#include "engine/audio/listener.hpp"
#include "engine/content/declare.hpp"
#include "engine/core/scenes.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

// A clip being played, as the game's clock sees it.
struct Voice {
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    // A one-shot never loops, even if its source does, and Play neither resumes nor replaces it.
    bool isOneShot = true;
    float volume = 1;
    float pitch = 1;
    std::optional<Vec3> place;  // of a voice without a source

    // Given out by Begin in rising order, so the higher id began later. The device also knows a
    // voice by it from frame to frame.
    int id = 0;
    int scene = Scenes::Serial();  // the one it began in
    float seconds = 0;
    bool paused = false;

    // Read from the source each time, so changing its `loop` affects a voice already playing.
    bool Loops() const { return !isOneShot && source && source->loop; }
    AudioGroup Group() const { return source && source->group ? *source->group : clip->group; }
    // A scene's music is a loop in the music group.
    bool IsMusic() const { return Loops() && Group() == AudioGroup::Music; }
    // A pitch that is no number holds the clip, since it would spoil its clock for good.
    float Pitch() const {
        // A source's pitch overrides the voice's own. Zero and below hold the clip as well, and 10
        // is cut to 8.
        const float wanted = source ? source->pitch : pitch;
        return wanted > 0 ? std::min(wanted, 8.0f) : 0.0f;
    }
};

std::vector<Voice> voices;

// One music is heard at a time: the latest that plays. Those begun before it in the same scene wait beneath it, and
// come back when it stops; those of a scene before are over once the new scene has music of its own.
constexpr float kMusicFadeSeconds = 0.6f;

// The result points into `voices`, so it holds only until a voice is added or removed.
const Voice* LeadingMusic() {
    auto playing = voices | std::views::filter([](const Voice& voice) { return voice.IsMusic() && !voice.paused; });
    return playing.empty() ? nullptr : &*std::ranges::max_element(playing, {}, &Voice::id);
}

bool IsWaiting(const Voice& voice, const Voice* leading) { return voice.IsMusic() && leading && &voice != leading; }

void Begin(Voice voice) {
    static int lastId = 0;
    voice.id = ++lastId;
    // No voice without a clip enters the list, which is why the other functions use `voice.clip`
    // unchecked.
    if (!voice.clip) return;
    if (voice.IsMusic()) {
        std::erase_if(voices, [&voice](const Voice& other) { return other.IsMusic() && other.scene < voice.scene; });
    }
    voices.push_back(std::move(voice));
}

// A lazy view of the list itself: add or remove no voices while walking it.
auto VoicesOf(const AudioSource& source) {
    return voices | std::views::filter([&source](const Voice& voice) { return voice.source.Pointer() == &source; });
}

// Full gain up to `near`, then falling with distance to reach zero at `far`. With 8 and 60, a
// sound 16 away gets 8/16 * sqrt(44/52), about 0.46; a blend of 0.5 lifts that to 0.73. Distances
// below `near` count as `near`, so the pan eases to the middle as the sound reaches the ears
// instead of flipping sides.
void Place(audio::Sounding& sounding, Vec3 position, float blend, float near, float far) {
    const Ref<Transform> ears = AudioListener::Ears();
    if (!ears) return;
    const Vec3 offset = ears->InverseTransformDirection(position - ears->Position());
    const float distance = std::max({glm::length(offset), near, 0.01f});
    const float left = std::clamp((far - distance) / std::max(far - near, 0.01f), 0.0f, 1.0f);
    sounding.gain *= std::lerp(1.0f, near / distance * std::sqrt(left), blend);
    sounding.pan = blend * offset.x / distance;
}

audio::Sounding Hear(const Voice& voice, const Voice* leading) {
    const AudioSource* source = voice.source.Pointer();
    // A pause of everything turns music down over the short fade. Otherwise music changes slowly,
    // so one tune gives way gradually to the next.
    const bool isPaused = AudioListener::IsPaused();
    audio::Sounding sounding{.id = voice.id,
                             .recipe = voice.clip.Pointer(),
                             .seconds = voice.seconds,
                             .gain = voice.volume * Mixer::Gain(voice.Group()),
                             .pitch = voice.Pitch(),
                             .loop = voice.Loops(),
                             .paused = voice.paused || isPaused || IsWaiting(voice, leading),
                             .fade = voice.IsMusic() && !isPaused ? kMusicFadeSeconds : audio::kFadeSeconds};
    if (voice.place) Place(sounding, *voice.place, 1, AudioSource::kNear, AudioSource::kFar);
    if (!source) return sounding;

    // Muting only takes the gain to zero; the clock runs on, so the sound comes back further
    // along.
    sounding.gain *= source->mute ? 0 : std::clamp(source->volume, 0.0f, 1.0f);
    if (source->spatialBlend > 0) {
        Place(sounding, source->transform->Position(), std::min(source->spatialBlend, 1.0f), source->minDistance,
              source->maxDistance);
    }
    return sounding;
}

void AdvanceVoices() {
    if (AudioListener::IsPaused()) return;
    const Voice* leading = LeadingMusic();
    for (Voice& voice : voices) {
        if (voice.paused || IsWaiting(voice, leading)) continue;
        // A loop of 2 seconds that reaches 2.02 goes on from 0.02. A voice that had already run
        // out is not wrapped, so turning `loop` on too late does not revive it. This also keeps a
        // clip of length zero away from fmod.
        const bool wasOver = voice.seconds >= voice.clip->Length();
        voice.seconds += Time::RealDelta() * voice.Pitch();
        if (voice.Loops() && !wasOver) voice.seconds = std::fmod(voice.seconds, voice.clip->Length());
    }
    // The device may have begun a little late, so it keeps a finished voice for that long.
    std::erase_if(voices, [](const Voice& voice) { return voice.seconds > voice.clip->Length() + audio::kLateStart; });
}

void FeedDevice() {
    if (!audio::HasDevice()) return;
    std::vector<audio::Sounding> soundings;
    const Voice* leading = LeadingMusic();
    for (const Voice& voice : voices) soundings.push_back(Hear(voice, leading));
    audio::Follow(soundings, Time::RealDelta());
}

const FrameHook kAdvance{Phase::Input, AdvanceVoices};
const FrameHook kFeed{Phase::Audio, FeedDevice};

}  // namespace

COMPONENT(AudioSource, Component,
          FIELDS(clip, volume, pitch, loop, mute, playOnEnable, group, spatialBlend, minDistance, maxDistance),
          ACTIONS(Play, PlayOnce, Stop, Pause));

void AudioSource::Play() {
    if (!IsLive()) return;
    bool resumed = false;
    for (Voice& voice : VoicesOf(*this)) {
        // The exchange comes first so that every voice is unpaused, one-shots too. Only an
        // unfinished main voice that was paused and still has the same clip counts as resumed;
        // otherwise the clip starts afresh below.
        resumed |= std::exchange(voice.paused, false) && !voice.isOneShot && voice.clip == clip &&
                   voice.seconds < clip->Length();
    }
    if (resumed) return;
    std::erase_if(voices, [this](const Voice& voice) { return voice.source.Pointer() == this && !voice.isOneShot; });
    Begin({.source = this, .clip = clip, .isOneShot = false});
}

void AudioSource::PlayClip(Ref<AudioClip> next, bool looping) {
    clip = next;
    loop = looping;
    Play();
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot, float volumeScale) {
    // The voice keeps its source, so it follows that source's place, volume and pitch, and ends
    // with Stop.
    if (IsLive()) Begin({.source = this, .clip = shot, .volume = volumeScale});
}

void AudioSource::Stop() {
    // The device turns these down by itself once their ids are missing from the next frame's
    // soundings.
    std::erase_if(voices, [this](const Voice& voice) { return voice.source.Pointer() == this; });
}

void AudioSource::Pause() {
    for (Voice& voice : VoicesOf(*this)) voice.paused = true;
}

bool AudioSource::IsPlaying() const {
    // Finished voices stay listed for up to kLateStart, so being in the list is not enough.
    return std::ranges::any_of(
        VoicesOf(*this), [](const Voice& voice) { return !voice.paused && voice.seconds < voice.clip->Length(); });
}

float AudioSource::PlayedSeconds() const {
    for (const Voice& voice : VoicesOf(*this)) {
        if (!voice.isOneShot && voice.seconds < voice.clip->Length()) return voice.seconds;
    }
    return 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void Audio::Play(std::string_view path, float volume, float pitch) {
    Begin({.clip = Resources::Load<AudioClip>(path), .volume = volume, .pitch = pitch});
}

void Audio::PlayAt(Ref<AudioClip> clip, Vec3 position, float volume) {
    Begin({.clip = clip, .volume = volume, .place = position});
}

}  // namespace engine
