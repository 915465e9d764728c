#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/TypeOf.h"

namespace qiluan {

enum class UnknownMembers { Skip, Refuse };

/// A variable as compact JSON: records and maps are objects, enumerations their names, and none is null.
std::string WriteJson(View variable);

/// Sets a variable from JSON text; members that are absent stay as they are, and maps cannot be read. Throws an error
/// that names the member which doesn't fit. It never quotes the text, which may hold secrets.
void ReadJson(std::string_view text, View variable, UnknownMembers unknown = UnknownMembers::Skip);

template <class T>
T ReadJson(std::string_view text) {
  T variable{};
  ReadJson(text, View::Of(variable));
  return variable;
}

/// The JSON text of each member of an object; throws when `text` is no JSON object.
std::map<std::string, std::string> SplitJsonObject(std::string_view text);

}  // namespace qiluan
