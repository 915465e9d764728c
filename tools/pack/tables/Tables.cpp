/*
 * Builds the binary tables from the sheets and holds their rows against the sheets' rules.
 * AddTables first reads every sheet, and sheets of the same file name fill one Table; only then
 * does it run the checks, because a rule may look into any other table. A Table keeps the rows
 * twice: as a typed record, which becomes the package's bytes, and as text cells, which the checks
 * read. Find's indices point into the stored rows, so no sheet may be added once a check has
 * looked something up.
 */
#include "pack/tables/Tables.h"

#include <list>
#include <unordered_map>

#include "FrameWork/data/ConfigTableManager.h"
#include "pack/tables/Sheet.h"
#include "platform/Nrbf.h"

namespace qiluan {
namespace {

constexpr std::string_view TablesBundle = "tables";
/// The first number of each piece of a list such as "4001,2;4005,1".
constexpr std::string_view DefaultIdPattern = "(%-?%d+)[^;]*";

// Relies on the order of Kind, where the scalar kinds come no later than Enum.
bool IsScalar(const Type& type) { return type.kind <= Kind::Enum; }

/// The sheets of one table class, and the record that they fill.
class Table {
 public:
  explicit Table(const std::string& className) : type_(FindType(className)) {
    // A table class must consist of exactly one member, the list of its rows, since Add and
    // RequireColumn go straight to members[0].
    if (!type_ || !type_->create || type_->members.size() != 1 || type_->members[0].type().kind != Kind::List) {
      throw Error("{} is no registered table class", className);
    }
    record_ = type_->create();
  }

  /// Adds the sheet's rows to the record, and gives their cells the text of what was stored, defaults included.
  void Add(Sheet sheet, PackJob& job) {
    const View list = type_->members[0].In(record_.get());
    for (SheetRow& row : sheets.emplace_back(std::move(sheet)).Rows()) {
      job.problems.Check(row.where, [&] {
        // Has to precede Store, so that the record receives the resolved path and not the one
        // written in the sheet.
        ResolveAssets(sheets.back(), row, job.package);
        Store(row, list.Append());
      });
    }
  }

  /// The first row with that value in the column, or null.
  const SheetRow* Find(const std::string& column, const std::string& value) {
    const auto [index, isNew] = indices_.try_emplace(column);
    // The index of a column is built at its first use. emplace keeps the earlier entry, so of
    // several rows with one value the first is found; a row without the cell counts under the
    // empty text.
    if (isNew) {
      RequireColumn(column);
      for (Sheet& sheet : sheets) {
        for (const SheetRow& row : sheet.Rows()) index->second.emplace(ValueOr(row.cells, column), &row);
      }
    }
    return ValueOr(index->second, value);
  }

  void RequireColumn(const std::string& column) const {
    const Type& element = type_->members[0].type().element();
    const Type& row = element.kind == Kind::Ref ? element.element() : element;
    if (!row.FindMember(column)) throw Error("{} has no member {}", row.name, column);
  }

  std::string ToBytes() const { return WriteNrbf(View{type_, record_.get()}); }

  // A list, because rows are held by address and must not move when another sheet is added.
  std::list<Sheet> sheets;

 private:
  static void ResolveAssets(const Sheet& sheet, SheetRow& row, const Package& package) {
    for (const Directive& directive : sheet.Directives()) {
      std::string* cell = directive.name == "asset" ? FindValue(row.cells, directive.argument) : nullptr;
      if (cell) *cell = package.Resolve(*cell);
    }
  }

  static void Store(SheetRow& row, View record) {
    // A list of references starts with an empty entry, so the object is made first and then
    // filled.
    if (record.type->kind == Kind::Ref) {
      record.Resize(1);
      record = record.Element(0);
    }
    for (const auto& [column, cell] : row.cells) {
      const View member = record[column];
      At(row.where + ": " + column, [&] { member.Parse(cell); });
    }
    // Reading the scalars back gives columns that the sheet left out their stored defaults, and
    // gives keys one spelling, so that Find and the checks compare like with like. Members that
    // are not scalars keep the text of the sheet.
    for (const Member& member : record.type->members) {
      if (IsScalar(member.type())) row.cells[std::string(member.name)] = member.In(record.data).ToText();
    }
  }

  const Type* type_;
  std::shared_ptr<void> record_;
  std::map<std::string, std::unordered_map<std::string, const SheetRow*>> indices_;
};

using RowCheck = std::function<void(const SheetRow& row)>;

/// All tables, so that the rows of one can be held against another.
class Tables {
 public:
  Table& Named(const std::string& name) {
    Table* table = FindValue(byName, name);
    if (!table) throw Error("there is no table {}", name);
    return *table;
  }

  /// What a directive asks of each row.
  RowCheck CheckFor(const Directive& directive, Table& table, Formulas& formulas) {
    if (directive.name == "check") return Expression(directive.argument, formulas);
    const auto [column, rest] = SplitFirstWord(directive.argument);
    if (!Contains(std::array{"unique", "ref", "asset"}, directive.name)) throw Error("unknown @{}", directive.name);
    table.RequireColumn(column);
    if (directive.name == "unique") return Unique(table, column);
    if (directive.name == "ref") return Reference(column, rest, formulas);
    // Add has already resolved the assets, so all that is left to check is that the column exists.
    return [](const SheetRow&) {};
  }

  std::map<std::string, Table> byName;

 private:
  static RowCheck Unique(Table& table, const std::string& column) {
    return [&table, column](const SheetRow& row) {
      const std::string value = ValueOr(row.cells, column);
      const SheetRow* first = table.Find(column, value);
      // Compares addresses, not values: the first holder of a value passes and every later one
      // fails. The row is itself in the index, so first is not null.
      if (first != &row) throw Error("{} {} is taken by {}", column, value, first->where);
    };
  }

  RowCheck Reference(const std::string& column, std::string_view argument, Formulas& formulas) {
    const auto [target, pattern] = SplitFirstWord(argument);
    const auto names = TrySplit<2>(target, '.');
    if (!names) throw Error("\"{}\" is no Table.Column", target);
    Table& other = Named(std::string((*names)[0]));
    const std::string key((*names)[1]);
    other.RequireColumn(key);
    return [=, &other, &formulas](const SheetRow& row) {
      for (const auto& id :
           formulas.Captures(ValueOr(row.cells, column), pattern.empty() ? DefaultIdPattern : pattern)) {
        // An id of "0" stands for no reference and is let through. An empty cell has no matches
        // for the default pattern and passes as well.
        if (id != "0" && !other.Find(key, id)) throw Error("{} names {}, which is no {}", column, id, target);
      }
    };
  }

  RowCheck Expression(const std::string& expression, Formulas& formulas) {
    // Set on the formulas of the sheet that declares the check, so from here on its expressions
    // can reach the rows of all tables by name.
    formulas.finder = [this](const std::string& table, const std::string& column, const std::string& value) {
      const SheetRow* row = Named(table).Find(column, value);
      return row ? &row->cells : nullptr;
    };
    return [expression, &formulas](const SheetRow& row) {
      const std::string result = formulas.Evaluate(expression, row.cells);
      // A row returned by find has the text "true" and a missing one is empty, so a bare find(...)
      // works as a check. The number 0 passes, as it would in Lua.
      if (result.empty() || result == "false") throw Error("the row fails the check {}", expression);
    };
  }
};

void CheckRows(Tables& tables, Table& table, Problems& problems) {
  for (Sheet& sheet : table.sheets) {
    for (const Directive& directive : sheet.Directives()) {
      problems.Check(directive.where, [&] {
        // Made once per directive, outside the loops, so a wrong column or target is reported
        // against the directive's line and not against a row. The first row that fails ends the
        // pass of this rule.
        const RowCheck check = tables.CheckFor(directive, table, sheet.GetFormulas());
        // A rule holds for the whole table, whichever feature adds to it.
        for (Sheet& checked : table.sheets) {
          for (const SheetRow& row : checked.Rows()) At(row.where, [&] { check(row); });
        }
      });
    }
  }
}

}  // namespace

void AddTables(PackJob& job) {
  Tables tables;
  for (const Source* source : job.sources.OfKind(SourceKind::Table)) {
    job.problems.Check(source->where, [&] {
      const std::string name = source->name.stem();
      // The file's stem is also the class name; the Table is made for the first sheet of that
      // name, and later ones add to it.
      tables.byName.try_emplace(name, name).first->second.Add(Sheet(source->bytes, source->where), job);
    });
  }
  for (auto& [name, table] : tables.byName) {
    CheckRows(tables, table, job.problems);
    job.problems.Check(name, [&] {
      job.package.Add(TablePath(name), {.where = name, .bundle = std::string(TablesBundle), .bytes = table.ToBytes()});
    });
  }
}

}  // namespace qiluan
