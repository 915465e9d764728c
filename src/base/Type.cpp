/*
 * Holds the process-wide registry of type descriptions and the operations that work on a variable
 * through its description. TypeOf hands each finished description to KeepType; from then on it can
 * be looked up by C++ identity or, for records, by name. Parsing dispatches on the kind and
 * recurses through members and elements down to single values. One mutex guards both indexes,
 * while the descriptions themselves are read without it.
 */
#include "base/Type.h"

#include <algorithm>
#include <boost/core/demangle.hpp>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/Containers.h"
#include "base/Error.h"
#include "base/Geometry.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "base/TypeOf.h"

namespace qiluan {
namespace {

struct Registry {
  std::mutex mutex;  // The receive thread may be the first to ask for a wire record's description.
  // Pointers to the elements of an unordered_map survive a rehash, so recordsByName can point to
  // them and use their names as keys.
  std::unordered_map<std::type_index, Type> byIdentity;
  std::map<std::string_view, const Type*> recordsByName;
};

Registry& Types() {
  // Never deleted, so descriptions stay valid even while static objects are destroyed at exit.
  static auto* const registry = new Registry;
  return *registry;
}

bool ParseBool(std::string_view text) {
  if (text != "true" && text != "false") throw Error("\"{}\" is neither true nor false", text);
  return text == "true";
}

int ParseEnum(const Type& type, std::string_view text) {
  const auto found = std::ranges::find(type.enumerators, text, &Type::Enumerator::name);
  if (found == type.enumerators.end()) throw Error("\"{}\" is no {}", text, type.name);
  return found->value;
}

void ParseRecord(View record, std::string_view text) {
  // A color is a record too, so its own text form has to be tried before the split at commas.
  if (record.type == &TypeOf<Color>()) {
    record.As<Color>() = Color::Parse(text);
    return;
  }
  const auto& members = record.type->members;
  const auto fields = Split(text, ',');
  if (fields.size() != members.size()) {
    throw Error("\"{}\" is not the {} values of a {}", text, members.size(), record.type->name);
  }
  for (size_t i = 0; i < fields.size(); ++i) members[i].In(record.data).Parse(fields[i]);
}

void ParseElements(View list, const std::vector<std::string_view>& fields) {
  // An optional or Ref that is already filled keeps its element here, so parsing into a Ref
  // changes the record for all its owners.
  list.Resize(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) list.Element(i).Parse(fields[i]);
}

bool HasTextForm(const Type& type) {
  // Relies on the order of Kind: those up to Enum are single values with a text form.
  return type.kind == Kind::Optional ? HasTextForm(type.element()) : type.kind <= Kind::Enum;
}

}  // namespace

View View::operator[](std::string_view member) const {
  const Member* found = type->FindMember(member);
  if (!found) throw Error("{} has no member {}", type->name, member);
  return found->In(data);
}

View View::Append() const {
  Resize(Size() + 1);
  return Element(Size() - 1);
}

void View::Parse(std::string_view text) const {
  // T is deduced from the parsed value and must match the variable, as As casts without a check.
  const auto set = [this]<class T>(T value) { As<T>() = std::move(value); };
  switch (type->kind) {
    case Kind::Bool:
      return set(ParseBool(text));
    case Kind::Int32:
      return set(qiluan::Parse<int>(text));
    case Kind::UInt32:
      return set(qiluan::Parse<uint32_t>(text));
    case Kind::Int64:
      return set(qiluan::Parse<int64_t>(text));
    case Kind::Float:
      return set(qiluan::Parse<float>(text));
    case Kind::Double:
      return set(qiluan::Parse<double>(text));
    case Kind::Text:
      return set(std::string(text));
    case Kind::Enum:
      return set(ParseEnum(*type, text));
    case Kind::Record:
      return ParseRecord(*this, text);
    case Kind::List:
      // Split returns one empty field for an empty text, which would make a list of one element
      // instead of none.
      return ParseElements(*this, text.empty() ? std::vector<std::string_view>{} : Split(text, ';'));
    case Kind::Optional:
    case Kind::Ref:
      // The whole text is the single element, so an empty text doesn't stand for an empty
      // optional.
      return ParseElements(*this, {text});
    default:
      throw Error("a {} has no text form", type->name);
  }
}

std::string View::ToText() const {
  switch (type->kind) {
    case Kind::Bool:
      return fmt::to_string(As<bool>());
    case Kind::Int32:
      return fmt::to_string(As<int>());
    case Kind::UInt32:
      return fmt::to_string(As<uint32_t>());
    case Kind::Int64:
      return fmt::to_string(As<int64_t>());
    case Kind::Float:
      return fmt::to_string(As<float>());
    case Kind::Double:
      return fmt::to_string(As<double>());
    case Kind::Text:
      return As<std::string>();
    case Kind::Enum: {
      const auto found = std::ranges::find(type->enumerators, As<int>(), &Type::Enumerator::value);
      if (found == type->enumerators.end()) throw Error("{} is no {}", As<int>(), type->name);
      return std::string(found->name);
    }
    default:
      throw Error("a {} has no text form", type->name);
  }
}

const Member* Type::FindMember(std::string_view memberName) const {
  const auto found = std::ranges::find(members, memberName, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

void* Type::CastTo(const Type& target, void* record) const {
  if (this == &target) return record;
  // The pointer is converted at each step, since a base may lie at another address than the whole
  // record.
  return base ? base->CastTo(target, toBase(record)) : nullptr;
}

Member& Type::MemberNamed(std::string_view memberName) {
  const auto found = std::ranges::find(members, memberName, &Member::name);
  if (found == members.end()) throw Error("{} has no member {}", name, memberName);
  return *found;
}

void Type::StoreAsProperties() {
  for (Member& member : members) member.binaryName = fmt::format("<{}>k__BackingField", member.name);
}

void Type::StoreAsXmlAttributes() {
  for (Member& member : members) {
    member.xmlAttribute = HasTextForm(member.type());
    member.xmlFlat = member.type().kind == Kind::List;
  }
}

const Type* FindType(std::string_view name) {
  const std::scoped_lock lock(Types().mutex);
  return ValueOr(Types().recordsByName, name);
}

const Type* FindType(const std::type_info& type) {
  const std::scoped_lock lock(Types().mutex);
  return FindValue(Types().byIdentity, type);
}

View ViewOfObject(Object& object) {
  const Type* type = FindType(typeid(object));
  if (!type) throw Error("the class {} is not registered", ClassName(typeid(object)));
  // The type is that of the most derived class, so the Object pointer must become one to that
  // class before members are located from it.
  return {type, type->fromObject(&object)};
}

const Type& KeepType(const std::type_info& identity, Type type) {
  const std::scoped_lock lock(Types().mutex);
  // The first description of an identity stays and a later one is dropped. The name index must use
  // the kept one, since its key and pointer have to outlive this call.
  const Type& kept = Types().byIdentity.emplace(identity, std::move(type)).first->second;
  if (kept.kind == Kind::Record) Types().recordsByName.emplace(kept.name, &kept);
  return kept;
}

std::string ClassName(const std::type_info& type) {
  if (type == typeid(std::string)) return "string";
  if (type == typeid(Vector2)) return "Vector2";
  if (type == typeid(Vector3)) return "Vector3";
  if (type == typeid(Quaternion)) return "Quaternion";
  // A class Row in the unnamed namespace inside qiluan becomes "Row", while a nested class keeps
  // the name of its outer class.
  return ReplaceAll(ReplaceAll(boost::core::demangle(type.name()), "qiluan::", ""), "(anonymous namespace)::", "");
}

}  // namespace qiluan
