/*
 * Converts between content nodes and the values of fields. The Read functions check a node's form
 * and fail with what was wanted; DEFINE_CODEC wraps them, together with their writing
 * counterparts, into one codec per type. ReadFields and WriteFields apply the codecs to a whole
 * holder by way of its field list, so they serve every declared type alike.
 */
#include "engine/content/codec.hpp"

#include <charconv>

#include "engine/content/library.hpp"
#include "engine/core/text.hpp"

namespace engine::content {
namespace {

template <class T>
T ReadNumber(const Node& node) {
    constexpr const char* kWanted = std::is_integral_v<T> ? "a whole number" : "a number";
    if (!node.IsScalar()) node.FailExpected(kWanted);
    const std::string& text = node.AsText();
    const char* end = text.data() + text.size();
    T value{};
    // from_chars takes no leading plus, so one is skipped. It also stops quietly at the first
    // character that does not fit, which is why the end is compared: "12px" fails, and so does
    // "3.5" for a whole number. It accepts "inf" and "nan", which isfinite turns away.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) node.FailExpected(kWanted);
    return value;
}

template <class T>
Node WriteNumber(T value) {
    // Infinity and NaN are written as 0, since ReadNumber would refuse them.
    return Node::Plain(fmt::format("{}", std::isfinite(value) ? value : 0));
}

template <class Vector>
Vector ReadVector(const Node& node) {
    // One number fills all axes: `damping: 0.2` means 0.2 along each of the three.
    if (node.IsScalar()) return Vector(ReadNumber<float>(node));
    if (!node.IsList() || std::ssize(node.Items()) != Vector::length())
        node.FailExpected(fmt::format("a number or a list of {}", Vector::length()));
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = ReadNumber<float>(node.Items()[axis]);
    return vector;
}

template <class Vector>
Node WriteVector(Vector vector) {
    // Takes the components as consecutive floats that begin at x.
    return Write(std::vector<float>(&vector.x, &vector.x + Vector::length()));
}

// Lists the known names for an error message; the callers load the resource only once a lookup has
// failed.
std::vector<std::string> KeysOf(std::string_view resource) {
    std::vector<std::string> keys;
    const Node map = LoadNode(resource);
    for (const auto& entry : map.Entries()) keys.push_back(entry.key);
    return keys;
}

bool ReadBool(const Node& node) {
    if (!node.IsScalar() || (node.AsText() != "true" && node.AsText() != "false")) node.FailExpected("true or false");
    return node.AsText() == "true";
}

Color ReadColor(const Node& node) {
    if (node.IsList()) {
        // Three channels get an alpha of 1. Any other count goes to the reader for four, which
        // refuses all but four.
        const Vec4 channels = node.Items().size() == 3 ? Vec4(ReadVector<Vec3>(node), 1) : ReadVector<Vec4>(node);
        return {channels.r, channels.g, channels.b, channels.a};
    }
    if (!node.IsScalar()) node.FailExpected("a colour (quote one that begins with #)");
    if (const auto color = Color::Parse(node.AsText())) return *color;
    node.FailUnknown("colour", node.AsText(), KeysOf("Settings/Colors"));
}

// A single number becomes one key at time 0. Otherwise each key is [time, value], with straight
// lines to its neighbours, or [time, value, slope].
Curve ReadCurve(const Node& node) {
    if (node.IsScalar()) return {{{0, ReadNumber<float>(node)}}};
    Curve curve;
    bool previousIsStraight = false;
    for (const Node& item : node.Items()) {
        const bool straight = item.Items().size() == 2;
        const Vec3 numbers = straight ? Vec3(ReadVector<Vec2>(item), 0) : ReadVector<Vec3>(item);
        Curve::Key key{numbers.x, numbers.y, numbers.z, numbers.z};
        if (!curve.keys.empty()) {
            Curve::Key& previous = curve.keys.back();
            // Equal times are refused too, as they would make the slope below divide by zero.
            if (key.time <= previous.time) item.Fail("the keys' times must rise");
            const float slope = (key.value - previous.value) / (key.time - previous.time);
            // Each side of a segment is set by its own key. From [0, 0] to [2, 1] the slope is 0.5
            // on both sides; from [0, 0] to [1, 2, 0] the first key leaves with 2 and the second
            // is reached with its own 0. The outer sides of a straight first or last key stay at
            // 0.
            if (previousIsStraight) previous.outSlope = slope;
            if (straight) key.inSlope = slope;
        }
        curve.keys.push_back(key);
        previousIsStraight = straight;
    }
    return curve;
}

LayerMask ReadMask(const Node& node) {
    // Since `except` reads its value as a mask again, it takes a name, a list or another `except`.
    if (const Node* excepted = node.Find("except")) return ~ReadMask(*excepted);
    if (node.IsScalar()) {
        if (node.AsText() == "all") return {};
        if (const auto layer = Layers::Find(node.AsText())) return LayerMask::Of(*layer);
        node.FailUnknown("layer", node.AsText(), KeysOf("Settings/Layers"));
    }
    // Starts from no layers, unlike the default mask that `all` returns. Layers 1 and 3 give the
    // bits 2 | 8 = 10, and an empty list gives no layer at all.
    LayerMask mask{0};
    for (const Node& item : node.Items()) mask = mask | ReadMask(item);
    return mask;
}

}  // namespace

// `read` and `write` are expressions that may use `node` and `value`. A read that throws does so
// before the assignment, so the field keeps its old value.
#define DEFINE_CODEC(T, read, write)                                              \
    template <>                                                                   \
    void BuiltInCodec<T>::Read(const Node& node, T& value, const Reader&) {       \
        value = read;                                                             \
    }                                                                             \
    template <>                                                                   \
    Node BuiltInCodec<T>::Write([[maybe_unused]] const T& value, const Writer&) { \
        return write;                                                             \
    }
DEFINE_CODEC(bool, ReadBool(node), Node::Plain(value ? "true" : "false"))
DEFINE_CODEC(int, ReadNumber<int>(node), WriteNumber(value))
DEFINE_CODEC(std::int64_t, ReadNumber<std::int64_t>(node), WriteNumber(value))
DEFINE_CODEC(float, ReadNumber<float>(node), WriteNumber(value))
DEFINE_CODEC(double, ReadNumber<double>(node), WriteNumber(value))
DEFINE_CODEC(std::string, node.IsNull() ? "" : node.AsText(), Node::Text(value))
DEFINE_CODEC(Vec2, ReadVector<Vec2>(node), WriteVector(value))
DEFINE_CODEC(Vec3, ReadVector<Vec3>(node), WriteVector(value))
DEFINE_CODEC(Vec4, ReadVector<Vec4>(node), WriteVector(value))
DEFINE_CODEC(Quat, Euler(ReadVector<Vec3>(node)), WriteVector(ToEuler(value)))
DEFINE_CODEC(Color, ReadColor(node), Node::Text(value.Hex()))
DEFINE_CODEC(Curve, ReadCurve(node), Node())
DEFINE_CODEC(LayerMask, ReadMask(node), WriteNumber(value.bits))
DEFINE_CODEC(Node, node, value)

void ReadFields(const Node& node, std::span<const Field> fields, void* holder, const Reader& reader) {
    // Null leaves all fields as they are, unless the data is stored, where only a map will do. Any
    // other value that is not a map is shorthand for the first field, so a type without fields
    // refuses it. A map is always taken as field names, even if the first field could read a map
    // itself.
    if (!node.IsMap() && (reader.stored || (fields.empty() && !node.IsNull()))) node.FailExpected("a map");
    if (!node.IsMap() && !node.IsNull()) return fields[0].type->read(node, fields[0].address(holder), reader);
    for (const auto& [key, value] : node.Entries()) {
        if (const auto field = std::ranges::find(fields, key, &Field::name); field != fields.end()) {
            field->type->read(value, field->address(holder), reader);
        } else if (!reader.stored) {
            // Stored data may hold keys that no field has, and they are skipped; in written
            // content such a key is an error that lists the known names.
            std::vector<std::string> names;
            for (const Field& known : fields) names.emplace_back(known.name);
            value.FailUnknown("field", key, names);
        }
    }
}

// Writes every field, also those at their defaults, in the order of declaration. The const_cast is
// there because `address` takes a mutable pointer; the codecs' Write gets the value as const.
Node WriteFields(std::span<const Field> fields, const void* holder, const Writer& writer) {
    std::vector<Node::Entry> entries;
    for (const Field& field : fields)
        entries.push_back(
            {std::string(field.name), field.type->write(field.address(const_cast<void*>(holder)), writer)});
    return Node::Map(std::move(entries), {});
}

}  // namespace engine::content
