#pragma once

#include "game/characters/partners/QLHuoBanManager.h"

namespace qiluan {

/// The character that the player has just picked, for whichever window asked.
class QLHuoBanSelectManager : public Singleton<QLHuoBanSelectManager> {
 public:
  void SetMainId(int hbId) { CurMainHuoBanId = hbId; }
  /// Confirms the pick.
  void OnEndIdSelect() const { OnMainIdChange.Raise(int{CurMainHuoBanId}); }

  /// Copies of all rows of the partner table; the first of a repeated id wins.
  PartnerMap GetAllHuoBanData() const {
    PartnerMap rows;
    for (const auto& row : QLHuoBanDataManager::Instance().Rows()) rows.try_emplace(row.Id, MakeRef<QLHuoBanData>(row));
    return rows;
  }

  int CurMainHuoBanId = 0;
  Event<int> OnMainIdChange;

  DESCRIBE(QLHuoBanSelectManager, (), CurMainHuoBanId, OnMainIdChange)
};

}  // namespace qiluan
