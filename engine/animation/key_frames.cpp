/*
 * Works out a pose for every joint at even steps through a clip, from sparse keys and sine waves.
 * Joints() settles which joints are written and in what order, and Baker lays out its rows by that
 * order. For each moment, At finds the span between two knots, Between interpolates their values,
 * and Solve adds the waves, turns angles into rotations, bends limbs toward their goals and folds
 * the whole figure's motion into the root.
 */
#include "engine/animation/key_frames.hpp"

#include "engine/animation/limb.hpp"

namespace engine::animation {
namespace {

constexpr Bone kLimbEnds[] = {Bone::HandL, Bone::HandR, Bone::FootL, Bone::FootR};
// No object: it moves the posed character as a whole, about its hips.
constexpr std::string_view kFigure = "Figure";

// From the top down: the bone two above the end, the one above it, and the end itself.
std::array<Bone, 3> LimbOf(Bone end) { return {InfoOf(InfoOf(end).parent).parent, InfoOf(end).parent, end}; }

// Adds up the offsets along the parents; the root ends the recursion.
Vec3 RestPosition(Bone bone) {
    return InfoOf(bone).offset + (bone == Bone::Root ? kZero : RestPosition(InfoOf(bone).parent));
}

// The slope at a key of a curve that never overshoots its neighbours.
Vec3 Slope(Vec3 arriving, Vec3 leaving) {
    // On each axis, the harmonic mean of the two slopes: 1 and 3 give 1.5. Where they differ in
    // sign or one is 0 the slope is 0, so a peak stays at its key.
    Vec3 slope(0);
    for (int i = 0; i < 3; ++i)
        if (arriving[i] * leaving[i] > 0) slope[i] = 2 * arriving[i] * leaving[i] / (arriving[i] + leaving[i]);
    return slope;
}

// Holds a reference to the key frames, which must outlive it.
class Baker {
public:
    explicit Baker(const KeyFrames& source) : source_(source), joints_(source.Joints()) {
        for (const Key& key : source.keys) knots_.push_back({key.time, key.ease, Flatten(key.pose, {})});
        // Amplitudes are added, so joints that a wave leaves out need a scale of zero here.
        for (const Wave& wave : source.waves) amplitudes_.push_back(Flatten(wave.amplitude, {.scale = kZero}));
        Pad();
    }

    std::size_t JointCount() const { return joints_.size(); }

    std::vector<JointPose> At(float time) const {
        // Knots 0 and 1 are padding and 2 is the first key. The loop stops at the last knot but
        // one, so Between can read from next - 2 to next + 1.
        std::size_t next = 2;
        while (next + 2 < knots_.size() && knots_[next].time < time) ++next;
        const Knot &from = knots_[next - 1], &to = knots_[next];
        const float u = InverseLerp(from.time, to.time, time);
        std::vector<JointPose> pose = Solve(Between(next, u), time);

        // Between a key that turns a limb and one that gives it a goal, only the resulting rotations can be blended.
        for (Bone end : kLimbEnds) {
            if (from.row[Index(end)].hasGoal == to.row[Index(end)].hasGoal) continue;
            // Each key is solved whole at this moment, waves included, and the limb's rotations
            // then go from one result to the other.
            const auto first = Solve(from.row, time), second = Solve(to.row, time);
            const float share = to.ease ? Eased(*to.ease, u) : SmoothStep(0, 1, u);
            for (Bone bone : LimbOf(end))
                pose[Index(bone)].rotation = Mix(first[Index(bone)], second[Index(bone)], share).rotation;
        }
        // Drops the figure and the blank, which come after the joints, so that every frame has
        // JointCount() entries.
        pose.resize(joints_.size());
        return pose;
    }

private:
    // A key for each joint, then one for the figure, then a blank one that stands for every joint the clip lacks.
    using Row = std::vector<JointKey>;
    struct Knot {
        float time;
        std::optional<Ease> ease;
        Row row;
    };

    // The figure's place is the joint count, and an unknown name gets the one after it. Every bone
    // can thus be looked up in a row, whether the clip uses it or not.
    std::size_t Index(std::string_view name) const {
        if (name == kFigure) return joints_.size();
        const auto found = std::ranges::find(joints_, name, &JointUse::name);
        return found == joints_.end() ? joints_.size() + 1 : found - joints_.begin();
    }
    std::size_t Index(Bone bone) const { return Index(InfoOf(bone).name); }

    Row Flatten(const KeyPose& pose, const JointKey& blank) const {
        Row row(joints_.size() + 2, blank);
        // Names that Joints() left out are skipped, or they would overwrite the blank key that
        // stands for all missing joints.
        for (const auto& [name, key] : pose)
            if (Index(name) <= joints_.size()) row[Index(name)] = key;
        return row;
    }

    // Two more knots on either side give every moment of the clip a span, and that span two neighbours.
    void Pad() {
        const std::vector<Knot> keys = knots_;
        // A loop whose last key is a full length after its first already closes itself; wrapping
        // it would put two knots at the same time.
        const bool wraps = source_.loops && keys.back().time - keys.front().time < source_.length;
        const int count = static_cast<int>(keys.size());
        const auto outside = [&](int index) {
            // In a wrapping loop of length 1 with keys at 0 and 0.5, index -1 is the second key at
            // -0.5 and index 2 the first key at 1. Otherwise the end keys repeat a length further
            // out each time, which holds the pose and makes the slope at the ends 0.
            const int lap = FloorToInt(static_cast<float>(index) / static_cast<float>(count));
            Knot knot = keys[wraps ? index - lap * count : Clamp(index, 0, count - 1)];
            knot.time += source_.length * static_cast<float>(wraps ? lap : index < 0 ? index : index - count + 1);
            return knot;
        };
        knots_.insert(knots_.begin(), {outside(-2), outside(-1)});
        knots_.insert(knots_.end(), {outside(count), outside(count + 1)});
    }

    Row Between(std::size_t next, float u) const {
        const Knot &before = knots_[next - 2], &from = knots_[next - 1], &to = knots_[next], &after = knots_[next + 1];
        const float span = to.time - from.time, share = to.ease ? Eased(*to.ease, u) : SmoothStep(0, 1, u);
        // Whatever is not among kJointValues, such as `hasGoal`, stays that of the earlier key; At
        // deals with spans whose ends differ in it.
        Row row = from.row;
        for (std::size_t i = 0; i < row.size(); ++i) {
            for (const auto value : kJointValues) {
                const Vec3 start = from.row[i].*value, end = to.row[i].*value, rate = (end - start) / span;
                row[i].*value += (end - start) * share;
                // An ease, taken from the key being approached, is the whole curve. Without one,
                // the two slopes bend the smooth step into a cubic Hermite curve: from 0 to 2 over
                // 1 second, leaving at 2 and arriving at 0, the middle is 1 + 2 * 0.5 * 0.25 =
                // 1.25.
                if (to.ease) continue;
                const Vec3 leave = Slope((start - before.row[i].*value) / (from.time - before.time), rate);
                const Vec3 arrive = Slope(rate, (after.row[i].*value - end) / (after.time - to.time));
                row[i].*value += (leave * (1 - u) - arrive * u) * (span * u * (1 - u));
            }
        }
        return row;
    }

    std::vector<JointPose> Solve(Row row, float time) const {
        for (std::size_t w = 0; w < amplitudes_.size(); ++w) {
            const Wave& wave = source_.waves[w];
            // The phase counts in cycles: at 0.25 the wave starts at its peak.
            const float swing = std::sin(2 * kPi * (wave.cycles * time / source_.length + wave.phase));
            for (std::size_t i = 0; i < row.size(); ++i)
                for (const auto value : kJointValues) row[i].*value += amplitudes_[w][i].*value * swing;
        }
        std::vector<JointPose> pose;
        for (const JointKey& key : row) pose.push_back({key.at, Euler(key.turn), key.scale});
        for (Bone end : kLimbEnds)
            if (row[Index(end)].hasGoal) Reach(end, row[Index(end)], pose);

        // This follows the limbs, so the figure carries planted feet along, while the root's own
        // motion has been taken out of their goals.
        const JointPose figure = pose[Index(kFigure)];
        JointPose& root = pose[Index(Bone::Root)];
        const Vec3 hips = RestPosition(Bone::Root);
        // Positions are offsets from rest, so the rest position is added for the sum and taken off
        // again. Scale works from the ground: with hips at height 1, a scale of 0.5 lowers the
        // root by 0.5.
        root = {(hips + figure.rotation * root.position) * figure.scale - hips + figure.position,
                figure.rotation * root.rotation, figure.scale * root.scale};
        return pose;
    }

    // A hand's goal is carried by the chest; a foot's goal and rotation stay on the ground whatever the hips do.
    void Reach(Bone end, const JointKey& key, std::vector<JointPose>& pose) const {
        const auto [upper, lower, tip] = LimbOf(end);
        const JointPose carrier = IsFoot(end) ? pose[Index(Bone::Root)] : JointPose{};
        const Quat intoCarrier = Inverse(carrier.rotation);
        // Takes the goal from the character's space into that of the limb's parent. The next step
        // makes it relative to the limb's own first joint, wherever the pose has moved that.
        const Vec3 goal = intoCarrier * (key.goal - RestPosition(InfoOf(upper).parent) - carrier.position);
        const LimbPose bent = BendLimb(end, goal - InfoOf(upper).offset - pose[Index(upper)].position,
                                       intoCarrier * (Euler(0, key.turn.y, 0) * kRight));
        pose[Index(upper)].rotation = bent.upper;
        pose[Index(lower)].rotation = bent.lower;
        // Undoing the root and both upper bones leaves the foot with exactly the key's turn. A
        // hand keeps its turn relative to the forearm.
        if (IsFoot(end))
            pose[Index(tip)].rotation = Inverse(carrier.rotation * bent.upper * bent.lower) * Euler(key.turn);
    }

    const KeyFrames& source_;
    std::vector<JointUse> joints_;
    std::vector<Knot> knots_;
    std::vector<Row> amplitudes_;
};

}  // namespace

// The map sorts the joints by name and merges their channels, so the order does not depend on
// which key names a joint first.
std::vector<JointUse> KeyFrames::Joints() const {
    std::map<std::string, int> channels;
    const auto note = [&](const KeyPose& pose) {
        for (const auto& [name, key] : pose) {
            if (name == kFigure)
                channels["Root"] |= key.channels | kPosition;
            else if (key.channels)
                channels[name] |= key.channels;
            for (Bone end : kLimbEnds)
                if (key.hasGoal && name == InfoOf(end).name)
                    for (Bone bone : LimbOf(end)) channels[std::string(InfoOf(bone).name)] |= kRotation;
        }
    };
    for (const Key& key : keys) note(key.pose);
    for (const Wave& wave : waves) note(wave.amplitude);

    std::vector<JointUse> joints;
    for (const auto& [name, used] : channels) joints.push_back({name, used});
    return joints;
}

// Both ends of the clip get a frame, so `steps` must be at least 1 and 30 steps make 31 frames.
// Frames lie one after another, each with all joints in the order of Joints().
std::vector<JointPose> KeyFrames::Bake(int steps) const {
    const Baker baker(*this);
    std::vector<JointPose> frames;
    frames.reserve(static_cast<std::size_t>(steps + 1) * baker.JointCount());
    for (int step = 0; step <= steps; ++step)
        std::ranges::copy(baker.At(length * static_cast<float>(step) / static_cast<float>(steps)),
                          std::back_inserter(frames));
    return frames;
}

}  // namespace engine::animation
