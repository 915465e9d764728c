/*
 * Runs the Lua expressions of one sheet, with a row's cells as their variables. Cells go in as a
 * Lua table made by RowOf and results come back as text through the prelude's helpers. Code given
 * to Run leaves its globals in the shared state, where later expressions find them. The finder has
 * to be set before an expression may call find.
 */
#include "pack/tables/Formulas.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/script/ScriptApi.h"

namespace qiluan {
namespace {

/// Defines `split` for the formulas, and returns the helpers of this file.
constexpr const char* Prelude = R"(
  function split(text, separator)
    local fields = {}
    if text == nil or text == "" then return fields end
    for field in (text .. separator):gmatch("(.-)%" .. separator) do fields[#fields + 1] = tonumber(field) or field end
    return fields
  end

  local helpers = {}
  function helpers.captures(text, pattern)
    local found = {}
    for capture in text:gmatch(pattern) do found[#found + 1] = capture end
    return found
  end
  -- A whole number has no ".0", so that it fits an integer column however it was computed.
  function helpers.text(value)
    if value == nil then return "" end
    if type(value) == "table" then return "true" end  -- A row that `find` has found.
    return tostring(math.type(value) and math.tointeger(value) or value)
  end
  return helpers
)";

// The order matters: a whole number must be tried before a fraction, so that "7" reaches Lua as an
// integer and "0.5" as a float.
void SetCell(const ScriptValue& row, const std::string& column, const std::string& cell) {
  if (const auto whole = TryParse<int64_t>(cell)) return row.Set(column, View::Of(*whole));
  if (const auto fraction = TryParse<double>(cell)) return row.Set(column, View::Of(*fraction));
  if (cell == "true" || cell == "false") return row.Set(column, View::Of(cell == "true"));
  row.Set(column, View::Of(cell));
}

}  // namespace

// Compile needs lua_, which is declared before helpers_ and so is already built. The function
// registered below holds this object's address, so the object must stay where it is.
Formulas::Formulas() : helpers_(Compile(Prelude)()) {
  ScriptApi api;
  api.Function("find", [this](const std::string& table, const std::string& column, const ScriptValue& value) {
    return Find(table, column, value);
  });
  lua_.Bind(std::move(api));
}

void Formulas::Run(std::string_view code) { Compile(std::string(code))(); }

std::string Formulas::Evaluate(const std::string& expression, const Cells& variables) {
  ScriptValue& formula = compiled_[expression];
  // The row becomes the environment of the expression, so one compiled function serves every row:
  // with Price at "15", "Price * 2" gives "30". Names that the row lacks fall back to the globals.
  if (!formula) formula = Compile("local _ENV = ...; return " + expression);
  return TextOf(formula(RowOf(variables, lua_.Globals())));
}

std::vector<std::string> Formulas::Captures(std::string_view text, std::string_view pattern) {
  return helpers_["captures"](text, pattern).As<std::vector<std::string>>();
}

ScriptValue Formulas::Compile(std::string code) { return lua_.Compile({"formula", std::move(code)}); }

ScriptValue Formulas::Find(const std::string& table, const std::string& column, const ScriptValue& value) {
  if (!finder) throw Error("only a check may use find");
  // The value is spelled as a cell would be, so a computed 3.0 looks for "3".
  const Cells* row = finder(table, column, TextOf(value));
  // No prototype here: a column that the found row lacks reads as nil, not as a global of the same
  // name.
  return row ? RowOf(*row) : ScriptValue();
}

ScriptValue Formulas::RowOf(const Cells& cells, const ScriptValue& prototype) {
  const ScriptValue row = lua_.NewTable(prototype);
  for (const auto& [column, cell] : cells) SetCell(row, column, cell);
  return row;
}

std::string Formulas::TextOf(const ScriptValue& value) const { return helpers_["text"](value).As<std::string>(); }

}  // namespace qiluan
