/*
 * Speaks a text by moving a set of resonant filters from letter to letter. The constructor spells
 * the text into shapes and scales their lengths to fill the given seconds. Next then makes one
 * sample per call, and every few samples MoveMouth glides the current shape towards that of the
 * letter now due. Openness reads the same shapes and lengths without touching the playback state,
 * so it can be asked about any moment.
 */
#include "engine/audio/speech.hpp"

#include <cctype>

namespace engine::audio {
namespace {

// Retuning the filters is costly beside running them, so the mouth moves only once in this many
// samples.
constexpr size_t kSamplesPerMove = 16;

struct Voiced {
    char letter;
    std::array<float, 3> formants;
    float voice, length;
};

constexpr Voiced kVoiced[] = {
    {'a', {760, 1220, 2500}, 1, 1},       {'e', {520, 1850, 2500}, 1, 1},       {'i', {310, 2200, 2950}, 1, 1},
    {'o', {500, 850, 2450}, 1, 1},        {'u', {330, 780, 2300}, 1, 1},        {'w', {300, 650, 2200}, 0.7f, 0.5f},
    {'y', {280, 2150, 3000}, 0.7f, 0.5f}, {'l', {350, 1100, 2800}, 0.6f, 0.5f}, {'r', {400, 1150, 1550}, 0.7f, 0.5f},
    {'m', {250, 950, 2200}, 0.4f, 0.6f},  {'n', {250, 1500, 2600}, 0.4f, 0.6f},
};

struct Hissed {
    std::string_view letters;
    float hertz, hiss, voice;
    bool bursts;  // out of a closed mouth
};

constexpr Hissed kHissed[] = {
    {"sx", 6000, 0.5f, 0, false},   {"z", 5500, 0.35f, 0.3f, false}, {"cj", 3000, 0.5f, 0, false},
    {"f", 4500, 0.15f, 0, false},   {"v", 4000, 0.1f, 0.4f, false},  {"p", 900, 0.8f, 0, true},
    {"t", 4200, 0.6f, 0, true},     {"kq", 2000, 0.7f, 0, true},     {"b", 700, 0.5f, 0.6f, true},
    {"d", 3200, 0.35f, 0.6f, true}, {"g", 1700, 0.4f, 0.6f, true},
};

// Covers about 63% of the remaining way in `seconds`. It assumes one call per kSamplesPerMove
// samples, and `seconds` must stay well above that step or the value overshoots.
void Approach(float& value, float target, float seconds) {
    value += (target - value) * kSamplesPerMove * kSampleSeconds / seconds;
}

}  // namespace

Speaker::Speaker(std::string_view text, float seconds, float throat, float breath, uint32_t seed)
    : throat_(throat), breath_(breath), noise_(seed) {
    Spell(text);
    float total = 0;
    for (const Shape& shape : shapes_) total += shape.length;
    // Spell leaves at least one shape, so `total` is above zero. For "ma" the lengths 0.6 and 1
    // share 0.8 seconds as 0.3 and 0.5.
    samplesPerLength_ = seconds * kSampleRate / total;
    letterEnd_ = shapes_[0].length * samplesPerLength_;
    // Starts in the first letter's shape, or the text would open with a glide from the default
    // one.
    now_.formants = shapes_[0].formants;
}

// Goes backwards, because the mouth already has the next vowel's shape while it breathes or hisses.
void Speaker::Spell(std::string_view text) {
    Shape vowel;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const char letter = char(std::tolower(static_cast<unsigned char>(*it)));
        const auto voiced = std::ranges::find(kVoiced, letter, &Voiced::letter);
        const auto hissed = std::ranges::find_if(
            kHissed, [&](const Hissed& row) { return row.letters.find(letter) != std::string_view::npos; });
        // Anything without a sound of its own, such as a comma, stays silent: a space for 0.4, the
        // rest for 1.2.
        Shape shape{.formants = vowel.formants, .length = letter == ' ' ? 0.4f : 1.2f};
        if (voiced != std::end(kVoiced)) {
            shape = {.formants = voiced->formants, .voice = voiced->voice, .length = voiced->length};
            // A capital letter is stressed, which raises its pitch by up to 3 semitones.
            shape.stress = letter == *it ? 0 : 3;
            // The first formant rises as the jaw drops.
            shape.open = (std::clamp((voiced->formants[0] - 250) / 510, 0.0f, 1.0f) + 0.25f) * voiced->voice;
            vowel = shape;
        } else if (hissed != std::end(kHissed)) {
            shape.voice = hissed->voice;
            shape.hiss = hissed->hiss;
            shape.hissHertz = hissed->hertz;
            shape.length = hissed->bursts ? 0.2f : 0.7f;
            shape.open = hissed->bursts ? 0 : 0.15f;
            if (hissed->bursts) {
                // A burst takes two shapes. It is pushed before the silent closure because the
                // list is reversed at the end, so the closure is heard first.
                shapes_.push_back(shape);
                shape = {.formants = {250, vowel.formants[1], vowel.formants[2]}, .length = 0.35f};
            }
        } else if (letter == 'h') {
            shape.air = 0.45f;
            shape.length = 0.55f;
            shape.open = 0.4f;
        }
        shapes_.push_back(shape);
    }
    if (shapes_.empty()) shapes_.push_back({});
    std::ranges::reverse(shapes_);
}

void Speaker::MoveMouth() {
    // Several short letters can end within one move, hence a loop. The last letter is held if more
    // samples are asked for.
    while (float(sample_) > letterEnd_ && letter_ + 1 < shapes_.size()) {
        letterEnd_ += shapes_[++letter_].length * samplesPerLength_;
    }
    const Shape& target = shapes_[letter_];
    for (size_t i = 0; i < now_.formants.size(); ++i) {
        Approach(now_.formants[i], target.formants[i], 0.028f);
        const float hertz = now_.formants[i] * throat_;
        // The resonance is the centre over a width of 110 Hz plus 5%, so 1000 Hz gets 6.25.
        mouth_[i].Tune(hertz, hertz / (110 + 0.05f * hertz));
    }
    mouth_[3].Tune(3500 * throat_, 6);
    teeth_.Tune(target.hissHertz, 2);
    Approach(now_.voice, target.voice, 0.01f);
    Approach(now_.air, target.air, 0.01f);
    Approach(now_.hiss, target.hiss, 0.004f);
    // Stress, waver and sag are all in semitones: full stress alone raises the pitch by 2^(3/12),
    // about 1.19 times.
    Approach(now_.stress, target.stress, 0.035f);
    Approach(waver_, 3 * noise_.Next(), 0.02f);
    // The pitch sags as the voice gives out, which is most of what makes a syllable sound spoken.
    bend_ = std::exp2((now_.stress + waver_ + 2 * (now_.voice - 1)) / 12);
}

float Speaker::Openness(float seconds) const {
    float end = 0;
    const float at = seconds * kSampleRate;
    for (const Shape& shape : shapes_) {
        end += shape.length * samplesPerLength_;
        if (at < end) return shape.open;
    }
    return 0;
}

float Speaker::Next(float hertz) {
    // The very first call moves the mouth too, so the filters are tuned before any sound passes
    // through them.
    if (sample_++ % kSamplesPerMove == 0) MoveMouth();
    cords_.Advance(hertz * bend_);
    const float source =
        cords_.Saw() * now_.voice * (1 - breath_) + noise_.Next() * (now_.air + now_.voice * (0.04f + breath_));
    // Neighbouring formants alternate in sign, or the valleys between them would cancel.
    constexpr float kWeights[] = {1, -1.1f, 0.7f, -0.35f};
    float sum = 0;
    for (size_t i = 0; i < mouth_.size(); ++i) sum += kWeights[i] * mouth_[i].Pass(source).band;
    // The hiss arises at the teeth, so it skips the formant filters.
    return sum + 0.6f * now_.hiss * teeth_.Pass(noise_.Next()).band;
}

}  // namespace engine::audio
