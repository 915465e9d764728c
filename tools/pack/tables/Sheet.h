#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "pack/tables/Formulas.h"

namespace qiluan {

/// A row with its formulas worked out and its defaults filled in. Empty cells are left out.
struct SheetRow {
  /// Throws when it is empty.
  const std::string& Cell(std::string_view column) const;

  std::string where;
  Cells cells;
};

/// A line such as "@unique Id", which the sheet leaves to its reader.
struct Directive {
  std::string where;
  std::string name;
  std::string argument;
};

/// A file of tab-separated values with defaults and formulas, as docs/content.md describes it.
class Sheet {
 public:
  /// Throws an error that names the file and the line.
  Sheet(std::string_view text, const std::string& file);

  std::vector<SheetRow>& Rows() & { return rows_; }
  std::vector<SheetRow> Rows() && { return std::move(rows_); }
  const std::vector<Directive>& Directives() const { return directives_; }
  Formulas& GetFormulas() { return *formulas_; }

 private:
  struct Loop {
    std::string variable;
    int first = 0;
    int last = 0;
  };

  void ReadDirective(std::string_view line, const std::string& where);
  void ReadRow(std::string_view line, const std::string& where);
  /// `cells` holds the loop's variable, if there is one.
  Cells WorkOut(const std::vector<std::string_view>& fields, Cells cells);
  void Set(Cells& cells, const std::string& column, std::string_view cell);

  std::unique_ptr<Formulas> formulas_ = std::make_unique<Formulas>();
  std::vector<std::string> columns_;
  OrderedMap<std::string, std::string> defaults_;
  std::optional<Loop> loop_;  ///< For the next row.
  std::vector<Directive> directives_;
  std::vector<SheetRow> rows_;
};

/// The text before the first white space, and the rest; both trimmed.
std::pair<std::string, std::string> SplitFirstWord(std::string_view text);

}  // namespace qiluan
