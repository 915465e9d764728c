/*
 * Reads and writes members of described records through View, a pointer paired with its type.
 * Content unwraps holders such as Ref, and Require builds on it to insist on a list or a record.
 * Writes compare types first and then use the type's own copy function. Most failures are thrown
 * to the caller, but SetRefVaue runs inside Guarded, which logs them.
 */
#include "FrameWork/tools/ReflectTools.h"

#include <cctype>

#include "base/Error.h"
#include "base/Strings.h"

namespace qiluan {
namespace {

/// What a `Ref`, an optional or a `Value` holds; any other variable as it is. Its `data` is null for none.
View Content(View variable) {
  if (!variable.data) return {};
  const Type& type = *variable.type;
  if (type.kind == Kind::Value) {
    const Value::Record* record = variable.As<Value>().AsAnyRecord();
    return record ? View{record->type, record->data.get()} : View{};
  }
  if (type.kind != Kind::Ref && type.kind != Kind::Optional) return variable;
  // A null Ref or an empty optional has size 0 and becomes an empty View. Only one layer is
  // unwrapped.
  return variable.Size() == 0 ? View{} : variable.Element(0);
}

View Require(Kind kind, View variable, std::string_view what) {
  const View content = Content(variable);
  if (!content.data || content.type->kind != kind) throw Error("{} is needed here", what);
  return content;
}

View RequireList(View variable) { return Require(Kind::List, variable, "a list"); }
View RequireRecord(View variable) { return Require(Kind::Record, variable, "a record"); }

void CheckAssignable(const Type& target, View value) {
  // Types are compared by address, so there is no conversion, not even from int to float.
  if (value.type != &target || !target.copy) throw Error("the value given is no {}", target.name);
}

Kind KindNamed(std::string_view typeName) {
  if (typeName == "int") return Kind::Int32;
  if (typeName == "bool") return Kind::Bool;
  if (typeName == "float") return Kind::Float;
  return typeName == "enum" ? Kind::Enum : Kind::Text;
}

/// Spreadsheets write a truth value in either case.
std::string NormalTruthValue(std::string_view text) {
  // " TRUE " becomes "true".
  std::string lower(Trim(text));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

}  // namespace

std::optional<View> ReflectTools::GetRefMemberValue(View obj, std::string_view memberName) {
  const View record = Content(obj);
  const Member* member = record.data ? record.type->FindMember(memberName) : nullptr;
  if (!member) return std::nullopt;
  return member->In(record.data);
}

std::optional<std::vector<View>> ReflectTools::GetRefMemberList(View obj, std::string_view memberName) {
  const auto list = GetRefMemberValue(obj, memberName);
  // A list member that holds nothing gives no result, whereas an empty list gives an empty vector.
  // A member that is no list makes GetRefCount throw.
  if (!list || !Content(*list).data) return std::nullopt;
  std::vector<View> elements;
  for (int i = 0; i < GetRefCount(*list); ++i) elements.push_back(GetRefMemberItem(*list, i));
  return elements;
}

View ReflectTools::GetRefMemberItem(View list, int index) {
  // Callers may pass a list that is unwrapped already, since Content returns it unchanged.
  list = RequireList(list);
  if (index < 0 || index >= GetRefCount(list)) throw Error("the list has no element {}", index);
  return list.Element(index);
}

int ReflectTools::GetRefCount(View list) {
  list = RequireList(list);
  return static_cast<int>(list.Size());
}

void ReflectTools::ListAddPara(View list, View element) {
  list = RequireList(list);
  const Type& type = list.type->element();
  // Unwraps only on a mismatch: a list of Refs takes a Ref as it is, while a list of records takes
  // the record inside it.
  if (element.type != &type) element = Content(element);
  CheckAssignable(type, element);
  // The element may lie in the list itself, which moves when it grows.
  const auto copy = type.create();
  type.copy(copy.get(), element.data);
  type.copy(list.Append().data, copy.get());
}

Value ReflectTools::CreateRefInsObj(std::string_view className) {
  const Type* type = GetTypeByClassName(className);
  // A type that has no create function yields an empty Value, like an unknown name.
  return type && type->create ? Value::Record{type, type->create()} : Value();
}

int ReflectTools::SetNameToEnumProperty(const Member& property, std::string_view) {
  if (property.type().kind != Kind::Enum) throw Error("{} is no enumeration", property.name);
  int value = 0;
  View{&property.type(), &value}.Parse("none");
  return value;
}

void ReflectTools::SetRefVaue(const Member& property, View obj, std::string_view value, std::string_view typeName) {
  Guarded(fmt::format("setting {}", property.name), [&] {
    const View variable = RequireRecord(obj)[property.name];
    const Kind kind = KindNamed(typeName);
    // For an optional property the kind is checked on its element, but the parsing below fills the
    // whole optional.
    const Type& type = variable.type->kind == Kind::Optional ? variable.type->element() : *variable.type;
    if (type.kind != kind) throw Error("it is a {}, no {}", type.name, typeName);
    // Parsing goes into a scratch value, so a text that fails to parse leaves the property
    // untouched.
    const auto parsed = variable.type->create();
    View{variable.type, parsed.get()}.Parse(kind == Kind::Bool ? NormalTruthValue(value) : value);
    variable.type->copy(variable.data, parsed.get());
  });
}

void ReflectTools::SetRefParmValue(View obj, std::string_view propertyName, View value) {
  const View variable = RequireRecord(obj)[propertyName];
  // The value is not unwrapped here: its type must be exactly the property's.
  CheckAssignable(*variable.type, value);
  variable.type->copy(variable.data, value.data);
}

}  // namespace qiluan
