/*
 * Shapes a mouth to the speech in the clip that its audio source is playing. Listen collects the
 * clip's spoken layers with their start times, Openness takes the widest of them at the current
 * playing time, and OnLateUpdate scales the mouth by it. The rest pose, stored in OnCreate, is the
 * base for every shape and is put back when speech ends.
 */
#include "engine/audio/mouth.hpp"

#include "engine/audio/speech.hpp"
#include "engine/content/declare.hpp"

namespace engine {

COMPONENT(Mouth, Component, FIELDS(audioSource, mouth, lips, open));

// One spoken layer of the clip, from its start.
struct Mouth::Words {
    float start;
    audio::Speaker speaker;
};

namespace {

// The spoken layers of a recipe and of the sounds it is made of, each repeat on its own.
void Gather(const audio::Recipe& recipe, float offset, std::vector<std::pair<float, const audio::Layer*>>& into) {
    for (const audio::Layer& layer : recipe.layers) {
        float start = offset + layer.start;
        const size_t gaps = layer.every.points.size();
        for (int time = 0; time < std::max(layer.times, 1); ++time) {
            if (!layer.say.empty()) into.emplace_back(start, &layer);
            // The start of this repeat becomes the offset of everything inside the nested sound.
            if (layer.sound.recipe) Gather(*layer.sound.recipe, start, into);
            const float along = layer.times > 1 ? float(time) / float(layer.times - 1) : 0;
            // The gap glides from the first point to the last: three times with gaps from 1 to 2
            // start at 0, 1 and 2.5.
            start += gaps < 2 ? layer.every.Point(0) : Lerp(layer.every.Point(0), layer.every.Point(gaps - 1), along);
        }
    }
}

}  // namespace

// These stand here because Words is complete only in this file.
Mouth::Mouth() = default;
Mouth::~Mouth() = default;

void Mouth::OnCreate() {
    if (!audioSource) audioSource = GetInParent<AudioSource>();
    if (mouth) {
        mouthRest_ = mouth->LocalPosition();
        mouthScale_ = mouth->LocalScale();
    }
    if (lips) lipsScale_ = lips->LocalScale();
}

void Mouth::Listen() {
    const Ref<AudioClip> clip = audioSource ? audioSource->clip : nullptr;
    const float seconds = audioSource ? audioSource->PlayedSeconds() : 0;
    // A clock that has gone back means the clip looped or was started again, and the words are
    // gathered anew as for a new clip.
    if (clip == heard_ && seconds >= lastSeconds_) {
        lastSeconds_ = seconds;
        return;
    }
    heard_ = clip;
    lastSeconds_ = seconds;
    words_.clear();
    if (!clip) return;
    std::vector<std::pair<float, const audio::Layer*>> spoken;
    Gather(*clip, 0, spoken);
    for (const auto& [start, layer] : spoken)
        words_.push_back({start, audio::Speaker(layer->say, layer->length > 0 ? layer->length : 1, 1, 0, 1)});
}

float Mouth::Openness() {
    if (!audioSource || !audioSource->IsPlaying()) return 0;
    Listen();
    float openness = 0;
    for (const Words& words : words_)
        if (lastSeconds_ >= words.start)
            openness = std::max(openness, words.speaker.Openness(lastSeconds_ - words.start));
    return Clamp01(openness);
}

void Mouth::OnLateUpdate() {
    // The robber above may have been put together after this.
    if (!audioSource) audioSource = GetInParent<AudioSource>();
    const bool speaking = audioSource && audioSource->IsPlaying() && audioSource->clip;
    if (speaking) Listen();
    if (speaking && !words_.empty()) {
        const float openness = Openness();
        shaped_ = true;
        if (mouth) {
            mouth->SetLocalPosition(mouthRest_ + open);
            // Scaled from the rest size, so frames do not add up. Closed is 0.7 wide and 0.12
            // high; fully open is 1.05 and 1.22.
            mouth->SetLocalScale(mouthScale_ * Vec3{0.7f + 0.35f * openness, 0.12f + 1.1f * openness, 1});
        }
        if (lips) lips->SetLocalScale(lipsScale_ * Vec3{1, 0.001f, 1});
    } else if (std::exchange(shaped_, false)) {
        // The animator puts back what it animates; this puts back the rest.
        if (mouth) {
            // Reached once after speech, since the exchange clears `shaped_`; later frames leave
            // the pose alone.
            mouth->SetLocalPosition(mouthRest_);
            mouth->SetLocalScale(mouthScale_);
        }
        if (lips) lips->SetLocalScale(lipsScale_);
    }
}

}  // namespace engine
