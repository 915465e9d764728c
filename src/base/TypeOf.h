/*
 * Builds the run-time description of a C++ type. TypeOf builds it on first use and stores it
 * through KeepType; Build sets what doesn't depend on the kind, then an overload of Fill adds the
 * rest. The stored operations cast an untyped pointer straight back to the type, so they work only
 * on a variable of exactly that type. Member and element types are kept as getters and described
 * only when asked for.
 */
#pragma once

#include <array>
#include <boost/mp11.hpp>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "base/Describe.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace qiluan {

class Value;

namespace type_building {

template <class T>
T& At(void* data) {
  return *static_cast<T*>(data);
}

template <class T>
const T& At(const void* data) {
  return *static_cast<const T*>(data);
}

template <class T, auto Pointer>
void* Locate(void* record) {
  // The member pointer is a template argument, so each member gets a plain function that fits
  // Member::locate.
  return &(At<T>(record).*Pointer);
}

// Drops const and references, so a const int member is described as an int.
template <class T, class Pointer>
using MemberType = std::remove_cvref_t<decltype(std::declval<T&>().*std::declval<Pointer>())>;

template <class T, template <class...> class List, class... Descriptors>
void AddMembers(Type& type, List<Descriptors...>) {
  (type.members.push_back(
       {Descriptors::name, &TypeOf<MemberType<T, decltype(Descriptors::pointer)>>, &Locate<T, Descriptors::pointer>}),
   ...);
}

template <class T>
void FillRecord(Type& type) {
  using namespace boost::describe;
  type.kind = Kind::Record;
  type.binaryName = type.name;
  if constexpr (has_describe_members<T>::value) {
    AddMembers<T>(type, describe_members<T, mod_public | mod_inherited>{});
    using Bases = describe_bases<T, mod_public>;
    // Only the first public base is linked, so CastTo follows no other.
    if constexpr (!boost::mp11::mp_empty<Bases>::value) {
      using Base = typename boost::mp11::mp_first<Bases>::type;
      // Unlike members, the base is described at once, which registers it before the class derived
      // from it.
      type.base = &TypeOf<Base>();
      type.toBase = [](void* record) -> void* { return static_cast<Base*>(&At<T>(record)); };
    }
  }
  if constexpr (std::derived_from<T, Object>) {
    type.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    type.toObject = [](void* record) -> Object* { return &At<T>(record); };
    if constexpr (std::is_default_constructible_v<T>) {
      type.createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
  }
  // Runs last so that it can change what was filled in above. A class without an Annotate of its
  // own uses one it inherits.
  if constexpr (requires { T::Annotate(type); }) T::Annotate(type);
}

template <class T>
void FillEnum(Type& type) {
  // Parse and ToText access the variable of an enumeration as an int.
  static_assert(std::same_as<std::underlying_type_t<T>, int>);
  type.kind = Kind::Enum;
  if constexpr (boost::describe::has_describe_enumerators<T>::value) {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto enumerator) {
      type.enumerators.push_back({enumerator.name, static_cast<int>(enumerator.value)});
    });
  }
}

template <class T>
void FillMap(Type& type) {
  type.kind = Kind::Map;
  type.element = &TypeOf<typename T::mapped_type>;
  type.forEachEntry = [](void* map, const std::function<void(View, View)>& visit) {
    // View::Of drops const from the key, yet the key must only be read: changing it would break
    // the map's order or hashing.
    for (auto& [key, value] : At<T>(map)) visit(View::Of(key), View::Of(value));
  };
}

// The overloads of `Fill` are chosen by their unused second argument.

template <class T>
void Fill(Type& type, T*) {
  // Reached by types that no more specific overload fits. Having a mapped_type marks a map, and
  // what is left is a record.
  if constexpr (std::is_enum_v<T>) {
    FillEnum<T>(type);
  } else if constexpr (requires { typename T::mapped_type; }) {
    FillMap<T>(type);
  } else {
    FillRecord<T>(type);
  }
}

inline void Fill(Type& type, bool*) { type.kind = Kind::Bool; }
inline void Fill(Type& type, int32_t*) { type.kind = Kind::Int32; }
inline void Fill(Type& type, uint32_t*) { type.kind = Kind::UInt32; }
inline void Fill(Type& type, int64_t*) { type.kind = Kind::Int64; }
inline void Fill(Type& type, float*) { type.kind = Kind::Float; }
inline void Fill(Type& type, double*) { type.kind = Kind::Double; }
inline void Fill(Type& type, std::string*) { type.kind = Kind::Text; }
inline void Fill(Type& type, Value*) { type.kind = Kind::Value; }

template <class T>
void Fill(Type& type, std::vector<T>*) {
  static_assert(!std::same_as<T, bool>, "the elements of std::vector<bool> have no address");
  type.kind = Kind::List;
  type.element = &TypeOf<T>;
  type.size = [](const void* list) { return At<std::vector<T>>(list).size(); };
  type.resize = [](void* list, size_t size) { At<std::vector<T>>(list).resize(size); };
  type.at = [](void* list, size_t index) -> void* { return &At<std::vector<T>>(list).at(index); };
}

template <class T>
void Fill(Type& type, std::optional<T>*) {
  type.kind = Kind::Optional;
  type.element = &TypeOf<T>;
  type.size = [](const void* optional) -> size_t { return At<std::optional<T>>(optional).has_value(); };
  type.resize = [](void* data, size_t size) {
    auto& optional = At<std::optional<T>>(data);
    if (size == 0) optional.reset();
    // A value already present is kept, not reset to its default.
    if (size != 0 && !optional) optional.emplace();
  };
  type.at = [](void* optional, size_t) -> void* { return &At<std::optional<T>>(optional).value(); };
}

template <class T>
void Fill(Type& type, Ref<T>*) {
  using Record = std::remove_const_t<T>;
  type.kind = Kind::Ref;
  // A Ref to a const record is described by the plain record, with the const cast away in the
  // operations below.
  type.element = &TypeOf<Record>;
  type.size = [](const void* ref) -> size_t { return static_cast<bool>(At<Ref<T>>(ref)); };
  type.at = [](void* ref, size_t) -> void* { return const_cast<Record*>(&*At<Ref<T>>(ref)); };
  type.share = [](const void* ref) -> std::shared_ptr<void> {
    return std::const_pointer_cast<Record>(At<Ref<T>>(ref).Shared());
  };
  type.adopt = [](void* ref, std::shared_ptr<void> record) {
    // The untyped pointer must hold the address of exactly a T, as nothing here adjusts one from a
    // derived class.
    At<Ref<T>>(ref) = Ref<T>(std::static_pointer_cast<T>(std::move(record)));
  };
  if constexpr (std::is_default_constructible_v<Record>) {
    type.resize = [](void* data, size_t size) {
      auto& ref = At<Ref<T>>(data);
      if (size == 0) ref = nullptr;
      if (size != 0 && !ref) ref = MakeRef<Record>();
    };
  }
}

template <class T>
void Fill(Type& type, Handle<T>*) {
  type.kind = Kind::Handle;
  type.element = &TypeOf<T>;
}

template <class... Args>
void Fill(Type& type, Event<Args...>*) {
  type.kind = Kind::Event;
  type.listen = [](void* event, const Object* owner, std::function<void(std::span<const View>)> listener) {
    return At<Event<Args...>>(event).Add(owner, [listener = std::move(listener)](const Args&... args) {
      // The views point at the arguments of this call, so the listener must not keep them.
      listener(std::array<View, sizeof...(Args)>{View::Of(args)...});
    });
  };
}

template <class T>
Type Build() {
  Type type{.name = ClassName(typeid(T))};
  // Objects are left out, since FillRecord gives them createObject instead.
  if constexpr (std::is_default_constructible_v<T> && !std::derived_from<T, Object>) {
    type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
  }
  if constexpr (std::is_copy_assignable_v<T>) {
    type.copy = [](void* to, const void* from) { At<T>(to) = At<T>(from); };
  }
  // The null pointer only selects the overload by its type and is never read.
  Fill(type, static_cast<T*>(nullptr));
  return type;
}

}  // namespace type_building

template <class T>
const Type& TypeOf() {
  // Build finishes before KeepType takes the mutex, so describing a base inside it doesn't lock
  // twice. Asking for T itself during Build would re-enter this initialization, which the getters
  // avoid.
  static const Type& type = KeepType(typeid(T), type_building::Build<T>());
  return type;
}

/// Makes classes known by name, which templates and tables need.
template <class... Types>
void RegisterTypes() {
  (TypeOf<Types>(), ...);
}

}  // namespace qiluan
