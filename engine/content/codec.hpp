#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/content/enums.hpp"
#include "engine/content/node.hpp"
#include "engine/core/actions.hpp"
#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/shared.hpp"
#include "engine/core/transform.hpp"

// How values travel between content and C++.
namespace engine::content {

struct Reader {
    GameObject* owner = nullptr;                  // where relative paths begin
    const List<Ref<Transform>>* roots = nullptr;  // of a scene that is still being built
    bool stored = false;                          // saved JSON: unknown fields are passed over
};

struct Writer {
    bool stored = false;  // saved JSON: enumerations are numbers
};

// From the objects and components of an original to those of its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// Specialise this for a value with a notation of its own:
//     static void Read(const Node&, T&, const Reader&);    fails through the node
//     static Node Write(const T&, const Writer&);          optional: the driver's `get` and JSON
//     static void Remap(T&, const CloneMap&);              optional: if it holds references to objects
template <class T>
struct Codec;

template <class T>
void Read(const Node& node, T& value, const Reader& reader = {}) {
    Codec<T>::Read(node, value, reader);
}
template <class T>
T ReadAs(const Node& node, const Reader& reader = {}) {
    T value{};
    Read(node, value, reader);
    return value;
}
template <class T>
Node Write(const T& value, const Writer& writer = {}) {
    if constexpr (requires { Codec<T>::Write(value, writer); })
        return Codec<T>::Write(value, writer);
    else
        return {};
}
template <class T>
concept HoldsReferences = requires(T& value, const CloneMap& map) { Codec<T>::Remap(value, map); };
template <class T>
void Remap([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& map) {
    if constexpr (HoldsReferences<T>) Codec<T>::Remap(value, map);
}

template <class T>
struct BuiltInCodec {
    static void Read(const Node& node, T& value, const Reader& reader);
    static Node Write(const T& value, const Writer& writer);
};
#define ENGINE_BUILT_IN_CODEC(T)                                \
    template <>                                                 \
    void BuiltInCodec<T>::Read(const Node&, T&, const Reader&); \
    template <>                                                 \
    Node BuiltInCodec<T>::Write(const T&, const Writer&);       \
    template <>                                                 \
    struct Codec<T> : BuiltInCodec<T> {}
ENGINE_BUILT_IN_CODEC(bool);
ENGINE_BUILT_IN_CODEC(int);
ENGINE_BUILT_IN_CODEC(std::int64_t);
ENGINE_BUILT_IN_CODEC(float);
ENGINE_BUILT_IN_CODEC(double);
ENGINE_BUILT_IN_CODEC(std::string);
ENGINE_BUILT_IN_CODEC(Vec2);  // vectors: a list, or one number for every axis
ENGINE_BUILT_IN_CODEC(Vec3);
ENGINE_BUILT_IN_CODEC(Vec4);
ENGINE_BUILT_IN_CODEC(Quat);  // Euler angles
ENGINE_BUILT_IN_CODEC(Color);
ENGINE_BUILT_IN_CODEC(Curve);
ENGINE_BUILT_IN_CODEC(LayerMask);
ENGINE_BUILT_IN_CODEC(Node);  // kept as written, to be read later; free to copy
#undef ENGINE_BUILT_IN_CODEC

int ReadEnum(const Node& node, const EnumInfo& info);

template <DeclaredEnum E>
struct Codec<E> {
    static void Read(const Node& node, E& value, const Reader&) { value = E(ReadEnum(node, DescribeEnum(value))); }
    static Node Write(E value, const Writer& writer) {
        return writer.stored ? content::Write(static_cast<int>(value)) : Node::Text(EnumName(value));
    }
};

// The object, component or asset of that type which the node names or, for an asset, spells out. Null for a null node.
Object* ReadReference(const Node& node, const std::type_info& type, bool (*fits)(Object&), const Reader& reader);
// The items of a list of references, with each "Parent/*" replaced by a path for every child.
std::vector<Node> ExpandWildcards(const Node& node, const Reader& reader);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Node& node, Ref<T>& value, const Reader& reader) {
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        value = Ref<Object>(ReadReference(node, typeid(T), fits, reader)).As<T>();
    }
    static Node Write(const Ref<T>& value, const Writer&) {
        return value ? Node::Text(value.template As<Object>()->Describe()) : Node();
    }
    static void Remap(Ref<T>& value, const CloneMap& map) {
        const auto copy = map.find(value.template As<Object>().Pointer());
        if (copy != map.end()) value = Ref<Object>(copy->second).As<T>();
    }
};

std::vector<detail::Wire> ReadWires(const Node& node, const Reader& reader, const std::type_info* carried = nullptr);

template <class... Value>
struct Codec<ActionsOf<Value...>> {
    static void Read(const Node& node, ActionsOf<Value...>& actions, const Reader& reader) {
        actions.wired = ReadWires(node, reader, &typeid(Value)...);
    }
    // A copy also forgets the listeners added by code.
    static void Remap(ActionsOf<Value...>& actions, const CloneMap& map) {
        actions.Clear();
        for (detail::Wire& wire : actions.wired) content::Remap(wire.target, map);
    }
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Node& node, std::vector<T>& values, const Reader& reader) {
        values.clear();
        for (const Node& item : kIsRef<T> ? ExpandWildcards(node, reader) : node.Items())
            values.push_back(ReadAs<T>(item, reader));
    }
    static Node Write(const std::vector<T>& values, const Writer& writer) {
        std::vector<Node> items;
        for (const T& value : values) items.push_back(content::Write(value, writer));
        return Node::List(std::move(items), {});
    }
    static void Remap(std::vector<T>& values, const CloneMap& map)
        requires HoldsReferences<T>
    {
        for (T& value : values) content::Remap(value, map);
    }
};
template <class T>
struct Codec<List<T>> : Codec<std::vector<T>> {};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Node& node, std::optional<T>& value, const Reader& reader) {
        value = node.IsNull() ? std::nullopt : std::optional(ReadAs<T>(node, reader));
    }
    static Node Write(const std::optional<T>& value, const Writer& writer) {
        return value ? content::Write(*value, writer) : Node();
    }
    static void Remap(std::optional<T>& value, const CloneMap& map) {
        if (value) content::Remap(*value, map);
    }
};

// A copy made by Instantiate holds its own value, not the original's.
template <class T>
struct Codec<Shared<T>> {
    static void Read(const Node& node, Shared<T>& value, const Reader& reader) { content::Read(node, *value, reader); }
    static Node Write(const Shared<T>& value, const Writer& writer) { return content::Write(*value, writer); }
    static void Remap(Shared<T>& value, const CloneMap& map) {
        value.Detach();
        content::Remap(*value, map);
    }
};

template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
    using Map = std::map<Key, T, Less>;
    static void Read(const Node& node, Map& values, const Reader& reader) {
        values.clear();
        for (const auto& [key, value] : node.Entries())
            content::Read(value, values[ReadAs<Key>(Node::Plain(key).At(value.Where()))], reader);
    }
    static Node Write(const Map& values, const Writer& writer) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : values)
            entries.push_back({content::Write(key, writer).AsText(), content::Write(value, writer)});
        return Node::Map(std::move(entries), {});
    }
    static void Remap(Map& values, const CloneMap& map) {
        for (auto& entry : values) content::Remap(entry.second, map);
    }
};

// The operations on one type of value, with the type erased.
struct ValueType {
    void (*read)(const Node&, void*, const Reader&);
    Node (*write)(const void*, const Writer&);
    void (*copy)(const void* from, void* to);
    void (*remap)(void*, const CloneMap&);
};

template <class T>
inline constexpr ValueType kValueType{
    [](const Node& node, void* value, const Reader& reader) { Codec<T>::Read(node, *static_cast<T*>(value), reader); },
    [](const void* value, const Writer& writer) { return Write(*static_cast<const T*>(value), writer); },
    [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const CloneMap& map) { Remap(*static_cast<T*>(value), map); }};

// A named member of a record, or of an Object.
struct Field {
    std::string_view name;
    void* (*address)(void* holder);
    const ValueType* type;
};

// A map sets the fields it names; anything else is the value of the first field.
void ReadFields(const Node& node, std::span<const Field> fields, void* holder, const Reader& reader);
Node WriteFields(std::span<const Field> fields, const void* holder, const Writer& writer);

template <class T>
concept DeclaredRecord = requires(T* record) { DescribeRecord(record); };

template <DeclaredRecord T>
struct Codec<T> {
    static void Read(const Node& node, T& value, const Reader& reader) {
        ReadFields(node, DescribeRecord(&value), &value, reader);
    }
    static Node Write(const T& value, const Writer& writer) {
        return WriteFields(DescribeRecord(static_cast<T*>(nullptr)), &value, writer);
    }
    static void Remap(T& value, const CloneMap& map) {
        for (const Field& field : DescribeRecord(&value)) field.type->remap(field.address(&value), map);
    }
};

}  // namespace engine::content
