#pragma once

#include <string>
#include <vector>

#include "FrameWork/data/Table.h"
#include "game/characters/Attributes.h"

namespace qiluan {

/// The attributes of one character: the player's live record, or the copy that a partner fights with.
struct QLUserSelfAtr : CharacterValues {
  std::string Name;
  int LingTiId = 0;  ///< The spirit body.
  DESCRIBE(QLUserSelfAtr, (CharacterValues), Name, LingTiId)
};

/// The player's values that a server keeps track of.
struct QLUserSelfServerAtr {
  static void Annotate(Type& type) { type.StoreAsXmlAttributes(); }

  int ShouYuanValue = 0;
  int ShengMingValue = 0;
  int YuanQiValue = 0;
  DESCRIBE(QLUserSelfServerAtr, (), ShouYuanValue, ShengMingValue, YuanQiValue)
};

/// The player's table. Only the row of realm 1 is read: it holds the base values.
struct QLUserSelfAtrConfigData : ExcelBase {
  std::vector<QLUserSelfAtr> QLSaveAtrList;
  DESCRIBE(QLUserSelfAtrConfigData, (), QLSaveAtrList)
};

/// Looks up rows of the player's table.
class QLUserAttributeDataManager
    : public TableManager<QLUserAttributeDataManager, &QLUserSelfAtrConfigData::QLSaveAtrList, &QLUserSelfAtr::Lv> {
 public:
  /// A copy of the row; a missing one is logged.
  Ref<QLUserSelfAtr> GetUserAtrByLvFromConfig(int lv);
  Ref<QLUserSelfAtr> GetData(int lv) { return GetUserAtrByLvFromConfig(lv); }
};

}  // namespace qiluan
