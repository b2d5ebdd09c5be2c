#include "engine/audio/device.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <future>
#include <map>
#include <memory>

#include "engine/audio/dsp.hpp"
#include "engine/audio/synthesiser.hpp"
#include "engine/core/fault.hpp"
#include "engine/core/log.hpp"

namespace engine::audio {
namespace {

constexpr size_t kMostChannels = 64;

struct Buffer {
    ALuint name = 0;
    float seconds = 0;
};

// Runs on a thread of its own: even copying a tune's samples takes longer than a frame can spare.
Buffer MakeBuffer(const Recipe& recipe) {
    const Samples samples = Synthesise(recipe);
    Buffer buffer{.seconds = float(samples.values.size() / samples.channels) * kSampleSeconds};
    alGenBuffers(1, &buffer.name);
    alBufferData(buffer.name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 ALsizei(samples.values.size() * sizeof(int16_t)), kSampleRate);
    return buffer;
}

class Device {
public:
    Device(ALCdevice* device, ALCcontext* context, bool waitsForSynthesis)
        : device_(device), context_(context), waitsForSynthesis_(waitsForSynthesis) {
        alcMakeContextCurrent(context_);
        alDistanceModel(AL_NONE);
    }
    Device(const Device&) = delete;

    ~Device() {
        for (const auto& [id, channel] : channels_) alDeleteSources(1, &channel.source);
        for (const auto& [recipe, buffer] : buffers_) alDeleteBuffers(1, &buffer.get().name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    ALCdevice* Handle() const { return device_; }

    void Follow(std::span<const Sounding> soundings, float seconds) {
        for (auto& [id, channel] : channels_) channel.isWanted = false;
        for (const Sounding& sounding : soundings) {
            const auto known = channels_.find(sounding.id);
            if (known == channels_.end()) {
                Start(sounding);
            } else {
                Steer(known->second, sounding);
            }
        }
        // A frame that took no time still moves a fade on, so that a stalled clock cannot hold a sound forever.
        for (auto& [id, channel] : channels_) Fade(channel, std::max(seconds, kShortestFrame));
        std::erase_if(channels_, [](const auto& entry) {
            const Channel& channel = entry.second;
            if (channel.isWanted || channel.level > 0) return false;
            alDeleteSources(1, &channel.source);
            return true;
        });
    }

private:
    static constexpr float kShortestFrame = 1.0f / 240;

    struct Channel {
        ALuint source = 0;
        float gain = 0;
        float level = 1;  // of the fade, 0 to 1
        float fade = kFadeSeconds;
        bool isWanted = true;
        bool isHeld = false;     // paused, once faded out
        bool isPlaying = false;  // as far as the library knows
    };

    // Moves the level toward where it should be, and pauses a sound once it is out of hearing.
    static void Fade(Channel& channel, float seconds) {
        const bool audible = channel.isWanted && !channel.isHeld;
        const float step = seconds / std::max(channel.fade, kShortestFrame);
        channel.level = std::clamp(channel.level + (audible ? step : -step), 0.0f, 1.0f);
        // Squared, the last step down is quiet enough not to be heard as a click.
        alSourcef(channel.source, AL_GAIN, channel.gain * channel.level * channel.level);
        if (channel.isPlaying == (channel.level > 0)) return;
        channel.isPlaying = channel.level > 0;
        // Playing a source that has run out would start it over.
        ALint state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (state != AL_STOPPED) (channel.isPlaying ? alSourcePlay : alSourcePause)(channel.source);
    }

    // Null until the samples are there.
    const Buffer* Fetch(const Recipe& recipe) {
        std::shared_future<Buffer>& buffer = buffers_[&recipe];
        if (!buffer.valid()) buffer = std::async(std::launch::async, MakeBuffer, std::cref(recipe));
        const bool isReady = buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        return isReady || waitsForSynthesis_ ? &buffer.get() : nullptr;
    }

    void Start(const Sounding& sounding) {
        if (sounding.gain <= 0 || sounding.paused || channels_.size() >= kMostChannels) return;
        const Buffer* buffer = Fetch(*sounding.recipe);
        const float from = sounding.loop || sounding.seconds < kLateStart ? 0 : sounding.seconds;
        if (!buffer || from >= buffer->seconds) return;

        Channel& channel = channels_[sounding.id];
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_BUFFER, ALint(buffer->name));
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcef(channel.source, AL_SEC_OFFSET, from);
        Steer(channel, sounding);
    }

    static void Steer(Channel& channel, const Sounding& sounding) {
        channel.isWanted = true;
        channel.isHeld = sounding.paused;
        channel.fade = sounding.fade;
        channel.gain = std::max(0.0f, sounding.gain);
        // Stereo speakers stand about 30 degrees to each side.
        const float angle = std::clamp(sounding.pan, -1.0f, 1.0f) * 0.5f;
        alSource3f(channel.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
        alSourcef(channel.source, AL_PITCH, std::max(0.01f, sounding.pitch));
        alSourcei(channel.source, AL_LOOPING, sounding.loop);
    }

    ALCdevice* device_;
    ALCcontext* context_;
    bool waitsForSynthesis_;
    std::map<const Recipe*, std::shared_future<Buffer>> buffers_;
    std::map<int, Channel> channels_;
};

std::unique_ptr<Device> device;

// The sound libraries write their own lines to standard error when a machine has no sound card. The game says it once,
// in its own words, so while a device opens those lines go nowhere.
class QuietStandardError {
public:
    QuietStandardError() : saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

ALCdevice* OpenQuietly() {
    QuietStandardError quiet;
    return alcOpenDevice(nullptr);
}

bool Open(ALCdevice* handle, const ALCint* attributes, bool waitsForSynthesis) {
    if (!handle) return false;
    ALCcontext* context = alcCreateContext(handle, attributes);
    if (!context) {
        alcCloseDevice(handle);
        return false;
    }
    device = std::make_unique<Device>(handle, context, waitsForSynthesis);
    // Before the library and the recipes that a synthesis may be reading go away.
    std::atexit(CloseDevice);
    return true;
}

}  // namespace

void OpenDevice() {
    CloseDevice();
    // The limiter keeps a pile of sounds from clipping.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    if (!Open(OpenQuietly(), kAttributes, false)) Log::Warning("There is no sound device; the game runs silent");
}

void OpenLoopback() {
    CloseDevice();
    constexpr ALCint kAttributes[] = {ALC_FREQUENCY,
                                      kSampleRate,  //
                                      ALC_FORMAT_CHANNELS_SOFT,
                                      ALC_STEREO_SOFT,  //
                                      ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,  //
                                      ALC_OUTPUT_LIMITER_SOFT,
                                      ALC_FALSE,
                                      0};
    if (!Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes, true)) throw Fault("the loopback device does not open");
}

void CloseDevice() { device.reset(); }

bool HasDevice() { return device != nullptr; }

void SuspendDevice(bool suspended) {
    if (device) (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device->Handle());
}

std::vector<float> ReadLoopback(float seconds) {
    std::vector<float> mix(2 * SampleCount(seconds));
    if (device) alcRenderSamplesSOFT(device->Handle(), mix.data(), ALCsizei(mix.size() / 2));
    return mix;
}

void Follow(std::span<const Sounding> soundings, float seconds) {
    if (device) device->Follow(soundings, seconds);
}

}  // namespace engine::audio
