#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"

namespace qiluan {

using Attributes = OrderedMap<std::string, std::string>;

/// An XML element that knows where it was written.
struct Element {
  /// Its name begins with a capital.
  bool IsComponent() const { return name.front() >= 'A' && name.front() <= 'Z'; }

  std::string name;
  std::string where;
  Attributes attributes;  ///< Its own text is the attribute "text".
  std::vector<Element> children;
};

/// The top elements of a file, of which there may be several. Throws an error that names the file and the line.
std::vector<Element> ParseElements(std::string_view xml, const std::string& file);

/// The words between white space.
std::vector<std::string> Words(std::string_view text);

}  // namespace qiluan
