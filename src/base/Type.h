#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/Event.h"
#include "base/Object.h"

namespace qiluan {

struct Type;

/// The description of `T`. Defined in TypeOf.h, which only the files that ask for a description need include.
template <class T>
const Type& TypeOf();

/// Types refer to each other through functions, since a record may hold records of its own class.
using TypeGetter = const Type& (*)();

enum class Kind {
  Bool,
  Int32,
  UInt32,
  Int64,
  Float,
  Double,
  Text,      ///< `std::string`
  Enum,      ///< An enumeration over `int`.
  Record,    ///< Any other class, with the members it describes.
  List,      ///< `std::vector`
  Map,       ///< `OrderedMap`, `std::map`, `std::unordered_map`
  Optional,  ///< `std::optional`
  Ref,       ///< `Ref`
  Handle,    ///< `Handle`; the variable is an `AnyHandle`.
  Event,     ///< `Event`; the variable is an `AnyEvent`.
  Value,     ///< `Value`
};

/// A variable together with its description. It owns nothing.
struct View {
  template <class T>
  static View Of(const T& variable) {
    return {&TypeOf<T>(), const_cast<T*>(&variable)};
  }

  /// The variable, for a caller that has looked at its kind.
  template <class T>
  T& As() const {
    return *static_cast<T*>(data);
  }

  /// A record's member by name; throws when there is none.
  View operator[](std::string_view member) const;

  // Of a list, and of an optional or a `Ref` as a list of at most one element.
  size_t Size() const;
  void Resize(size_t size) const;
  View Element(size_t index) const;
  /// A new last element.
  View Append() const;

  /// Sets the variable from its text form, and throws when the text doesn't fit. Numbers are decimal, truth values
  /// "true" or "false", enumerations named, colours "#RRGGBB", other records their members joined by ",", and lists
  /// their elements joined by ";".
  void Parse(std::string_view text) const;
  /// The text form of a truth value, a number, a text or an enumeration.
  std::string ToText() const;

  const Type* type = nullptr;
  void* data = nullptr;
};

/// One data member of a record.
struct Member {
  View In(void* record) const { return {&type(), locate(record)}; }

  std::string_view name;
  TypeGetter type;
  void* (*locate)(void* record);
  std::string binaryName{name};  ///< In MS-NRBF.
  std::string xmlName{name};
  bool xmlAttribute = false;  ///< An attribute of its record's element instead of a child.
  bool xmlFlat = false;       ///< A list whose entries stand directly in the record's element, each under `xmlName`.
};

/// What is known of a C++ type at run time. Each operation is set only for the kinds that its comment names.
struct Type {
  struct Enumerator {
    std::string_view name;
    int value;
  };

  struct Action {
    std::string_view name;
    std::function<void(Object&)> call;
  };

  const Member* FindMember(std::string_view memberName) const;
  /// `record`, which is of this type, as a `target`; null when that is neither this type nor one of its bases.
  void* CastTo(const Type& target, void* record) const;

  // For `Annotate`.
  Member& MemberNamed(std::string_view memberName);
  /// MS-NRBF stores every member as "<Name>k__BackingField".
  void StoreAsProperties();
  /// XML stores every member that has a text form as an attribute, and every list flat.
  void StoreAsXmlAttributes();
  /// Lets a template call the method by name, as a button or an animation's event does.
  template <class T>
  void AddAction(std::string_view actionName, void (T::*method)()) {
    actions.push_back({actionName, [method](Object& object) { (static_cast<T&>(object).*method)(); }});
  }

  Kind kind;
  std::string name;  ///< Without namespaces.

  /// A new default value; null when the type has none.
  std::shared_ptr<void> (*create)() = nullptr;
  /// Null for a type that can't be copied.
  void (*copy)(void* to, const void* from) = nullptr;

  // Record.
  std::vector<Member> members;  ///< Those of its bases first.
  const Type* base = nullptr;
  void* (*toBase)(void* record) = nullptr;
  std::string binaryName;     ///< The class's full name in MS-NRBF; `name` unless annotated.
  std::string binaryLibrary;  ///< Its library there; empty for the client's own.

  // Record that is an `Object`.
  std::unique_ptr<Object> (*createObject)() = nullptr;
  void* (*fromObject)(Object* object) = nullptr;  ///< Null for an object of another class.
  Object* (*toObject)(void* record) = nullptr;
  std::vector<Action> actions;

  // Enum.
  std::vector<Enumerator> enumerators;

  // List, Map (its values), Optional, Ref, Handle.
  TypeGetter element = nullptr;

  // List, and Optional and Ref as lists of at most one element.
  size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, size_t size) = nullptr;
  void* (*at)(void* list, size_t index) = nullptr;

  // Ref.
  std::shared_ptr<void> (*share)(const void* ref) = nullptr;
  void (*adopt)(void* ref, std::shared_ptr<void> record) = nullptr;

  // Map.
  void (*forEachEntry)(void* map, const std::function<void(View key, View value)>& visit) = nullptr;

  // Event.
  ListenerId (*listen)(void* event, const Object* owner, std::function<void(std::span<const View>)> listener) = nullptr;
};

inline size_t View::Size() const { return type->size(data); }
inline void View::Resize(size_t size) const { type->resize(data, size); }
inline View View::Element(size_t index) const { return {&type->element(), type->at(data, index)}; }

/// The record type of that name, or null. A type is known once `TypeOf` or `RegisterTypes` has met it.
const Type* FindType(std::string_view name);
const Type* FindType(const std::type_info& type);

/// An object as its most derived class; throws when that class is not known.
View ViewOfObject(Object& object);

/// Stores a finished description for the life of the process.
const Type& KeepType(const std::type_info& identity, Type type);

/// A class's name without namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace qiluan
