#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/TypeOf.h"

namespace qiluan {

/// One element of an XML document, with all that is in it.
struct XmlElement {
  /// Null when there is none of that name.
  const std::string* FindAttribute(const std::string& attribute) const { return FindValue(attributes, attribute); }
  const XmlElement* FindChild(std::string_view childName) const;

  std::string name;
  OrderedMap<std::string, std::string> attributes;
  std::vector<XmlElement> children;
  std::string text;  ///< The character data directly inside it, without the white space that only parts elements.
  int line = 0;      ///< From 1.
};

/// The root element of a UTF-8 document. Throws "line N: ..." for one that is malformed or nested absurdly deep.
/// Entities that a document defines itself are never expanded.
XmlElement ParseXml(std::string_view text);

/// A record as a document whose root is named after its class. A member is an attribute or a child element, as its
/// description says, and is left out when it is none. A list's entries are named after their class, unless it is flat.
std::string WriteXml(View record);

/// The inverse of `WriteXml`. Unknown attributes and elements are skipped, and absent members stay as they are. Throws
/// for another root element, or a value that doesn't fit.
void ReadXml(std::string_view text, View record);

template <class T>
T ReadXml(std::string_view text) {
  T record;
  ReadXml(text, View::Of(record));
  return record;
}

}  // namespace qiluan
