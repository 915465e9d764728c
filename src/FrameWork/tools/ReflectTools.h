#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Value.h"

namespace qiluan {

/// Access to described records by class and member name, for table tools. Where a record is expected, a `Ref` or
/// `Value` that holds one serves too. The list operations throw for what is no list, and for an element that doesn't
/// fit.
class ReflectTools {
 public:
  /// Nothing for a missing record or an unknown member.
  static std::optional<View> GetRefMemberValue(View obj, std::string_view memberName);
  /// The elements of a list member; nothing when the record or the member is missing.
  static std::optional<std::vector<View>> GetRefMemberList(View obj, std::string_view memberName);

  static View GetRefMemberItem(View list, int index);
  static int GetRefCount(View list);
  /// Appends a copy of `element`.
  static void ListAddPara(View list, View element);
  template <class Element>
  static std::vector<Element> CreateRefList() {
    return {};
  }

  /// Null, or none, for a class that is not registered.
  static const Type* GetTypeByClassName(std::string_view className) { return FindType(className); }
  static Value CreateRefInsObj(std::string_view className);

  /// The value "none" of the property's enumeration, whatever `name` is; throws when it has no such value.
  static int SetNameToEnumProperty(const Member& property, std::string_view name);
  /// Sets a property from the text of an "int", "bool", "float" or "enum"; for any other `typeName` it is a text. A
  /// failure is logged, and the property keeps its value.
  static void SetRefVaue(const Member& property, View obj, std::string_view value, std::string_view typeName);
  /// Throws for an unknown property, or a value of another type.
  static void SetRefParmValue(View obj, std::string_view propertyName, View value);
};

}  // namespace qiluan
