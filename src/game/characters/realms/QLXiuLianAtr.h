#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/ExcelBase.h"
#include "base/Ref.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The part of the cultivation record that a server keeps track of.
struct QLXiuLianServerAtrData {
  static void Annotate(Type& type) {
    type.StoreAsProperties();
    type.StoreAsXmlAttributes();
    type.MemberNamed("LingQiNowValue").xmlName = "LingQiValue";
  }

  int Lv = 0;
  int LingQiNowValue = 0;  ///< Spiritual energy.
  int LingXiuValue = 0;    ///< Cultivation points.
  DESCRIBE(QLXiuLianServerAtrData, (), Lv, LingQiNowValue, LingXiuValue)
};

/// The player's cultivation (XiuLian). The client changes only the realm, the sub-level and the points.
struct QLXiuLianAtr : QLXiuLianServerAtrData {
  int MinLv = 0;
  int LingQiMaxValue = 0;
  int TuXiTime = 0;  ///< Breathing time.
  int TuXiTimeMax = 0;
  int ZhuJiDanCount = 0;  ///< Foundation pills.
  int LingXiuMaxValue = 0;
  int XiuLianDiDianId = 0;  ///< The place of cultivation.
  bool IsSetMap = false;    ///< A place is set.
  bool IsXiuLianing = false;
  DESCRIBE(QLXiuLianAtr, (QLXiuLianServerAtrData), MinLv, LingQiMaxValue, TuXiTime, TuXiTimeMax, ZhuJiDanCount,
           LingXiuMaxValue, XiuLianDiDianId, IsSetMap, IsXiuLianing)
};

/// The cultivation table, a row for each realm.
struct QLXiuLianAtrConfigData : ExcelBase {
  std::vector<Ref<QLXiuLianAtr>> XiuLianMap;
  DESCRIBE(QLXiuLianAtrConfigData, (), XiuLianMap)
};

/// The layout that a local copy of the cultivation record would have.
struct QLXiuLianSaveAtrData : ExcelBase {
  Ref<QLXiuLianAtr> XiuLianAtr;
  DESCRIBE(QLXiuLianSaveAtrData, (), XiuLianAtr)
};

/// Looks up rows of the cultivation table.
class QLXiuLianDataManager : public Singleton<QLXiuLianDataManager> {
 public:
  QLXiuLianDataManager();

  void Init(Handle<Component> host) { host_ = std::move(host); }
  /// The kept table's own row, not a copy; or none.
  Ref<QLXiuLianAtr> GetConfigData(int lv) const;
  Ref<QLXiuLianAtr> GetData() const { return GetConfigData(1); }
  /// Does nothing: only the server keeps the record.
  void Save(const Ref<QLXiuLianAtr>& /*userSave*/) const {}

  const std::string pathXML;

 private:
  Handle<Component> host_;
};

}  // namespace qiluan
