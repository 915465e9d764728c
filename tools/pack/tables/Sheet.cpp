/*
 * Reads a sheet line by line in one pass, so a directive acts from its place downwards. The first
 * line that is neither blank, comment nor directive names the columns, and each later one becomes
 * a row, or several after @for. WorkOut fills a row's cells in stages, and formulas see what the
 * stages before them have set. Directives unknown here are kept for the sheet's reader.
 */
#include "pack/tables/Sheet.h"

#include "base/Numbers.h"
#include "pack/Problems.h"

namespace qiluan {
namespace {

bool IsFormula(std::string_view cell) { return cell.starts_with('='); }

}  // namespace

std::pair<std::string, std::string> SplitFirstWord(std::string_view text) {
  text = Trim(text);
  // Without white space find_first_of gives npos, which min cuts to the size, so the rest comes
  // out empty.
  const size_t end = std::min(text.find_first_of(" \t"), text.size());
  return {std::string(text.substr(0, end)), std::string(Trim(text.substr(end)))};
}

const std::string& SheetRow::Cell(std::string_view column) const {
  const std::string* cell = FindValue(cells, column);
  if (!cell) throw Error("the row has no {}", column);
  return *cell;
}

Sheet::Sheet(std::string_view text, const std::string& file) {
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    // Skipped lines are counted too, so that the number matches the file.
    const std::string where = fmt::format("{}:{}", file, ++number);
    if (Trim(line).empty() || line.starts_with('#')) continue;
    At(where, [&] { line.starts_with('@') ? ReadDirective(line.substr(1), where) : ReadRow(line, where); });
  }
  if (loop_) throw ContentError(file, "no row follows the last @for");
}

void Sheet::ReadDirective(std::string_view line, const std::string& where) {
  const auto [name, argument] = SplitFirstWord(line);
  const auto [subject, rest] = SplitFirstWord(argument);
  if (name == "lua") {
    formulas_->Run(argument);
  } else if (name == "default") {
    defaults_[subject] = rest;
  } else if (name == "for") {
    const auto [first, last] = SplitFirstWord(rest);
    loop_ = {subject, ParseInt(first), ParseInt(last)};
  } else {
    directives_.push_back({where, name, argument});
  }
}

void Sheet::ReadRow(std::string_view line, const std::string& where) {
  // Blank lines never get here, so some field holds text and the loop that drops empty fields from
  // the end stops in time.
  std::vector<std::string_view> fields = Split(line, '\t');
  for (std::string_view& field : fields) field = Trim(field);
  while (fields.back().empty()) fields.pop_back();

  if (columns_.empty()) {
    for (const std::string_view column : fields) {
      if (Contains(columns_, column)) throw Error("the column {} comes twice", column);
      columns_.emplace_back(column);
    }
    // A pending @for is left alone by the header and waits for the first real row.
    return;
  }
  if (fields.size() > columns_.size()) throw Error("{} cells for {} columns", fields.size(), columns_.size());
  if (!loop_) return rows_.push_back({where, WorkOut(fields, {})});

  const Loop loop = *std::exchange(loop_, std::nullopt);
  // Both ends count: "@for n 1 3" makes three rows, and a last below the first makes none.
  for (int n = loop.first; n <= loop.last; ++n) {
    SheetRow row{fmt::format("{} ({} = {})", where, loop.variable, n)};
    row.cells = At(row.where, [&] { return WorkOut(fields, {{loop.variable, fmt::to_string(n)}}); });
    // The variable was there for the formulas; without a column of its name it must not reach the
    // record.
    if (!Contains(columns_, loop.variable)) row.cells.erase(loop.variable);
    rows_.push_back(std::move(row));
  }
}

Cells Sheet::WorkOut(const std::vector<std::string_view>& fields, Cells cells) {
  // Plain cells go first, so a formula may use a cell to its right. Formulas then run from left to
  // right, and each sees the results of those before it but no defaults.
  for (const bool formulas : {false, true}) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (IsFormula(fields[i]) == formulas) Set(cells, columns_[i], fields[i]);
    }
  }
  for (const auto& [column, cell] : defaults_) {
    if (!cells.contains(column)) Set(cells, column, cell);
  }
  return cells;
}

void Sheet::Set(Cells& cells, const std::string& column, std::string_view cell) {
  std::string text =
      IsFormula(cell) ? formulas_->Evaluate(std::string(cell.substr(1)), cells) : ReplaceAll(cell, "\\n", "\n");
  // An empty result leaves the cell out, so a formula that yields nil still gets the column's
  // default.
  if (!text.empty()) cells[column] = std::move(text);
}

}  // namespace qiluan
