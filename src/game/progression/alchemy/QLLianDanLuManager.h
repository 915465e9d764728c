#pragma once

#include <vector>

#include "base/Event.h"
#include "game/progression/alchemy/QLLianDanLuData.h"

namespace qiluan {

/// The furnaces (LianDanLu) the player owns, and which of them is lit.
class QLLianDanLuManager : public Singleton<QLLianDanLuManager> {
 public:
  /// Asks the server for the owned furnaces.
  void Init() const;

  void ServerSetYongYouDanLuMap(std::vector<int> list) { danLuYongYouMap = std::move(list); }
  /// The slots stay as they are until the server sends the new furnace's.
  void ServerQieHuanLianDanLu(int id);
  void SetMainId(int id) { mainDLId = id; }
  void SetSelectId(int id) { selectId = id; }

  /// Asks the server to light the selected furnace, unless it is lit already.
  void SendDanLuChange() const;
  /// Closes the alchemy window and opens it anew.
  void UpdateMainPanel() const;

  const std::vector<int>& GetLianDanLuYongYouMap() const { return danLuYongYouMap; }
  /// Every kind, owned or not.
  std::vector<Ref<QLLianDanLuData>> GetAllLianDanLu() const;
  bool IsHaveThisLianDanLu(int id) const { return Contains(danLuYongYouMap, id); }

  std::vector<int> danLuYongYouMap;  ///< The owned furnaces.
  int mainDLId = 0;                  ///< The lit furnace.
  int selectId = 0;                  ///< Picked in the window and not yet sent; 0 for none.
  Event<> OnLianDanLuQieHuan;        ///< Another furnace was lit.
  DESCRIBE(QLLianDanLuManager, (), danLuYongYouMap, mainDLId, selectId, OnLianDanLuQieHuan)
};

}  // namespace qiluan
