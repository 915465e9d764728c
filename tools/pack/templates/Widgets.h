#pragma once

#include <map>
#include <string>
#include <utility>

#include "pack/templates/Element.h"

namespace qiluan {

/// The widgets and constants that templates are written in.
class Widgets {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// Takes in a <widget>, a <let>, or the <widgets> around them. False for any other element.
  bool Define(const Element& element);

  /// The template with every widget, repetition, condition and {name} worked out: only <node>s and components remain.
  Element Expand(const Element& root) const;

 private:
  class Expansion;

  std::map<std::pair<std::string, std::string>, Element> widgets_;  ///< By name and style.
  Values constants_;
};

}  // namespace qiluan
