#pragma once

#include "base/Describe.h"
#include "base/Type.h"

namespace qiluan {

/// The base of a table's row, or any other plain record whose members are stored as properties. It adds no member, and
/// need not be named in `DESCRIBE`.
struct TableRow {
  static void Annotate(Type& type) { type.StoreAsProperties(); }
  friend bool operator==(const TableRow&, const TableRow&) = default;
};

/// The base of the configuration tables and of the locally saved records. It need not be named in `DESCRIBE`.
class ExcelBase {
 public:
  ExcelBase() = default;
  ExcelBase(const ExcelBase&) = default;
  ExcelBase& operator=(const ExcelBase&) = default;
  virtual ~ExcelBase() = default;

  static void Annotate(Type& type) { type.StoreAsProperties(); }

  /// Builds a table's look-ups. It runs only for a table that is kept (`ConfigTableManager::FindData`).
  virtual void Init() {}
};

}  // namespace qiluan
