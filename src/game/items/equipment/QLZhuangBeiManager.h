#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "engine/scene/Component.h"

namespace qiluan {

/// The piece ids of a slot text such as "13001/0/0/13012/0/0"; empty unless it has one for each slot.
std::vector<int> ParseSlots(std::string_view slotText);

/// The equipment (ZhuangBei, ZB) that the player owns (YongYou), and what each character wears.
class QLZhuangBeiManager : public Singleton<QLZhuangBeiManager> {
 public:
  void Init() const;
  /// Asks for the owned counts.
  void SetGetAllYongYouZBMap() const;
  /// Asks for every character's slots.
  void SetAllUserForZBMap() const;
  /// Shows another character, and asks for its slots.
  void SetMainId(int id);
  /// Asks to take off all that the shown character wears, if it wears anything.
  void OnYiJianQingChuMainId() const;

  int GetMainId() const { return mainId; }
  const std::vector<int>& GetMainIdZBMap() const { return curMainIdZBMap; }
  const std::map<int, std::string>& GetAllHuoBanZBMap() const { return allHuoBanZBMap; }
  const OrderedMap<int, int>& GetAllYongYouZBMap() const { return allYongYouMap; }
  int GetYongYouZBCount(int zbId) const { return ValueOr(allYongYouMap, zbId); }

  void ServerSetYongYouMap(OrderedMap<int, int> temp);
  void ServerSetWanJiaZBMap(std::map<int, std::string> temp) { allHuoBanZBMap = std::move(temp); }
  void ServerSetOneZBMap(std::vector<int> temp);
  void ServerUpdateZBCount(int idZB, int count);
  void ServerUpdateWanJiaZB(int huoBanId, std::string_view str);
  void OnClearAllZBReturn();

  std::map<int, std::string> allHuoBanZBMap;  ///< Slot text by character.
  OrderedMap<int, int> allYongYouMap;         ///< Count by piece.
  int mainId = 0;                             ///< The shown character.
  std::vector<int> curMainIdZBMap;            ///< Its slots, 0 for an empty one.
  Event<> OnOenZBChange;                      ///< The shown character's slots have arrived.
  Handle<Component> CurDragUiZhuangBeiItem;   ///< The card being dragged.
  Handle<Component> CurPointEnterItem;        ///< The slot under the pointer.
  Event<> OnUpdateZBStr;                      ///< The owned counts changed.
  Event<> OnUpdateHuoBanStr;                  ///< A character's slots changed.

  DESCRIBE(QLZhuangBeiManager, (), OnOenZBChange, OnUpdateZBStr, OnUpdateHuoBanStr)
};

}  // namespace qiluan
