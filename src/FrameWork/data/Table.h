#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "FrameWork/data/ConfigTableManager.h"
#include "base/Containers.h"

namespace qiluan {

template <class ListPointer>
struct TableShape;

template <class TableClass, class RowClass>
struct TableShape<std::vector<RowClass> TableClass::*> {
  using Config = TableClass;
  using Row = RowClass;
};

/// The manager of a table whose look-ups yield rows that the caller may change. It parses the table once, and again
/// after a patch. `List` is the table's member that holds the rows, and `Id` the row's member that they are found by:
///
///     struct AudioData : TableRow {
///       int Id = 0;
///       std::string Name;
///       DESCRIBE(AudioData, (), Id, Name)
///     };
///     struct AudioDataConfig : ExcelBase {
///       std::vector<AudioData> DataMap;
///       DESCRIBE(AudioDataConfig, (), DataMap)
///     };
///     class AudioDataManager : public TableManager<AudioDataManager, &AudioDataConfig::DataMap, &AudioData::Id> {};
///
/// A table that doesn't load is logged and has no rows; the next look-up tries again.
template <class Manager, auto List, auto Id>
class TableManager : public Singleton<Manager> {
 public:
  using Config = typename TableShape<decltype(List)>::Config;
  using Row = typename TableShape<decltype(List)>::Row;

  /// A copy of the whole table, or none.
  Ref<Config> GetConfig() { return Refresh() ? MakeRef<Config>(*table_) : nullptr; }

  /// A copy of the first row with that id, or none.
  Ref<Row> GetData(int id) {
    const Row* row = FindRow(id);
    return row ? MakeRef<Row>(*row) : nullptr;
  }

  /// The rows themselves, for a caller that only reads and keeps nothing.
  std::span<const Row> Rows() { return Refresh() ? std::span<const Row>((*table_).*List) : std::span<const Row>(); }
  const Row* FindRow(int id) { return Refresh() ? ValueOr(rowsById_, id) : nullptr; }

 private:
  bool Refresh() {
    ConfigTableManager& tables = ConfigTableManager::Instance();
    if (table_ && revision_ == tables.Revision()) return true;
    table_ = tables.GetDataNoCache<Config>();
    revision_ = tables.Revision();
    rowsById_.clear();
    if (!table_) return false;
    for (const Row& row : (*table_).*List) rowsById_.try_emplace(row.*Id, &row);
    return true;
  }

  Ref<Config> table_;
  std::unordered_map<int, const Row*> rowsById_;
  int revision_ = 0;
};

}  // namespace qiluan
