#pragma once

#include <string>
#include <vector>

#include "base/Describe.h"
#include "base/Event.h"
#include "base/Ref.h"
#include "base/Singleton.h"

namespace qiluan {

/// One entry of the backpack (BeiBao): what the player holds of an item, a piece of equipment or a free spirit.
struct QLBeiBaoData {
  int id = 0;
  std::string name;
  std::string count;  ///< As shown; an item's in the short form of big counts.
  std::string dis;    ///< Its "@" opens a tag.
  int typeC = 0;      ///< `Thing` or `Spirit`.
  int pingZhiLv = 0;
  int showType = 0;  ///< `Chest` for the two partner chests, which have a detail of their own.
  std::string pathImg;
  DESCRIBE(QLBeiBaoData, (), id, name, count, dis, typeC, pingZhiLv, showType, pathImg)
};

/// Builds the backpack's lists afresh from the managers that hold the counts; it keeps nothing itself.
class QLBeiBaoManager : public Singleton<QLBeiBaoManager> {
 public:
  using Entries = std::vector<Ref<QLBeiBaoData>>;

  // The values of `typeC` and `showType`.
  static constexpr int Thing = 0;
  static constexpr int Spirit = 4;
  static constexpr int Plain = 0;
  static constexpr int Chest = 1;

  // The tabs, in the order of `LoadMap`'s index.
  static constexpr int AllTab = 0;
  static constexpr int ItemsTab = 1;
  static constexpr int TreasuresTab = 2;
  static constexpr int MaterialsTab = 3;
  static constexpr int ConsumablesTab = 4;
  static constexpr int OtherTab = 5;

  void Init() {}

  Entries GetDaoJuMap() const;        ///< Items, then the two chests held in the mall.
  Entries GetFaBaoMap() const;        ///< Treasures: the advert card and the equipment.
  Entries GetCaiLiaoMap() const;      ///< Materials, soul seals among them.
  Entries GetXiaoHaoPingMap() const;  ///< Consumables: the pills.
  Entries GetQiTaMap() const;         ///< The spirits that no character wears.
  Entries GetAllBeiBaoMap() const;    ///< All five, in that order.
  /// Those of a tab; none for an index that is no tab.
  Entries GetTab(int index) const;

  /// With the item's count; none for an id that the item table lacks.
  Ref<QLBeiBaoData> GetDataByProp(int propid, int type, int typeShow) const;
  /// With the count held; none for an id that the equipment table lacks.
  Ref<QLBeiBaoData> GetZhuangBeiByProp(int propid, int type, int typeShow) const;

  /// Tells an open backpack that counts changed.
  void SetNeedUpPanelList() const { OnNeedUpList.Raise(); }

  Event<> OnNeedUpList;
  DESCRIBE(QLBeiBaoManager, (), OnNeedUpList)
};

}  // namespace qiluan
