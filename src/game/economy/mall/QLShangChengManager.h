#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Containers.h"
#include "base/Event.h"
#include "base/Singleton.h"
#include "game/economy/mall/MallMessages.h"
#include "game/economy/mall/QLShangChengData.h"

namespace qiluan {

/// The mall (ShangCheng): its pages, the server's exchange ratios and counts of chests, the row picked last, and the
/// requests of exchanges, chests bought and chests opened.
class QLShangChengManager : public Singleton<QLShangChengManager> {
 public:
  /// Reads the pages and asks the server for the counts and the ratios.
  void Init();
  /// Asks for the counts of the chests held.
  void UpAllData() const;
  /// Keeps each ratio "a/b" with a, b > 0, under its id, unless the id has one already.
  void SetBiLi(std::string_view text);
  void SetLv(int lv) { shangChengLv = lv; }
  /// Replaces the counts with those of "id,count;..."; the first entry of an id wins.
  void SetCounts(std::string_view text);

  /// The rows of a page, in the page's order, without the ids that the table lacks.
  std::vector<QLShangChengData> GetAllMap(int pageId) const;
  void OnItemClick(const QLShangChengData& row);
  int GetShangChengPropCount(int propId) const { return ValueOr(allShangChengMap, propId); }
  /// The amount of a price item held, as the player reads it; empty for an item that pays no exchange.
  std::string GetYongYouCount(int gmId) const;
  /// The same as a number; 999,999,999 for a hundred million or more.
  int GetMaxGouMaiNowCount(int gmId) const;
  /// The price number a of the row's ratio a/b; 0 for a row without one.
  int GetShowGMCount(int idSC) const;
  /// The goods number b of the row's ratio a/b; 0 for a row without one.
  int GetShowWuCount(int idSC) const;
  /// a ÷ b of a server ratio; 0 when it is not held.
  float GetBeiLv(QLShangChengDuiHuanId idDH) const;
  float GetBiLi(int idSC) const;

  /// Sends the purchase "mallId;count" that a dialog made, by the row it names.
  void SendGouMaiMsg(std::string_view text) const;
  void SendDuiHuanShuAndYuMao(std::string_view text) const;
  void DuiHuanSuiJiHuoBanBaoXiang() const;
  void DuiHuanZhiDingHuoBanBaoXiang(int partnerId) const;

  /// The row's ratio "a/b", or none.
  std::optional<std::string> RatioText(int idSC) const;

  std::string str = "19000,18001/18002;19001,18000/18003/18004/18005/18006/18007/18008/18009/18010/18011";
  OrderedMap<int, std::string> aLLMapStr;  ///< A page's mall ids, joined by "/".
  Event<> OnOneItemClick;
  QLShangChengData mData;                 ///< Picked last, for the purchase dialogs.
  OrderedMap<int, int> allShangChengMap;  ///< Counts of the chests held, by item.
  OrderedMap<int, std::string> allMap;    ///< Exchange ratios "a/b" by `QLShangChengDuiHuanId`.
  int shangChengLv = 0;
  int openPage = mall::NoPage;  ///< The page that an entry asks the mall window to show.

  /// A chest gave a partner already owned, with the soul jade it became. The lottery shows it.
  std::function<void(int partnerId, int soulJade)> ownedPartnerShown;
  /// A chest was opened. The backpack rebuilds its lists.
  std::function<void()> chestOpened;

  DESCRIBE(QLShangChengManager, (), OnOneItemClick, mData, shangChengLv, openPage)
};

}  // namespace qiluan
