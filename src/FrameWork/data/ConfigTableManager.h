#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "FrameWork/data/BinaryTools.h"
#include "FrameWork/data/ExcelBase.h"
#include "base/Singleton.h"

namespace qiluan {

/// The asset path of the table class of that name.
std::string TablePath(std::string_view className);

template <class T>
std::string TablePath() {
  return TablePath(TypeOf<T>().name);
}

/// Loads configuration tables by their asset path, to keep or afresh. A missing table is logged and yields none.
class ConfigTableManager : public Singleton<ConfigTableManager> {
 public:
  /// The kept table, which is loaded and initialised on first use; none when it is of another class.
  template <class T>
  Ref<T> FindData(const std::string& path = TablePath<T>()) {
    return As<T>(Find(path, &Read<T>));
  }

  /// As `FindData`, but logs that a table which is kept already was asked for again.
  template <class T>
  Ref<T> LoadConfigByBinary(const std::string& path) {
    return As<T>(Load(path, &Read<T>));
  }

  /// A new table that is neither kept nor initialised. For repeated look-ups there is `TableManager`.
  template <class T>
  Ref<T> GetDataNoCache(const std::string& path = TablePath<T>()) {
    return As<T>(ReadOrComplain(path, &Read<T>));
  }

  /// Says that a patch may have replaced tables, so that every `TableManager` reads its own again.
  void NoteTablesChanged() { ++revision_; }
  int Revision() const { return revision_; }

 private:
  using Reader = Ref<ExcelBase> (*)(const std::string& path);

  template <class T>
  static Ref<ExcelBase> Read(const std::string& path) {
    return BinaryTools::BinaryDeSer<T>(path, true);
  }
  template <class T>
  static Ref<T> As(const Ref<ExcelBase>& table) {
    return Ref<T>(std::dynamic_pointer_cast<T>(table.Shared()));
  }

  Ref<ExcelBase> Find(const std::string& path, Reader read);
  Ref<ExcelBase> Load(const std::string& path, Reader read);
  static Ref<ExcelBase> ReadOrComplain(const std::string& path, Reader read);

  std::map<std::string, Ref<ExcelBase>> mAllExcelData;
  int revision_ = 0;
};

}  // namespace qiluan
