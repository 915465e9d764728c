#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/Interpreter.h"

namespace qiluan {

/// The texts of a row, by column.
using Cells = std::map<std::string, std::string, std::less<>>;

/// The Lua state in which one sheet's formulas and checks run. They see each cell as a variable: a number or a truth
/// value where it reads as one, else a text. Every operation throws Lua's own error, and one that runs away is
/// stopped.
class Formulas {
 public:
  /// What `find` does: the first row of the table with that value in that column, or null.
  using Finder = std::function<const Cells*(const std::string& table, const std::string& column, const std::string&)>;

  Formulas();

  void Run(std::string_view code);
  /// The text form of the expression's value; empty for nil.
  std::string Evaluate(const std::string& expression, const Cells& variables);
  /// The first capture of each match of a Lua pattern.
  std::vector<std::string> Captures(std::string_view text, std::string_view pattern);

  Finder finder;

 private:
  ScriptValue Compile(std::string code);
  ScriptValue Find(const std::string& table, const std::string& column, const ScriptValue& value);
  ScriptValue RowOf(const Cells& cells, const ScriptValue& prototype = {});
  std::string TextOf(const ScriptValue& value) const;

  Interpreter lua_;
  ScriptValue helpers_;
  std::map<std::string, ScriptValue> compiled_;  ///< By expression.
};

}  // namespace qiluan
