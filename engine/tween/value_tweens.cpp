/*
 * Builds tweens by giving Property an end value, a length, a getter for the start and a setter.
 * Field reads and writes a member in place, while Value goes through Between, which starts from a
 * fixed number and passes results to the caller's function.
 */
#include "engine/tween/property.hpp"

namespace engine {

using tween::Property;

namespace {

template <class V>
Tween Between(Ref<Object> owner, V from, V to, float seconds, std::function<void(V)> set) {
    return Property(owner, to, seconds, [=] { return from; }, std::move(set));
}

Vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

Tween Tween::Field(Ref<Object> owner, float& member, float to, float seconds) {
    // Both lambdas hold a reference to the member, not a copy, so it has to outlive their last
    // call.
    return Property(owner, to, seconds, [&member] { return member; }, [&member](float value) { member = value; });
}

Tween Tween::Field(Ref<Object> owner, Color& member, Color to, float seconds) {
    // The color travels as a Vec4 and is put back together here, channel by channel.
    const auto set = [&member](Vec4 value) { member = {value.r, value.g, value.b, value.a}; };
    return Property(owner, Channels(to), seconds, [&member] { return Channels(member); }, set);
}

Tween Tween::Value(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Between(owner, from, to, seconds, std::move(set));
}

Tween Tween::Value(Ref<Object> owner, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> set) {
    return Between(owner, from, to, seconds, std::move(set));
}

Tween Tween::Value(Ref<Object> owner, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return Between(owner, from, to, seconds, std::move(set));
}

}  // namespace engine
