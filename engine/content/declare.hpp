#pragma once

#include "engine/content/types.hpp"

// Makes a component known to content. Write it once, in the .cpp, in the class's namespace; the rest is optional:
//     COMPONENT(TrapDoor, Component, FIELDS(hinge, warning), ACTIONS(Open), ORDER(-10), NEEDS(hinge));
// Fields and actions must be public. An action takes no argument or one. Only declared fields are copied by
// Instantiate. A lower order is created, started and updated earlier; the default is 0.
#define COMPONENT(Type, Base, ...) ENGINE_DECLARE(Type, Base, __COUNTER__, __VA_ARGS__)
// The same for a class derived from Asset.
#define ASSET(Type, Base, ...) ENGINE_DECLARE(Type, Base, __COUNTER__, __VA_ARGS__)
#define FIELDS(...) (info.fields = {ENGINE_EACH(ENGINE_FIELD, __VA_ARGS__)})
#define ACTIONS(...) (info.actions = {ENGINE_EACH(ENGINE_ACTION, __VA_ARGS__)})
#define ORDER(value) (info.order = (value))
// Declared fields that the class cannot do without: the content check reports a scene that leaves one empty.
#define NEEDS(...) (info.needed = {ENGINE_EACH(ENGINE_NEED, __VA_ARGS__)})
// A component without behaviour, which content places as a mark or a holder: `MARKER(StealWallet);`.
#define MARKER(Type)                            \
    class Type : public ::engine::Component {}; \
    COMPONENT(Type, ::engine::Component)

// Makes a plain struct known to content and JSON. Write it after the struct (after the outer class, for a nested one).
//     RECORD(LevelStat, lookTime, neckInterval);
#define RECORD(Type, ...)                                                                          \
    [[maybe_unused]] inline std::span<const ::engine::content::Field> DescribeRecord(Type*) {      \
        using Self = Type;                                                                         \
        using Holder = Type;                                                                       \
        static const ::engine::content::Field fields[] = {ENGINE_EACH(ENGINE_FIELD, __VA_ARGS__)}; \
        return fields;                                                                             \
    }                                                                                              \
    static_assert(true)

#define ENGINE_DECLARE(Type, Base, id, ...)                              \
    [[maybe_unused]] static const bool ENGINE_JOIN(kDeclared, id) = [] { \
        using Self = Type;                                               \
        using Holder [[maybe_unused]] = ::engine::Object;                \
        auto info = ::engine::content::DescribeType<Self, Base>();       \
        __VA_OPT__((void)(__VA_ARGS__);)                                 \
        ::engine::content::RegisterType(std::move(info));                \
        return true;                                                     \
    }()
#define ENGINE_FIELD(member)                                                                                   \
    {#member, [](void* holder) -> void* { return &static_cast<Self*>(static_cast<Holder*>(holder))->member; }, \
     &::engine::content::kValueType<decltype(Self::member)>},
#define ENGINE_NEED(member) ((void)&Self::member, std::string_view(#member)),
#define ENGINE_ACTION(method)                                                  \
    {#method, &typeid(decltype(::engine::content::ArgumentOf(&Self::method))), \
     ::engine::content::CallAction<Self, &Self::method>},

#define ENGINE_JOIN(a, b) a##b
#define ENGINE_EACH(macro, ...) __VA_OPT__(ENGINE_SCAN(ENGINE_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_CALL(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_CALL ()
// Enough passes for 160 fields: the robbers' waypoints have over a hundred.
#define ENGINE_SCAN(...) ENGINE_SCAN80(ENGINE_SCAN80(__VA_ARGS__))
#define ENGINE_SCAN80(...) ENGINE_SCAN20(ENGINE_SCAN20(ENGINE_SCAN20(ENGINE_SCAN20(__VA_ARGS__))))
#define ENGINE_SCAN20(...) ENGINE_SCAN5(ENGINE_SCAN5(ENGINE_SCAN5(ENGINE_SCAN5(__VA_ARGS__))))
#define ENGINE_SCAN5(...) ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(ENGINE_SCAN1(__VA_ARGS__))))
#define ENGINE_SCAN1(...) __VA_ARGS__

namespace engine::content {

template <class T, class Base>
TypeInfo DescribeType() {
    static_assert(std::is_base_of_v<Base, T>);
    TypeInfo info{.type = &typeid(T), .base = &typeid(Base), .isAsset = !std::is_base_of_v<Component, T>};
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Object* { return new T; };
    return info;
}

template <class R, class T>
void ArgumentOf(R (T::*)());
template <class R, class T>
void ArgumentOf(R (T::*)() const);
template <class R>
void ArgumentOf(R (*)());
template <class R, class T, class A>
std::decay_t<A> ArgumentOf(R (T::*)(A));
template <class R, class T, class A>
std::decay_t<A> ArgumentOf(R (T::*)(A) const);
template <class R, class A>
std::decay_t<A> ArgumentOf(R (*)(A));

template <class T, auto method>
void CallAction(Object* target, [[maybe_unused]] const void* value, const Node& argument,
                [[maybe_unused]] const Reader& reader) {
    const auto call = [target](auto... values) {
        if (!target) return;
        if constexpr (std::is_member_function_pointer_v<decltype(method)>)
            (static_cast<T*>(target)->*method)(values...);
        else
            method(values...);
    };
    using Argument = decltype(ArgumentOf(method));
    if constexpr (std::is_void_v<Argument>) {
        if (!argument.IsNull()) argument.Fail("this action takes no argument");
        call();
    } else {
        call(value ? *static_cast<const Argument*>(value) : ReadAs<Argument>(argument, reader));
    }
}

}  // namespace engine::content
