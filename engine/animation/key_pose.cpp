/*
 * Builds a map of joint keys from content and mirrors such maps. Apply walks names, lists and maps
 * recursively and lays them all over the same pose, so a later value replaces an earlier one while
 * values not mentioned stay. Each joint entry ends in SetValue, which runs twice for a paired name
 * without a side: as written for the right, mirrored for the left. Flipped uses the same mirroring
 * on a finished pose.
 */
#include "engine/animation/key_pose.hpp"

#include "engine/content/codec.hpp"
#include "engine/content/library.hpp"

namespace engine::animation {
namespace {

using content::Node;

constexpr int kMaxNesting = 16;

bool IsPair(std::string_view name) {
    static constexpr std::string_view kPairs[] = {"Arm",  "Forearm", "Hand",  "Thigh", "Shin",
                                                  "Foot", "Eye",     "Pupil", "Brow"};
    return std::ranges::find(kPairs, name) != std::end(kPairs);
}

// "Arm" for "ArmL"; nothing for a joint that has no twin.
std::string_view PairOf(std::string_view joint) {
    // An empty name makes the length wrap round, which substr accepts; the suffix tests then fail
    // and the result is empty.
    const std::string_view stem = joint.substr(0, joint.size() - 1);
    return (joint.ends_with('L') || joint.ends_with('R')) && IsPair(stem) ? stem : "";
}

// Mirroring in X keeps the turn about X and negates the other two: {10, 20, 30} becomes {10, -20,
// -30}. A point negates only x.
Vec3 MirroredTurn(Vec3 turn) { return {turn.x, -turn.y, -turn.z}; }
Vec3 MirroredPoint(Vec3 point) { return {-point.x, point.y, point.z}; }

void SetValue(KeyPose& pose, const std::string& joint, std::string_view value, const Node& node, bool mirrored) {
    const Vec3 written = content::ReadAs<Vec3>(node);
    const std::string_view pair = PairOf(joint);
    JointKey& key = pose[joint];
    if (value.empty()) {
        // For "ArmL" the suffix left after "Arm" is "L", so it is HandL that loses its goal below.
        key.turn = mirrored ? MirroredTurn(written) : written;
        key.channels |= kRotation;
        // Turning a limb by hand takes it back from an earlier goal.
        if (pair == "Arm" || pair == "Thigh")
            pose[(pair == "Arm" ? "Hand" : "Foot") + joint.substr(pair.size())].hasGoal = false;
    } else if (value == "at") {
        key.at = mirrored ? MirroredPoint(written) : written;
        key.channels |= kPosition;
    } else if (value == "scale") {
        key.scale = written;
        key.channels |= kScale;
    } else if (value == "to" && (pair == "Hand" || pair == "Foot")) {
        key.goal = mirrored ? MirroredPoint(written) : written;
        key.hasGoal = true;
    } else {
        node.Fail(
            fmt::format("'{}' has no value '{}': a joint has at and scale, a hand or a foot also to", joint, value));
    }
}

void Apply(const Node& node, KeyPose& pose, const std::vector<std::string>& settings, int depth) {
    // Names, lists and bases all add to the depth, so a pose that names itself ends in an error
    // instead of endless recursion.
    if (depth > kMaxNesting) node.Fail("this pose is made of itself");
    if (node.IsScalar()) {
        Node named;
        try {
            named = content::LoadNode("Poses/" + node.AsText());
        } catch (const Fault& fault) {
            // Raised again through the node that holds the name, so the error belongs to the
            // reference.
            node.Fail(fault.what());
        }
        return Apply(named, pose, {}, depth + 1);
    }
    if (node.IsList()) {
        for (const Node& item : node.Items()) Apply(item, pose, {}, depth + 1);
        return;
    }
    // The base goes first wherever it stands in the map, so that the map's own joints override it.
    // It gets no settings: the caller's words are accepted only in the outermost map.
    if (const Node* base = node.Find("pose")) Apply(*base, pose, {}, depth + 1);
    for (const auto& [key, value] : node.Entries()) {
        if (key == "pose" || std::ranges::count(settings, key)) continue;
        if (key.empty() || std::islower(static_cast<unsigned char>(key[0])))
            value.FailUnknown("setting", key, settings);
        const std::size_t dot = key.find('.');
        // "Arm.at" gives "Arm" and "at"; without a dot the value is empty, which means the turn.
        const std::string joint = key.substr(0, dot), which = dot == std::string::npos ? "" : key.substr(dot + 1);
        SetValue(pose, IsPair(joint) ? joint + "R" : joint, which, value, false);
        if (IsPair(joint)) SetValue(pose, joint + "L", which, value, true);
    }
}

}  // namespace

void ApplyPose(const Node& node, KeyPose& pose, const std::vector<std::string>& settings) {
    Apply(node, pose, settings, 0);
}

KeyPose Flipped(const KeyPose& pose) {
    KeyPose flipped;
    for (auto [name, key] : pose) {
        std::string twin = name;
        // A joint without a twin keeps its name and is mirrored in place.
        if (!PairOf(name).empty()) twin.back() = name.back() == 'L' ? 'R' : 'L';
        key.turn = MirroredTurn(key.turn);
        key.at = MirroredPoint(key.at);
        key.goal = MirroredPoint(key.goal);
        flipped[twin] = key;
    }
    return flipped;
}

}  // namespace engine::animation
