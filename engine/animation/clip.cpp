/*
 * Reads a clip from content into key poses and waves, and plays it back from a table of ready
 * poses. OnLoad fills `source_`, either from the clip's own nodes or by flipping that of another
 * clip, and then derives joints and cues from it. The first Sample bakes `source_` into `frames_`;
 * later ones blend two neighbouring rows. Clips that have baked are listed in `baked`, through
 * which a scene load can free the tables that went unused. Since `source_` stays, a freed clip
 * bakes again when next sampled.
 */
#include "engine/animation/clip.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/scenes.hpp"

namespace engine {

using namespace animation;
using content::Node;
using content::ReadAs;

namespace {

constexpr float kFramesPerSecond = 60;

// The clips that hold their frames. Clips are assets, which live as long as the game.
std::vector<AnimationClip*> baked;

// The type of the fallback decides how the value is read, so an empty optional makes a setting
// that may be absent.
template <class T>
T Setting(const Node& map, std::string_view name, T fallback) {
    const Node* value = map.Find(name);
    return value ? ReadAs<T>(*value) : fallback;
}

std::vector<Key> ReadKeys(const Node& list, const KeyPose& base, float lastTime) {
    std::vector<Key> keys;
    for (const Node& node : list.Items()) {
        Key key{Setting(node, "t", 0.0f), Setting(node, "ease", std::optional<Ease>()), base};
        if (key.time < 0 || key.time > lastTime || (!keys.empty() && key.time <= keys.back().time))
            node.Fail(fmt::format("the times of keys must rise from 0 to at most {}", lastTime));
        if (const Node* like = node.Find("like")) {
            // A negative index turns into a huge unsigned one, so the single comparison below
            // refuses it too.
            const auto index = static_cast<std::size_t>(ReadAs<int>(*like));
            if (index >= keys.size()) like->FailExpected("the index of an earlier key");
            key.pose = keys[index].pose;
        }
        ApplyPose(node, key.pose, {"t", "ease", "like", "flip"});
        // Flipping comes last, so it also mirrors what `like` copied: `{t: 0.5, like: 0, flip:
        // true}` is the first key left for right.
        if (Setting(node, "flip", false)) key.pose = Flipped(key.pose);
        keys.push_back(std::move(key));
    }
    // The baker reads the first and last key, so a clip of waves alone still gets one, which holds
    // the base pose.
    if (keys.empty()) keys.push_back({0, {}, base});
    return keys;
}

Wave ReadWave(const Node& node) {
    Wave wave{Setting(node, "cycles", 1.0f), Setting(node, "phase", 0.0f)};
    ApplyPose(node, wave.amplitude, {"cycles", "phase"});
    // Amplitudes are added to the keys' values, so a scale that the wave does not name must count
    // as zero.
    for (auto& [name, joint] : wave.amplitude)
        if (!(joint.channels & kScale)) joint.scale = kZero;
    return wave;
}

}  // namespace

ASSET(AnimationClip, Asset, FIELDS(keys, pose, sway, events, loop, length, mirror));

void AnimationClip::OnLoad() {
    if (!(length > 0)) throw Fault("a clip's length must be above 0");
    if (mirror.IsNull()) {
        const bool alternates = loop.IsScalar() && loop.AsText() == "mirror";
        KeyPose base;
        ApplyPose(pose, base);
        source_ = {length, alternates || (!loop.IsNull() && ReadAs<bool>(loop))};
        // Keys of a mirrored loop must end before its middle, where their flipped copies begin. At
        // length 1, keys at 0 and 0.25 get copies at 0.5 and 0.75.
        source_.keys = ReadKeys(keys, base, alternates ? length * 0.499f : length);
        for (std::size_t i = 0, count = alternates ? source_.keys.size() : 0; i < count; ++i) {
            const Key& key = source_.keys[i];
            source_.keys.push_back({key.time + length / 2, key.ease, Flipped(key.pose)});
        }
        for (const Node& wave : sway.Items()) source_.waves.push_back(ReadWave(wave));
    } else {
        source_ = ReadClip(mirror)->source_;
        length = source_.length;
        for (Key& key : source_.keys) key.pose = Flipped(key.pose);
        for (Wave& wave : source_.waves) wave.amplitude = Flipped(wave.amplitude);
    }
    joints_ = source_.Joints();
    // Both branches have settled `length` by now, which may have come from the mirrored clip;
    // event times are checked against it and divided by it.
    cues_ = ReadTimedCues(events, length);
}

// A clip's frames are kept while the scenes go on playing it. One that no scene has played over the last
// Scenes::kKeptOver lets them go, so that the clips of a level's own reactions do not add up over a run of levels.
void AnimationClip::ForgetUnplayed() {
    std::erase_if(baked, [](AnimationClip* clip) {
        if (clip->playedIn_ >= Scenes::Serial() - Scenes::kKeptOver) return false;
        // Assigning an empty list would keep the capacity: the frames are handed back to the heap.
        std::vector<JointPose>().swap(clip->frames_);
        return true;
    });
}

// `places` must have one entry for each of Joints(), as its size is also the width of a table row.
// A clip of 0.5 seconds has 30 steps: phase 0.55 gives position 16.5, halfway between rows 16 and
// 17. Phase 1 is held to step 29 with a share of 1, which is row 30, the last.
void AnimationClip::Sample(float phase, std::span<const int> places, std::span<JointPose> out) {
    const int steps = std::max(1, CeilToInt(length * kFramesPerSecond));
    playedIn_ = Scenes::Serial();
    if (frames_.empty()) {
        // A static's initializer runs once, so all clips together add one listener.
        [[maybe_unused]] static const bool listening =
            (Scenes::loaded.Add([](const std::string&) { ForgetUnplayed(); }), true);
        frames_ = source_.Bake(steps);
        baked.push_back(this);
    }
    const float position = phase * static_cast<float>(steps);
    const int frame = std::min(static_cast<int>(position), steps - 1);
    const JointPose* before = frames_.data() + frame * places.size();
    for (std::size_t i = 0; i < places.size(); ++i)
        out[places[i]] = Mix(before[i], before[i + places.size()], position - static_cast<float>(frame));
}

Ref<AnimationClip> animation::ReadClip(const Node& node) {
    const bool bare = node.IsScalar() && node.AsText().find('/') == std::string::npos;
    return ReadAs<Ref<AnimationClip>>(bare ? Node::Text("Clips/" + node.AsText()).At(node.Where()) : node);
}

}  // namespace engine
