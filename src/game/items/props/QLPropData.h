#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// An item (Prop): a row of the item table or of the local save.
struct QLPropData {
  static void Annotate(qiluan::Type& type) {
    type.StoreAsProperties();
    type.StoreAsXmlAttributes();
    type.MemberNamed("ID").xmlName = "Id";
  }

  int ID = 0;
  std::string Name;
  std::string CountStr;  ///< Only in the local save.
  int Type = 0;
  int PingZhiLv = 0;
  std::string Dis;
  std::string ImgPath;
  DESCRIBE(QLPropData, (), ID, Name, CountStr, Type, PingZhiLv, Dis, ImgPath)
};

/// The item table.
struct QLPropConfigData : ExcelBase {
  std::vector<QLPropData> DataMap;
  DESCRIBE(QLPropConfigData, (), DataMap)
};

/// The content of "QLPropSaveData.xml".
struct QLPropSaveData : ExcelBase {
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }

  std::vector<QLPropData> DataMap;
  DESCRIBE(QLPropSaveData, (), DataMap)
};

/// Looks up rows of the item table, and keeps the local save. Without its file the save operations do nothing.
class QLPropDataManager : public TableManager<QLPropDataManager, &QLPropConfigData::DataMap, &QLPropData::ID> {
 public:
  QLPropDataManager();

  /// Starts copying the packaged default when the file is missing.
  void Init(Handle<Component> host) const;

  Ref<QLPropSaveData> GetSaveData() const;
  void SaveData(const Ref<QLPropSaveData>& save) const;
  Ref<QLPropData> GetSavePropByID(int id) const;
  /// Replaces the saved rows of that id, and adds none.
  void SaveProp(const QLPropData& data) const;

  const std::string perSavePath;
};

/// The names of the five qualities (PingZhi).
class QLPingZhiLvManager : public Singleton<QLPingZhiLvManager> {
 public:
  std::string GetPingZhiName(int lv) const;
};

}  // namespace qiluan
